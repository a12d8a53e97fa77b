// The stability and design-load, load and verified-section pages in their
// case and method variants, filled from plausible cases.
#include <memory>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "pages/conditions/frm_antei_keisan.h"
#include "pages/conditions/frm_kajyu.h"
#include "pages/conditions/frm_syousa.h"
#include "pages/conditions/frm_syousa_heiyou.h"
#include "tests/shell/sample_documents.h"

namespace {

constexpr QSize kPageSize(940, 640);

// A case's inputs that live as long as the program: the pages keep copies,
// the scenes only need them while they are built.
CNoriBase& CaseInputs(int16_t caseNo, int16_t method) {
  // Holding the sets through unique_ptr keeps their addresses fixed while the vector grows, so
  // references handed out earlier stay valid. Each call adds a new set and none is removed:
  // building a scene twice gives two separate sets.
  static std::vector<std::unique_ptr<CNoriBase>> kept;
  kept.push_back(std::make_unique<CNoriBase>());
  samples::FillPlausibleInputs(*kept.back(), caseNo, method);
  return *kept.back();
}

// Builds the page in a fixed order: globals, inputs, page, dirty mark, fill. The input set belongs
// to this one build, so a fill may change it freely without affecting another scene.
template <class Page, class Fill>
SnapScene At(const char* name, int16_t caseNo, int16_t method, Fill fill) {
  return {name,
          [=] {
            CurNoriNo = caseNo;
            KouhouType = method;
            CNoriBase& set = CaseInputs(caseNo, method);
            auto page = std::make_unique<Page>();
            // Marked before the fill, so the case already counts as dirty when the page receives
            // its data.
            MainModule2::MarkCaseDirty(caseNo);
            fill(*page, set);
            return std::unique_ptr<QWidget>(std::move(page));
          },
          kPageSize};
}

// Overrides the sample inputs that decide the variant. The default pfs of 1.2 applies to the
// scenes that do not pass one; the pr_negative scene passes 0.8.
SnapScene Antei(const char* name, int16_t caseNo, int16_t method, int16_t houkai, int16_t kentouType,
                double pfs = 1.2) {
  return At<frmAnteiKeisan>(name, caseNo, method, [=](frmAnteiKeisan& p, CNoriBase& set) {
    CDataYokusi& y = set.DataYokusi();
    y.KentouType = kentouType;
    y.PFs = pfs;
    y.fs = 1.05;
    y.C = 3.0;
    // A houkai of 0 keeps the angle from the sample inputs. In the list below just the wedge
    // scene, with houkai 2, gets the 30.
    if (houkai != 0) y.Thita = 30;
    // Turns the case kind into the 0 or 1 the page expects: kind 2 gives 1, any other kind 0.
    const int16_t heiyou = MainModule2::CaseKind(caseNo) == 2 ? 1 : 0;
    p.SetData(heiyou, houkai, set.DataNoriwaku(), set.DataJyuuryo(), set.DataHaiti(), y, set.DataKajyu(),
              set.DataTikei());
  });
}

SnapScene Kajyu(const char* name, int16_t caseNo, int16_t method, bool withoutOverhangs) {
  return At<frmKajyu>(name, caseNo, method, [=](frmKajyu& p, CNoriBase& set) {
    CDataKajyu& k = set.DataKajyu();
    if (withoutOverhangs) {
      // The flag and both length selections are set together, before SetData passes the load data
      // on. The other Kajyu scenes leave the three at their sample values.
      k.IsRockNonHaridashi = kTrue;
      k.senTateNaga = k.senYokoNaga = 1;
    }
    p.SetData(MainModule2::CaseKind(caseNo) == 2 ? 1 : 0, k, set.DataHaiti());
  });
}

SnapScene Syousa(const char* name, int16_t caseNo) {
  return At<frmSyousa>(name, caseNo, 0, [](frmSyousa& p, CNoriBase& set) {
    // Being static, the object outlives the page and is shared by the frmSyousa scenes, so
    // anything written into it during one build is still there in the next.
    static CDataMmtSdr forces;
    p.SetData(set.DataKajyu(), set.DataSyousa(), set.DataTikei(), set.DataNoriwaku(), set.DataJyuuryo(), forces);
  });
}

SnapScene SyousaHeiyou(const char* name, int16_t caseNo) {
  return At<frmSyousaHeiyou>(name, caseNo, 0, [](frmSyousaHeiyou& p, CNoriBase& set) {
    // The stages before the page: restraint force and loads.
    set.DataYokusi().KentouType = 1;
    // Needs KentouType set first and must precede the load calculation, which is handed the same
    // restraint data. Swapping the two calls would compute the loads from a restraint force not
    // yet worked out.
    set.DataYokusi().Cal_Pr(set.DataTikei(), set.DataNoriwaku(), set.DataJyuuryo());
    // CurNoriNo can stand in for the case number because At assigns it before the fill runs; that
    // is why this lambda captures nothing.
    set.DataKajyu().Cal_KajyuHeiyou(MainModule2::CaseKind(CurNoriNo) == 2 ? 1 : 0, set.DataTikei(),
                                    set.DataNoriwaku(), set.DataJyuuryo(), set.DataHaiti(), set.DataYokusi());
    // A separate object from the one in Syousa, although it has the same name: each lambda has its
    // own static.
    static CDataMmtSdr forces;
    p.SetData(set.DataSyousa(), set.DataNoriwaku(), set.DataHaiti(), set.DataKajyu(), forces);
  });
}

}  // namespace

std::vector<SnapScene> ConditionPageScenes() {
  // For Antei the numbers after the name are case, method, houkai and kentouType, all integers, so
  // the compiler will not notice a swapped pair.
  return {
      Antei("frmAnteiKeisan_rockbolt_nexco", 4, 0, 0, 0),
      Antei("frmAnteiKeisan_rockbolt_1993", 4, 0, 0, 1),
      Antei("frmAnteiKeisan_wedge_1993", 6, 0, 2, 1),
      Antei("frmAnteiKeisan_anchor", 5, 0, 0, 0),
      Antei("frmAnteiKeisan_soilcrete_nexco", 4, 1, 0, 0),
      Antei("frmAnteiKeisan_soilcrete_1993", 4, 1, 0, 1),
      Antei("frmAnteiKeisan_pr_negative", 4, 0, 0, 1, 0.8),
      Kajyu("frmKajyu_rockbolt", 4, 0, false),
      Kajyu("frmKajyu_rockbolt_without_overhangs", 4, 0, true),
      Kajyu("frmKajyu_anchor", 5, 0, false),
      Kajyu("frmKajyu_soilcrete", 4, 1, false),
      Syousa("frmSyousa_case0", 0),
      Syousa("frmSyousa_case1", 1),
      Syousa("frmSyousa_case2", 2),
      SyousaHeiyou("frmSyousaHeiyou_rockbolt", 4),
      SyousaHeiyou("frmSyousaHeiyou_anchor", 5),
  };
}
