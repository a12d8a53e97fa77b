// The chapter プレートの検討 of the rock-bolt cases (InsPlate, Word
// WrdPrate): the plate taken as a beam in two directions, its moment and
// its required and adopted thickness, with the figure of the plate.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// The figure of the plate, in the folder Report of the program.
inline constexpr const char* kPlateFigure = "AncPlate.wmf";

// Both section headings are taken here, numbered N.1 and N.2 before any
// value. The adopted thickness is red when below the required one. Word:
// D of the moment and u of the thickness without leading blanks (printed
// in 3 places); Pxy, D and u as the printed page writes them unaligned
// give five blanks there for no value.
report::SectionTexts PlateTexts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnPlate();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdPrate(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
