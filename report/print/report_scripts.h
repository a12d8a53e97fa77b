// Which report script composes the printed report of each design case.
// Cases 3 and 22 share a script, as do cases 10 and 23; the reference study
// (case 17) has a report of its own and no row here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "report/print/engine/cprint.h"

using ReportScriptFactory = std::unique_ptr<CPrint> (*)();

struct ReportScriptRow {
  int16_t caseNo;
  const char* script;  // the script's class name
  ReportScriptFactory create;
};

// The 23 rows, in case order.
std::span<const ReportScriptRow> ReportScriptTable();
// The row of a case; nullptr for case 17 and for numbers outside 0 to 23.
const ReportScriptRow* FindReportScript(int16_t caseNo);
// A new script of the case; nullptr where FindReportScript has no row.
std::unique_ptr<CPrint> CreateReportScript(int16_t caseNo);
// The program puts each case's own script in place of the row's stand-in
// at start-up (nullptr: the stand-in again); the table's layer cannot see
// the scripts' chapters.
void SetCaseReportScript(int16_t caseNo, ReportScriptFactory factory);
// Tests compose with a script of their own in place of a case's row;
// nullptr restores the row.
void OverrideReportScript(int16_t caseNo, ReportScriptFactory factory);
