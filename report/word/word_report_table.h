// The Word report class that writes the report of a design case: the
// case's own from the case table (report/case_reports.h), installed at
// start-up; none for the reference study (case 17), whose Word report is
// its own.
#pragma once

#include <cstdint>
#include <memory>

#include "report/word/cword_prn.h"

using WordReportFactory = std::unique_ptr<CWordPrn> (*)();

// A new report object of the case; nullptr where report::HasCaseReport
// says no or none is installed.
std::unique_ptr<CWordPrn> CreateWordReport(int16_t caseNo);
// The program puts each case's own class in place at start-up (nullptr:
// none); this layer cannot see the classes' chapters.
void SetCaseWordReport(int16_t caseNo, WordReportFactory factory);
// Tests write with a class of their own in place of a case's; nullptr
// restores it.
void OverrideWordReport(int16_t caseNo, WordReportFactory factory);
