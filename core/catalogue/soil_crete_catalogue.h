// The soil-crete catalogue: standard frames of fixed sizes and their fixed
// design capacities, from "IniSoilCrete.ini" or the built-in rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A frame type. Start values are zeros, as before the first fill.
struct SoilCreteWakuKikaku {
  int16_t KikakuNo = 0;  // catalogue number, stored by the frame data
  std::string KikakuName;
  double h = 0;   // frame height, mm
  double b = 0;   // frame width, mm
  double Ac = 0;  // cross-section area, m2

  bool operator==(const SoilCreteWakuKikaku&) const = default;
};

// Partial factors and capacities of a frame type in one bending direction.
// The rows of a frame type are adjacent: positive bending, then negative.
struct SoilCreteTairyokuKikaku {
  int16_t KikakuTypeIndex = 0;   // catalogue number of the frame type
  int16_t TekkinTypeIndex = 0;   // main bar: 0 D10, 1 D13
  int16_t MageHoukouIndex = 0;   // 0 positive bending, 1 negative bending
  double GanmaC = 0;
  double GanmaS = 0;
  double Ganmab = 0;
  double Ganmaf = 0;
  double Ganmai = 0;
  double Mud = 0;  // design bending capacity (limit-state design), kN m
  double Mr = 0;   // resisting moment (allowable-stress design), kN m

  bool operator==(const SoilCreteTairyokuKikaku&) const = default;
};

inline constexpr int kSoilCreteWakuCount = 4;
inline constexpr int kSoilCreteTairyokuCount = 8;

// Rows 1 to 4 and 1 to 8; element 0 unused.
inline std::array<SoilCreteWakuKikaku, kSoilCreteWakuCount + 1> SoilCreteWaku{};
inline std::array<SoilCreteTairyokuKikaku, kSoilCreteTairyokuCount + 1> SoilCreteTairyoku{};

namespace IniFile {

inline constexpr std::string_view kSoilCreteFileName = "IniSoilCrete.ini";

// The file into both tables; without the file, the built-in rows, written.
void ReadIniSoilCrete();
void WriteIniSoilCrete();
void SetDefaultSoilCrete();

// The frame type of that catalogue number (the first such row); nullptr
// when none has it.
const SoilCreteWakuKikaku* FindSoilCreteWaku(int16_t kikakuNo);
// The capacity row of a frame type in a bending direction (0 positive,
// 1 negative): the type's first row, stepped by the direction; nullptr
// when the type has no row or the step leaves the table.
const SoilCreteTairyokuKikaku* FindSoilCreteTairyoku(int16_t kikakuNo, int16_t mageHoukou);

}  // namespace IniFile
