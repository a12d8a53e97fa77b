/*
 * Fills the easy-shelf table from its INI file or from built-in rows, writes it back and looks
 * rows up. The table is shared state: reading and the defaults overwrite it, and writing saves
 * what it holds at that moment, so the defaults must be set before the file is written. One field
 * list serves both reading and writing, which keeps the keys the same in both directions.
 */
#include "core/catalogue/easy_shelf_catalogue.h"

#include <system_error>

#include "core/catalogue/catalogue_file.h"

namespace IniFile {

namespace {

constexpr std::string_view kVersionSection = "Version";
constexpr std::string_view kVersionKey = "ファイルバージョン";
constexpr std::string_view kRowPrefix = "No";

// The keys of a row in file order.
constexpr auto kRowFields = [](auto& row, auto&& visit) {
  visit("規格No", row.KikakuNo);
  visit("規格名", row.KikakuName);
  visit("枠幅", row.b);
  visit("枠高", row.h);
  visit("スパン長", row.Span);
  visit("枠断面積", row.Ac);
  visit("モーメント正", row.MomentSei);
  visit("モーメント負", row.MomentFu);
  visit("主鉄筋", row.SyuTekkin);
  visit("主鉄筋本数", row.SyuTekkinHonsuu);
};

}  // namespace

void ReadIniEasyShelf() {
  const auto file = CataloguePath(kEasyShelfFileName);
  if (!CatalogueExists(file)) {
    SetDefaultEasyShelf();
    WriteIniEasyShelf();
    return;
  }
  if (ReadText(file, kVersionSection, kVersionKey) != kEasyShelfVersion) {
    // Nothing of another version's file is kept.
    std::error_code ec;
    // With the error code a failed removal raises no exception, and the defaults are still set.
    std::filesystem::remove(file, ec);
    SetDefaultEasyShelf();
    WriteIniEasyShelf();
    return;
  }
  ReadNumberedRows(file, kRowPrefix, EasyShelfKikaku, kRowFields);
}

void WriteIniEasyShelf() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kEasyShelfFileName));
  WriteValue(ini, kVersionSection, kVersionKey, kEasyShelfVersion);
  WriteNumberedRows(ini, kRowPrefix, EasyShelfKikaku, kRowFields);
  ini.Commit();
}

void SetDefaultEasyShelf() {
  // number, name, h, b, Ac, span, positive and negative moment, bar, count
  EasyShelfKikaku[1] = {0, "Aタイプ", 150, 350, 0.0398, 1.5, 1.066, 1.164, "D10", 2};
  EasyShelfKikaku[2] = {1, "Bタイプ", 100, 300, 0.0216, 1.3, 0.307, 0.562, "D10", 1};
  EasyShelfKikaku[3] = {2, "Cタイプ", 150, 350, 0.0398, 2.0, 1.066, 1.164, "D10", 2};
  EasyShelfKikaku[4] = {3, "Dタイプ", 150, 350, 0.0398, 1.3, 1.066, 1.164, "D10", 2};
  // Rows 5 and 6 share a name and differ in bar and moments, as do rows 7 and 8, so the name alone
  // does not identify a row.
  EasyShelfKikaku[5] = {4, "サンボタイプ(S1300)", 200, 350, 0.0457, 1.3, 2.845, 1.768, "D10", 3};
  EasyShelfKikaku[6] = {5, "サンボタイプ(S1300)", 200, 350, 0.0457, 1.3, 3.536, 3.083, "D13", 3};
  EasyShelfKikaku[7] = {6, "サンボタイプ(S1500)", 200, 350, 0.0457, 1.5, 2.845, 1.768, "D10", 3};
  EasyShelfKikaku[8] = {7, "サンボタイプ(S1500)", 200, 350, 0.0457, 1.5, 3.536, 3.083, "D13", 3};
}

const EasyShelfKikakuRow* EasyShelfRow(int16_t listIndex) {
  // Index 0 gives row 1 and index 7 gives row 8; -1 and 8 give nullptr, so the unused element 0 is
  // never returned.
  if (listIndex < 0 || listIndex >= kEasyShelfCount) return nullptr;
  return &EasyShelfKikaku[static_cast<std::size_t>(listIndex + 1)];
}

}  // namespace IniFile
