// The Word twins of the printed stability and anchor sequencers: the same
// pages in the same order, flowed with the page breaks of the Word report;
// and the pages the single-stage rock-bolt and anchor classes share: the
// front page and the restraint force's present-terrain and planned-slope
// pages by the case.
#pragma once

#include <cstdint>

namespace docout {
class WordPrintOut;
}

namespace BranchAncWrdModule {
void DrawAnchorKento(docout::WordPrintOut& WordPrnOut);
void DrawAnchorBGanma(docout::WordPrintOut& WordPrnOut);
void DrawAnchorBFs(docout::WordPrintOut& WordPrnOut);
void DrawAnchorBSSAKekka(docout::WordPrintOut& WordPrnOut);
// Nothing unless a weight switch is on; a new page first. part: 0 single
// slope, 1 lower, 2 upper slope.
void DrawAnchorBWakuJyuuryo(docout::WordPrintOut& WordPrnOut, int16_t part);
void DrawAnchorBWakuKeikaku(docout::WordPrintOut& WordPrnOut);
void DrawSekkeiAnc(docout::WordPrintOut& WordPrnOut);
void DrawAnchorTyou(docout::WordPrintOut& WordPrnOut);

// The single-stage front page: the report head, the collapse figure of the
// case (its "W" page with a surcharge on the crest) and the stability
// summary row, no break between them.
void DrawFrontPage(docout::WordPrintOut& WordPrnOut);
// The restraint-force result (the present terrain's slices) and
// calculation (the planned slope's, written with Fs given only) of the
// case's collapse shape.
void DrawSSAKekkaOfCase(docout::WordPrintOut& WordPrnOut);
void DrawSSACalcOfCase(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAncWrdModule

namespace BranchAnc2BWrdModule {
// stageType: 1 type A, any other type B.
void DrawNorikeijyou2(docout::WordPrintOut& WordPrnOut, int16_t stageType);
void DrawAnchorBSSA(docout::WordPrintOut& WordPrnOut);
void DrawAnchor2SSAKekka(docout::WordPrintOut& WordPrnOut, int16_t stageType);
void DrawAnchor2SSACalc(docout::WordPrintOut& WordPrnOut, int16_t stageType);
void DrawAnchor2WakuKeikaku(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAnc2BWrdModule
