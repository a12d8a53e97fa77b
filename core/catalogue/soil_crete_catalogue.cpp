#include "core/catalogue/soil_crete_catalogue.h"

#include "core/catalogue/catalogue_file.h"

namespace IniFile {

namespace {

constexpr std::string_view kWakuPrefix = "1-";
constexpr std::string_view kTairyokuPrefix = "2-";

}  // namespace

void ReadIniSoilCrete() {
  const auto file = CataloguePath(kSoilCreteFileName);
  if (!CatalogueExists(file)) {
    SetDefaultSoilCrete();
    WriteIniSoilCrete();
    return;
  }
  for (int n = 1; n <= kSoilCreteWakuCount; ++n) {
    const std::string section = Numbered(kWakuPrefix, n);
    auto& row = SoilCreteWaku[static_cast<std::size_t>(n)];
    ReadValue(file, section, "規格No", row.KikakuNo);
    ReadValue(file, section, "規格名", row.KikakuName);
    ReadValue(file, section, "枠幅", row.b);  // width before height, as in the file
    ReadValue(file, section, "枠高", row.h);
    ReadValue(file, section, "枠断面積", row.Ac);
  }
  for (int n = 1; n <= kSoilCreteTairyokuCount; ++n) {
    const std::string section = Numbered(kTairyokuPrefix, n);
    auto& row = SoilCreteTairyoku[static_cast<std::size_t>(n)];
    ReadValue(file, section, "規格タイプIndex", row.KikakuTypeIndex);
    ReadValue(file, section, "鉄筋タイプIndex", row.TekkinTypeIndex);
    ReadValue(file, section, "曲げ方向Index", row.MageHoukouIndex);
    ReadValue(file, section, "γc", row.GanmaC);
    ReadValue(file, section, "γs", row.GanmaS);
    ReadValue(file, section, "γb", row.Ganmab);
    ReadValue(file, section, "γf", row.Ganmaf);
    ReadValue(file, section, "γi", row.Ganmai);
    ReadValue(file, section, "Mud", row.Mud);
    ReadValue(file, section, "Mr", row.Mr);
  }
}

void WriteIniSoilCrete() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kSoilCreteFileName));
  for (int n = 1; n <= kSoilCreteWakuCount; ++n) {
    const std::string section = Numbered(kWakuPrefix, n);
    const auto& row = SoilCreteWaku[static_cast<std::size_t>(n)];
    WriteValue(ini, section, "規格No", row.KikakuNo);
    WriteValue(ini, section, "規格名", std::string_view(row.KikakuName));
    WriteValue(ini, section, "枠幅", row.b);
    WriteValue(ini, section, "枠高", row.h);
    WriteValue(ini, section, "枠断面積", row.Ac);
  }
  for (int n = 1; n <= kSoilCreteTairyokuCount; ++n) {
    const std::string section = Numbered(kTairyokuPrefix, n);
    const auto& row = SoilCreteTairyoku[static_cast<std::size_t>(n)];
    WriteValue(ini, section, "規格タイプIndex", row.KikakuTypeIndex);
    WriteValue(ini, section, "鉄筋タイプIndex", row.TekkinTypeIndex);
    WriteValue(ini, section, "曲げ方向Index", row.MageHoukouIndex);
    WriteValue(ini, section, "γc", row.GanmaC);
    WriteValue(ini, section, "γs", row.GanmaS);
    WriteValue(ini, section, "γb", row.Ganmab);
    WriteValue(ini, section, "γf", row.Ganmaf);
    WriteValue(ini, section, "γi", row.Ganmai);
    WriteValue(ini, section, "Mud", row.Mud);
    WriteValue(ini, section, "Mr", row.Mr);
  }
  ini.Commit();
}

void SetDefaultSoilCrete() {
  SoilCreteWaku[1] = {0, "Mタイプ", 150, 350, 0.0398};
  SoilCreteWaku[2] = {1, "ダイザタイプ (D10)", 200, 350, 0.0457};
  SoilCreteWaku[3] = {2, "ダイザタイプ (D13)", 200, 350, 0.0457};
  SoilCreteWaku[4] = {3, "ダイザタイプR (D13)", 200, 350, 0.0457};
  SoilCreteTairyoku[1] = {0, 0, 0, 1.3, 1.0, 1.15, 1.2, 1.2, 1.62, 1.06};
  SoilCreteTairyoku[2] = {0, 0, 1, 1.3, 1.0, 1.15, 1.2, 1.2, 1.78, 1.16};
  SoilCreteTairyoku[3] = {1, 0, 0, 1.3, 1.0, 1.3, 1.2, 1.2, 4.18, 2.84};
  SoilCreteTairyoku[4] = {1, 0, 1, 1.3, 1.0, 1.15, 1.2, 1.2, 2.7, 1.77};
  SoilCreteTairyoku[5] = {2, 1, 0, 1.3, 1.0, 1.3, 1.2, 1.2, 6.84, 3.53};
  SoilCreteTairyoku[6] = {2, 1, 1, 1.3, 1.0, 1.15, 1.2, 1.2, 4.72, 3.08};
  SoilCreteTairyoku[7] = {3, 1, 0, 1.3, 1.0, 1.3, 1.2, 1.2, 6.84, 3.53};
  SoilCreteTairyoku[8] = {3, 1, 1, 1.3, 1.0, 1.15, 1.2, 1.2, 4.72, 3.08};
}

const SoilCreteWakuKikaku* FindSoilCreteWaku(int16_t kikakuNo) {
  for (int n = 1; n <= kSoilCreteWakuCount; ++n)
    if (SoilCreteWaku[static_cast<std::size_t>(n)].KikakuNo == kikakuNo) return &SoilCreteWaku[static_cast<std::size_t>(n)];
  return nullptr;
}

const SoilCreteTairyokuKikaku* FindSoilCreteTairyoku(int16_t kikakuNo, int16_t mageHoukou) {
  for (int n = 1; n <= kSoilCreteTairyokuCount; ++n) {
    if (SoilCreteTairyoku[static_cast<std::size_t>(n)].KikakuTypeIndex != kikakuNo) continue;
    const int row = n + mageHoukou;
    if (mageHoukou < 0 || row > kSoilCreteTairyokuCount) return nullptr;
    return &SoilCreteTairyoku[static_cast<std::size_t>(row)];
  }
  return nullptr;
}

}  // namespace IniFile
