// The chapter 地盤支持力の検討 of the rock-bolt and anchor cases: the
// loading area A of one bolt or anchor and the pressure q it brings on the
// ground against qa. With a vertical span (InsJibanshijiryoku) ly and the
// figure of the placement; without one (InsJibanshijiryoku2) the member's
// whole length and no figure.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// Pt from the load calculation for anchor and free-shape cases and the
// 1993 rock-bolt method (KentouType 1), else from the rock-bolt
// calculation; the judgement on the numbers, none when q or qa has no
// value; the caption by the placement, empty for a free one. Word: the Pt
// text always [4.1 /0] (printed padded to 3 from the rock-bolt
// calculation), Pt and A of the fraction unpadded (printed 4 and 2).
report::SectionTexts JibanshijiryokuTexts(Rendering rendering, bool withSpan);

}  // namespace member

namespace PrintModule3 {
void PrnJibanshijiryoku();
void PrnJibanshijiryoku2();
}  // namespace PrintModule3

namespace PrintWordModule3 {
void WrdJibanshijiryoku(docout::WordPrintOut& WordPrnOut);
void WrdJibanshijiryoku2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3
