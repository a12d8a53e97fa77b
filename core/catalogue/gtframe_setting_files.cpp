/*
 * Reads, writes and fills with defaults the four GT-frame setting tables. For each table one
 * column function names the sections and fields, and ReadRows and WriteRows run it over the rows
 * with a visitor that does the file access, so both directions share one layout. The tables are
 * global: a reader that falls back sets the defaults first and then writes the file from them.
 * Only the spraying-thickness file has its version checked.
 */
#include "core/catalogue/gtframe_setting_files.h"

#include <type_traits>

#include "core/catalogue/catalogue_file.h"
#include "core/common/no_value.h"

namespace IniFile {

namespace {

constexpr std::string_view kVersionSection = "バージョン";
constexpr std::string_view kVersionKey = "";

constexpr double N = kNoValue;

std::string RowKey(std::size_t i) { return std::to_string(i); }

// The columns of a row in file order, each read or written under its
// section with the row number as key.
template <class Row, class Visit>
void GTFrameColumns(Row& r, Visit&& visit) {
  // Row is deduced as const when writing and as non-const when reading, so the same function
  // serves both; the visitor gets a reference to the field itself.
  visit("枠幅", r.b);
  visit("枠高", r.h);
  visit("枠断面積", r.A);
  visit("備考", r.Bikou);
}

template <class Row, class Visit>
void GTFormGridColumns(Row& r, Visit&& visit) {
  visit("種別", r.Syubetu);
  visit("部材幅", r.bGT);
  visit("製品基準強度", r.TGT);
  visit("材質", r.Zaisitu);
  visit("標準目合", r.Meai);
}

template <class Row, class Visit>
void FukitukeAtuColumns(Row& r, Visit&& visit) {
  visit("吹付厚", r.d);
  visit("備考", r.Bikou);
}

template <class Row, class Visit>
void AnzenKeisuuColumns(Row& r, Visit&& visit) {
  visit("γmg", r.Ganmamg);
  visit("γms", r.Ganmams);
  visit("γbg", r.Ganmabg);
  visit("γbs", r.Ganmabs);
  visit("γa", r.Ganmaa);
  visit("γf", r.Ganmaf);
  visit("γi", r.Ganmai);
}

template <class Table, class Columns>
void ReadRows(const std::filesystem::path& file, Table& table, Columns columns) {
  // Element 0 is unused, so the loop starts at 1, and the index is also the key: table row 3 is
  // key "3" in each column's section.
  for (std::size_t i = 1; i < table.size(); ++i) {
    const std::string key = RowKey(i);
    columns(table[i], [&](std::string_view section, auto& field) { ReadValue(file, section, key, field); });
  }
}

template <class Table, class Columns>
void WriteRows(profile::Editor& ini, const Table& table, Columns columns) {
  for (std::size_t i = 1; i < table.size(); ++i) {
    const std::string key = RowKey(i);
    columns(table[i], [&](std::string_view section, const auto& field) {
      // The type test needs decay_t because field is a const reference. The constexpr branch
      // matters too: a string_view could not be built from a double, so that line must not be
      // compiled for one.
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
        WriteValue(ini, section, key, std::string_view(field));
      else
        WriteValue(ini, section, key, field);
    });
  }
}

// Row 1 as given, every other row empty.
template <class Table, class Row>
void FirstRowOnly(Table& table, const Row& first, const Row& empty) {
  // The fill must come first, as it also overwrites row 1.
  table.fill(empty);
  table[1] = first;
}

}  // namespace

void ReadIniWaku() {
  const auto file = CataloguePath(kWakuFileName);
  if (!CatalogueExists(file)) {
    SetDefaultWaku();
    WriteIniWaku();
    return;
  }
  // A function template cannot be passed as an argument without its types, so a generic lambda
  // wraps it.
  ReadRows(file, GTFrameKikaku, [](auto& r, auto&& v) { GTFrameColumns(r, v); });
}

bool WriteIniWaku() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kWakuFileName));
  WriteRows(ini, GTFrameKikaku, [](auto& r, auto&& v) { GTFrameColumns(r, v); });
  return ini.Commit();
}

void SetDefaultWaku() {
  FirstRowOnly(GTFrameKikaku, GTFrameKikakuRow{0.5, 0.15, 0.053, "標準のり枠間隔 lx×ly （2.0m×2.0m）"},
               GTFrameKikakuRow{N, N, N, ""});
}

void ReadIniGTFormGeoGrid() {
  const auto file = CataloguePath(kGTFormGeoGridFileName);
  if (!CatalogueExists(file)) {
    SetDefaultGTFormGeoGrid();
    WriteIniGTFormGeoGrid();
    return;
  }
  ReadRows(file, GTFormGridKikaku, [](auto& r, auto&& v) { GTFormGridColumns(r, v); });
}

bool WriteIniGTFormGeoGrid() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kGTFormGeoGridFileName));
  WriteRows(ini, GTFormGridKikaku, [](auto& r, auto&& v) { GTFormGridColumns(r, v); });
  return ini.Commit();
}

void SetDefaultGTFormGeoGrid() {
  FirstRowOnly(GTFormGridKikaku, GTFormGridKikakuRow{"GTフォームⅠ", 0.5, 13.0, "高密度ポリエチレン", "62×62"},
               GTFormGridKikakuRow{"", N, N, "", ""});
}

void ReadIniFukitukeAtu() {
  const auto file = CataloguePath(kFukitukeAtuFileName);
  // The version is looked up only when the file exists; either failure leads to the defaults.
  if (!CatalogueExists(file) || ReadText(file, kVersionSection, kVersionKey) != kFukitukeAtuVersion) {
    SetDefaultFukitukeAtu();
    WriteIniFukitukeAtu();  // over the old keys; the file is not deleted
    return;
  }
  ReadRows(file, FukitukeAtuKikaku, [](auto& r, auto&& v) { FukitukeAtuColumns(r, v); });
}

bool WriteIniFukitukeAtu() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kFukitukeAtuFileName));
  // Without this version the next read would put the defaults in place of the saved rows.
  WriteValue(ini, kVersionSection, kVersionKey, kFukitukeAtuVersion);
  WriteRows(ini, FukitukeAtuKikaku, [](auto& r, auto&& v) { FukitukeAtuColumns(r, v); });
  return ini.Commit();
}

void SetDefaultFukitukeAtu() {
  FukitukeAtuKikaku.fill({N, ""});
  const double thickness[] = {0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1};
  // The seven values go to rows 1 to 7: i = 0 puts 0.03 in row 1 and i = 6 puts 0.1 in row 7. Rows
  // 8 to 10 stay empty from the fill.
  for (std::size_t i = 0; i < std::size(thickness); ++i) FukitukeAtuKikaku[i + 1] = {thickness[i], ""};
}

void ReadIniAnzenKeisuu() {
  const auto file = CataloguePath(kAnzenKeisuuFileName);
  if (!CatalogueExists(file)) {
    SetDefaultAnzenKeisuu();
    WriteIniAnzenKeisuu();
    return;
  }
  ReadRows(file, AnzenKeisuuKikaku, [](auto& r, auto&& v) { AnzenKeisuuColumns(r, v); });
}

bool WriteIniAnzenKeisuu() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kAnzenKeisuuFileName));
  WriteRows(ini, AnzenKeisuuKikaku, [](auto& r, auto&& v) { AnzenKeisuuColumns(r, v); });
  return ini.Commit();
}

void SetDefaultAnzenKeisuu() {
  // Values follow the struct's field order: γmg 1.1, γms 2.0, γbg 1.1, γbs 1.3, γa 1.0, γf 1.0 and
  // γi 1.2.
  FirstRowOnly(AnzenKeisuuKikaku, AnzenKeisuuKikakuRow{1.1, 2.0, 1.1, 1.3, 1.0, 1.0, 1.2},
               AnzenKeisuuKikakuRow{N, N, N, N, N, N, N});
}

}  // namespace IniFile
