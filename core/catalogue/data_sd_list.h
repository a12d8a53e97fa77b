// The steel grades of the bars that RT-frame sections refer to by their
// 0-based position: one grade and the ordered, 1-based list of grades.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"
#include "core/records/record_list.h"

class CDataSDItem {
 public:
  CDataSDItem() { InitData(); }

  void InitData();
  void Copy(const CDataSDItem& vData);
  // -1 when any field differs, else 0; raises no recalculation flag.
  int16_t CheckModify(const CDataSDItem& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t SDNo = kNoValueInt16;  // grade number, the position sections refer to
  std::string SDName;            // e.g. "SD295A"
  double SDValue = kNoValue;     // characteristic yield strength, N/mm2
};

// A grade's record is its number, its name (at least the length word) and
// its strength: 12 bytes at the least.
struct CDataSDListRules : RecordListRules {
  static constexpr const char* kName = "steel-grade list";
  static constexpr std::size_t kMinItemBytes = 12;
};

// Copies are deep; reading replaces every entry.
class CDataSDList : public RecordList<CDataSDItem, CDataSDListRules> {
 public:
  // An empty list.
  void InitData() { Clear(); }
};
