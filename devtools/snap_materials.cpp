// The unit-weight, strength, limit-state factor and reference-study pages in
// their case and method variants.
#include "core/common/no_value.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_starrap.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "pages/conditions/frm_ganma.h"
#include "pages/conditions/frm_kentou_jouken.h"
#include "pages/conditions/frm_kyodo.h"
#include "pages/conditions/frm_seinou_keisuu.h"
#include "platform/ui/tab_strip.h"

namespace {

constexpr QSize kPageSize(940, 640);

// The globals are set before the page is constructed, so its constructor and fill both see this
// case and method. fill is copied into the builder, which runs later, so it must hold by value
// whatever it captures.
template <class Page, class Fill>
SnapScene At(const char* name, int16_t caseNo, int16_t method, Fill fill) {
  return {name,
          [=] {
            CurNoriNo = caseNo;
            KouhouType = method;
            auto page = std::make_unique<Page>();
            fill(*page);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// All variants carry the same weights; the pictures differ through the case and method that At
// sets, which is why the filling function captures nothing.
SnapScene Ganma(const char* name, int16_t caseNo, int16_t method) {
  return At<frmGanma>(name, caseNo, method, [](frmGanma& p) {
    CDataJyuuryo j;
    j.DokaiName = "砂質土";
    j.DokaiW = 18.0;
    j.WakuName = "モルタル";
    j.WakuW = 22.0;
    j.TumeName = "砕石";
    j.TumeW = 19.0;
    j.TumeH = 100;
    j.senYuki = 1;
    j.YukiName = "一般地域";
    j.YukiW = 3.0;
    j.YukiH = 1.0;
    CDataKajyu k;
    k.deltaFs = 0.2;
    CDataNoriwaku n;
    n.hy = 300;
    // k is handed over by address and lives, like j and n, until this function returns.
    p.SetData(j, &k, n);
  });
}

// heiyou runs from 0 to 2 in the scenes, while the case number stays 3 throughout. The tab is
// chosen last, once SetData has filled the page.
SnapScene Seinou(const char* name, int16_t heiyou, int16_t method, bool stirrups, int tab) {
  return At<frmSeinouKeisuu>(name, 3, method, [=](frmSeinouKeisuu& p) {
    CDataSeinouKeisuu s;
    s.fck = 18;
    s.Ec = 22;
    s.TekkinZai = "SD345";
    s.fyk = 345;
    s.Es = 200;
    s.StirrupZai = "SD295A";
    s.fwyk = 295;
    // The factors come from entry 1 of the shared table. k4Type is written afterwards, so 1 stands
    // whatever TakeFactors puts there.
    TakeFactors(s, SankouAnzenKeisuu[1]);
    s.k4Type = 1;
    CDataStarrap st;
    st.IsStarrap = stirrups;
    p.SetData(heiyou, s, st);
    p.SSTab->SetSelectedIndex(tab);
  });
}

// The case and method are fixed at 17 and 0; kind reaches the page through the data alone.
SnapScene Kentou(const char* name, int16_t kind) {
  return At<frmKentouJouken>(name, 17, 0, [=](frmKentouJouken& p) {
    CDataKentou k;
    k.senHoukai = kind;
    k.Thita = 60;
    k.deltaFs = 0.2;
    // Kind 1, the arc, gets 1.5 and kind 0 gets no value, so the two scenes show the entry in both
    // states.
    k.L3 = kind ? 1.5 : kNoValue;
    k.DokaiW = 18;
    k.WakuW = 22;
    k.TumeW = 19;
    k.Assyuku = 7;
    k.Hippari = 176;
    p.SetData(k);
  });
}

}  // namespace

std::vector<SnapScene> MaterialPageScenes() {
  return {
      Ganma("frmGanma_case3", 3, 0),
      Ganma("frmGanma_case3_soilcrete", 3, 1),
      Ganma("frmGanma_case3_easyshelf", 3, 2),
      Ganma("frmGanma_case3_rtframe", 3, 5),
      Ganma("frmGanma_case4", 4, 0),
      Ganma("frmGanma_case4_soilcrete", 4, 1),
      Ganma("frmGanma_case0", 0, 0),
      At<frmKyodo>("frmKyodo", 3, 0,
                   [](frmKyodo& p) {
                     CDataKyodo k;
                     k.Kyodo = 18;
                     k.Assyuku = 7;
                     k.Sendan = 0.36;
                     k.Hippari = 176;
                     p.SetData(k);
                   }),
      Seinou("frmSeinouKeisuu_frame", 0, 0, true, 1),
      Seinou("frmSeinouKeisuu_rockbolt", 1, 0, false, 1),
      Seinou("frmSeinouKeisuu_anchor", 2, 0, true, 1),
      Seinou("frmSeinouKeisuu_anchor_crack", 2, 0, true, 2),
      Seinou("frmSeinouKeisuu_trapezoid", 0, 4, true, 1),
      Seinou("frmSeinouKeisuu_rtframe", 0, 5, true, 1),
      Kentou("frmKentouJouken", 0),
      Kentou("frmKentouJouken_arc", 1),
  };
}
