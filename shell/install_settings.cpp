/*
 * Reads the INI file into one process-wide settings object that Install hands out by reference;
 * before loading, readers see the defaults.
 */
#include "shell/install_settings.h"

#include <QSettings>

namespace shell {

namespace {
InstallSettings g_install;
}

const InstallSettings& Install() { return g_install; }

void LoadInstallSettings(const QString& folder) {
  // Starting from a fresh object means a key missing on a second load returns to its default.
  InstallSettings s;
  QSettings file(folder + '/' + kInstallSettingsFile, QSettings::IniFormat);
  file.beginGroup("Install");
  s.customerCode = file.value("CustomerCode", s.customerCode).toString().trimmed();
  s.supportUrl = file.value("SupportUrl", s.supportUrl).toString();
  s.techInfoUrl = file.value("TechInfoUrl", s.techInfoUrl).toString();
  s.techInfoBaseUrl = file.value("TechInfoBaseUrl", s.techInfoBaseUrl).toString();
  s.draftingProductUrl = file.value("DraftingProductUrl", s.draftingProductUrl).toString();
  g_install = s;
}

}  // namespace shell
