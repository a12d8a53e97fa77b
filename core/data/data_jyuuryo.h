// Unit weights of the soil, the frame, the fill and the snow, and which of
// them are counted.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataJyuuryo {
 public:
  CDataJyuuryo() { InitData(); }

  void InitData();
  void Copy(const CDataJyuuryo& vData);
  // A change raises every flag of the current case.
  bool CheckModify(const CDataJyuuryo& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  std::string WakuName;           // shown name of the frame material
  double WakuW = kNoValue;        // unit weight of the frame material, kN/m3
  int16_t senYukiWakuHoukou = 0;  // snow on: 0 horizontal members only, 1 both directions
};
