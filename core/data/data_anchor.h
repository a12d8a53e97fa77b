// Tendon of the ground anchors and its allowable tensile forces (kN).
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKajyu;

class CDataAnchor {
 public:
  CDataAnchor() { InitData(); }

  void InitData();
  // Every field, Tas1 and Tas2 included.
  void Copy(const CDataAnchor& vData);
  // The stored fields; a change raises the anchor flag of the current case.
  bool CheckModify(const CDataAnchor& vData);
  // The same layout at every version; Tas1 and Tas2 are not stored.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataAnchor&) const = default;

  bool CheckDataInput() const { return Tus != kNoValue && Tys != kNoValue; }
  // The allowable-force stage of the current case, gated by its flag: the
  // reduction row of the anchor kind times Tus and Tys.
  void Cal_Kyoyou(const CDataKajyu& DataKajyu);

  // 1 when the allowable force reaches Pt (equal included), 0 when not,
  // -1 when either has no value.
  int16_t Hantei_Tas1(double Pt) const;
  int16_t Hantei_Tas2(double Pt) const;

  // --- inputs (stored) ---
  std::string Kouzai;     // steel name
  std::string Kikaku;     // standard name
  double Tus = kNoValue;  // ultimate tensile force of the tendon
  double Tys = kNoValue;  // yield tensile force
  int16_t senTeigen = 1;  // 0 temporary, 1 permanent (normal), 2 permanent (earthquake)

  // --- results ---
  double Tas1 = kNoValue;  // allowable tensile force from Tus
  double Tas2 = kNoValue;  // allowable tensile force from Tys
};
