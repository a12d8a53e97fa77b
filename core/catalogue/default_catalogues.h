// Every catalogue and GT-frame setting table as a fresh installation has
// them, without their files: what the tools and tests start from.
#pragma once

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/gtframe_setting_files.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"

namespace IniFile {

inline void SetDefaultCatalogues() {
  SetDefaultSoilCrete();
  SetDefaultEasyShelf();
  SetDefaultRTFrame();
  SetDefaultWaku();
  SetDefaultGTFormGeoGrid();
  SetDefaultFukitukeAtu();
  SetDefaultAnzenKeisuu();
}

}  // namespace IniFile
