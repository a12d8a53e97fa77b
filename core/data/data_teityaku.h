// Anchorage of the rock bolts or ground anchors in the ground.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataTeityaku {
 public:
  CDataTeityaku() { InitData(); }

  void InitData();
  void Copy(const CDataTeityaku& vData);
  bool CheckModify(const CDataTeityaku& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
