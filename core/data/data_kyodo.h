// Concrete design strength and the allowable stresses of the allowable-stress
// member design.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataKyodo {
 public:
  CDataKyodo() { InitData(); }

  void InitData();
  void Copy(const CDataKyodo& vData);
  bool CheckModify(const CDataKyodo& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
