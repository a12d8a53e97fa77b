// Which chapters the whole reports of the ground-anchor cases hold, one
// function a choice: the printed scripts and the Word classes of the cases
// 5, 7, 9, 18, 12, 14 and 16 ask here, so both renderings branch alike.
// Each reads the current case; pages by their printed forms' names.
#pragma once

#include <string>
#include <vector>

#include "report/stability/combined_report_choices.h"

namespace anchor_report {

using combined_report::DrawsPlannedSlope;
using combined_report::LoadGiven;
using combined_report::Rendering;
using combined_report::WeightSelected;

// The free-shape case's weight pages in their order: the opening, the
// frame (through the vertical or the horizontal member, by Get_hx against
// Get_hy, compared through their decimal texts in Word), the infill, the
// sum or the snow. None with nothing considered or with the load given.
std::vector<std::string> FreeWeightPages(Rendering rendering);

// The free-shape case's design loads: the heading and the two pages of the
// increase ΔPr by φ (senFai 0) or tanφ (1), none of them for another
// senFai; then the design-load page by senYokusi, senFai and senAnzen, ""
// for another senYokusi.
struct FreeDesignLoads {
  std::string title;
  std::vector<std::string> deltaPr;
  std::string load;
};
FreeDesignLoads FreeDesignLoadPages();

}  // namespace anchor_report
