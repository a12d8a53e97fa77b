// The RT-frame catalogue: the steel grades and the six maker-specified
// sections, from "IniRTFrame.ini" or the built-in entries. Every design
// case copies both lists into its frame data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue/data_rtframe_list.h"
#include "core/catalogue/data_sd_list.h"

// Empty until ReadIniRTFrame gives them their 2 and 6 entries.
inline CDataSDList DefaultSDList;
inline CDataRTFrameList DefaultRTFrameList;

namespace IniFile {

inline constexpr std::string_view kRTFrameFileName = "IniRTFrame.ini";
inline constexpr std::string_view kRTFrameVersion = "Tarvo_INIFILE_RTFRAME_502_1";
inline constexpr int kRTFrameSDCount = 2;
inline constexpr int kRTFrameItemCount = 6;

// Gives the catalogue lists exactly 2 grades and 6 sections and fills them
// from the file; a missing file, or one of another version (overwritten,
// not deleted), is replaced by the built-in entries.
void ReadIniRTFrame();
// The version and every entry of both catalogue lists.
void WriteIniRTFrame();
// The built-in values into the existing entries (grades 1 and 2, sections
// 1 to 6); entries the lists lack are not added.
void SetDefaultRTFrame();

// Sets every field of the section at position kikakuNo of
// DefaultRTFrameList; the cover arrives as a real and is stored rounded.
// A position outside the list changes nothing.
void SetRTFrameItem(int16_t kikakuNo, std::string_view kikakuName, int16_t kikakuType, double b1, double b2,
                    double h, double b, double d, double kaburi, int16_t syuTekkin, int16_t syuSDtype,
                    int16_t syuHonsuu, int16_t isStarwrap, int16_t starTekkin, int16_t starSDtype,
                    int16_t starHonsuu, double starPich);

}  // namespace IniFile
