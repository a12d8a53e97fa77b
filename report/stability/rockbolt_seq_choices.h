// Which pages the rock-bolt chapter sequencers write for a case, one
// function a choice: the printed sequencers and their Word twins both ask
// here, so both write the same pages in the same order. The method is
// passed in as the report family composes it (ReportKouhouType()).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/stability/checks_choices.h"
#include "report/stability/rockbolt_choices.h"

namespace rockbolt_seq {

// The single-stage collapse shape by the first case test that holds:
// wedge A (6, 7, 11, 12), wedge B (8, 9, 13, 14), below an upper slope
// (18, 19), any other case the straight line.
enum class SingleShape { WedgeA, WedgeB, UpperSlope, Straight };
SingleShape SingleStageShape(int16_t caseNo);

// The first page's shape page, by its printed form's name, with the "W"
// variant for a surcharge on the slope (JyousaiOption not 0), and the
// height of the stability summary InsAnchorBSSA below it.
struct FrontPage {
  std::string shape;
  int summaryAt = 0;
  bool operator==(const FrontPage&) const = default;
};
FrontPage SingleStageFrontPage(int16_t caseNo, int16_t jyousaiOption);

// The existing-slope slice table and the planned-slope page of the shape.
std::string ExistingSlopePage(int16_t caseNo);
std::string PlannedSlopePage(int16_t caseNo);
// The rock-bolt check table's blocks of the current case.
std::vector<checks::RockBlock> CurrentRockKentoBlocks(int16_t method);

// The design-load chapter of the free-shape case: the title, the φ or tanφ
// page of ΔPr for senFai 0 or 1 (neither for another value), the ΔPr
// page, the tensile-force page by senYokusi × senFai × senAnzen (none for
// another senYokusi). By the printed forms' names.
std::vector<std::string> FreeDesignLoadSections(int16_t senFai, int16_t senYokusi, int16_t senAnzen);
// The design-load chapter of the other rock-bolt cases: nothing for check
// type 0; else the title, InsSekkeiRockS and the tensile-force page.
std::vector<std::string> CheckTypeDesignLoadSections(int16_t kentouType, int16_t senYokusi, int16_t senFai,
                                                     int16_t senAnzen);

// The rock-bolt check chapter's sections in their order. Word writes the
// reinforcing path for the sprayed and the RT frame alone, and nothing on
// it for another method (the scripts offer none); Word compares La and Lf
// through their decimal texts, an unset length counting as not 0.
std::vector<std::string> RockTyouSections(const rockbolt::ChapterFacts& facts, bool word);
// The facts of the current case under the method given.
rockbolt::ChapterFacts CurrentRockTyouFacts(int16_t method);

}  // namespace rockbolt_seq
