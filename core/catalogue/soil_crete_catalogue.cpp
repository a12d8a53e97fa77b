/*
 * Loads, saves and searches two linked tables: frame types and their capacities per bending
 * direction. A capacity row refers to its frame type by catalogue number. The lookups return
 * pointers into the global tables, so a later read or default fill changes what they point to. The
 * file has no version check; if it exists, its rows are read.
 */
#include "core/catalogue/soil_crete_catalogue.h"

#include "core/catalogue/catalogue_file.h"

namespace IniFile {

namespace {

// Both tables share one file, and the prefixes keep row 1 of one apart from row 1 of the other.
constexpr std::string_view kWakuPrefix = "1-";
constexpr std::string_view kTairyokuPrefix = "2-";

// The keys of a row of each table in file order.
constexpr auto kWakuFields = [](auto& row, auto&& visit) {
  visit("規格No", row.KikakuNo);
  visit("規格名", row.KikakuName);
  visit("枠幅", row.b);  // width before height, as in the file
  visit("枠高", row.h);
  visit("枠断面積", row.Ac);
};

constexpr auto kTairyokuFields = [](auto& row, auto&& visit) {
  visit("規格タイプIndex", row.KikakuTypeIndex);
  visit("鉄筋タイプIndex", row.TekkinTypeIndex);
  visit("曲げ方向Index", row.MageHoukouIndex);
  visit("γc", row.GanmaC);
  visit("γs", row.GanmaS);
  visit("γb", row.Ganmab);
  visit("γf", row.Ganmaf);
  visit("γi", row.Ganmai);
  visit("Mud", row.Mud);
  visit("Mr", row.Mr);
};

}  // namespace

void ReadIniSoilCrete() {
  const auto file = CataloguePath(kSoilCreteFileName);
  if (!CatalogueExists(file)) {
    SetDefaultSoilCrete();
    WriteIniSoilCrete();
    return;
  }
  ReadNumberedRows(file, kWakuPrefix, SoilCreteWaku, kWakuFields);
  ReadNumberedRows(file, kTairyokuPrefix, SoilCreteTairyoku, kTairyokuFields);
}

void WriteIniSoilCrete() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kSoilCreteFileName));
  WriteNumberedRows(ini, kWakuPrefix, SoilCreteWaku, kWakuFields);
  WriteNumberedRows(ini, kTairyokuPrefix, SoilCreteTairyoku, kTairyokuFields);
  ini.Commit();
}

void SetDefaultSoilCrete() {
  SoilCreteWaku[1] = {0, "Mタイプ", 150, 350, 0.0398};
  SoilCreteWaku[2] = {1, "ダイザタイプ (D10)", 200, 350, 0.0457};
  SoilCreteWaku[3] = {2, "ダイザタイプ (D13)", 200, 350, 0.0457};
  SoilCreteWaku[4] = {3, "ダイザタイプR (D13)", 200, 350, 0.0457};
  // Two rows per frame type, positive bending before negative: type 2 has rows 5 and 6.
  // FindSoilCreteTairyoku relies on this order.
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
  // The number is searched for, not used as an index: in the built-in rows number 0 is in row 1.
  for (int n = 1; n <= kSoilCreteWakuCount; ++n)
    if (SoilCreteWaku[static_cast<std::size_t>(n)].KikakuNo == kikakuNo) return &SoilCreteWaku[static_cast<std::size_t>(n)];
  return nullptr;
}

const SoilCreteTairyokuKikaku* FindSoilCreteTairyoku(int16_t kikakuNo, int16_t mageHoukou) {
  for (int n = 1; n <= kSoilCreteTairyokuCount; ++n) {
    if (SoilCreteTairyoku[static_cast<std::size_t>(n)].KikakuTypeIndex != kikakuNo) continue;
    // For type 2 the first match is n = 5, so direction 0 gives row 5 and direction 1 gives row 6.
    const int row = n + mageHoukou;
    // The type's first row decides, with no further search: type 3 in direction 2 would be row 9,
    // past the table.
    if (mageHoukou < 0 || row > kSoilCreteTairyokuCount) return nullptr;
    return &SoilCreteTairyoku[static_cast<std::size_t>(row)];
  }
  return nullptr;
}

}  // namespace IniFile
