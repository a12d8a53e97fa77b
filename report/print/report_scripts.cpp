#include "report/print/report_scripts.h"

#include <array>

#include "report/common/case_table.h"
#include "report/print/prn_stand_in.h"

namespace {

// Until a case's own script is written, a stand-in keeps its place.
#define TARVO_STAND_IN(Name) \
  std::unique_ptr<CPrint> New##Name() { return std::make_unique<CPrnStandIn>(); }
TARVO_STAND_IN(CPrnFrameSide)
TARVO_STAND_IN(CPrnArc)
TARVO_STAND_IN(CPrnKusabi)
TARVO_STAND_IN(CPrnWedge)
TARVO_STAND_IN(CPrnRockboltS)
TARVO_STAND_IN(CPrnAnchorS)
TARVO_STAND_IN(CPrnRockboltA)
TARVO_STAND_IN(CPrnAnchorA)
TARVO_STAND_IN(CPrnRockboltB)
TARVO_STAND_IN(CPrnAnchorB)
TARVO_STAND_IN(CPrnJyoubu)
TARVO_STAND_IN(CPrnRockbolt2A)
TARVO_STAND_IN(CPrnAnchor2A)
TARVO_STAND_IN(CPrnRockbolt2B)
TARVO_STAND_IN(CPrnAnchor2B)
TARVO_STAND_IN(CPrnRockbolt)
TARVO_STAND_IN(CPrnAnchor)
TARVO_STAND_IN(CPrnAnchorJyobu)
TARVO_STAND_IN(CPrnRockboltJyobu)
TARVO_STAND_IN(CPrnGTFrameEnko)
TARVO_STAND_IN(CPrnGTFrameKusabi)
#undef TARVO_STAND_IN

constexpr std::array<ReportScriptRow, 23> kRows = {{
    {0, "CPrnFrameSide", NewCPrnFrameSide},
    {1, "CPrnArc", NewCPrnArc},
    {2, "CPrnKusabi", NewCPrnKusabi},
    {3, "CPrnWedge", NewCPrnWedge},
    {4, "CPrnRockboltS", NewCPrnRockboltS},
    {5, "CPrnAnchorS", NewCPrnAnchorS},
    {6, "CPrnRockboltA", NewCPrnRockboltA},
    {7, "CPrnAnchorA", NewCPrnAnchorA},
    {8, "CPrnRockboltB", NewCPrnRockboltB},
    {9, "CPrnAnchorB", NewCPrnAnchorB},
    {10, "CPrnJyoubu", NewCPrnJyoubu},
    {11, "CPrnRockbolt2A", NewCPrnRockbolt2A},
    {12, "CPrnAnchor2A", NewCPrnAnchor2A},
    {13, "CPrnRockbolt2B", NewCPrnRockbolt2B},
    {14, "CPrnAnchor2B", NewCPrnAnchor2B},
    {15, "CPrnRockbolt", NewCPrnRockbolt},
    {16, "CPrnAnchor", NewCPrnAnchor},
    {18, "CPrnAnchorJyobu", NewCPrnAnchorJyobu},
    {19, "CPrnRockboltJyobu", NewCPrnRockboltJyobu},
    {20, "CPrnGTFrameEnko", NewCPrnGTFrameEnko},
    {21, "CPrnGTFrameKusabi", NewCPrnGTFrameKusabi},
    {22, "CPrnWedge", NewCPrnWedge},
    {23, "CPrnJyoubu", NewCPrnJyoubu},
}};

report::CaseOverrides<ReportScriptFactory> g_installed;
report::CaseOverrides<ReportScriptFactory> g_overrides;

}  // namespace

std::span<const ReportScriptRow> ReportScriptTable() { return kRows; }

const ReportScriptRow* FindReportScript(int16_t caseNo) { return report::FindCaseRow<ReportScriptRow>(kRows, caseNo); }

std::unique_ptr<CPrint> CreateReportScript(int16_t caseNo) {
  const ReportScriptRow* row = FindReportScript(caseNo);
  if (!row) return nullptr;
  ReportScriptRow own = *row;
  if (const ReportScriptFactory installed = g_installed.Get(caseNo)) own.create = installed;
  return g_overrides.Create(&own);
}

void SetCaseReportScript(int16_t caseNo, ReportScriptFactory factory) { g_installed.Set(caseNo, factory); }

void OverrideReportScript(int16_t caseNo, ReportScriptFactory factory) { g_overrides.Set(caseNo, factory); }
