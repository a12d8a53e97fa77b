// Which pages the stability and anchor chapter sequencers put in a case's
// report, one function a choice: the printed sequencers and their Word
// twins ask here, so both renderings write the same pages in the same
// order. Each reads the current case and answers with the printed forms'
// names; the page choices of the chapter areas are reused, not repeated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/member/member_texts.h"

namespace anchor_seq {

using member::Rendering;

// The geology constants: the unit-weight page (γt exactly 18 or not) and
// the cohesion text below it (by senFs, senCFai and C against the case's
// Cal_Ch).
struct GanmaPages {
  std::string unitWeight, cohesion;
};
GanmaPages GanmaPagesOfCase();

// The safety factors: InsAnchorBFs with Fs given (senFs 1), then
// InsAnchorBPFs always.
std::vector<std::string> FsPagesOfCase();

// The back-calculation follow-up below the present terrain's table.
std::string SSAKekkaFormulaPageOfCase();

// The surcharge pages of the slope part, the method as the report family
// composes it (ReportKouhouType); none unless a weight switch is on. Word
// compares the heights hx and hy through their decimal texts.
std::vector<std::string> WakuJyuuryoPagesOfCase(int16_t slopePart, int16_t reportKouhouType, Rendering rendering);

// The restraint force: the added-load table of the module (the four-slice
// one for the two-stage module) only when a weight switch is on, then
// InsAnchorBWakuKeikaku.
std::vector<std::string> WakuKeikakuPagesOfCase(bool twoStage);

// The anchor design-load page by senYokusi, senFai and senAnzen; "" for a
// senYokusi outside 0 to 2.
std::string SekkeiAncPageOfCase();

// The tendon's length page (the body length raised to 3 m, or the plain
// one) and whether the total length follows. Word compares the lengths
// through their decimal texts.
struct KouzaiPages {
  std::string length;
  bool nagasa = false;
};
KouzaiPages AnchorKouzaiPagesOfCase(Rendering rendering);

// The two-stage pages by the stage kind a report passes: 1 type A, any
// other value type B.
std::string TwoStageShapePageOfCase(int16_t stageKind);
std::string TwoStagePresentTerrainPage(int16_t stageKind);
std::string TwoStagePlannedSlopePage(int16_t stageKind);

// The restraint-force result (present terrain) and calculation (planned
// slope, with Fs given only) pages by the case.
std::string RestraintResultPageOfCase();
std::string RestraintCalcPageOfCase();

}  // namespace anchor_seq
