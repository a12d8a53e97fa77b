// The bearing plate under a bolt or anchor head and the bearing stress of
// the concrete under it.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataPlate {
 public:
  CDataPlate() { InitData(); }

  void InitData();
  void Copy(const CDataPlate& vData);
  // Only the plate's size and steel raise the plate flag; the options are
  // compared without raising it.
  bool CheckModify(const CDataPlate& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  double Haba = kNoValue;  // plate width b, mm
};
