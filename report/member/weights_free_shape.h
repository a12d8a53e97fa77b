// The weights of the chapter 設計荷重の算出 of the free-shape cases 15
// (rock bolts) and 16 (ground anchors), per horizontal span: the opening,
// the frame weight (vertical or horizontal member through, or from the
// section area), the infill, and the sums with and without snow. One text
// builder per section for both renderings, with the printed fillers and
// the Word writers of the report modules.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// The headings; the note on Nx only with the frame or the infill.
report::SectionTexts PrnWakuJyuuryoTexts(Rendering rendering);
// Wcy ＝ Ly・b・h・γc, Wcx ＝ (ℓx － b)・b・h・Nx・γc and Wc; the RT frame's
// b0 for every width. Word: the weights aligned to 2.
report::SectionTexts PrnNoriJyuuryoTexts(Rendering rendering);
// The horizontal member through: Wcy ＝ {Ly － (b・Nx)}・b・h・γc, Wcx ＝
// ℓx・b・h・Nx・γc.
report::SectionTexts PrnNoriJyuryoYTexts(Rendering rendering);
// The soil-crete method: from the section area Ac. Word: the weights
// aligned to 2, the second Ac its plain text aligned to 4, Nx [2.0].
report::SectionTexts PrnNoriJyuuryoKaniTexts(Rendering rendering);
// We ＝ {Ly － (b・Nx)}・(ℓx － b)・he・γe; the RT frame's b2. Word: Ly, Nx,
// lx and We aligned to 1.
report::SectionTexts PrnNakaJyuuryoTexts(Rendering rendering);
// W without snow: the terms considered and their values as one row.
report::SectionTexts TateSouJyuuryo2Texts(Rendering rendering);
// Ws at the gradient's share and W as one row, Ws in it only while the
// slope's own ratio keeps snow.
report::SectionTexts SekkeiYukiKouryoTexts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnPrnWakuJyuuryo();
void PrnPrnNoriJyuuryo();
void PrnPrnNoriJyuryoY();
void PrnPrnNoriJyuuryoKani();
void PrnPrnNakaJyuuryo();
void PrnTateSouJyuuryo2();
void PrnSekkeiYukiKouryo();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdPrnWakuJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdPrnNoriJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdPrnNoriJyuuryoY(docout::WordPrintOut& WordPrnOut);
void WrdPrnNoriJyuuryoKani(docout::WordPrintOut& WordPrnOut);
void WrdPrnNakaJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdTateSouJyuuryo2(docout::WordPrintOut& WordPrnOut);
void WrdSekkeiYukiKouryo(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
