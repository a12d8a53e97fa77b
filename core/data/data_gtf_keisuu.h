// Unit weights, spraying thickness and partial factors of the GT-frame
// method.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/mlength.h"
#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataGTFKeisuu {
 public:
  CDataGTFKeisuu() { InitData(); }

  void InitData();
  void Copy(const CDataGTFKeisuu& vData);
  bool CheckModify(const CDataGTFKeisuu& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // The unit weights, the thickness, every factor and ΔFs are set (γa too,
  // although no calculation reads it).
  int16_t IsCalcData() const;

  std::string SuberiName, SuberiBikou;      // sliding-soil unit weight: name, remark
  double SuberiGamma = kNoValue;            // γs, kN/m3
  std::string WakuName, WakuBikou;          // frame unit weight: name, remark
  double WakuGamma = kNoValue;              // γw, kN/m3
  std::string SyokuseiName, SyokuseiBikou;  // vegetation base: name, remark
  double SyokuseiGamma = kNoValue;          // γv, kN/m3
  MLength FukitukeAtu;                      // spraying thickness of the vegetation base
  double Gamma_mg = 1.1;                    // geogrid material
  double Gamma_ms = 2.0;                    // anchoring soil material
  double Gamma_bg = 1.1;                    // geogrid member
  double Gamma_bs = 1.3;                    // anchoring member
  double Gamma_a = 1.0;                     // stored and reported only
  double Gamma_f = 1.0;                     // load factor
  double Gamma_i = 1.2;                     // structure factor
  double deltaFs = 0.25;                    // safety factor to be added
};
