// The horizontal-frame (main-anchor) chapter of the frame-only cases: one
// text builder per section for both renderings, and the printed fillers
// and Word writers with the names of the report modules.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// Wc and We of one span. The main-anchor headings for the RT frame with
// its main anchor bar, else the horizontal-frame ones; the RT frame's
// display (b0, b2, hy for both heights) with or without the bar.
report::SectionTexts YokoJyuuryoTexts(Rendering rendering);
// The easy-shelf method: Wc and We of one span from the section area Ac,
// ℓy or ℓc, under the main-anchor headings; bx, bx and by deducted. Word:
// lx, ℓy, γc, Wc and We unaligned.
report::SectionTexts YokoJyuuryoKaniTexts(Rendering rendering);
// The total W ＝ Wc ＋ We of one span without snow.
report::SectionTexts YokoSouJyuuryoTexts(Rendering rendering);
// Snow not kept by the gradient: the gradient and W ＝ Wc ＋ We of one
// span (horizontal weights) or per vertical member (vertical weights, the
// free-shape cases, aligned to 3).
report::SectionTexts YokoYukiNasiTexts(Rendering rendering, bool verticalWeights);
// Snow at the gradient's share: Ws ＝ ℓx・ℓy・cosθ0・(hs・r)・γs of one span
// (ℓc without a regular vertical span) and W ＝ Wc ＋ We ＋ Ws. Word: lx
// aligned to 2.
report::SectionTexts YokoYukiKouryoTexts(Rendering rendering);
// The load Q ＝ W・sinθ0 along the slope on one span, with its section
// heading. Word: W and θ0 unaligned ("0.00").
report::SectionTexts YokoKajyuu1QTexts(Rendering rendering);
// The uniform load w ＝ Q/ℓx. Word: Q "0.00" and lx "0.000" unaligned.
report::SectionTexts YokoKajyuu2wTexts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnYokoJyuuryo();
void PrnYokoJyuuryoKani();
void PrnYokoSouJyuuryo();
void PrnYokoKajyuu1_Q();
void PrnYokoKajyuu2_w();
void PrnYokoYukiNasi();
void PrnYokoYukiKouryo();
void PrnYokoYukiNasiTate();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdYokoJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdYokoJyuuryoKani(docout::WordPrintOut& WordPrnOut);
void WrdYokoSouJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdYokoKajyuu1_Q(docout::WordPrintOut& WordPrnOut);
void WrdYokoKajyuu2_w(docout::WordPrintOut& WordPrnOut);
void WrdYokoiYukiNasi(docout::WordPrintOut& WordPrnOut);
void WrdYokoYukiKouryo(docout::WordPrintOut& WordPrnOut);
void WrdYokoiYukiNasiTate(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
