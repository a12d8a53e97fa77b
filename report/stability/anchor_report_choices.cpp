/*
 * Chooses the weight and design-load pages of the free-shape anchor report from the current case,
 * leaving the page rules to the member and design_loads functions.
 */
#include "report/stability/anchor_report_choices.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/member_choices.h"
#include "report/stability/design_loads_choices.h"

namespace anchor_report {

std::vector<std::string> FreeWeightPages(Rendering rendering) {
  // Every method composes the same weights for the free-shape anchor.
  return member::FreeShapeWeightPages(16, kKouhouFukituke, combined_report::FreeShapeSwitchesOfCase(rendering));
}

FreeDesignLoads FreeDesignLoadPages() {
  const CDataYokusi& y = CurNori().DataYokusi();
  FreeDesignLoads d;
  if (const std::string page = design_loads::DeltaPrPage(false, y.senFai); !page.empty()) {
    // A page "X" yields the title "XTitle" and the pair "X", "X2"; an empty name leaves both
    // members empty.
    d.title = page + "Title";
    d.deltaPr = {page, page + "2"};
  }
  d.load = design_loads::AnchorLoadPage(true, y.senYokusi, y.senFai, y.senAnzen);
  return d;
}

}  // namespace anchor_report
