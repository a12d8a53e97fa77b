// The settings file "Tarvo.ini" in the program folder: window size, recent
// files, the start-up flag and every reference table, as sequential
// comma-separated records in code page 932.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The settings file's path, set by LoadSettings and used by SaveSettings.
inline std::string IniFilePath;

// What the file keeps for the windows, which no calculation reads: the
// main window's size in twips, the recent files and whether the case
// choice opens at start-up (1).
inline int32_t MainWidth = 20300;
inline int32_t MainHeight = 10900;
inline int16_t UsedFileCount = 0;
inline std::array<std::string, 11> UsedFiles{};  // 1 to 10; 1 the newest
inline int16_t CheckKidouValue = 1;

namespace IniModule {

inline constexpr std::string_view kSettingsFileName = "Tarvo.ini";
inline constexpr std::string_view kSettingsHeader =
    "TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp._2012_5031INI_FILE";

// Sets IniFilePath and fills every setting and table: the built-in values
// first, then whatever the file holds over them (a file of another header
// leaves the built-in values). Then loads the soil-crete, easy-shelf and
// RT-frame catalogues, whatever happened to the settings file.
void LoadSettings();

// Writes every setting and table to IniFilePath, replacing the file only
// once the new one is complete. False (previous file intact) when it could
// not be written or LoadSettings has not set the path.
bool SaveSettings();

// The file's bytes as SaveSettings writes them.
std::string SettingsText();

// Reads settings text over the current values, value by value; a value that
// is missing or does not convert leaves its variable as it is. False, with
// nothing read, when the first value is not the header.
bool ReadSettingsText(std::string bytes);

}  // namespace IniModule
