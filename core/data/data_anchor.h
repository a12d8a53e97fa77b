// Tendon of the ground anchors and its allowable tension.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataAnchor {
 public:
  CDataAnchor() { InitData(); }

  void InitData();
  void Copy(const CDataAnchor& vData);
  bool CheckModify(const CDataAnchor& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
