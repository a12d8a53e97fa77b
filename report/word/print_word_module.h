// The Word report of the current design case: started by the result
// screens' Word buttons, written on shell::WordOut() by the case's report
// class, ended in every outcome.
#pragma once

#include <cstdint>
#include <string>

#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

namespace PrintWordModule {

// LoStartFlg 0 the short report, 1 the full report. Starts the output on a
// fresh WordOut, writes the report and ends the output: the document is
// shown when nothing went wrong, Word quits without one after a cancel, a
// missing template or a too old or missing engine, and the document
// written so far is shown after any other error. Nothing reaches the
// caller; WordOut is released afterwards. Case 17 and numbers outside 0 to
// 23 write nothing and show nothing.
void PrintWordReport(int32_t& LoStartFlg);
// Makes the case's report object CurrentWordPrn, lets pending events run
// once, writes the report and numbers the pages (left, in the header).
// Errors pass to the caller; std::out_of_range for a case without a class.
void DrawWordReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut);
// The report object of the last report, kept until the next; nullptr
// before the first.
CWordPrn* CurrentWordPrn();

// Puts PrintWordReport in place of the result screens' Word entry (the
// program and its tools at start-up).
void InstallWordReport();

}  // namespace PrintWordModule
