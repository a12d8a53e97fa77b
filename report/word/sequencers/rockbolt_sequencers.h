// The Word twins of the printed rock-bolt sequencers: the same pages in
// the same order, flowed with the page breaks and joins of the Word
// report. The first page and the two stability pages of the single-stage
// cases are the shared procedures of the rock-bolt and anchor classes.
#pragma once

namespace docout {
class WordPrintOut;
}

namespace BranchRocboltWrdModule {
// The report head, the collapse figure by the case and JyousaiOption and
// the stability summary, with no break between them.
void DrawNoriKeijyou(docout::WordPrintOut& WordPrnOut);
// The restraint-force result of the case's shape and the back-calculation
// page below it.
void DrawSSAKekka(docout::WordPrintOut& WordPrnOut);
// The restraint-force calculation of the case's shape.
void DrawSSACalc(docout::WordPrintOut& WordPrnOut);

void DrawSekkeiRockTitle(docout::WordPrintOut& WordPrnOut);
void DrawSekkeiRockTan(docout::WordPrintOut& WordPrnOut);
void DrawSekkeiRockFai(docout::WordPrintOut& WordPrnOut);
void DrawSekkeiRockDeltaPr(docout::WordPrintOut& WordPrnOut);
void DrawSekkeiRockSPage(docout::WordPrintOut& WordPrnOut);
void DrawRSimetuke(docout::WordPrintOut& WordPrnOut);
// The free-shape case's design loads.
void DrawSekkeiRock(docout::WordPrintOut& WordPrnOut);
// Only with a check type: a new page, the title, the page and the loads.
void DrawSekkeiRockS(docout::WordPrintOut& WordPrnOut);
void DrawRockTyou(docout::WordPrintOut& WordPrnOut);
void DrawHyouRockKento(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchRocboltWrdModule
