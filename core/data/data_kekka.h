// Member-design results: the trial lines per bar size and the lines the user
// chose. Results are not compared, only copied and stored.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataKekka {
 public:
  CDataKekka() { InitData(); }

  void InitData();
  void Copy(const CDataKekka& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
