// The summary chapter's sequencers, printed and Word: the conditions
// tables of a case and below them its results, at the heights the tables'
// rooms give (printed) or joined one to the other (Word).
#pragma once

#include <cstdint>

struct SeqArgs;

namespace docout {
class WordPrintOut;
}

// The construction method the report family composes its pages by: the
// trapezoid frame's (4) reports are the sprayed frame's (0). The page
// fillers read KouhouType itself.
int16_t ReportKouhouType();

namespace BranchAncModule {
// The summary of a case: the slope part 0 single, 1 lower, 2 upper slope.
void DrawHyou(SeqArgs& a, int16_t slopePart);
// The limit-state result tables; Top is the caller's running position.
void DrawHyouKekka(SeqArgs& a);
}  // namespace BranchAncModule

namespace BranchNoriModule {
// The allowable-stress summary page of the frame-only cases.
void DrawHoukaiHyou(SeqArgs& a);
}  // namespace BranchNoriModule

namespace BranchAncWrdModule {
void DrawHyou(docout::WordPrintOut& WordPrnOut, int16_t slopePart);
void DrawHyouKekka(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAncWrdModule

namespace BranchNoriWrdModule {
void DrawHoukaiHyou(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchNoriWrdModule

namespace summary {
// The harness's registrations of the results tables and the sequencers.
void RegisterResults();
}  // namespace summary
