// The four user-editable tables of the GT-frame method, each in its own
// file of column sections (one section per column, keys "1", "2", ... for
// the rows). Their dialogs read them on loading and write them on OK in
// edit mode. A row whose reals hold the no-value is an empty row.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Start values are zeros, as before the first fill.
struct GTFrameKikakuRow {
  double b = 0;  // frame width, m
  double h = 0;  // frame height, m
  double A = 0;  // frame area, m2
  std::string Bikou;

  bool operator==(const GTFrameKikakuRow&) const = default;
};

struct GTFormGridKikakuRow {
  std::string Syubetu;  // kind (product name)
  double bGT = 0;       // member width, m
  double TGT = 0;       // product characteristic strength, kN/m
  std::string Zaisitu;  // material
  std::string Meai;     // standard mesh, mm

  bool operator==(const GTFormGridKikakuRow&) const = default;
};

struct FukitukeAtuKikakuRow {
  double d = 0;  // spraying thickness, m
  std::string Bikou;

  bool operator==(const FukitukeAtuKikakuRow&) const = default;
};

struct AnzenKeisuuKikakuRow {
  double Ganmamg = 0;  // material factor of the GT form
  double Ganmams = 0;  // material factor of the improved soil
  double Ganmabg = 0;  // member factor of the GT form
  double Ganmabs = 0;  // member factor of the improved soil
  double Ganmaa = 0;   // structural-analysis factor
  double Ganmaf = 0;   // load factor
  double Ganmai = 0;   // structure factor

  bool operator==(const AnzenKeisuuKikakuRow&) const = default;
};

inline constexpr int kGTFrameKikakuCount = 5;
inline constexpr int kGTFormGridKikakuCount = 5;
inline constexpr int kFukitukeAtuKikakuCount = 10;
inline constexpr int kAnzenKeisuuKikakuCount = 5;

// Rows 1 to the size; element 0 unused.
inline std::array<GTFrameKikakuRow, kGTFrameKikakuCount + 1> GTFrameKikaku{};
inline std::array<GTFormGridKikakuRow, kGTFormGridKikakuCount + 1> GTFormGridKikaku{};
inline std::array<FukitukeAtuKikakuRow, kFukitukeAtuKikakuCount + 1> FukitukeAtuKikaku{};
inline std::array<AnzenKeisuuKikakuRow, kAnzenKeisuuKikakuCount + 1> AnzenKeisuuKikaku{};

namespace IniFile {

inline constexpr std::string_view kWakuFileName = "IniWaku.ini";
inline constexpr std::string_view kGTFormGeoGridFileName = "IniGTFormGeoGrid.ini";
inline constexpr std::string_view kFukitukeAtuFileName = "IniFukitukeAtu.ini";
inline constexpr std::string_view kAnzenKeisuuFileName = "IniAnzenKeisuu.ini";
// The spraying-thickness file's version, under the empty key name.
inline constexpr std::string_view kFukitukeAtuVersion = "1";

// Each reader fills its table from the file; without the file (or, for the
// spraying thickness, with another version) it takes the built-in rows and
// writes them. A writer is false, the file as it was, when it cannot
// replace the file.
void ReadIniWaku();
bool WriteIniWaku();
void SetDefaultWaku();

void ReadIniGTFormGeoGrid();
bool WriteIniGTFormGeoGrid();
void SetDefaultGTFormGeoGrid();

void ReadIniFukitukeAtu();
bool WriteIniFukitukeAtu();
void SetDefaultFukitukeAtu();

void ReadIniAnzenKeisuu();
bool WriteIniAnzenKeisuu();
void SetDefaultAnzenKeisuu();

}  // namespace IniFile
