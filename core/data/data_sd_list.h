// The steel grades of the bars that RT-frame sections refer to by their
// 0-based position: one grade and the ordered, 1-based list of grades.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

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

class CDataSDList {
 public:
  // A record count beyond what Count can hold means the bytes are no list.
  static constexpr int32_t kMaxRecordCount = 32767;

  CDataSDList() { InitData(); }
  // Copies are deep, as Copy makes them.
  CDataSDList(const CDataSDList& vData) { Copy(vData); }
  CDataSDList& operator=(const CDataSDList& vData) {
    Copy(vData);
    return *this;
  }
  CDataSDList(CDataSDList&&) noexcept = default;
  CDataSDList& operator=(CDataSDList&&) noexcept = default;

  // An empty list.
  void InitData();
  // A deep copy: afterwards the two lists share no entries.
  void Copy(const CDataSDList& vData);
  // True when the counts differ or a pair of entries differs, in order.
  bool CheckModify(const CDataSDList& vData) const;
  // The 32-bit count, then each entry's record; reading replaces every entry.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // A fresh entry appended at the end.
  CDataSDItem& AddNew();
  // Removes every entry, last first.
  void Clear();
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  // The stored entry itself; std::out_of_range outside 1 to Count.
  CDataSDItem& Item(int16_t index) const;

 private:
  std::vector<std::unique_ptr<CDataSDItem>> items_;
};
