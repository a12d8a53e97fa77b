// One limit-state member line: the complete verification of a member for
// one choice of main bars (materials, bending, shear, crack width, stirrup
// stress, stirrup spacing and lap joint), with the ready-made comparison
// signs both reports print.
//
// Units: mm, N/mm2, kN m, kN; crack widths mm. Index 1 of the arrays is the
// ultimate, 2 the serviceability limit state (element 0 unused). A check
// ("Hantei") is 1 satisfied, 0 not, -1 not computed; its sign is empty
// while not computed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/data/data_kekka_tekkin.h"
#include "core/data/data_tugite.h"
#include "core/records/record_io.h"

inline constexpr int32_t kHanteiNone = -1;
inline constexpr int32_t kHanteiOK = 1;
inline constexpr int32_t kHanteiNG = 0;
inline constexpr const char* kFugouOK = "≦";
inline constexpr const char* kFugouNG = "＞";

class CDataKekkaLineSeinou {
 public:
  using PerLimitState = std::array<double, 3>;  // 1 to 2

  // The member initializers are the state InitData gives.
  CDataKekkaLineSeinou() = default;

  // The default state, the three owned objects included.
  void InitData();
  // Every computed value reset for a new calculation; the bars, stirrups,
  // lap joint and L1 stay.
  void InitData2();
  // Every member, the owned objects by their own Copy.
  void Copy(const CDataKekkaLineSeinou& vData);
  // Mu and the lap joint only from version 401 on.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);
  bool operator==(const CDataKekkaLineSeinou&) const = default;

  double p = kNoValue;          // main-bar ratio
  double AlphaCalc = kNoValue;  // alpha of the stress block before / after its limit
  double Alpha = kNoValue;
  double EcuCalc = kNoValue;    // ultimate compressive strain before / after its bounds
  double Ecu = kNoValue;
  double pb = kNoValue;         // balanced steel ratio
  double fyd = kNoValue;        // design yield strength of the main bars
  PerLimitState Fcd{kNoValue, kNoValue, kNoValue};  // design compressive strength f'cd
  double pb75 = kNoValue;       // 0.75 pb
  std::string pb75Fugou;
  int32_t pb75Hantei = kHanteiNone;
  double beta = kNoValue;       // beta of the stress block
  double k1Calc = kNoValue;
  double k1 = kNoValue;
  double k2 = kNoValue;
  double Mu = kNoValue;         // bending capacity
  double Mud = kNoValue;        // design bending capacity
  double GanmaiM = kNoValue;    // gi Md / Mud
  std::string GanmaiMFugou;
  int32_t GanmaiMHantei = kHanteiNone;
  PerLimitState Vcd{kNoValue, kNoValue, kNoValue};  // shear capacity of the concrete
  double Betad = kNoValue;
  double BetadCalc = kNoValue;
  double Betap = kNoValue;
  double BetapCalc = kNoValue;
  PerLimitState FvcdCalc{kNoValue, kNoValue, kNoValue};
  PerLimitState Fvcd{kNoValue, kNoValue, kNoValue};
  double Vsd = kNoValue;        // shear capacity of the stirrups (0 without)
  double fwyd = kNoValue;       // design yield strength of the stirrups
  double Z = kNoValue;          // lever arm d / 1.15
  double Vyd = kNoValue;        // Vcd(1) + Vsd
  double fwcdCalc = kNoValue;   // web compressive strength before / after its limit
  double fwcd = kNoValue;
  double Vwcd = kNoValue;       // web compressive capacity
  std::string VwcdFugou;
  int32_t VwcdHantei = kHanteiNone;
  double GanmaiV1 = kNoValue;   // gi Vpd / Vyd
  std::string GanmaiV1Fugou;
  int32_t GanmaiV1Hantei = kHanteiNone;
  double GanmaiV2 = kNoValue;   // reserved, never computed
  std::string GanmaiV2Fugou;
  int32_t GanmaiV2Hantei = kHanteiNone;
  double Wa = kNoValue;         // allowable crack width
  double k = kNoValue;          // cracked section with n'
  double j = kNoValue;
  double nDash = kNoValue;      // Es / Ec
  double W = kNoValue;          // crack width
  double C = kNoValue;          // cover to the bar surface
  double L1 = kNoValue;         // l1 used for the line
  double cs = kNoValue;         // centre spacing of the main bars
  double Sigmase = kNoValue;    // steel stress under the serviceability moment
  double GanmaiW = kNoValue;    // gi W / Wa
  std::string GanmaiWFugou;
  int32_t GanmaiWHantei = kHanteiNone;
  double Vcd7 = kNoValue;       // 0.7 Vcd(2)
  double Sigmawpd = kNoValue;   // stirrup stress under the serviceability shear
  int16_t IsNeedHibiwareKentou = kTrue;  // -1: the stirrup-stress check applies
  std::string StarrapFugou;              // "≧" when it applies, else "＜"
  double GanmaiSigma = kNoValue;         // gi sigma_wpd / sigma_a
  std::string GanmaiSigmaFugou;
  int32_t GanmaiSigmaHantei = kHanteiNone;
  CDataKekkaTekkin Tekkin;   // main bars
  CDataKekkaTekkin Starrap;  // stirrups
  int16_t CanHaiti = kFalse; // -1: accepted as a chosen line
  CDataTugite Tugite;        // lap joint of the main bars
};
