// The printed report of the current case: the result screens' print buttons
// call ShowPrintPreview, which returns when the preview window is closed.
#pragma once

#include <cstdint>

namespace print {
class PrintControl;
}

namespace PrintModule {

// InsFlg 0 the short report, any other value the full report. A fresh
// preview window every run; case 17 (and any number outside 0 to 23) has
// no report here: nothing is composed and no window opens.
void ShowPrintPreview(int16_t InsFlg);

// Composes the report of the current case into ctlVs with the case's script
// and shows the window holding ctlVs modally (a control in no window is
// only composed). The main window shows the wait cursor meanwhile. An error
// of the report reaches the caller; the cursor, CurrentPrint and the loaded
// forms are restored first.
void PrintReport(print::PrintControl& ctlVs, int16_t InsFlg);

}  // namespace PrintModule
