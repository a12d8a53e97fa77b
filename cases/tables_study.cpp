// The page list of the reference-study case 17: the conditions and the
// result page, hidden between the two steps and unloaded when the case
// closes. No stage runs: the result page computes the study itself.
#include "cases/case_tables.h"

std::vector<CaseTable> StudyTables() {
  using enum Obj;
  PageList list{{0, 1, 2, 3, 4, 5},
                {
                    {0, {"frmKentouJouken", Args{Kentou}, Args{Kentou}}, {}, {}, true},
                    {1, {"frmKentouKekka", Args{Kentou}, Args{Kentou}}, {}, {}, true},
                }};
  CaseTable table{17, Family::Hiding, true, {std::move(list)}};
  // The case opens on the option of the collapse kind it holds.
  table.focusControl = "senHoukai";
  table.focusByHoukai = true;
  std::vector<CaseTable> tables;
  tables.push_back(std::move(table));
  return tables;
}
