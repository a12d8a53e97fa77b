// Settings of the limit-state design: factors per limit state, the material
// values of the frame concrete, the main bars and the stirrups, the crack
// check conditions, and the design actions the member design writes back.
//
// The indexed values keep the 1-based indices of the pages and reports:
// index 1 the ultimate, 2 the serviceability limit state (Ganmab: 1 bending,
// 2 concrete shear, 3 stirrup shear, 4 web compression, 5 serviceability);
// element 0 is unused and stays no value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataSeinouKeisuu {
 public:
  using PerLimitState = std::array<double, 3>;  // 1 to 2
  using MemberFactors = std::array<double, 6>;  // 1 to 5

  CDataSeinouKeisuu() { InitData(); }

  void InitData();
  // Every field; k4 as the other object reads it (the environment's value).
  void Copy(const CDataSeinouKeisuu& vData);
  // Every field, the design actions included; a change raises the
  // limit-state member-design flag of the current case.
  bool CheckModify(const CDataSeinouKeisuu& vData);
  // Only documents of version 400 and later hold this record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // The allowable crack-width factor of the chosen environment; the value
  // entered only for k4Type 3 ("任意").
  double k4() const;
  void Setk4(double value) { k4_ = value; }
  // The entered value, whatever the environment.
  double Storedk4() const { return k4_; }
  // The report's remark on the crack-width factor of an environment.
  static std::string k4Bikou(int16_t KeisuuTypeIndex);

  // True when the inputs of the limit-state member design have values:
  // ChkStirrup -1 adds the stirrup values, ChkShiyougenkai -1 the
  // serviceability ones.
  bool CheckDataInput(int16_t ChkStirrup, int16_t ChkShiyougenkai) const;

  // Design actions (kN m, kN), computed by the member design.
  PerLimitState TateMd{kNoValue, kNoValue, kNoValue};
  PerLimitState TateVpd{kNoValue, kNoValue, kNoValue};
  PerLimitState YokoMd{kNoValue, kNoValue, kNoValue};
  PerLimitState YokoVpd{kNoValue, kNoValue, kNoValue};
  PerLimitState TateMDash{kNoValue, kNoValue, kNoValue};  // M' before the analysis factor
  PerLimitState TateVDash{kNoValue, kNoValue, kNoValue};
  PerLimitState YokoMDash{kNoValue, kNoValue, kNoValue};
  PerLimitState YokoVDash{kNoValue, kNoValue, kNoValue};

  PerLimitState GanmaC{kNoValue, kNoValue, kNoValue};  // material factor of the frame concrete
  double GanmaS = kNoValue;                            // material factor of the steel
  PerLimitState Ganmaf{kNoValue, kNoValue, kNoValue};  // load factor
  PerLimitState Ganmai{kNoValue, kNoValue, kNoValue};  // structure factor
  MemberFactors Ganmab{kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};  // member factor
  PerLimitState Ganmaa{kNoValue, kNoValue, kNoValue};  // structural analysis factor
  double fck = kNoValue;   // design strength f'ck of the frame concrete, N/mm2
  double Ec = kNoValue;    // Young's modulus of the frame concrete, kN/mm2
  double fyk = kNoValue;   // yield strength of the main bars, N/mm2
  double fwyk = kNoValue;  // yield strength of the stirrups, N/mm2
  double Es = kNoValue;    // Young's modulus of the main bars, kN/mm2
  std::string TekkinZai;   // material of the main bars
  std::string StirrupZai;  // material of the stirrups
  double k1 = 1.0;         // surface shape of the steel on cracking
  double k2 = 0.9;         // concrete quality on the crack width
  int16_t k4Type = 0;      // 0 normal, 1 corrosive, 2 severely corrosive, 3 entered
  double Ecsd = 150.0;     // shrinkage and creep strain, 1e-6
  double Sigmaa = 120.0;   // stress limit of the shear reinforcement, N/mm2

 private:
  double k4_ = 0.005;
};
