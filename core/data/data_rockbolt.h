// Steel of the rock bolts and the allowable bolt forces: the steel stresses
// under the design force and shear per bolt, the allowable forces from the
// steel and from the anchorage, and the allowable force Tpa that sets the
// design force of the restraint (forces kN, stresses N/mm2, areas mm2).
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKajyu;
class CDataTeityaku;
class CDataYokusi;

class CDataRockbolt {
 public:
  CDataRockbolt() { InitData(); }

  void InitData();
  // Every field, the computed stresses and anchorage forces included.
  void Copy(const CDataRockbolt& vData);
  // The stored fields; a change raises the rock-bolt stress flag of the
  // current case.
  bool CheckModify(const CDataRockbolt& vData);
  // The same layout at every version; the computed fields are not stored.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataRockbolt&) const = default;

  // Allowable tensile force of the steel, N (one decimal) and kN.
  double Tsa_N() const;
  double Tsa_kN() const;
  // The allowable bolt force: the least of the steel, the stable ground and,
  // when it was computed, the moving mass; no value without the first two.
  double Tpa() const;

  // Anchorage in the moving mass (soil-crete method) and in stable ground.
  void Cal_T1pa(double myu, double Lf, double ta1);
  void Cal_T2pa(double la, double ta);

  bool CheckDataInput() const { return Menseki != kNoValue; }
  // The steel-stress stage of the current case, gated by its flag. While
  // the loads have no design force or shear it returns with the flag still
  // raised, so that the stage runs once they have.
  void Cal_Kyoyou(const CDataKajyu& DataKajyu);

  // 1 satisfied (equal to the limit included), 0 not, -1 without a value.
  // Both are judged whatever senSendan says.
  int16_t Hantei_Sendan() const;
  int16_t Hantei_Hippari() const;

  // --- inputs (stored) ---
  std::string Kouzai;               // steel name
  double Menseki = kNoValue;        // steel cross-section As, mm2
  int16_t senSendan = 0;            // 1: the shear stress is shown and judged
  double KyoyouSendan = kNoValue;   // allowable shear stress of the steel
  double KyoyouHippari = kNoValue;  // allowable tensile stress of the steel

  // --- results ---
  double Sendan = kNoValue;   // shear stress S / As
  double Hippari = kNoValue;  // tensile stress Pt / As
  double T1pa = kNoValue;     // allowable force from the moving mass, kN (soil-crete only)
  double T2pa = kNoValue;     // allowable force from the stable ground, kN
};

namespace MainModule2 {

// The chain a rock-bolt case runs after the stability calculation: the
// anchorage resistances, the allowable bolt forces, then the design force,
// the restraint force per metre and the safety factor with the bolts.
// Not gated.
void Cal_RockboltTpa(CDataTeityaku& DataTeityaku, CDataRockbolt& DataRockbolt, CDataYokusi& DataYokusi);

}  // namespace MainModule2
