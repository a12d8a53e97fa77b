// The vertical-frame chapter of the frame-only cases: one text builder per
// section for both renderings, and the printed fillers and Word writers
// with the names of the report modules.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace report {
class Form;
}

namespace member {

// Frame and infill weights, vertical member through (cases 3, 22). Word:
// the chapter heading with full-width brackets.
report::SectionTexts KusabiJyuuryoTexts(Rendering rendering);
// The total W of the frame-only cases: the terms of the case in a row
// (empty outside cases 1, 2, 3, 22, 10, 23). Word: the empty rows aligned,
// five blanks.
report::SectionTexts TateSouJyuuryouTexts(Rendering rendering);
// The arc (case 1): infill, radius, central angle and soil mass. Word:
// the soil mass's geometry without leading blanks (all but R and α of
// their own lines).
report::SectionTexts EnkoJyuuryoTexts(Rendering rendering);
// Frame and infill weights, horizontal member through (separate sections
// with hx > hy): InsKusabiJyuuryoY (cases 3, 22) and InsJyoubuJyuuryoY
// (cases 10, 23) alike, in both renderings.
report::SectionTexts JyuuryoYTexts(Rendering rendering);
// The section-area page of the soil-crete and easy-shelf methods. Word:
// the heading's full-width brackets, lx [2.3] where the page pictures
// "0.000", N [2.0] in #L27# where it writes the plain integer, and Wcy and
// Wcx apart ([4.2]) where the page joins them in "0.00".
report::SectionTexts KusabiJyuuryoKaniTexts(Rendering rendering);
// The self-filling form's filler (ReportSetData).
void FillKusabiJyuuryoKani(report::Form& form);
// The mid-slope wedge (case 2): infill and the soil triangle.
report::SectionTexts KusabiJyuuryo2Texts(Rendering rendering);
// The soil mass of the slope shoulder (case 3), with the surcharge q'
// (InsKusabiJyuuryoWtW) or without.
report::SectionTexts KusabiJyuuryoWtTexts(Rendering rendering, bool surcharge);
// The soil mass of the shoulder with a berm (case 22), with the surcharge
// q' (InsKusabiTJyuuryoWtW) or without; Hd1, B1 and α stand at several
// places, one text each.
report::SectionTexts KusabiTJyuuryoWtTexts(Rendering rendering, bool surcharge);
// The soil mass of the shoulder with the upper slope (case 10), with the
// surcharge q' (InsJyoubuJyuuryoWtW) or without.
report::SectionTexts JyoubuJyuuryoWtTexts(Rendering rendering, bool surcharge);
// The soil mass of the shoulder with a berm and the upper slope (case 23),
// with the surcharge q' (InsJyoubuJyuuryoTWtW) or without.
report::SectionTexts JyoubuJyuuryoTWtTexts(Rendering rendering, bool surcharge);
// The arc's load P along the slope and Pr along the sliding surface.
report::SectionTexts EnkoKajyuuTexts(Rendering rendering);
// As KusabiJyuuryoTexts for cases 10, 23: the subscripts one array, the
// RT frame's heights its own (Get_hy, Get_hx).
report::SectionTexts JyoubuJyuuryoTexts(Rendering rendering);
// The load P and its component Pr (cases 2, 3, 22, 10, 23).
report::SectionTexts KusabiKajyuuTexts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnKusabiJyuuryo();
void PrnKusabiKajyuu();
void PrnTateSouJyuuryou();
void PrnEnkoJyuuryo();
void PrnEnkoKajyuu();
void PrnKusabiJyuuryoY();
void PrnKusabiJyuuryoWt();
void PrnKusabiTJyuuryoWt();
void PrnKusabiTJyuuryoWtW();
void PrnKusabiJyuuryoWtW();
}  // namespace PrintModule

namespace PrintModule3 {
void PrnKusabiJyuuryo2();
void PrnJyoubuJyuuryo();
void PrnJyoubuJyuuryoY();
void PrnJyoubuJyuuryoWt();
void PrnJyoubuJyuuryoWtW();
void PrnJyoubuJyuuryoTWt();
void PrnJyoubuJyuuryoTWtW();
}  // namespace PrintModule3

namespace PrintWordModule {
void WrdKusabiJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdKusabiKajyuu(docout::WordPrintOut& WordPrnOut);
void WrdTateSouJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdEnkoJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdEnkoKajyuu(docout::WordPrintOut& WordPrnOut);
void WrdKusabiJyuuryoY(docout::WordPrintOut& WordPrnOut);
void WrdKusabiJyuuryoKani(docout::WordPrintOut& WordPrnOut);
void WrdKusabiJyuuryoWt(docout::WordPrintOut& WordPrnOut);
void WrdKusabiTJyuuryoWt(docout::WordPrintOut& WordPrnOut);
void WrdKusabiTJyuuryoWtW(docout::WordPrintOut& WordPrnOut);
void WrdKusabiJyuuryoWtW(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

namespace PrintWordModule3 {
void WrdKusabiJyuuryo2(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuJyuuryo(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuJyuuryoY(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuJyuuryoWt(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuJyuuryoWtW(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuJyuuryoTWt(docout::WordPrintOut& WordPrnOut);
void WrdJyoubuJyuuryoTWtW(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
