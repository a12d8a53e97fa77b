// The moment-only pages of the frames designed by their largest moment
// alone: the soil-crete method's spans per slope part (InsMmaxOnly), the
// two-stage summary (InsMmaxOnlyHyou), and the collapse part's moment of
// the wedge (InsKusabiMmaxOnly) and the arc (InsEnkoMmaxOnly). The printed
// forms fill themselves in their ReportStart.
#pragma once

#include <cstdint>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace report {
class Form;
}

namespace member {

// Word: the span subscripts "py" and "px" where the page writes "y" and
// "x". A layout flag other than 0, 1 or 2 leaves the headings alone.
report::SectionTexts MmaxOnlyTexts(Rendering rendering, int16_t layoutFlag);
report::SectionTexts MmaxOnlyHyouTexts(Rendering rendering);
// The wedge's chapter says (縦枠) but in the soil-crete method.
report::SectionTexts KusabiMmaxOnlyTexts(Rendering rendering);
report::SectionTexts EnkoMmaxOnlyTexts(Rendering rendering);

// InsMmaxOnly's ReportStart with its layout flag: the flag its filler
// reads, then the form's own start.
void StartMmaxOnly(report::Form& form, int16_t layoutFlag, int32_t& FormHeight);

// The self-filling forms' fillers and the harness's registrations.
void RegisterMomentOnlySections();

}  // namespace member

namespace PrintWordModule {
void WrdMmaxOnly(docout::WordPrintOut& WordPrnOut, int16_t& s);
void WrdMmaxOnlyHyou(docout::WordPrintOut& WordPrnOut);
void WrdKusabiMmaxOnly(docout::WordPrintOut& WordPrnOut);
void WrdEnkoMmaxOnly(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
