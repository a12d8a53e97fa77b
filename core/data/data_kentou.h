// Conditions and standard frames of the reference study of the collapse size
// that a frame can restrain.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataKentou {
 public:
  CDataKentou() { InitData(); }

  void InitData();
  void Copy(const CDataKentou& vData);
  bool CheckModify(const CDataKentou& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
