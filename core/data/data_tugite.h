// The lap joint of the main bars of a limit-state member line: bond
// strength, confinement and the basic lap length (mm, N/mm2).
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataTugite {
 public:
  // The member initializers are the state InitData gives.
  CDataTugite() = default;

  void InitData();
  void Copy(const CDataTugite& vData);
  // The seven reals, the same at every version (56 bytes); the line that
  // owns the object decides whether the record is present.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataTugite&) const = default;

  // The lap-joint step of a member line. `lineC` is the line's cover to the
  // bar surface, `cs` its bar spacing; At and s the stirrup area and spacing
  // (used only with isStarrap -1).
  void Cal_Tugite(double fck, double ganmaC1, int16_t kouhouType, double fyd, double lineC, double cs, double phi,
                  int16_t n, int16_t isStarrap, double At, double s);

  double A = kNoValue;         // clear distance between neighbouring bars, cs - phi
  double fbodCalc = kNoValue;  // design bond strength before its upper limit
  double fbod = kNoValue;      // design bond strength, at most 3.2
  double C = kNoValue;         // cover or half clear distance that confines the bar
  double kc = kNoValue;        // confinement factor
  double Alpha = kNoValue;     // lap-length factor
  double ld = kNoValue;        // basic lap length
};
