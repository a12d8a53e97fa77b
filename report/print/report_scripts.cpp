/*
 * Keeps two tables of script factories by case number and builds a new script on each call.
 * HasCaseReport is asked first, so a case it rejects gets no script even when a table holds a
 * factory for it.
 */
#include "report/print/report_scripts.h"

#include "report/common/case_table.h"

namespace {

report::CaseOverrides<ReportScriptFactory> g_installed;
report::CaseOverrides<ReportScriptFactory> g_overrides;

}  // namespace

std::unique_ptr<CPrint> CreateReportScript(int16_t caseNo) {
  if (!report::HasCaseReport(caseNo)) return nullptr;
  // An override hides the installed factory without removing it, so clearing the override brings
  // that factory back.
  if (const ReportScriptFactory own = g_overrides.Get(caseNo)) return own();
  if (const ReportScriptFactory installed = g_installed.Get(caseNo)) return installed();
  return nullptr;
}

void SetCaseReportScript(int16_t caseNo, ReportScriptFactory factory) { g_installed.Set(caseNo, factory); }

void OverrideReportScript(int16_t caseNo, ReportScriptFactory factory) { g_overrides.Set(caseNo, factory); }
