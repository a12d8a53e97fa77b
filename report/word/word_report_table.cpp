/*
 * Keeps two tables of factories by case number and asks the override before the installed one, so
 * clearing an override brings the installed class back. A case that HasCaseReport rejects gets
 * nullptr even when a factory is set.
 */
#include "report/word/word_report_table.h"

#include "report/common/case_table.h"

namespace {

report::CaseOverrides<WordReportFactory> g_installed;
report::CaseOverrides<WordReportFactory> g_overrides;

}  // namespace

std::unique_ptr<CWordPrn> CreateWordReport(int16_t caseNo) {
  if (!report::HasCaseReport(caseNo)) return nullptr;
  if (const WordReportFactory own = g_overrides.Get(caseNo)) return own();
  if (const WordReportFactory installed = g_installed.Get(caseNo)) return installed();
  return nullptr;
}

void SetCaseWordReport(int16_t caseNo, WordReportFactory factory) { g_installed.Set(caseNo, factory); }

void OverrideWordReport(int16_t caseNo, WordReportFactory factory) { g_overrides.Set(caseNo, factory); }
