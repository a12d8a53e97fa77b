// Concrete design strength and the allowable stresses of the allowable-stress
// member design, with the two options of its shear checks.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKyodo {
 public:
  CDataKyodo() { InitData(); }

  void InitData();
  void Copy(const CDataKyodo& vData);
  // Any difference raises the allowable-stress member-design flag of the
  // current case.
  bool CheckModify(const CDataKyodo& vData);
  // The same layout at every version.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // True when the four allowable stresses have values (the design strength
  // is not needed by the member design).
  bool CheckDataInput() const;

  double Kyodo = kNoValue;    // concrete design strength, N/mm2
  double Assyuku = kNoValue;  // allowable compressive stress of the concrete
  double Sendan = kNoValue;   // allowable shear stress of the concrete
  double futyaku = kNoValue;  // allowable bond stress
  double Hippari = kNoValue;  // allowable tensile stress of the bars
  int16_t senSendanOuryoku = 0;  // 0: shear stress over b j d (maximum), 1: over b d (average)
  int16_t senSendanStarrap = 0;  // 0: concrete share of the shear with j d, 1: without j
};
