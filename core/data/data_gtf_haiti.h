// Layout of the GT-frame method: one given layout or trial ranges, and the
// rules that count the members.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataGTFHaiti {
 public:
  CDataGTFHaiti() { InitData(); }

  void InitData();
  void Copy(const CDataGTFHaiti& vData);
  // Raises no flag: the GT-frame trials compare their inputs themselves.
  bool CheckModify(const CDataGTFHaiti& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t NxType = 0;  // horizontal members on an arc slide: 1 round the ratio up
  int16_t NyType = 1;  // vertical members: 1 round the ratio up
};
