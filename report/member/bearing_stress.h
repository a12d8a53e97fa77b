// The chapter 支圧応力度の検討 of the anchor and rock-bolt cases: the
// conditions of the allowable bearing stress (InsSiatu), the frame face
// area with or without the box-out (InsSiatu1_1, InsSiatu1_2), and the
// allowable and actual bearing stress with the judgement (InsSiatu2). One
// text builder per section for both renderings, the printed fillers and
// the Word writers on top.
#pragma once

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// Word: D to 3 (printed 4).
report::SectionTexts SiatuTexts(Rendering rendering);
report::SectionTexts Siatu1_1Texts(Rendering rendering);
report::SectionTexts Siatu1_2Texts(Rendering rendering);
// The judgement compares the stored σb and σba of the report's design
// method through their full-precision texts; none when one has no value.
report::SectionTexts Siatu2Texts(Rendering rendering);

}  // namespace member

namespace PrintModule {
void PrnSiatu();
void PrnSiatu1_1();
void PrnSiatu1_2();
void PrnSiatu2();
}  // namespace PrintModule

namespace PrintWordModule {
// Also sets "#L10#" and "#L8#" of the face area that follows; its template
// holds neither.
void WrdSiatu(docout::WordPrintOut& WordPrnOut);
void WrdSiatu1_1(docout::WordPrintOut& WordPrnOut);
void WrdSiatu1_2(docout::WordPrintOut& WordPrnOut);
// Also sets "#L2#", the strength of the conditions; its template holds none.
void WrdSiatu2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule
