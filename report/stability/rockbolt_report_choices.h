// Which chapters the whole reports of the rock-bolt cases hold, one
// function a choice: the printed scripts and the Word classes of the cases
// 4, 6, 8, 19, 11, 13 and 15 ask here, so both renderings branch alike.
// Each reads the current case; pages by their printed forms' names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/stability/combined_report_choices.h"

namespace rockbolt_report {

using combined_report::DrawsPlannedSlope;
using combined_report::LoadGiven;
using combined_report::Rendering;
using combined_report::WeightSelected;

// The method the report composes, of the method as the report family
// takes it (ReportKouhouType(): the trapezoid frame's reports are the
// sprayed frame's): the sprayed frame, the soil-crete or the RT frame; -1
// for a method the rock-bolt reports have no pages for.
int16_t ReportMethod(int16_t reportKouhouType);

// The free-shape case's weight pages in their order: the opening, the
// frame (through the vertical or the horizontal member by the stored hx
// against hy, or by the section area in the soil-crete method), the
// infill, the sum or the snow. None with nothing considered or with the
// load given.
std::vector<std::string> FreeWeightPages(Rendering rendering, int16_t reportKouhouType);

}  // namespace rockbolt_report
