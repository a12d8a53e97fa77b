// The easy-shelf catalogue: standard frames with fixed sizes, span and
// moment capacities, from "IniEasyShelf.ini" or the built-in rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A frame type. Start values are zeros, as before the first fill.
struct EasyShelfKikakuRow {
  int16_t KikakuNo = 0;  // row number 0 to 7 (not used for lookups)
  std::string KikakuName;
  double h = 0;          // frame height, mm
  double b = 0;          // frame width, mm
  double Ac = 0;         // cross-section area, m2
  double Span = 0;       // span length, m
  double MomentSei = 0;  // moment capacity, positive bending, kN m
  double MomentFu = 0;   // moment capacity, negative bending, kN m
  std::string SyuTekkin; // main bar size name, e.g. "D10"
  int16_t SyuTekkinHonsuu = 0;

  bool operator==(const EasyShelfKikakuRow&) const = default;
};

inline constexpr int kEasyShelfCount = 8;

// Rows 1 to 8; element 0 unused.
inline std::array<EasyShelfKikakuRow, kEasyShelfCount + 1> EasyShelfKikaku{};

namespace IniFile {

inline constexpr std::string_view kEasyShelfFileName = "IniEasyShelf.ini";
inline constexpr std::string_view kEasyShelfVersion = "Tarvo_INIFILE_EASYSHELF_502_0";

// The file into the table; a missing file, or one of another version
// (deleted first), is replaced by the built-in rows.
void ReadIniEasyShelf();
void WriteIniEasyShelf();
void SetDefaultEasyShelf();

// The row the frame data's 0-based list index selects (row index + 1);
// nullptr outside the table.
const EasyShelfKikakuRow* EasyShelfRow(int16_t listIndex);

}  // namespace IniFile
