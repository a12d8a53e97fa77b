// The printed report of the reference study: one page of the study of
// case 17 (whatever case is current), shown in the print preview; and the
// switch of the result page's report buttons both its reports use.
#pragma once

#include <cstdint>

#include "core/data/data_kentou.h"

namespace print {
class PrintControl;
}
namespace report {
class Form;
}

namespace PrintSankouModule {

// Composes the page into ctlVs with CPrnSankouArc (an arc study) or
// CPrnSankouWedge and shows the window holding ctlVs modally (a control in
// no window is only composed). The report buttons are off and the main
// window shows the wait cursor until the window closes; an error of the
// report reaches the caller after both are restored.
void PrintSankouReport(print::PrintControl& ctlVs);
// The print button's entry: a fresh preview window every run.
void ShowSankouPreview();

// Enabled of the result page's CommandPrintWord and CommandPrintAll to the
// flag (-1 on, 0 off); nothing while the page is not open.
void SetKentouPrintButtons(int16_t flag);

// The study the report is of: that of case 17 (an empty one while the
// case is not there).
const CDataKentou& ReportKentou();

// The fill procedures: each loads its form, fills it and hands it to the
// script to draw. The conditions with the variant's title and shoulder
// distance; the results; the collapse-shape form of the variant with its
// figure (a figure that cannot be loaded leaves the box empty).
report::Form* FillJouken(const CDataKentou& k, bool arc);
report::Form* FillKekka(const CDataKentou& k);
report::Form* FillKeijyou(bool arc);

// Puts both reference-study reports, printed and Word, in place of the
// result page's report entries.
void InstallSankouReports();

}  // namespace PrintSankouModule
