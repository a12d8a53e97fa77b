// One allowable-stress trial line: a bar size with its smallest passing
// count, stresses, stirrups and anchorage length (mm, N, N mm, N/mm2).
// Only the choice is stored; the results are recomputed from it.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKekkaLine {
 public:
  // The member initializers are the state InitData gives.
  CDataKekkaLine() = default;

  void InitData();
  // Results back to no value for a recalculation; the bar and stirrup
  // choice stays.
  void InitData2();
  void Copy(const CDataKekkaLine& vData);
  // The four 16-bit fields of the choice (8 bytes) at every version.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataKekkaLine&) const = default;

  // Diameter of the bar row, mm; no value without a row.
  double TekkinKei() const;

  int16_t TekkinNo = kNoValueInt16;       // main-bar row of KikakuTekkin
  int16_t TekkinHonsuu = kNoValueInt16;   // number of bars; 0 when they do not fit
  int16_t MaxHonsuu = kNoValueInt16;      // most bars that fit in one row
  double TekkinRyo = kNoValue;            // bar area As
  double p = kNoValue;                    // steel ratio
  double k = kNoValue;                    // neutral-axis ratio
  double j = kNoValue;                    // lever-arm ratio
  double M = kNoValue;                    // steel to concrete stress ratio m
  double Hippari = kNoValue;              // tensile stress of the bars
  double Assyuku = kNoValue;              // compressive stress of the concrete
  double Sendan = kNoValue;               // shear stress
  double futyaku = kNoValue;              // bond stress
  int16_t StarrapNo = kNoValueInt16;      // stirrup row; none when no stirrups are needed
  int16_t StarrapHonsuu = kNoValueInt16;  // stirrup legs
  double KankakuPure = kNoValue;          // spacing the shear requires
  double Kankaku = kNoValue;              // adopted spacing
  double Sc = kNoValue;                   // shear carried by the concrete, N
  double Sv = kNoValue;                   // shear left to the stirrups, N
  double StarrapTekkinRyo = kNoValue;     // stirrup area of one spacing
  double ld = kNoValue;                   // anchorage length
};
