// The snow item "・積雪の重量 Ws" of the vertical-frame weights of the
// frame-only cases 1, 2, 3, 22, 10 and 23 (the pages computing Ws close
// the section with the sum W): one text builder per section for both
// renderings, and the printed fillers and Word writers of the report
// modules.
#pragma once

#include <cstdint>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// The gradient keeps no snow. Slope part 2 (the upper part of a two-stage
// slope) gives Ws the subscript 3 and shows the upper gradient.
report::SectionTexts TateYukiNasiTexts(Rendering rendering, int16_t slopePart);
// Cases 3 and 22, no snow on the slope face: Ws of the berm alone, L2 for
// case 3, B1 for any other case.
report::SectionTexts TateYukiNasiWedgeTexts(Rendering rendering, int16_t caseNo);
// Cases 10 and 23 with both gradients keeping no snow.
report::SectionTexts JyoubuTateYukiNasiTexts(Rendering rendering);
// Cases 1 and 2: Ws at the gradient's share and W ＝ We ＋ Wt ＋ Ws. Word:
// We, Ws and Wt of the sum aligned to 4.
report::SectionTexts TateYukiKouryoTexts(Rendering rendering);
// Cases 3 and 22: the slope face at the share, the berm (L2 for case 3,
// else B1) with the full snow; W ＝ Wc ＋ We ＋ Wt ＋ Ws. Word: L1 and γs
// aligned to 1.
report::SectionTexts TateYukiKouryo2Texts(Rendering rendering, int16_t caseNo);
// Cases 10 and 23: the slope face and the berm (L2 for case 10, else B1)
// at the shares of their gradients; W ＝ Wc ＋ We ＋ Ws ＋ Wt. Word: the
// four terms aligned to 4.
report::SectionTexts JyoubuTateYukiKouryoTexts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnTateYukiNasi(int16_t slopePart);
void PrnTateYukiNasiWedge(int16_t caseNo);
void PrnTateYukiKouryo();
void PrnTateYukiKouryo2(int16_t caseNo);
}  // namespace PrintModule

namespace PrintModule3 {
void PrnJyoubuTateYukiNasi();
void PrnJyoubuTateYukiKouryo();
}  // namespace PrintModule3

namespace PrintWordModule {
void WrdTateYukiNasi(docout::WordPrintOut& WordPrnOut, int16_t slopePart);
void WrdTateYukiNasiWedge(docout::WordPrintOut& WordPrnOut, int16_t caseNo);
void WrdTateYukiKouryo(docout::WordPrintOut& WordPrnOut);
void WrdTateYukiKouryo2(docout::WordPrintOut& WordPrnOut, int16_t caseNo);
}  // namespace PrintWordModule

namespace PrintWordModule3 {
void WrdJyoubuTateYukiNasi(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuTateYukiKouryo(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3
