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

}  // namespace member

namespace PrintModule {
void PrnYokoJyuuryo();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdYokoJyuuryo(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
