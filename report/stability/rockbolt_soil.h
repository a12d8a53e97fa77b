// The soil-crete method's rock-bolt sheets: the conditions and allowable
// bond of both layers (InsSoilRock1), the kinds of tensile force
// (InsSoilRock2), the moving mass's pull-out resistance with μ other than
// 1 (InsSoilRock3_2) or not considered (InsSoilRock3_1), and the design
// tensile force (InsSoilRock4). The printed sheets fill themselves in
// their ReportStart; one text builder per sheet for both renderings, with
// no Word differences: Word's formula values share their condition row's
// placeholder and so repeat its text.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/rockbolt_texts.h"

namespace docout {
class WordPrintOut;
}

namespace rockbolt {

report::SectionTexts SoilRock1Texts(Rendering rendering);
report::SectionTexts SoilRock2Texts(Rendering rendering);
report::SectionTexts SoilRock3_1Texts(Rendering rendering);
// ta1 in the picture "0.00", the empty text without a value.
report::SectionTexts SoilRock3_2Texts(Rendering rendering);
report::SectionTexts SoilRock4Texts(Rendering rendering);

// The sheets' ReportSetData.
void RegisterSoilSheetFills();

}  // namespace rockbolt

namespace PrintWordModule3 {
void WrdSoilRock1(docout::WordPrintOut& WordPrnOut);
void WrdSoilRock2(docout::WordPrintOut& WordPrnOut);
void WrdSoilRock3_1(docout::WordPrintOut& WordPrnOut);
void WrdSoilRock3_2(docout::WordPrintOut& WordPrnOut);
void WrdSoilRock4(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3
