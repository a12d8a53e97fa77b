#include "report/word/word_report_table.h"

#include <array>

#include "report/common/case_table.h"
#include "report/common/print_module.h"
#include "report/word/print_word_module5.h"

namespace {

// Until a case's own class is written, a stand-in keeps its place: the
// case caption as the first chapter.
class CPrnWrdStandIn : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override {
    (void)LoStartFlg;
    DrawCorrect();
    PrintWordModule5::SetWordChapterTitle(WordPrnOut, PrintModule::CaseCaption());
  }
};

#define TARVO_STAND_IN(Name) \
  std::unique_ptr<CWordPrn> New##Name() { return std::make_unique<CPrnWrdStandIn>(); }
TARVO_STAND_IN(CPrnWrdFrameSide)
TARVO_STAND_IN(CPrnWrdArc)
TARVO_STAND_IN(CPrnWrdKusabi)
TARVO_STAND_IN(CPrnWrdWedge)
TARVO_STAND_IN(CPrnWrdRockboltS)
TARVO_STAND_IN(CPrnWrdAnchorS)
TARVO_STAND_IN(CPrnWrdRockboltA)
TARVO_STAND_IN(CPrnWrdAnchorA)
TARVO_STAND_IN(CPrnWrdRockboltB)
TARVO_STAND_IN(CPrnWrdAnchorB)
TARVO_STAND_IN(CPrnWrdJyoubu)
TARVO_STAND_IN(CPrnWrdRockbolt2A)
TARVO_STAND_IN(CPrnWrdAnchor2A)
TARVO_STAND_IN(CPrnWrdRockbolt2B)
TARVO_STAND_IN(CPrnWrdAnchor2B)
TARVO_STAND_IN(CPrnWrdRockbolt)
TARVO_STAND_IN(CPrnWrdAnchor)
TARVO_STAND_IN(CPrnWrdAnchorJyobu)
TARVO_STAND_IN(CPrnWrdRockboltJyobu)
TARVO_STAND_IN(CPrnWrdGTFrameEnko)
TARVO_STAND_IN(CPrnWrdGTFrameKusabi)
#undef TARVO_STAND_IN

constexpr std::array<WordReportRow, 23> kRows = {{
    {0, "CPrnWrdFrameSide", NewCPrnWrdFrameSide},
    {1, "CPrnWrdArc", NewCPrnWrdArc},
    {2, "CPrnWrdKusabi", NewCPrnWrdKusabi},
    {3, "CPrnWrdWedge", NewCPrnWrdWedge},
    {4, "CPrnWrdRockboltS", NewCPrnWrdRockboltS},
    {5, "CPrnWrdAnchorS", NewCPrnWrdAnchorS},
    {6, "CPrnWrdRockboltA", NewCPrnWrdRockboltA},
    {7, "CPrnWrdAnchorA", NewCPrnWrdAnchorA},
    {8, "CPrnWrdRockboltB", NewCPrnWrdRockboltB},
    {9, "CPrnWrdAnchorB", NewCPrnWrdAnchorB},
    {10, "CPrnWrdJyoubu", NewCPrnWrdJyoubu},
    {11, "CPrnWrdRockbolt2A", NewCPrnWrdRockbolt2A},
    {12, "CPrnWrdAnchor2A", NewCPrnWrdAnchor2A},
    {13, "CPrnWrdRockbolt2B", NewCPrnWrdRockbolt2B},
    {14, "CPrnWrdAnchor2B", NewCPrnWrdAnchor2B},
    {15, "CPrnWrdRockbolt", NewCPrnWrdRockbolt},
    {16, "CPrnWrdAnchor", NewCPrnWrdAnchor},
    {18, "CPrnWrdAnchorJyobu", NewCPrnWrdAnchorJyobu},
    {19, "CPrnWrdRockboltJyobu", NewCPrnWrdRockboltJyobu},
    {20, "CPrnWrdGTFrameEnko", NewCPrnWrdGTFrameEnko},
    {21, "CPrnWrdGTFrameKusabi", NewCPrnWrdGTFrameKusabi},
    {22, "CPrnWrdWedge", NewCPrnWrdWedge},
    {23, "CPrnWrdJyoubu", NewCPrnWrdJyoubu},
}};

report::CaseOverrides<WordReportFactory> g_installed;
report::CaseOverrides<WordReportFactory> g_overrides;

}  // namespace

std::span<const WordReportRow> WordReportTable() { return kRows; }

const WordReportRow* FindWordReport(int16_t caseNo) { return report::FindCaseRow<WordReportRow>(kRows, caseNo); }

std::unique_ptr<CWordPrn> CreateWordReport(int16_t caseNo) {
  const WordReportRow* row = FindWordReport(caseNo);
  if (!row) return nullptr;
  WordReportRow own = *row;
  if (const WordReportFactory installed = g_installed.Get(caseNo)) own.create = installed;
  return g_overrides.Create(&own);
}

void SetCaseWordReport(int16_t caseNo, WordReportFactory factory) { g_installed.Set(caseNo, factory); }

void OverrideWordReport(int16_t caseNo, WordReportFactory factory) { g_overrides.Set(caseNo, factory); }
