// The Word twins of the printed frame sequencers: the same pages in the
// same order, flowed with the page breaks of the Word report.
#pragma once

#include <cstdint>

namespace docout {
class WordPrintOut;
}

namespace BranchNoriWrdModule {
void DrawYokoJyuuryo(docout::WordPrintOut& WordPrnOut);
void DrawYokoMmtSdr(docout::WordPrintOut& WordPrnOut);
void DrawMmaxSmax(docout::WordPrintOut& WordPrnOut);
void DrawKusabiMmaxOnly(docout::WordPrintOut& WordPrnOut);
void DrawEnkoMmaxOnly(docout::WordPrintOut& WordPrnOut);
void DrawSyuAncBar(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchNoriWrdModule

namespace BranchAncWrdModule {
void DrawToubunpu(docout::WordPrintOut& WordPrnOut, int16_t part);
void DrawToubunpuPt(docout::WordPrintOut& WordPrnOut, int16_t part);
void DrawMmtSdrTate(docout::WordPrintOut& WordPrnOut, int16_t part);
void DrawMmtSdrYoko(docout::WordPrintOut& WordPrnOut, int16_t part);
void DrawMmaxSmax(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAncWrdModule

namespace BranchAnc2BWrdModule {
void DrawMmaxSmax2(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAnc2BWrdModule

namespace BranchRocboltWrdModule {
// pageBreak set: a new page first.
void DrawJibanshijiryoku(docout::WordPrintOut& WordPrnOut, int16_t pageBreak);
}  // namespace BranchRocboltWrdModule
