// Each design case's printed script and Word class, one row a case in case
// order. Cases 3 and 22 share a script and a class, as do cases 10 and 23;
// the reference study (case 17) has reports of its own and no row.
#pragma once

#include <cstdint>
#include <span>

#include "report/print/report_scripts.h"
#include "report/word/word_report_table.h"

namespace report {

struct CaseReportRow {
  int16_t caseNo;
  const char* script;     // "CPrnWedge"
  const char* wordClass;  // "CPrnWrdWedge"
  ReportScriptFactory printed;
  WordReportFactory word;
};

// The 23 rows.
std::span<const CaseReportRow> CaseReportTable();
// The row of a case; nullptr for case 17 and for numbers outside 0 to 23.
const CaseReportRow* FindCaseReport(int16_t caseNo);
// Puts each row's script and class in place of the printed and the Word
// lookup's stand-ins (RegisterReports does it at start-up).
void InstallCaseReports();

}  // namespace report
