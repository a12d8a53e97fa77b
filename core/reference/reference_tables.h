// The user-editable reference-value tables, held for the whole run. The
// settings file stores them; the reference dialogs edit them and the pages
// pick rows from them.
//
// Sizes are fixed. Empty rows hold an empty name, the no-value in real
// fields and kNoValueInt16 in integer fields. A bar index is a 0-based row
// of KikakuTekkin. Tables that the settings file numbers from 0 are 0-based;
// the limit-state records and the indexed factors in them are 1-based
// (element 0 unused), as the pages and dialogs number them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"

// Reinforcing bars; a bar index is a 0-based row (0 = D10, 1 = D13, ...).
struct TekkinKikaku {
  std::string Name;
  double Weight = kNoValue;     // unit mass, kg/m
  double Kei = kNoValue;        // diameter, mm
  double Menseki = kNoValue;    // nominal area, cm2
  double Syuutyou = kNoValue;   // nominal perimeter, cm

  bool operator==(const TekkinKikaku&) const = default;
};

// Rock-bolt bars: nominal size and the size after the corrosion allowance.
struct RockboltKikaku {
  std::string Name;
  double Weight = kNoValue;          // unit mass, kg/m
  double Kei = kNoValue;             // nominal diameter ds, mm
  double Menseki = kNoValue;         // nominal area As, cm2
  double FusyokuKei = kNoValue;      // diameter after corrosion, mm
  double FusyokuMenseki = kNoValue;  // area after corrosion, cm2

  bool operator==(const RockboltKikaku&) const = default;
};

// Moment and shear fractions of one literature source, by class k 0 to 4
// (0 the cantilever). Kept as integer pairs, never as their quotient.
struct MomentSendanSet {
  std::array<int16_t, 5> MomentBunsi{};
  std::array<int16_t, 5> MomentBunbo{};
  std::array<int16_t, 5> SendanBunsi{};
  std::array<int16_t, 5> SendanBunbo{};

  bool operator==(const MomentSendanSet&) const = default;
};

// Tendon reduction rates on Tus and Tys.
struct HippariTeigenRow {
  double KeisuuTus = kNoValue;
  double KeisuuTys = kNoValue;

  bool operator==(const HippariTeigenRow&) const = default;
};

// A standard frame section.
struct SankouDanmenRow {
  double b = kNoValue;                  // width, mm
  double h = kNoValue;                  // height, mm
  double d = kNoValue;                  // effective depth, mm
  double l1 = kNoValue;                 // bar placement length, mm
  double Sinkaburi = kNoValue;          // centre cover, mm
  int16_t TekkinNo1 = kNoValueInt16;    // bar indices
  int16_t TekkinNo2 = kNoValueInt16;
  int16_t MaxTekkin = kNoValueInt16;    // maximum number of bars
  int16_t IsStarrap = kFalse;           // -1: stirrups placed
  int16_t StarrapNo = kNoValueInt16;    // stirrup bar index
  int16_t StarrapHonsuu = kNoValueInt16;
  int16_t KankakuMin = kNoValueInt16;   // stirrup spacing, mm
  int16_t KankakuMax = kNoValueInt16;
  std::string Name;

  bool operator==(const SankouDanmenRow&) const = default;
};

struct SankouDanmenJoukenRec {
  double SuiheiAki = kNoValue;  // minimum horizontal clear spacing of bars, mm
  double Kaburi = kNoValue;     // minimum cover, mm
  double Marume = kNoValue;     // rounding step of the stirrup spacing, mm

  bool operator==(const SankouDanmenJoukenRec&) const = default;
};

// A box-out pipe, mm.
struct HakonukiRow {
  int16_t Kei = kNoValueInt16;     // nominal diameter
  int16_t NaiKei = kNoValueInt16;  // approximate inner diameter
  int16_t GaiKei = kNoValueInt16;  // outer diameter

  bool operator==(const HakonukiRow&) const = default;
};

// A unit weight, kN/m3.
struct JyuuryoRow {
  std::string Name;
  double W = kNoValue;
  std::string Bikou;  // remark

  bool operator==(const JyuuryoRow&) const = default;
};

// Concrete and bar allowable stresses, N/mm2.
struct OuryokuRow {
  double Sigmack = kNoValue;  // design strength
  double Sigmaca = kNoValue;  // allowable compressive stress
  double Taua = kNoValue;     // allowable shear stress
  double Tauoa = kNoValue;    // allowable bond stress
  double Sigmasa = kNoValue;  // allowable tensile stress of the bars
  std::string Bikou;

  bool operator==(const OuryokuRow&) const = default;
};

// Steel allowable stresses, N/mm2.
struct ZaiOuryokuRow {
  std::string Name;
  double Tausa = kNoValue;
  double Sigmasa = kNoValue;

  bool operator==(const ZaiOuryokuRow&) const = default;
};

// A named factor or stress (pull-out safety factors, plate stresses).
struct NamedValueRow {
  std::string Name;
  double Value = kNoValue;

  bool operator==(const NamedValueRow&) const = default;
};

// A reference frame of the reference study.
struct SankouSpanRow {
  double lx = kNoValue;  // spans, m
  double ly = kNoValue;
  double bb = kNoValue;  // width, height, effective depth, mm
  double hh = kNoValue;
  double dd = kNoValue;
  int16_t TekkinNo = kNoValueInt16;
  int16_t TekkinHonsuu = kNoValueInt16;

  bool operator==(const SankouSpanRow&) const = default;
};

// Allowable ground bearing, kN/m2, with two characteristic texts.
struct JibanshijiRow {
  double Jyouji = kNoValue;  // normal time
  double Jishin = kNoValue;  // earthquake time
  std::string Tokusei1;
  std::string Tokusei2;

  bool operator==(const JibanshijiRow&) const = default;
};

// A set of limit-state partial factors; indices 1-based.
struct AnzenKeisuuRec {
  std::array<double, 3> GanmaC{kNoValue, kNoValue, kNoValue};
  double GanmaS = kNoValue;
  std::array<double, 6> Ganmab{kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};
  std::array<double, 3> Ganmaf{kNoValue, kNoValue, kNoValue};
  std::array<double, 3> Ganmai{kNoValue, kNoValue, kNoValue};
  std::array<double, 3> Ganmaa{kNoValue, kNoValue, kNoValue};

  bool operator==(const AnzenKeisuuRec&) const = default;
};

// Frame material constants.
struct WakuZaiKeisuuRow {
  double fck = kNoValue;  // N/mm2
  double Ec = kNoValue;   // kN/mm2

  bool operator==(const WakuZaiKeisuuRow&) const = default;
};

// Main-bar constants.
struct TekkinKeisuuRow {
  std::string Name;
  double fyk = kNoValue;   // N/mm2
  double fwyk = kNoValue;  // N/mm2
  double Es = kNoValue;    // kN/mm2

  bool operator==(const TekkinKeisuuRow&) const = default;
};

inline constexpr int kTekkinCount = 12;
inline constexpr int kRockboltCount = 11;
inline constexpr int kMomentSendanSetCount = 3;
inline constexpr int kMomentSendanClassCount = 5;
inline constexpr int kHippariTeigenCount = 3;
inline constexpr int kSankouDanmenCount = 10;
inline constexpr int kHakonukiGroupCount = 3;
inline constexpr int kHakonukiRowCount = 10;
inline constexpr int kJyuuryoSourceCount = 3;
inline constexpr int kJyuuryoKindCount = 4;  // moving soil, frame, in-frame fill, snow
inline constexpr int kJyuuryoRowCount = 10;
inline constexpr int kOuryokuSetCount = 4;
inline constexpr int kOuryokuRowCount = 5;
inline constexpr int kZaiOuryokuRowCount = 5;
inline constexpr int kZaiOuryokuGroupCount = 2;  // main anchor bar, rock bolt
inline constexpr int kMasatuRowCount = 15;
inline constexpr int kFutyakuRockboltCount = 3;
inline constexpr int kFutyakuAnchorCount = 4;
inline constexpr int kHikiAnzenGroupCount = 2;  // rock bolt, ground anchor
inline constexpr int kHikiAnzenRowCount = 5;
inline constexpr int kPlateMageCount = 5;
inline constexpr int kSankouSpanCount = 11;
inline constexpr int kJibanshijiCount = 10;
inline constexpr int kAnzenKeisuuCount = 4;  // records 1 to 4
inline constexpr int kWakuZaiKeisuuCount = 5;
inline constexpr int kTekkinKeisuuCount = 5;

inline std::array<TekkinKikaku, kTekkinCount> KikakuTekkin{};
inline std::array<RockboltKikaku, kRockboltCount> KikakuRockbolt{};
inline std::array<double, 2> SnowDepthKoubai{};  // gradient thresholds
inline std::array<int16_t, 3> SnowDepthRate{};   // percentages below, between, above
inline std::array<MomentSendanSet, kMomentSendanSetCount> MomentSendanKeisuu{};
inline std::array<HippariTeigenRow, kHippariTeigenCount> HippariTeigen{};
inline std::array<SankouDanmenRow, kSankouDanmenCount> SankouDanmen{};
inline SankouDanmenJoukenRec SankouDanmenJouken{};
// [group][row]
inline std::array<std::array<HakonukiRow, kHakonukiRowCount>, kHakonukiGroupCount> SankouHakonuki{};
// [source][kind][row]
inline std::array<std::array<std::array<JyuuryoRow, kJyuuryoRowCount>, kJyuuryoKindCount>, kJyuuryoSourceCount>
    SankouJyuuryo{};
inline std::array<std::string, kOuryokuSetCount> SankouOuryokuName{};
// [set][row]
inline std::array<std::array<OuryokuRow, kOuryokuRowCount>, kOuryokuSetCount> SankouOuryoku{};
// [row][group]
inline std::array<std::array<ZaiOuryokuRow, kZaiOuryokuGroupCount>, kZaiOuryokuRowCount> SankouZaiOuryoku{};
inline std::array<double, kMasatuRowCount> SankouMasatuRockbolt{};
// [row][column]
inline std::array<std::array<double, 2>, kMasatuRowCount> SankouMasatuAnchor{};
inline std::array<double, kFutyakuRockboltCount> SankouFutyakuRockbolt{};
// [i][j]: the bond dialog shows entry (i, j) in grid column i + 1, row j + 1
inline std::array<std::array<double, kFutyakuAnchorCount>, kFutyakuAnchorCount> SankouFutyakuAnchor{};
// [group][row]
inline std::array<std::array<NamedValueRow, kHikiAnzenRowCount>, kHikiAnzenGroupCount> SankouHikiAnzen{};
inline std::array<NamedValueRow, kPlateMageCount> SankouPlateMage{};
inline std::array<SankouSpanRow, kSankouSpanCount> SankouSpan{};
inline std::array<JibanshijiRow, kJibanshijiCount> SankouJibanshiji{};
inline std::string SankouJibanshijiName;
// records 1 to 4; element 0 unused
inline std::array<AnzenKeisuuRec, kAnzenKeisuuCount + 1> SankouAnzenKeisuu{};
inline std::array<WakuZaiKeisuuRow, kWakuZaiKeisuuCount> SankouWakuZaiKeisuu{};
inline std::array<TekkinKeisuuRow, kTekkinKeisuuCount> SankouTekkinKeisuu{};
// Kept in the settings file only.
inline std::array<int16_t, 2> IniSpareA{};
inline std::array<int16_t, 7> IniSpareB{};  // values 1 to 6
inline std::array<double, 3> IniSpareC{};

namespace IniModule {

// The built-in values of the window size, the recent files, the start-up
// flag and every table.
void SetDefaultSettings();

}  // namespace IniModule

namespace MainModule2 {

// The names of the twelve bars joined by tabs: the item list of the
// bar-size combo cells.
std::string GetTekkinNameList();

}  // namespace MainModule2
