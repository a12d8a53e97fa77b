// The restraint force per unit width that brings the slope to the planned
// safety factor: Pr ＝ PFs・ΣW・sinα − ΣW・cosα・tanφ − C・ΣL, with the
// sums after the surcharges. One text builder for both renderings.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/surcharges_texts.h"

namespace docout {
class WordPrintOut;
}

namespace surcharges {

// Word: ΣT' and ΣN' padded to 1, ΣL and the closing Pr without blanks.
report::SectionTexts AnchorBWakuKeikakuTexts(Rendering rendering);

}  // namespace surcharges

namespace PrintModule2 {
void PrnAnchorBWakuKeikaku();
}  // namespace PrintModule2

namespace PrintWordModule2 {
void WrdAnchorBWakuKeikaku(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2
