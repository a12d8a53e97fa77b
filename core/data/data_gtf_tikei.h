// Collapse shape of the GT-frame method.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataGTFTikei {
 public:
  CDataGTFTikei() { InitData(); }

  void InitData();
  void Copy(const CDataGTFTikei& vData);
  // Raises no flag: the GT-frame trials compare their inputs themselves.
  bool CheckModify(const CDataGTFTikei& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t KeijyouType = 0;  // 0 slide at the slope shoulder, 1 circular arc mid-slope
};
