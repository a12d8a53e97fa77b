#include "report/stability/anchor_report_choices.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/bearing_texts.h"
#include "report/member/member_choices.h"
#include "report/stability/design_loads_choices.h"

namespace anchor_report {

bool WeightSelected() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  return j.senWaku == 1 || j.senYuki == 1 || j.senTume == 1;
}

bool DrawsPlannedSlope() { return CurNori().DataYokusi().senFs == 1; }

bool LoadGiven() { return CurNori().DataKajyu().senPt != 0; }

std::vector<std::string> FreeWeightPages(Rendering rendering) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  member::FreeShapeSwitches s;
  s.senPt = CurNori().DataKajyu().senPt;
  s.senWaku = j.senWaku;
  s.senTume = j.senTume;
  s.senYuki = j.senYuki;
  s.getHx = w.Get_hx();
  s.getHy = w.Get_hy();
  if (rendering == Rendering::Word) {
    s.getHx = member::ThroughText(s.getHx);
    s.getHy = member::ThroughText(s.getHy);
  }
  s.senDanmen = w.senDanmen;
  s.yukiRitu1 = CurNori().DataKajyu().YukiRitu1;
  // Every method composes the same weights for the free-shape anchor.
  return member::FreeShapeWeightPages(16, kKouhouFukituke, s);
}

FreeDesignLoads FreeDesignLoadPages() {
  const CDataYokusi& y = CurNori().DataYokusi();
  FreeDesignLoads d;
  if (const std::string page = design_loads::DeltaPrPage(false, y.senFai); !page.empty()) {
    d.title = page + "Title";
    d.deltaPr = {page, page + "2"};
  }
  d.load = design_loads::AnchorLoadPage(true, y.senYokusi, y.senFai, y.senAnzen);
  return d;
}

}  // namespace anchor_report
