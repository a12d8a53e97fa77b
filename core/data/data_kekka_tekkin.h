// A bar choice inside a limit-state member line: the main bars (row, count,
// most that fit) or the stirrups (row, legs, spacing).
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKekkaTekkin {
 public:
  // The member initializers are the state InitData gives.
  CDataKekkaTekkin() = default;

  void InitData();
  // The plain fields, and the other's computed area into the stored area.
  void Copy(const CDataKekkaTekkin& vData);
  // 30 bytes at every version.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataKekkaTekkin&) const = default;

  // Steel area in mm2 from the bar table, one decimal; no value without a
  // bar or with fewer than one bar. Never the stored area.
  double TekkinRyo() const;
  // Diameter (mm) and name of the bar row; no value and empty without one.
  double TekkinKei() const;
  std::string Namae() const;
  // The area kept in the record (set only by Copy and by reading).
  double StoredTekkinRyo() const { return storedTekkinRyo_; }

  int16_t TekkinNo = kNoValueInt16;   // row of KikakuTekkin (0 to 11)
  int16_t Honsuu = kNoValueInt16;     // bars, or stirrup legs
  int16_t MaxHonsuu = kNoValueInt16;  // most main bars that fit in one row
  double KankakuCalc = kNoValue;      // kept for the record only
  double Kankaku = kNoValue;          // stirrup spacing, mm

 private:
  double storedTekkinRyo_ = kNoValue;
};
