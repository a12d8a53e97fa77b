// The collapse part of the vertical frame of the frame-only cases (a
// cantilever, a simple beam under a triangular or a uniform load), the
// tables of the member forces and the governing maxima.
#pragma once

#include <string>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// The cantilever of the wedge and shoulder cases (3, 22, 10, 23).
report::SectionTexts KusabiMmaxSmaxTexts(Rendering rendering);
// The simple beam under the triangular load of the arc (case 1).
report::SectionTexts EnkoMmaxSmaxTexts(Rendering rendering);
// The simple beam under the uniform load of the mid-slope wedge (case 2),
// under the given chapter title; its shear page.
report::SectionTexts CenterKusabiMmaxTexts(Rendering rendering, const std::string& title);
report::SectionTexts CenterKusabiSmaxTexts(Rendering rendering);
// The table of one layout, and of both layouts of the two-stage cases.
// Word: "崩壊部" without the printed "　 " before it.
report::SectionTexts MmtSdrHyouTexts(Rendering rendering);
report::SectionTexts MmtSdrHyou2Texts(Rendering rendering);
// The governing maxima: one pair (case 0 the horizontal frame's), or one
// per frame.
report::SectionTexts MmaxSmaxTexts(Rendering rendering);
report::SectionTexts MmaxSmax2Texts(Rendering rendering);

// A table cell: the absolute value "0.00" aligned to 3, "　―　" for none.
std::string TableCell(double value);

// The harness's registrations of these sections.
void RegisterCollapseSections();

}  // namespace member

namespace PrintModule {
void PrnKusabiMmaxSmax();
void PrnEnkoMmaxSmax();
void PrnMmtSdrHyou();
void PrnMmaxSmax();
void PrnMmaxSmax2();
}  // namespace PrintModule

namespace PrintModule3 {
void PrnCenterKusabiMmax(const std::string& title);
void PrnCenterKusabiSmax();
}  // namespace PrintModule3

namespace PrintModule4 {
void PrnMmtSdrHyou2();
}  // namespace PrintModule4

namespace PrintWordModule {
void WrdKusabiMmaxSmax(docout::WordPrintOut& WordPrnOut);
void WrdEnkoMmaxSmax(docout::WordPrintOut& WordPrnOut);
void WrdMmtSdrHyou(docout::WordPrintOut& WordPrnOut);
void WrdMmaxSmax(docout::WordPrintOut& WordPrnOut);
void WrdMmaxSmax2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

namespace PrintWordModule3 {
void WrdCenterKusabiMmax(docout::WordPrintOut& WordPrnOut, const std::string& title);
void WrdCenterKusabiSmax(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3

namespace PrintWordModule4 {
void WrdMmtSdrHyou2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule4
