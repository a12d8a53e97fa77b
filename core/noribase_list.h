// An ordered, 1-based collection of plain design-case data sets; the
// document keeps one per construction method, item n+1 holding case n.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/design_case.h"
#include "core/records/record_io.h"

class CNoriBaseList {
 public:
  // More items than this in a record means the file is not a list.
  static constexpr int32_t kMaxRecordCount = 10000;

  CNoriBaseList() { InitData(); }

  // Replaces every item by 24 fresh data sets.
  void InitData();
  // Removes every item, last first.
  void Clear();
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // The stored data set itself; std::out_of_range outside 1 to Count.
  CNoriBase& Item(int16_t index) const;
  // Writing: the 32-bit count, then each item's record. Reading discards
  // every item first and builds new data sets from the file.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

 private:
  std::vector<std::unique_ptr<CNoriBase>> items_;
};
