// Slope and collapse geometry of a design case, with the paired
// computations the terrain pages use to derive one value of a pair from the
// other (gradient and angle, height and length, angle and depth).
//
// Angles in degrees, lengths in metres, gradients as n of 1:n. Every
// computation leaves its result at the no-value when an input has none or
// when the geometry gives no finite result (a zero gradient or angle, a
// slip surface parallel to the upper slope).
#pragma once

#include <array>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataNoriwaku;

class CDataTikei {
 public:
  CDataTikei() { InitData(); }

  void InitData();
  void Copy(const CDataTikei& vData);
  // Every field but BetaHi, which only follows beta; a change raises every
  // flag of the current case.
  bool CheckModify(const CDataTikei& vData);
  // Writing always writes the whole current record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // Completeness of the inputs of each collapse shape.
  bool CheckDataInput() const;
  bool CheckDataInputEnko() const;
  bool CheckDataInputKusabi() const;
  bool CheckDataInputNorikata() const;
  bool CheckDataInputNorikataT() const;
  bool CheckDataInputJyobuSyamen() const;
  bool CheckDataInputJyobuSyamenT() const;
  bool CheckDataInputTyokusen() const;
  bool CheckDataInputHeiyouJyobuSyamen() const;
  bool CheckDataInputKusabi1() const;
  bool CheckDataInputKusabi2() const;

  // sen != 0: height from length, else length from height.
  static void Cal_Norimen(int16_t sen, double angle, double& height, double& length);
  void Cal_H0();
  void Cal_L0();
  // sen == 1: angle from ratio, else ratio from angle.
  static void Cal_Koubai(int16_t sen, double& ratio, double& angle);
  void Cal_KoubaiHi();
  void Cal_Thita0();
  void Cal_KoubaiHi1();
  void Cal_Thita1();
  void Cal_H1();
  void Cal_L1();
  void Cal_L2();
  void Cal_Hd1();
  void Cal_Hd1_JyoubuSyamen();
  // Length cut off at the shoulder by a member of height h (mm); k != 0 on
  // the upper slope.
  double Cal_SyoriL(double h, int16_t k) const;
  // Slope length the frame covers.
  double Cal_LDash(const CDataNoriwaku& DataNoriwaku) const;
  double Cal_LDashDown(const CDataNoriwaku& DataNoriwaku) const;
  double Cal_LDashUp(const CDataNoriwaku& DataNoriwaku) const;
  void Cal_BetaHi();
  // Thickness of the sliding mass of a combined case ("C = h").
  double Cal_Ch(int16_t caseNo) const;
  void Cal_Heiyou1_L();
  // suberi != 0: wedge shape A, else shape B.
  void Cal_Heiyou1_Alpha(int16_t suberi);
  void Cal_Heiyou2_L();
  void Cal_Heiyou2_Alpha(int16_t suberi);
  void Cal_Alpha();
  void Cal_Alpha_B1();
  void Cal_Alpha_B1_JyoubuSyamen();
  // Depth of the sliding mass.
  double Cal_Fukasa() const;
  // Two thirds of the slope length, the remaining third rounded up.
  double Cal_L0_2Per3() const;

  int16_t senKataSyori = 0;     // shoulder treatment: 0 type A, 1 type B
  int16_t senKoubai = 1;        // which of koubaiHi / thita0 the page took as input
  double thita0 = kNoValue;     // slope angle
  double koubaiHi = kNoValue;   // slope gradient n
  int16_t senHL0 = 0;           // input mode of H0 / L0
  double H0 = kNoValue;         // slope height
  double L0 = kNoValue;         // slope length along the slope
  int16_t senHL1 = 0;           // input mode of H1 / L1
  double Alpha = kNoValue;      // slip-surface angle
  double beta = kNoValue;       // angle of the upper slope above the shoulder
  double H1 = kNoValue;         // height of the collapse
  double L1 = kNoValue;         // collapse lengths of the shape's page
  double L2 = kNoValue;
  double L3 = kNoValue;
  double BetaHi = kNoValue;     // gradient n of the upper slope
  int16_t senKoubai1 = 1;       // input mode of KoubaiHi1 / Thita1
  double KoubaiHi1 = kNoValue;  // upper slope of a two-stage shape
  double Thita1 = kNoValue;
  // Combined shapes: k = 0 the lower or only slope, 1 the upper slope.
  std::array<double, 2> HeiyouH{kNoValue, kNoValue};   // height of the slope
  std::array<double, 2> HeiyouB{kNoValue, kNoValue};   // crest or bench width
  std::array<double, 2> HeiyouHd{kNoValue, kNoValue};  // depth Hd
  std::array<double, 2> HeiyouL{kNoValue, kNoValue};   // slope length
  std::array<double, 3> HeiyouAlpha{kNoValue, kNoValue, kNoValue};  // slip-surface angles
  int16_t InputOption = 0;      // straight page: 0 depth L2 given, 1 angle given
  int16_t JyousaiOption = 0;    // 1: a surcharge acts on the crest
  int16_t JyousaiFsOption = 0;  // 0 current and planned state, 1 planned state only
  double JyousaiKajyuu = kNoValue;  // surcharge q', kN/m2
};
