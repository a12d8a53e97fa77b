// The candidates of a GT-frame case in the order the calculation appended
// them, with the one the engineer chose.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/common/no_value.h"
#include "core/data/data_gtf_kekka_item.h"
#include "core/records/record_io.h"

class CDataGTFKekkaList {
 public:
  CDataGTFKekkaList() { InitData(); }
  // Deep: a copy's candidates are its own objects.
  CDataGTFKekkaList(const CDataGTFKekkaList& other) { Copy(other); }
  CDataGTFKekkaList& operator=(const CDataGTFKekkaList& other);

  // Empty, nothing chosen.
  void InitData();
  void Copy(const CDataGTFKekkaList& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  CDataGTFKekkaItem& AddNew();
  // The choice stays: recomputing unchanged inputs brings back the same
  // candidates in the same order.
  void Clear() { items_.clear(); }
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  // 1-based, the stored object itself; std::out_of_range outside 1..Count.
  CDataGTFKekkaItem& Item(int16_t index) const;

  int16_t selectNo = kNoValueInt16;  // chosen candidate; -32768 none

 private:
  std::vector<std::shared_ptr<CDataGTFKekkaItem>> items_;
};
