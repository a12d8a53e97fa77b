// The result page of the reference study on the conditions of a plausible
// study: both collapse kinds, with and without the filling; the second
// pattern holds more bars than fit, and one depth is restrained at any size.
#include "core/data/data_kentou.h"
#include "devtools/snap_scene.h"
#include "results/frm_kentou_kekka.h"

namespace {

SnapScene Kentou(const char* name, int16_t kind, int16_t filling) {
  return {name, [=] {
            CDataKentou k;
            k.senHoukai = kind;
            k.senTume = filling;
            k.Thita = 60;
            k.deltaFs = 0.2;
            k.L3 = 1.5;
            k.DokaiW = 18;
            k.WakuW = 22;
            k.TumeW = 19;
            k.Assyuku = 7;
            k.Hippari = 176;
            k.L2 = {0.1, 0.5, 1.0, 1.5};
            k.KentouKekka[1].TekkinHonsuu = 9;
            auto page = std::make_unique<frmKentouKekka>();
            page->SetData(k);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          QSize(760, 760)};
}

}  // namespace

std::vector<SnapScene> KentouResultScenes() {
  return {
      Kentou("frmKentouKekka", 0, 1),
      Kentou("frmKentouKekka_no_filling", 0, 0),
      Kentou("frmKentouKekka_arc", 1, 1),
      Kentou("frmKentouKekka_arc_no_filling", 1, 0),
  };
}
