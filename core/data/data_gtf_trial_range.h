// One range of spans tried by the GT-frame trial calculation. It has no
// record of its own: the layout stores its three lengths.
#pragma once

#include <cstdint>
#include <optional>

#include "core/common/mlength.h"

class CDataGTFTrialRange {
 public:
  CDataGTFTrialRange() { InitData(); }

  void InitData();
  void Copy(const CDataGTFTrialRange& vData);
  bool CheckModify(const CDataGTFTrialRange& vData) const;

  int16_t IsCalcData() const;
  // Number of spans tried: the pitches needed to pass the end value,
  // rounded up, plus the start. No count when the range cannot be stepped
  // (an unset or zero pitch, or a count past the 16-bit range); a count
  // below 1 means no span is tried.
  std::optional<int16_t> TrialCount() const;

  MLength StartValue;
  MLength EndValue;
  MLength Pich;  // the pitch
};
