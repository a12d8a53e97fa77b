// The main anchor bar of the frame-only cases: the table among the design
// conditions (InsAncBarKento) and the chapter 主アンカーの検討
// (InsSyuAncBar), the shear stress of one bar under the load of one
// horizontal span against its allowable.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// Every value aligned to 6; no judgement.
report::SectionTexts AncBarKentoTexts(Rendering rendering);
// The judgement on the stored values, empty when one has no value. The
// area "0.##": printed as the number it reads back (380), Word as
// formatted (380.). Word: σsa, Q and Fs of the conditions aligned to 3
// (printed 4).
report::SectionTexts SyuAncBarTexts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnAncBarKento();
void PrnSyuAncBar();
}  // namespace PrintModule

namespace PrintWordModule {
// Writes nothing, and opens no template, without main anchor bars.
void WrdAncBarKento(docout::WordPrintOut& WordPrnOut);
void WrdSyuAncBar(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
