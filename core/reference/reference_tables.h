// The user-editable reference-value tables, held for the whole run.
#pragma once

#include <array>
#include <string>

#include "core/common/no_value.h"

// Reinforcing bars; a bar index is a 0-based row (0 = D10, 1 = D13, ...).
struct TekkinKikaku {
  std::string Name;
  double Weight = kNoValue;     // unit mass, kg/m
  double Kei = kNoValue;        // diameter, mm
  double Menseki = kNoValue;    // nominal area, cm2
  double Syuutyou = kNoValue;   // nominal perimeter, cm
};

inline constexpr int kTekkinCount = 12;
inline std::array<TekkinKikaku, kTekkinCount> KikakuTekkin{};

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
