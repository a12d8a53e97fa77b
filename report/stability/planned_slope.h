// The stability of the planned slope: the present-terrain slices again,
// titled as the planned terrain, and Fs with the constants the
// back-calculation fixed. One text builder for both renderings; Word
// writes C of the single-slope pages unpadded.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/stability_choices.h"
#include "report/stability/stability_texts.h"

namespace docout {
class WordPrintOut;
}

namespace stability {

// The sub-section 計画斜面の安定計算, the remark, the slices and sums
// ([5.2 /6]) and the formula: ΣN [5.2 /4], ΣL, ΣT [5.2 /0], Fs [2.2 /0],
// tanφ [1.5], C [3.1 /2] (the two-stage pages and Word: [3.1 /0]).
report::SectionTexts PlannedSlopeTexts(Shape shape, Rendering rendering);

}  // namespace stability

namespace PrintModule2 {
void PrnAnchorSSSACalc();
void PrnAnchorASSACalc();
void PrnAnchorBSSACalc();
void PrnAnchorJyobuSSACalc();
}  // namespace PrintModule2

namespace PrintModule4 {
void PrnAnchor2ASSACalc();
void PrnAnchor2BSSACalc();
}  // namespace PrintModule4

namespace PrintWordModule2 {
void WrdAnchorSSSACalc(docout::WordPrintOut& WordPrnOut);
void WrdAnchorASSACalc(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSACalc(docout::WordPrintOut& WordPrnOut);
void WrdAnchorJyobuSSACalc(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2

namespace PrintWordModule4 {
void WrdAnchor2ASSACalc(docout::WordPrintOut& WordPrnOut);
void WrdAnchor2BSSACalc(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule4
