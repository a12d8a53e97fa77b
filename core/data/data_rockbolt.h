// Steel of the rock bolts and the allowable bolt forces.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataRockbolt {
 public:
  CDataRockbolt() { InitData(); }

  void InitData();
  void Copy(const CDataRockbolt& vData);
  bool CheckModify(const CDataRockbolt& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
