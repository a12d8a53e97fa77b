// Conditions and standard frames of the reference study of the collapse
// size that a frame can restrain (case 17), and the study itself.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/data/data_kentou_kekka.h"
#include "core/records/record_io.h"

class CDataKentou {
 public:
  CDataKentou() { InitData(); }

  // Conditions unset, then the standard frames and depths of DefaultData.
  void InitData();
  void DefaultData();
  void Copy(const CDataKentou& vData);
  // The conditions only; a change raises the allowable-stress design flag
  // of the current case.
  bool CheckModify(const CDataKentou& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  bool CheckDataInput() const;

  // The study for one standard frame: bars that fit, section values and,
  // for each depth, the largest collapse the member restrains.
  void Cal_KekkaLine(CDataKentouKekka& frame) const;
  // Largest member moment (kN·m) for a collapse of length L1 and depth L2
  // at the shoulder, or for an arc starting L3 below the shoulder; the arc
  // gives no value for a chord shorter than twice the depth.
  double Cal_MmaxNorikata(double L1, double L2, const CDataKentouKekka& frame) const;
  double Cal_MmaxEnko(double L1, double L3, double L2, const CDataKentouKekka& frame) const;
  // Horizontal members whose centre lies on the collapse from s0 to s0 + L1.
  static int16_t Cal_WakuHonsuu(double s0, double L1, const CDataKentouKekka& frame);

  static double Cal_TekkinRyo(double area, int16_t count);
  static double Cal_p(double As, double b, double d);
  static double Cal_k(double n, double p);
  static double Cal_j(double k);
  // Bars that fit in the width, both halves; 0 when none fits or the cover
  // does not fit below the bars.
  static int16_t Cal_MaxHonsuu(double b, double h, double d, double diameter, double nuki, double aki,
                               double kaburi);

  int16_t senHoukai = 0;       // 0 slide at the shoulder, 1 arc from the middle of the slope
  double Thita = kNoValue;     // slope angle θ, degrees
  double deltaFs = kNoValue;   // safety factor to be added
  double L3 = kNoValue;        // shoulder to the upper end of the arc, m
  double DokaiW = kNoValue;    // moving soil γt, kN/m3
  double WakuW = kNoValue;     // frame concrete γc, kN/m3 (shoulder shape)
  double TumeW = kNoValue;     // filling between the frames γe, kN/m3
  int16_t senTume = 1;         // 1: the filling is considered
  double Assyuku = kNoValue;   // allowable compressive stress σca, N/mm2
  double Hippari = kNoValue;   // allowable tensile stress σsa, N/mm2
  std::array<double, 4> L2{kNoValue, kNoValue, kNoValue, kNoValue};  // the depths studied, m
  int16_t SuiheiAki = kNoValueInt16;  // horizontal clear spacing of the bars, mm
  int16_t MinKaburi = kNoValueInt16;  // minimum cover, mm
  std::array<CDataKentouKekka, 2> KentouKekka;  // the two standard frames

 private:
  double SearchL1(double depth, const CDataKentouKekka& frame) const;
};
