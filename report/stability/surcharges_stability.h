// The stability after the surcharges: the planned terrain's slice table
// with the added loads W1' and W2' (W1' to W4' on a two-stage slope) and
// the safety factor Fs' they leave. One text builder per section for both
// renderings, alike in both.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/surcharges_texts.h"

namespace docout {
class WordPrintOut;
}

namespace surcharges {

// The remark of the loaded slice, whenever a surcharge q' is entered: the
// planned slices carry it, whichever factor it was chosen for.
std::string SurchargeRemark();

// The single slope's table, slice 2 in its planned state.
report::SectionTexts AnchorBYokushiryokuTexts(Rendering rendering);
// The two-stage table, slice 4 in its planned state.
report::SectionTexts Anchor2BYokushiryokuTexts(Rendering rendering);

}  // namespace surcharges

namespace PrintModule2 {
void PrnAnchorBYokushiryoku();
}  // namespace PrintModule2

namespace PrintModule4 {
void PrnAnchor2BYokushiryoku();
}  // namespace PrintModule4

namespace PrintWordModule2 {
void WrdAnchorBYokushiryoku(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2

namespace PrintWordModule4 {
void WrdAnchor2BYokushiryoku(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule4
