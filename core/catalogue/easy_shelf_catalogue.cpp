#include "core/catalogue/easy_shelf_catalogue.h"

#include <system_error>

#include "core/catalogue/catalogue_file.h"

namespace IniFile {

namespace {

constexpr std::string_view kVersionSection = "Version";
constexpr std::string_view kVersionKey = "ファイルバージョン";
constexpr std::string_view kRowPrefix = "No";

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
    std::filesystem::remove(file, ec);
    SetDefaultEasyShelf();
    WriteIniEasyShelf();
    return;
  }
  for (int n = 1; n <= kEasyShelfCount; ++n) {
    const std::string section = Numbered(kRowPrefix, n);
    auto& row = EasyShelfKikaku[static_cast<std::size_t>(n)];
    ReadValue(file, section, "規格No", row.KikakuNo);
    ReadValue(file, section, "規格名", row.KikakuName);
    ReadValue(file, section, "枠幅", row.b);
    ReadValue(file, section, "枠高", row.h);
    ReadValue(file, section, "スパン長", row.Span);
    ReadValue(file, section, "枠断面積", row.Ac);
    ReadValue(file, section, "モーメント正", row.MomentSei);
    ReadValue(file, section, "モーメント負", row.MomentFu);
    ReadValue(file, section, "主鉄筋", row.SyuTekkin);
    ReadValue(file, section, "主鉄筋本数", row.SyuTekkinHonsuu);
  }
}

void WriteIniEasyShelf() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kEasyShelfFileName));
  WriteValue(ini, kVersionSection, kVersionKey, kEasyShelfVersion);
  for (int n = 1; n <= kEasyShelfCount; ++n) {
    const std::string section = Numbered(kRowPrefix, n);
    const auto& row = EasyShelfKikaku[static_cast<std::size_t>(n)];
    WriteValue(ini, section, "規格No", row.KikakuNo);
    WriteValue(ini, section, "規格名", std::string_view(row.KikakuName));
    WriteValue(ini, section, "枠幅", row.b);
    WriteValue(ini, section, "枠高", row.h);
    WriteValue(ini, section, "スパン長", row.Span);
    WriteValue(ini, section, "枠断面積", row.Ac);
    WriteValue(ini, section, "モーメント正", row.MomentSei);
    WriteValue(ini, section, "モーメント負", row.MomentFu);
    WriteValue(ini, section, "主鉄筋", std::string_view(row.SyuTekkin));
    WriteValue(ini, section, "主鉄筋本数", row.SyuTekkinHonsuu);
  }
  ini.Commit();
}

void SetDefaultEasyShelf() {
  // number, name, h, b, Ac, span, positive and negative moment, bar, count
  EasyShelfKikaku[1] = {0, "Aタイプ", 150, 350, 0.0398, 1.5, 1.066, 1.164, "D10", 2};
  EasyShelfKikaku[2] = {1, "Bタイプ", 100, 300, 0.0216, 1.3, 0.307, 0.562, "D10", 1};
  EasyShelfKikaku[3] = {2, "Cタイプ", 150, 350, 0.0398, 2.0, 1.066, 1.164, "D10", 2};
  EasyShelfKikaku[4] = {3, "Dタイプ", 150, 350, 0.0398, 1.3, 1.066, 1.164, "D10", 2};
  EasyShelfKikaku[5] = {4, "サンボタイプ(S1300)", 200, 350, 0.0457, 1.3, 2.845, 1.768, "D10", 3};
  EasyShelfKikaku[6] = {5, "サンボタイプ(S1300)", 200, 350, 0.0457, 1.3, 3.536, 3.083, "D13", 3};
  EasyShelfKikaku[7] = {6, "サンボタイプ(S1500)", 200, 350, 0.0457, 1.5, 2.845, 1.768, "D10", 3};
  EasyShelfKikaku[8] = {7, "サンボタイプ(S1500)", 200, 350, 0.0457, 1.5, 3.536, 3.083, "D13", 3};
}

const EasyShelfKikakuRow* EasyShelfRow(int16_t listIndex) {
  if (listIndex < 0 || listIndex >= kEasyShelfCount) return nullptr;
  return &EasyShelfKikaku[static_cast<std::size_t>(listIndex + 1)];
}

}  // namespace IniFile
