// The snow on the slope face at the gradient's share and the weight per
// horizontal span it closes: W1 (W3) ＝ the loads considered, up to three
// terms. One text builder for both renderings.
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/stability/surcharges_texts.h"

namespace docout {
class WordPrintOut;
}

namespace surcharges {

// Ws at the gradient's share, and W1 (W3) ＝ the considered terms. Word:
// the plus signs with blanks around them.
report::SectionTexts AnchorBYukiKouryoTexts(Rendering rendering, int16_t slopePart);

}  // namespace surcharges

namespace PrintModule2 {
void PrnAnchorBYukiKouryo(int16_t& slopePart);
}  // namespace PrintModule2

namespace PrintWordModule2 {
void WrdAnchorBYukiKouryo(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
}  // namespace PrintWordModule2
