// Loads on the frame members: the inputs of the load page and the loads
// computed from them.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKajyu {
 public:
  CDataKajyu() { InitData(); }

  void InitData();
  void Copy(const CDataKajyu& vData);
  // Compares the inputs only; a change raises every flag of the current case.
  bool CheckModify(const CDataKajyu& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  double deltaFs = kNoValue;            // safety-factor increment of frame-only cases
  int16_t senTateNaga = 0;              // vertical load length: 0 frame length, 1 bolt spacing
  int16_t senYokoNaga = 0;              // the same for the horizontal members
  int16_t senToubunpu = 1;              // how the bolt force is spread into uniform loads
  int16_t IsRockNonHaridashi = kFalse;  // -1: overhang beyond the outer bolt not considered
};
