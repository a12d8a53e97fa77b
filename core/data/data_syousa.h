// Where along a member its shear is verified, and which formulas give the
// member forces.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataSyousa {
 public:
  CDataSyousa() { InitData(); }

  void InitData();
  void Copy(const CDataSyousa& vData);
  bool CheckModify(const CDataSyousa& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
