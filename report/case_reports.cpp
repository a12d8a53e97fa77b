/*
 * Maps each calculation case number to the two factories that make its printed report and its Word
 * report. The constant table is the single source: lookups search it by number, and
 * InstallCaseReports walks it to register both factories of each row. A new case needs one row
 * here and a larger array size.
 */
#include "report/case_reports.h"

#include <array>

#include "report/common/case_table.h"
#include "report/print/scripts/anchor_scripts.h"
#include "report/print/scripts/frame_only_scripts.h"
#include "report/print/scripts/gtframe_scripts.h"
#include "report/print/scripts/rockbolt_scripts.h"
#include "report/word/classes/anchor_classes.h"
#include "report/word/classes/frame_only_classes.h"
#include "report/word/classes/gtframe_classes.h"
#include "report/word/classes/rockbolt_classes.h"

namespace report {

namespace {

// An instantiation is a plain function whose address is a constant, which lets the table be
// constexpr. No report object exists until the factory is called.
template <class Script>
std::unique_ptr<CPrint> NewScript() {
  return std::make_unique<Script>();
}

template <class Class>
std::unique_ptr<CWordPrn> NewClass() {
  return std::make_unique<Class>();
}

// A row names its script and class once: the names are the classes'.
#define TARVO_CASE(caseNo, Script, Class) {caseNo, #Script, #Class, NewScript<Script>, NewClass<Class>}
// There is no case 17: 0 to 16 give 17 rows and 18 to 23 give 6, together 23. Position and case
// number therefore part after 16, and kRows[17] is case 18. Cases 22 and 23 reuse the classes of
// cases 3 and 10.
constexpr std::array<CaseReportRow, 23> kRows = {{
    TARVO_CASE(0, CPrnFrameSide, CPrnWrdFrameSide),
    TARVO_CASE(1, CPrnArc, CPrnWrdArc),
    TARVO_CASE(2, CPrnKusabi, CPrnWrdKusabi),
    TARVO_CASE(3, CPrnWedge, CPrnWrdWedge),
    TARVO_CASE(4, CPrnRockboltS, CPrnWrdRockboltS),
    TARVO_CASE(5, CPrnAnchorS, CPrnWrdAnchorS),
    TARVO_CASE(6, CPrnRockboltA, CPrnWrdRockboltA),
    TARVO_CASE(7, CPrnAnchorA, CPrnWrdAnchorA),
    TARVO_CASE(8, CPrnRockboltB, CPrnWrdRockboltB),
    TARVO_CASE(9, CPrnAnchorB, CPrnWrdAnchorB),
    TARVO_CASE(10, CPrnJyoubu, CPrnWrdJyoubu),
    TARVO_CASE(11, CPrnRockbolt2A, CPrnWrdRockbolt2A),
    TARVO_CASE(12, CPrnAnchor2A, CPrnWrdAnchor2A),
    TARVO_CASE(13, CPrnRockbolt2B, CPrnWrdRockbolt2B),
    TARVO_CASE(14, CPrnAnchor2B, CPrnWrdAnchor2B),
    TARVO_CASE(15, CPrnRockbolt, CPrnWrdRockbolt),
    TARVO_CASE(16, CPrnAnchor, CPrnWrdAnchor),
    TARVO_CASE(18, CPrnAnchorJyobu, CPrnWrdAnchorJyobu),
    TARVO_CASE(19, CPrnRockboltJyobu, CPrnWrdRockboltJyobu),
    TARVO_CASE(20, CPrnGTFrameEnko, CPrnWrdGTFrameEnko),
    TARVO_CASE(21, CPrnGTFrameKusabi, CPrnWrdGTFrameKusabi),
    TARVO_CASE(22, CPrnWedge, CPrnWrdWedge),
    TARVO_CASE(23, CPrnJyoubu, CPrnWrdJyoubu),
}};
#undef TARVO_CASE

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const CaseReportRow> CaseReportTable() { return kRows; }

const CaseReportRow* FindCaseReport(int16_t caseNo) { return FindCaseRow<CaseReportRow>(kRows, caseNo); }

void InstallCaseReports() {
  for (const CaseReportRow& row : kRows) {
    SetCaseReportScript(row.caseNo, row.printed);
    SetCaseWordReport(row.caseNo, row.word);
  }
}

}  // namespace report
