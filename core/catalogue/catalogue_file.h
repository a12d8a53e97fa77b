// What the catalogue files of the folder "IniFile" share: their place,
// the text of each kind of value and the guarded reads and writes.
//
// Every value is fetched by its own private-profile call; a writer collects
// its keys in one editor and replaces the file once. A read that finds no
// key, or a text that does not convert, leaves the field as it was; a write
// that fails is skipped. Nothing is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/profile/private_profile.h"

namespace IniFile {

inline constexpr std::string_view kFolderName = "IniFile";

// The program folder's "IniFile" folder (found without regard to case);
// empty while the program folder is unknown.
std::filesystem::path CatalogueFolder();
// The file in that folder (found without regard to case); empty while the
// program folder is unknown.
std::filesystem::path CataloguePath(std::string_view fileName);
// A regular file of that path exists; false for an empty path or when the
// test itself fails.
bool CatalogueExists(const std::filesystem::path& file);
// Creates the catalogue folder; one that exists already is no error.
void CreateCatalogueFolder();

// The text of a key (empty when missing), at most 254 bytes.
std::string ReadText(const std::filesystem::path& file, std::string_view section, std::string_view key);

// Integer: a number, rounded to the nearest whole number, within 16 bits.
void ReadValue(const std::filesystem::path& file, std::string_view section, std::string_view key, int16_t& field);
// Real: a number, blanks around it and the exponent form allowed.
void ReadValue(const std::filesystem::path& file, std::string_view section, std::string_view key, double& field);
// Text: as read, also when empty.
void ReadValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
               std::string& field);
// Flag: "True" or "False" in any case, or a number (non-zero true); -1 or 0.
void ReadFlag(const std::filesystem::path& file, std::string_view section, std::string_view key, int16_t& field);

// The writes of one file go through one editor and reach the file together
// at its Commit. Integers as decimal digits, reals in the general form of at
// most 15 significant digits (the no-value as -1E+308), texts as they are.
void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key, int16_t value);
void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key, double value);
void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key, std::string_view value);
// "True" or "False".
void WriteFlag(profile::Editor& ini, std::string_view section, std::string_view key, int16_t value);

// A section name of a prefix and a row number without leading blanks or
// zeros ("1-" and 3 give "1-3").
std::string Numbered(std::string_view prefix, int n);

// A flag among a row's fields: read by ReadFlag, written by WriteFlag.
template <class T>
struct Flag {
  T& value;
};
template <class T>
Flag<T> AsFlag(T& value) {
  return {value};
}
inline void ReadValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      Flag<int16_t> flag) {
  ReadFlag(file, section, key, flag.value);
}
inline void WriteValue(profile::Editor& ini, std::string_view section, std::string_view key,
                       Flag<const int16_t> flag) {
  WriteFlag(ini, section, key, flag.value);
}

// A catalogue lists the keys of a row once, in file order, as
// `fields(row, visit)` calling visit(key, field) for each; these read or
// write one section of them, key by key.
template <class Row, class Fields>
void ReadSection(const std::filesystem::path& file, std::string_view section, Row& row, const Fields& fields) {
  fields(row, [&](std::string_view key, auto&& field) { ReadValue(file, section, key, field); });
}
template <class Row, class Fields>
void WriteSection(profile::Editor& ini, std::string_view section, const Row& row, const Fields& fields) {
  fields(row, [&](std::string_view key, const auto& field) { WriteValue(ini, section, key, field); });
}

// Rows 1 to the end of a table whose element 0 is unused, row n in the
// section of the prefix and n.
template <class Table, class Fields>
void ReadNumberedRows(const std::filesystem::path& file, std::string_view prefix, Table& table,
                      const Fields& fields) {
  for (std::size_t n = 1; n < table.size(); ++n)
    ReadSection(file, Numbered(prefix, static_cast<int>(n)), table[n], fields);
}
template <class Table, class Fields>
void WriteNumberedRows(profile::Editor& ini, std::string_view prefix, const Table& table, const Fields& fields) {
  for (std::size_t n = 1; n < table.size(); ++n)
    WriteSection(ini, Numbered(prefix, static_cast<int>(n)), table[n], fields);
}

}  // namespace IniFile
