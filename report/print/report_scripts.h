// The report script that composes the printed report of a design case:
// the case's own from the case table (report/case_reports.h), installed at
// start-up; none for the reference study (case 17), whose report is its
// own.
#pragma once

#include <cstdint>
#include <memory>

#include "report/print/engine/cprint.h"

using ReportScriptFactory = std::unique_ptr<CPrint> (*)();

// A new script of the case; nullptr where report::HasCaseReport says no or
// none is installed.
std::unique_ptr<CPrint> CreateReportScript(int16_t caseNo);
// The program puts each case's own script in place at start-up (nullptr:
// none); this layer cannot see the scripts' chapters.
void SetCaseReportScript(int16_t caseNo, ReportScriptFactory factory);
// Tests compose with a script of their own in place of a case's; nullptr
// restores it.
void OverrideReportScript(int16_t caseNo, ReportScriptFactory factory);
