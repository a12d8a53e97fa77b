// Slope and collapse geometry of a design case.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataTikei {
 public:
  CDataTikei() { InitData(); }

  void InitData();
  void Copy(const CDataTikei& vData);
  bool CheckModify(const CDataTikei& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
