// The stability of the present terrain: the slice table of each collapse
// shape with its figure, then the computed Fs or the back-calculation of C
// or tanφ. One text builder per section for both renderings; the Word
// branches hold the pads the Word pages differ by.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/stability_choices.h"
#include "report/stability/stability_texts.h"

namespace docout {
class WordPrintOut;
}

namespace stability {

// The section 斜面の安定計算, the sub-section 現地形の安定計算, the remark of
// the last slice and the slices with their sums ([5.2 /6]; Word writes the
// straight and upper-slope tables unpadded, [5.2 /0]). Two slices, four
// for the two-stage shapes.
report::SectionTexts PresentSliceTexts(Shape shape, Rendering rendering);
// The figure the slice pages of the shape show for the current case.
std::string SlidingMassFigureOfCase(Shape shape);

// Fs computed from the given C and tanφ.
report::SectionTexts KekkaOFFTexts();
// Fs assumed, C back-calculated with φ given. Word pads ΣN to 4 and ΣL, ΣT
// to 2 in the formula lines the printed page trims.
report::SectionTexts KekkaONCTexts(Rendering rendering);
// Fs assumed, tanφ back-calculated with C from the thickness of the
// sliding mass (thickness: the page states it) or as entered. Word pads as
// on ON_C in the first two formula lines.
report::SectionTexts KekkaONFaiTexts(Rendering rendering, bool thickness);

}  // namespace stability

namespace PrintModule2 {
void PrnAnchorSSSAKekka();
void PrnAnchorASSAKekka();
void PrnAnchorBSSAKekka();
void PrnAnchorJyobuSSAKekka();
void PrnAnchorBSSAKekkaOFF();
void PrnAnchorBSSAKekkaON_C();
void PrnAnchorBSSAKekkaON_Fai1();
void PrnAnchorBSSAKekkaON_Fai2();
}  // namespace PrintModule2

namespace PrintModule4 {
void PrnAnchor2ASSAKekka();
void PrnAnchor2BSSAKekka();
}  // namespace PrintModule4

namespace PrintWordModule2 {
void WrdAnchorSSSAKekka(docout::WordPrintOut& WordPrnOut);
void WrdAnchorASSAKekka(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSAKekka(docout::WordPrintOut& WordPrnOut);
void WrdAnchorJyobuSSAKekka(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSAKekkaOFF(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSAKekkaON_C(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSAKekkaON_Fai1(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSAKekkaON_Fai2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2

namespace PrintWordModule4 {
void WrdAnchor2ASSAKekka(docout::WordPrintOut& WordPrnOut);
void WrdAnchor2BSSAKekka(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule4
