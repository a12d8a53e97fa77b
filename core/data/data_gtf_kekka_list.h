// The candidates of a GT-frame case in the order the calculation appended
// them, with the one the engineer chose.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/data/data_gtf_kekka_item.h"
#include "core/records/record_io.h"
#include "core/records/record_list.h"

struct CDataGTFKekkaListRules : RecordListRules {
  static constexpr const char* kName = "candidate list";
  // Every candidate's record has the same 248 bytes.
  static constexpr std::size_t kMinItemBytes = 248;
  // Loading appends to the list as it stands; the document reader starts
  // every case from InitData.
  static constexpr bool kLoadAppends = true;
};

// Clear keeps the choice: recomputing unchanged inputs brings back the same
// candidates in the same order.
class CDataGTFKekkaList : public RecordList<CDataGTFKekkaItem, CDataGTFKekkaListRules> {
 public:
  CDataGTFKekkaList() { InitData(); }
  // Deep: a copy's candidates are its own objects.
  CDataGTFKekkaList(const CDataGTFKekkaList& other) : RecordList() { Copy(other); }
  CDataGTFKekkaList& operator=(const CDataGTFKekkaList& other);

  // Empty, nothing chosen.
  void InitData();
  void Copy(const CDataGTFKekkaList& vData);
  // The candidates' list record, then the choice.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t selectNo = kNoValueInt16;  // chosen candidate; -32768 none
};
