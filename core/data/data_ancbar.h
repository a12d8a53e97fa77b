// The main anchor bar of the frame-only cases and its shear check.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataAncBar {
 public:
  CDataAncBar() { InitData(); }

  void InitData();
  void Copy(const CDataAncBar& vData);
  // A change raises the anchor-bar flag of the current case.
  bool CheckModify(const CDataAncBar& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  std::string Kouzai;         // steel name
  double Menseki = kNoValue;  // steel cross-section, mm2
};
