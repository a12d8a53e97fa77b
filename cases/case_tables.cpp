#include "cases/case_tables.h"

#include <algorithm>

namespace {

const std::vector<CaseTable>& Tables() {
  static const std::vector<CaseTable> tables = [] {
    std::vector<CaseTable> all;
    for (auto* family : {&FrameOnlyTables, &RockBoltTables})
      for (CaseTable& t : family()) all.push_back(std::move(t));
    return all;
  }();
  return tables;
}

}  // namespace

const StepRow* PageList::Row(int16_t step) const {
  for (const StepRow& row : rows)
    if (row.step == step) return &row;
  return nullptr;
}

const PageList* CaseTable::ListFor(int16_t kouhouType) const {
  if (anyMethod) return lists.empty() ? nullptr : &lists.front();
  for (const PageList& list : lists)
    if (std::find(list.methods.begin(), list.methods.end(), kouhouType) != list.methods.end()) return &list;
  return nullptr;
}

const CaseTable* FindCaseTable(int16_t caseNo) {
  for (const CaseTable& t : Tables())
    if (t.caseNo == caseNo) return &t;
  return nullptr;
}

std::vector<const CaseTable*> AllCaseTables() {
  std::vector<const CaseTable*> all;
  for (const CaseTable& t : Tables()) all.push_back(&t);
  return all;
}
