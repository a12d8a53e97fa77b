// The opening of the sub-section のり面の上載荷重 of the combined cases:
// its title, the frame's own weight per horizontal span (crossings
// deducted from the horizontal or from the vertical members, or the
// soil-crete catalogue frame's section area) and the infill. One text
// builder per section for both renderings, each taking the slope part.
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/stability/surcharges_texts.h"

namespace docout {
class WordPrintOut;
}
namespace report {
class Form;
}

namespace surcharges {

// The sub-section heading for the single and the lower slope (the upper
// slope continues it, no counter advances) and the item of the part.
// Word: the item with full-width brackets.
report::SectionTexts WakuJyuuryoTitleTexts(Rendering rendering, int16_t slopePart);
// Wc ＝ Wcy ＋ Wcx, the crossings deducted from the horizontal members;
// the RT frame's mean width b0 stands for both widths.
report::SectionTexts WakuJyuuryoTexts(Rendering rendering, int16_t slopePart);
// The same with the horizontal members deeper: the crossings deducted from
// the vertical members; lx of the lower slope for every part.
report::SectionTexts WakuJyuuryoYTexts(Rendering rendering, int16_t slopePart);
// We, the infill: x and y widths, the RT frame's b2, the soil-crete
// frame's unsubscripted b.
report::SectionTexts WakuJyuuryoNakaTexts(Rendering rendering, int16_t slopePart);
// The soil-crete catalogue frame from its section area Ac. Word: Ac
// pictured "0.0000", Nx [2.0] where the page prints the count's own text.
report::SectionTexts WakuJyuuryoKaniTexts(Rendering rendering, int16_t slopePart);

// The self-filling form's ReportStart: stores the slope part, fills the
// form and sets FormHeight to the height at which the next form stands.
void ReportStartWakuJyuuryoKani(report::Form& form, int16_t& slopePart, int32_t& FormHeight);
// The slope part ReportStart stores (the harness sets it before it runs
// ReportStart itself), and the form's ReportSetData.
void StoreWakuJyuuryoKaniPart(int16_t slopePart);
void FillWakuJyuuryoKani(report::Form& form);

}  // namespace surcharges

namespace PrintModule2 {
void PrnAnchorBWakuJyuuryoTitle(int16_t& slopePart);
void PrnAnchorBWakuJyuuryo(int16_t& slopePart);
void PrnAnchorBWakuJyuuryoY(int16_t& slopePart);
void PrnAnchorBWakuJyuuryoNaka(int16_t& slopePart);
}  // namespace PrintModule2

namespace PrintWordModule2 {
void WrdAnchorBWakuJyuuryoTitle(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryo(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryoY(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryoKani(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryoNaka(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
}  // namespace PrintWordModule2
