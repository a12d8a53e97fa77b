// Where the rock bolts or ground anchors of a combined case sit in the frame.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataHaiti {
 public:
  CDataHaiti() { InitData(); }

  void InitData();
  void Copy(const CDataHaiti& vData);
  bool CheckModify(const CDataHaiti& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
};
