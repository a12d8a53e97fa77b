// One member-tension check of a GT-frame candidate.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataGTFSyousa {
 public:
  CDataGTFSyousa() { InitData(); }

  void InitData();
  void Copy(const CDataGTFSyousa& vData) { *this = vData; }
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  double Pud = kNoValue;          // design tensile capacity of the members, kN
  double f = kNoValue;            // sag of the geogrid across the slide, m (horizontal)
  double Zeta = kNoValue;         // geogrid angle at the anchorage, ° (horizontal)
  double Zeta1 = kNoValue;        // the two geogrid angles of the vertical check, °
  double Zeta2 = kNoValue;
  double AnzenSyousa = kNoValue;  // γi · design force / capacity
  int16_t Hantei = kFalse;        // -1 when the ratio is at most 1
};
