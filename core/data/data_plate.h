// The bearing plate under a bolt or anchor head and the bearing stress of
// the concrete under it, in the allowable-stress and in the limit-state
// form, with the plate's bending moment and required thickness; and the
// ground bearing pressure under the frame of a bolt or anchor case.
//
// Sizes mm, areas mm2, stresses N/mm2, forces N, moments N mm. Nothing here
// is gated: every call recomputes.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataHaiti;
class CDataKajyu;
class CDataKyodo;
class CDataNoriwaku;
class CDataSeinouKeisuu;
class CDataYokusi;
class CNoriBase;

class CDataPlate {
 public:
  CDataPlate() { InitData(); }

  void InitData();
  // Every field, the computed ones included.
  void Copy(const CDataPlate& vData);
  // Only the plate's size and steel raise the plate flag; the options are
  // compared without raising it.
  bool CheckModify(const CDataPlate& vData);
  // Writing always writes the whole current record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataPlate&) const = default;

  // The bearing page's calculation: Cal_Plate.
  void Cal_ShiatuOuryokudo(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                           const CDataKyodo& DataKyodo, const CDataSeinouKeisuu& DataSeinouKeisuu);
  // Limit-state bearing, allowable-stress bearing, then plate bending.
  void Cal_Plate(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu, const CDataKyodo& DataKyodo,
                 const CDataSeinouKeisuu& DataSeinouKeisuu);

  // 1 satisfied (equal to the limit included), 0 not, -1 without a value.
  int16_t Hantei_Siatu() const;
  int16_t Hantei_SiatuSeinou() const;

  // --- inputs (stored) ---
  double Haba = kNoValue;        // plate width b (square plate)
  double KyoyouMage = kNoValue;  // allowable bending stress of the plate steel
  double Atusa = kNoValue;       // plate thickness as designed

  // --- results ---
  double WakuHaba = kNoValue;                // width of the frame member under the plate
  double Menseki = kNoValue;                 // area A of the member face
  double YuukouMenseki = kNoValue;           // bearing area Ab under the plate, less the box-out
  double Siatu = kNoValue;                   // bearing stress, allowable-stress form
  double KyoyouSiatu1Pure = kNoValue;        // first allowable bearing stress
  double KyoyouSiatu2Pure = kNoValue;        // the cap, 0.5 sigma_ck
  double KyoyouSiatu = kNoValue;             // the allowable bearing stress used
  double Pxy = kNoValue;                     // half the design force per bolt
  double Moment = kNoValue;                  // bending moment of the plate
  double HituyouAtusa = kNoValue;            // required plate thickness
  double SiatuSeinou = kNoValue;             // the same four in the limit-state form
  double KyoyouSiatu1PureSeinou = kNoValue;
  double KyoyouSiatu2PureSeinou = kNoValue;
  double KyoyouSiatuSeinou = kNoValue;

  // --- options (stored) ---
  int16_t IsSiatuOuryoku = kFalse;  // -1: the bearing stress is verified
  int16_t CalcAType = 0;            // 0: A = b2; else A = b2 - pi D2 / 4
  int16_t IsPlateKentou = kFalse;   // -1: the plate is checked

 private:
  void Cal_SiatuSeinou(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                       const CDataSeinouKeisuu& DataSeinouKeisuu);
  void Cal_Siatu(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu, const CDataKyodo& DataKyodo,
                 const CDataSeinouKeisuu& DataSeinouKeisuu);
  void Cal_PlateMage(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu);
};

namespace MainModule2 {

// The ground bearing pressure under the frame of one case, into its frame
// data (A, q).
void Cal_JibanShijiryokuNori(CNoriBase& Nori);
// The same from the objects; DataYokusi may be null (the anchor page). The
// rock-bolt design force of the stability data is used only with a
// stability object, in a rock-bolt case that is not free-shape and follows
// the NEXCO / 2008 method; otherwise the loads' design force.
void Cal_JibanShijiryoku(CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti, const CDataKajyu& DataKajyu,
                         const CDataYokusi* DataYokusi);

}  // namespace MainModule2
