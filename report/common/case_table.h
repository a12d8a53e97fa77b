// The rows of a case -> report class table (printed scripts, Word
// classes): the row of a case, and a factory per case that tests put in a
// row's place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace report {

template <class Row>
const Row* FindCaseRow(std::span<const Row> rows, int16_t caseNo) {
  const auto row = std::find_if(rows.begin(), rows.end(), [caseNo](const Row& r) { return r.caseNo == caseNo; });
  return row == rows.end() ? nullptr : &*row;
}

template <class Factory>
class CaseOverrides {
 public:
  // The override of a case, else the row's own; nothing without a row.
  template <class Row>
  auto Create(const Row* row) const -> decltype(row->create()) {
    if (!row) return nullptr;
    const Factory override = factories_[static_cast<std::size_t>(row->caseNo)];
    return override ? override() : row->create();
  }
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
