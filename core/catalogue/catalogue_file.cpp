/*
 * Finds the catalogue files below AppPath and moves single values between their text and typed
 * fields. An unknown program folder travels as an empty path from CatalogueFolder through
 * CataloguePath into the reads, which then yield empty text. Numeric and flag reads convert what
 * ReadText returns and assign only on success, so the caller's defaults must be in place
 * beforehand. Writes end in the string_view overload of WriteValue, and the caller still has to
 * commit the editor.
 */
#include "core/catalogue/catalogue_file.h"

#include <system_error>

#include "core/app_path.h"
#include "platform/profile/file_store.h"
#include "platform/profile/private_profile.h"
#include "platform/text/vb_number.h"

namespace IniFile {

namespace fs = std::filesystem;

fs::path CatalogueFolder() {
  if (AppPath.empty()) return {};
  return profile::ResolveIgnoringCase(AppPath, kFolderName);
}

fs::path CataloguePath(std::string_view fileName) {
  const fs::path folder = CatalogueFolder();
  if (folder.empty()) return {};
  return profile::ResolveIgnoringCase(folder, fileName);
}

bool CatalogueExists(const fs::path& file) {
  if (file.empty()) return false;
  // The error_code overload reports a failed test through ec instead of throwing.
  std::error_code ec;
  const bool exists = fs::is_regular_file(file, ec);
  return exists && !ec;
}

void CreateCatalogueFolder() {
  const fs::path folder = CatalogueFolder();
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
}

std::string ReadText(const fs::path& file, std::string_view section, std::string_view key) {
  if (file.empty()) return {};
  return profile::GetString(file, section, key, "", profile::kValueBufferSize);
}

void ReadValue(const fs::path& file, std::string_view section, std::string_view key, int16_t& field) {
  if (const auto value = vb::CInt(std::string_view(ReadText(file, section, key)))) field = *value;
}

void ReadValue(const fs::path& file, std::string_view section, std::string_view key, double& field) {
  if (const auto value = vb::ParseNumber(ReadText(file, section, key))) field = *value;
}

// Unlike the numeric reads, a missing key replaces the field with empty text; only an empty path
// keeps the old value.
void ReadValue(const fs::path& file, std::string_view section, std::string_view key, std::string& field) {
  if (file.empty()) return;
  field = ReadText(file, section, key);
}

void ReadFlag(const fs::path& file, std::string_view section, std::string_view key, int16_t& field) {
  const std::string text = ReadText(file, section, key);
  const std::string_view trimmed = vb::Trim(text);
  if (vb::EqualIgnoringCase(trimmed, "True")) {
    field = -1;
  } else if (vb::EqualIgnoringCase(trimmed, "False")) {
    field = 0;
  } else if (const auto value = vb::ParseNumber(trimmed)) {
    // Compared unrounded, so 0.5 counts as true and is stored as -1.
    field = *value != 0 ? -1 : 0;
  }
}

void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key, std::string_view value) {
  ini.WriteString(section, key, value);
}

void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key, int16_t value) {
  // The temporary string lives until the call returns, which keeps the view valid.
  WriteValue(ini, section, key, std::string_view(std::to_string(value)));
}

void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key, double value) {
  WriteValue(ini, section, key, std::string_view(vb::CStr(value)));
}

void WriteFlag(profile::Editor& ini, std::string_view section, std::string_view key, int16_t value) {
  // The number itself is lost: a flag of 1 is written as "True" and reads back as -1.
  WriteValue(ini, section, key, std::string_view(value != 0 ? "True" : "False"));
}

std::string Numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace IniFile
