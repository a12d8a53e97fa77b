// The two Word output objects of the program, WordOut for the reports of
// the design cases and SankouWordOut for the reference study, each created
// on first use and kept for the run. A running Word report ends at its next
// placeholder once WordOutErr says OutCancel.
#pragma once

#include "docout/word_print_out.h"

namespace shell {

docout::WordPrintOut& WordOut();
// The settings every new WordOut starts with (tests and tools point the
// engine or the written file elsewhere).
docout::WordOutSettings& NewWordOutSettings();
docout::WordPrintOut& SankouWordOut();
// Whether the object has been created yet (nothing creates it here).
bool HasWordOut();
bool HasSankouWordOut();
// Tests: the object is dropped, the next use creates a fresh one.
void ReleaseWordOut();
void ReleaseSankouWordOut();

// The cancel button of a wait window: pending events handled first (a
// report's own ones among them), then OutCancel into the object.
void CancelWordOut();
void CancelSankouWordOut();

}  // namespace shell
