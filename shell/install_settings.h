// Settings of the installation: the customer code that the update checker
// passes to the update server and the web addresses the program opens.
// They live in "Install.ini" in the program folder; a missing file or key
// keeps the built-in value.
#pragma once

#include <QString>

namespace shell {

struct InstallSettings {
  QString customerCode = "000000";
  QString supportUrl = "https://www.example.com/tarvo/support/";
  QString techInfoUrl = "https://www.example.org/slope-frame/";
  // The base of the technical-information pages; pages append relative paths.
  QString techInfoBaseUrl = "https://www.example.com/tarvo/techinfo/";
  QString draftingProductUrl = "https://www.example.com/tarvo/drafting/";
};

inline constexpr const char* kInstallSettingsFile = "Install.ini";

const InstallSettings& Install();
// Reads the file of the program folder (once at start-up).
void LoadInstallSettings(const QString& folder);

}  // namespace shell
