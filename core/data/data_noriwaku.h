// The frame: its layout on the slope (one layout, or two on two-stage
// slopes), the member sections and the chosen catalogue frame.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataNoriwaku {
 public:
  CDataNoriwaku() { InitData(); }

  void InitData();
  void Copy(const CDataNoriwaku& vData);
  // A change raises every flag of the current case.
  bool CheckModify(const CDataNoriwaku& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // End lengths beyond the last full span, m: a and b in x, c (shoulder) and
  // d (toe) in y; the second set belongs to the second layout.
  double la = kNoValue;
  double lb = kNoValue;
  double lc = kNoValue;
  double ld = kNoValue;
  double La2 = kNoValue;
  double lb2 = kNoValue;
  double lc2 = kNoValue;
  double ld2 = kNoValue;
  int16_t senDanmen = 0;                 // 1: horizontal members have their own section
  int16_t KaniFrameIDKikakuNo = 0;       // chosen soil-crete frame (catalogue number)
  int16_t KaniFrameKikakuListIndex = 0;  // chosen easy-shelf frame (0-based row)
};
