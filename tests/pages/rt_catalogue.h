// The RT-frame catalogue as start-up leaves it without a catalogue file:
// 2 grades and 6 sections, the sixth with stirrups.
#pragma once

#include "core/catalogue/rtframe_catalogue.h"
#include "core/reference/reference_tables.h"

inline void BuiltInCatalogue() {
  IniModule::SetDefaultSettings();
  DefaultSDList.Clear();
  DefaultRTFrameList.Clear();
  for (int i = 0; i < IniFile::kRTFrameSDCount; ++i) DefaultSDList.AddNew();
  for (int i = 0; i < IniFile::kRTFrameItemCount; ++i) DefaultRTFrameList.AddNew();
  IniFile::SetDefaultRTFrame();
}
