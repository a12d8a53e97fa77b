#include "report/word/word_report_table.h"

#include "report/common/case_table.h"
#include "report/common/print_module.h"
#include "report/word/frame/print_word_module5.h"

namespace {

// Until a case's own class is in place, a stand-in keeps its place: the
// case caption as the first chapter.
class CPrnWrdStandIn : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override {
    (void)LoStartFlg;
    DrawCorrect();
    PrintWordModule5::SetWordChapterTitle(WordPrnOut, PrintModule::CaseCaption());
  }
};

report::CaseOverrides<WordReportFactory> g_installed;
report::CaseOverrides<WordReportFactory> g_overrides;

}  // namespace

std::unique_ptr<CWordPrn> CreateWordReport(int16_t caseNo) {
  if (!report::HasCaseReport(caseNo)) return nullptr;
  if (const WordReportFactory own = g_overrides.Get(caseNo)) return own();
  if (const WordReportFactory installed = g_installed.Get(caseNo)) return installed();
  return std::make_unique<CPrnWrdStandIn>();
}

void SetCaseWordReport(int16_t caseNo, WordReportFactory factory) { g_installed.Set(caseNo, factory); }

void OverrideWordReport(int16_t caseNo, WordReportFactory factory) { g_overrides.Set(caseNo, factory); }
