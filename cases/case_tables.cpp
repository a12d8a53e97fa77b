/*
 * Gathers the tables of five case families into one list and answers which pages and designs a
 * case offers. The list is built on first use and not changed afterwards, so the pointers handed
 * out stay valid. Lookups run in list order and the first match wins; finding nothing gives null,
 * which callers must check.
 */
#include "cases/case_tables.h"

#include <algorithm>

namespace {

const std::vector<CaseTable>& Tables() {
  static const std::vector<CaseTable> tables = [] {
    std::vector<CaseTable> all;
    for (auto* family : {&FrameOnlyTables, &RockBoltTables, &GroundAnchorTables, &GTFrameTables, &StudyTables})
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
  // With anyMethod set the first list serves whatever the method, and its methods are not looked
  // at.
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

bool CaseOffered(int16_t method, int16_t caseNo) {
  auto in = [](int16_t v, std::initializer_list<int16_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); };
  switch (caseNo) {
    case 1:
    case 3: return in(method, {0, 1, 2, 4, 5});
    case 10: return in(method, {0, 1, 4, 5});
    case 2:
    case 22:
    case 23: return in(method, {0, 4, 5});
    case 0: return in(method, {0, 4});
    case 17: return method == 0;
    case 20:
    case 21: return method == 3;
    // An unknown case number matches neither group and is refused. Case 19 takes methods 0, 1 and
    // 4, its neighbour 18 only method 0.
    default:
      if (in(caseNo, {4, 6, 8, 11, 13, 15, 19})) return in(method, {0, 1, 4});
      if (in(caseNo, {5, 7, 9, 12, 14, 16, 18})) return method == 0;
      return false;
  }
}

bool DesignOffered(int16_t method, int16_t syousaType, int16_t caseNo) {
  if (!CaseOffered(method, caseNo)) return false;
  const bool limitState = syousaType == 0;
  // Case 17 gets this far only with method 0, which by itself would allow every type; this line
  // leaves it the non-zero ones.
  if (caseNo == 17) return !limitState;
  if (method == 2) return !limitState;
  if (method == 3 || method == 5) return limitState;
  return true;
}
