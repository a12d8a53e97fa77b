// Settings of the limit-state design: factors per limit state and the
// material values of the frame concrete and the bars.
//
// The indexed factors keep the 1-based indices of the pages and reports:
// index 1 the ultimate, 2 the serviceability limit state (Ganmab: 1 to 5);
// element 0 is unused and stays no value.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataSeinouKeisuu {
 public:
  using PerLimitState = std::array<double, 3>;  // 1 to 2
  using MemberFactors = std::array<double, 6>;  // 1 to 5

  CDataSeinouKeisuu() { InitData(); }

  void InitData();
  void Copy(const CDataSeinouKeisuu& vData);
  // A change raises the limit-state member-design flag of the current case.
  bool CheckModify(const CDataSeinouKeisuu& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  PerLimitState Ganmaf{kNoValue, kNoValue, kNoValue};  // load factor
  PerLimitState Ganmai{kNoValue, kNoValue, kNoValue};  // structure factor
  PerLimitState GanmaC{kNoValue, kNoValue, kNoValue};  // material factor of the frame concrete
  PerLimitState Ganmaa{kNoValue, kNoValue, kNoValue};  // structural analysis factor
  MemberFactors Ganmab{kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};  // member factor
  double GanmaS = kNoValue;  // material factor of the steel
  double fck = kNoValue;     // design strength f'ck of the frame concrete, N/mm2
  double Es = kNoValue;      // Young's modulus of the main bars, kN/mm2
};
