// Frame section and geogrid member of the GT-frame method. The pages offer
// catalogue values; this class only holds the chosen ones.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/mlength.h"
#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataGTFWakuInf {
 public:
  CDataGTFWakuInf() { InitData(); }

  void InitData();
  void Copy(const CDataGTFWakuInf& vData);
  bool CheckModify(const CDataGTFWakuInf& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // Every value but the product name is set.
  int16_t IsCalcData() const;

  MLength WakuHaba;               // frame width b
  MLength WakuTakasa;             // frame height h
  double WakuMenseki = kNoValue;  // frame section area A, m2
  std::string GTName;             // geogrid product kind
  MLength GTBuzaihaba;            // geogrid member width
  double GTKyoudo = kNoValue;     // geogrid product strength T, kN/m
  double Nentyaku = kNoValue;     // cohesion c of the anchoring soil, kN/m2
};
