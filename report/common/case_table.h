// Which design cases have a report of the case table (report/case_reports.h)
// and the slots the printed and the Word lookup keep a factory of a case in:
// the one the program installs at start-up and the one a test puts in its
// place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace report {

// Every case but the reference study (17), whose report is its own.
constexpr bool HasCaseReport(int16_t caseNo) { return caseNo >= 0 && caseNo < 24 && caseNo != 17; }

template <class Row>
const Row* FindCaseRow(std::span<const Row> rows, int16_t caseNo) {
  const auto row = std::find_if(rows.begin(), rows.end(), [caseNo](const Row& r) { return r.caseNo == caseNo; });
  return row == rows.end() ? nullptr : &*row;
}

template <class Factory>
class CaseOverrides {
 public:
  Factory Get(int16_t caseNo) const {
    return caseNo >= 0 && caseNo < static_cast<int16_t>(factories_.size()) ? factories_[static_cast<std::size_t>(caseNo)] : nullptr;
  }
  void Set(int16_t caseNo, Factory factory) {
    if (caseNo >= 0 && caseNo < static_cast<int16_t>(factories_.size())) factories_[static_cast<std::size_t>(caseNo)] = factory;
  }

 private:
  std::array<Factory, 24> factories_{};
};

}  // namespace report
