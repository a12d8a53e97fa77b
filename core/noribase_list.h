// An ordered, 1-based collection of plain design-case data sets; the
// document keeps one per construction method, item n+1 holding case n.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/design_case.h"
#include "core/records/record_io.h"
#include "core/records/record_list.h"

struct CNoriBaseListRules : RecordListRules {
  static constexpr const char* kName = "case list";
  using CountType = int32_t;
  static constexpr int32_t kMaxRecordCount = 10000;
  // A case record begins with the site record: eight texts of at least
  // their length word each.
  static constexpr std::size_t kMinItemBytes = 16;
};

// Writing: the 32-bit count, then each item's record. Reading discards
// every item first and builds new data sets from the file.
class CNoriBaseList : public RecordList<CNoriBase, CNoriBaseListRules> {
 public:
  CNoriBaseList() { InitData(); }
  // No items: a list about to be read, whose reading discards them anyway.
  struct Unfilled {};
  explicit CNoriBaseList(Unfilled) {}

  // Replaces every item by 24 fresh data sets.
  void InitData();
};
