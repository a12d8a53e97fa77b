// The soil-crete and easy-shelf frame page in its variants.
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "pages/frame/frm_noriwaku_kani.h"

namespace {

constexpr QSize kPageSize(800, 700);

// The defaults make up the plain soil-crete scene, so {} is already a full variant.
struct Variant {
  int16_t method = kKouhouSoilCrete;
  int16_t caseNo = 3;
  int16_t syousa = 0;
  int16_t kikakuNo = 1;  // soil-crete number; easy-shelf: the row index
};

SnapScene Kani(const char* name, Variant v) {
  return {name,
          [=] {
            // The catalogues are shared state, so both are put to their defaults before the page
            // is made, whichever method the variant uses.
            IniFile::SetDefaultSoilCrete();
            IniFile::SetDefaultEasyShelf();
            KouhouType = v.method;
            CurNoriNo = v.caseNo;
            CurSyousaType = v.syousa;
            CDataNoriwaku n;
            if (v.method == kKouhouSoilCrete) {
              n.KaniFrameIDKikakuNo = v.kikakuNo;
              // The list index follows the number in case 3 alone: number 1 gives index 1 there,
              // while number 3 in case 4 or 11 gives index 0.
              n.KaniFrameKikakuListIndex = v.caseNo == 3 ? v.kikakuNo : 0;
              n.KaniFrameSpanIndex = 1;
            } else {
              n.KaniFrameKikakuListIndex = v.kikakuNo;
            }
            n.SpanY = 5;
            n.SpanX = 8;
            n.SpanY2 = 4;
            n.SpanX2 = 8;
            CDataTikei t;
            // By the sum given below, five spans take 5 x 1.5 + 0.2 = 7.7, which still fits into
            // 7.8.
            t.L0 = 7.8;
            t.HeiyouL[0] = 7.8;
            t.HeiyouL[1] = 5.6;  // the upper frame, 4 x 1.5 + 0.2, is too long
            CDataHaiti h;
            CDataYokusi y;
            auto page = std::make_unique<frmNoriwakuKani>();
            page->SetData(n, t, h, y);
            // Form_Load comes after SetData and while the globals still hold the variant.
            page->Form_Load();
            // The globals go back to fixed values, not to those found on entry, so whatever the
            // page needs from them has to be taken by now.
            KouhouType = kKouhouFukituke;
            CurNoriNo = 0;
            CurSyousaType = 0;
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

}  // namespace

std::vector<SnapScene> KaniPageScenes() {
  return {
      Kani("frmNoriwakuKani_soilcrete", {}),
      Kani("frmNoriwakuKani_soilcrete_allowable", {.syousa = 1}),
      Kani("frmNoriwakuKani_soilcrete_rockbolt", {.caseNo = 4, .kikakuNo = 3}),
      Kani("frmNoriwakuKani_soilcrete_twostage", {.caseNo = 11, .kikakuNo = 3}),
      Kani("frmNoriwakuKani_soilcrete_twostage_allowable", {.caseNo = 11, .syousa = 1, .kikakuNo = 3}),
      Kani("frmNoriwakuKani_easyshelf", {.method = kKouhouEasyShelf, .syousa = 1, .kikakuNo = 4}),
  };
}
