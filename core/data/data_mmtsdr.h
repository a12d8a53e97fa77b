// Bending moments and shear forces of the frame members (kN m, kN).
// Computed from the loads every time, so never stored and never compared.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"

class CDataTikei;
class CDataNoriwaku;
class CDataHaiti;
class CDataKajyu;
class CDataSyousa;

class CDataMmtSdr {
 public:
  CDataMmtSdr() { InitData(); }

  // Every force no value.
  void InitData();
  void Copy(const CDataMmtSdr& vData);
  bool operator==(const CDataMmtSdr&) const = default;

  // True when the governing moment and shear of the direction are set.
  bool CheckDataInputTate() const { return TateMmax != kNoValue && TateSmax != kNoValue; }
  bool CheckDataInputYoko() const { return YokoMmax != kNoValue && YokoSmax != kNoValue; }

  // The member-force stage of the frame-only cases, gated by its flag.
  void Cal_MmtSdr(const CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                  CDataSyousa& DataSyousa);
  // The stage of the combined cases: the bolt spacings are the spans.
  void Cal_MmtSdrHeiyou(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti, const CDataKajyu& DataKajyu,
                        CDataSyousa& DataSyousa);

  // Rock bolts whose overhang is not considered: -1 when a single span is
  // to be taken without its end distances.
  static int16_t CheckRocboltHaridashiKouryoSpan(int16_t span, const CDataKajyu& DataKajyu);
  // 0 when the cantilever of the end distance is left out (rock bolts
  // without overhang, not staggered, with spans), else -1.
  static int16_t CheckRocboltHaridashiKouryo(int16_t senHaiti, int16_t span, const CDataKajyu& DataKajyu);

  // Beam moment and shear of a uniformly loaded member from the coefficient
  // set `set`: n spans (0 a cantilever) of span l with end lengths a, b
  // under w, the shear at x from the support; rounded to two decimals. No
  // value when an operand the formula uses has none.
  static double Cal_MomentKeisuu(int16_t set, int16_t n, double l, double a, double b, double w);
  static double Cal_SendanKeisuu(int16_t set, int16_t n, double l, double a, double b, double w, double x);

  // Vertical members: as a beam over the supports (signed), as a cantilever
  // over the end length, and the larger absolute values.
  double TateM1 = kNoValue;
  double TateS1 = kNoValue;
  double TateM2 = kNoValue;
  double TateS2 = kNoValue;
  double TateMmax = kNoValue;
  double TateSmax = kNoValue;
  // The same for the horizontal members.
  double YokoM1 = kNoValue;
  double YokoS1 = kNoValue;
  double YokoM2 = kNoValue;
  double YokoS2 = kNoValue;
  double YokoMmax = kNoValue;
  double YokoSmax = kNoValue;
  // Governing values of both directions (one common section).
  double Mmax = kNoValue;
  double Smax = kNoValue;
  // Beam and cantilever forces of the second layout (two-stage slopes).
  double TateM1_2 = kNoValue;
  double TateS1_2 = kNoValue;
  double TateM2_2 = kNoValue;
  double TateS2_2 = kNoValue;
  double YokoM1_2 = kNoValue;
  double YokoS1_2 = kNoValue;
  double YokoM2_2 = kNoValue;
  double YokoS2_2 = kNoValue;

 private:
  void Cal_MmtSdrTateEnko(const CDataTikei& DataTikei, const CDataKajyu& DataKajyu);
  void Cal_MmtSdrTateKusabi(const CDataTikei& DataTikei, const CDataKajyu& DataKajyu, const CDataSyousa& DataSyousa);
  void Cal_MmtSdrTateNorikata(const CDataTikei& DataTikei, const CDataKajyu& DataKajyu);
  void Cal_MmtSdrYoko(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa);
  void Cal_MmtSdrHeiyouMain(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                            const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa);
  void Cal_MmtSdrHeiyouSub(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                           const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa);
};

namespace MainModule2 {

// Denominator of the soil-crete moment w l^2 / 8 (up to two spans) or 9.
int16_t GetMmtBunbo(int16_t n);

}  // namespace MainModule2
