/*
 * Keeps the two default RT-frame lists, steel grades and sections, in step with their INI file.
 * Reading first rebuilds both lists with empty entries, then fills them from the file or, if that
 * is missing or of another version, from the built-in values, which are written out at once.
 * Neither the defaults nor the writer adds entries; they work on those the lists hold, so
 * ReadIniRTFrame has to run first. Each entry has its own file section, named by a prefix and its
 * position.
 */
#include "core/catalogue/rtframe_catalogue.h"

#include "core/catalogue/catalogue_file.h"
#include "core/common/no_value.h"
#include "platform/text/vb_number.h"

namespace IniFile {

namespace {

constexpr std::string_view kVersionSection = "バージョン";
constexpr std::string_view kVersionKey = "ファイルバージョン";
constexpr std::string_view kSDPrefix = "鉄筋材質_";
constexpr std::string_view kItemPrefix = "規格_";

constexpr int16_t NI = kNoValueInt16;
constexpr double N = kNoValue;

// The keys of a grade and of a section in file order.
constexpr auto kSDFields = [](auto& sd, auto&& visit) {
  visit("規格No", sd.SDNo);
  visit("規格名", sd.SDName);
  visit("特性値", sd.SDValue);
};

constexpr auto kItemFields = [](auto& item, auto&& visit) {
  visit("規格No", item.KikakuNo);
  visit("規格名", item.KikakuName);
  visit("規格タイプ", item.KikakuType);
  visit("枠幅上面b1", item.b1);
  visit("枠幅上面b2", item.b2);
  visit("枠高", item.h);
  visit("有効幅", item.b);
  visit("有効高", item.d);
  visit("最小かぶり", item.kaburi);
  visit("主鉄筋No", item.SyuTekkin);
  visit("主鉄筋SDType", item.SyuSDtype);
  visit("主鉄筋本数", item.SyuHonsuu);
  visit("スターラップ有無", AsFlag(item.IsStarwrap));
  visit("スターラップNo", item.StarTekkin);
  visit("スターラップSDType", item.StarSDtype);
  visit("スターラップ本数", item.StarHonsuu);
  visit("スターラップ間隔", item.StarPich);
};

}  // namespace

void ReadIniRTFrame() {
  // The counts fix how many entries the file may supply. Starting from
  // empty lists keeps them at 2 and 6 however often this runs.
  DefaultSDList.InitData();
  DefaultRTFrameList.InitData();
  for (int i = 0; i < kRTFrameSDCount; ++i) DefaultSDList.AddNew();
  for (int i = 0; i < kRTFrameItemCount; ++i) DefaultRTFrameList.AddNew();

  const auto file = CataloguePath(kRTFrameFileName);
  // The entries must exist by now, because SetDefaultRTFrame fills only what the lists hold. The
  // version is read only if the file is there.
  if (!CatalogueExists(file) || ReadText(file, kVersionSection, kVersionKey) != kRTFrameVersion) {
    SetDefaultRTFrame();
    WriteIniRTFrame();
    return;
  }
  for (int16_t n = 1; n <= DefaultSDList.Count(); ++n)
    ReadSection(file, Numbered(kSDPrefix, n), DefaultSDList.Item(n), kSDFields);
  for (int16_t n = 1; n <= DefaultRTFrameList.Count(); ++n)
    ReadSection(file, Numbered(kItemPrefix, n), DefaultRTFrameList.Item(n), kItemFields);
}

void WriteIniRTFrame() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kRTFrameFileName));
  WriteValue(ini, kVersionSection, kVersionKey, kRTFrameVersion);
  // With empty lists both loops do nothing and only the version is set.
  for (int16_t n = 1; n <= DefaultSDList.Count(); ++n)
    WriteSection(ini, Numbered(kSDPrefix, n), DefaultSDList.Item(n), kSDFields);
  for (int16_t n = 1; n <= DefaultRTFrameList.Count(); ++n)
    WriteSection(ini, Numbered(kItemPrefix, n), DefaultRTFrameList.Item(n), kItemFields);
  ini.Commit();
}

void SetDefaultRTFrame() {
  const struct {
    int16_t SDNo;
    const char* SDName;
    double SDValue;
  } grades[] = {{0, "SD295A", 295}, {1, "SD345", 345}};
  // List positions start at 1 and the array at 0, so Item(1) takes grades[0]. Both limits are
  // needed: the count keeps Item inside the list, the constant keeps the index inside the array.
  for (int16_t n = 1; n <= DefaultSDList.Count() && n <= kRTFrameSDCount; ++n) {
    CDataSDItem& sd = DefaultSDList.Item(n);
    sd.SDNo = grades[n - 1].SDNo;
    sd.SDName = grades[n - 1].SDName;
    sd.SDValue = grades[n - 1].SDValue;
  }
  // number, name, kind, b1, b2, h, b, d, cover, main bar, grade, count,
  // stirrups, stirrup bar, grade, count, spacing; sections the list lacks
  // are skipped
  SetRTFrameItem(1, "RTⅠ型", 0, 130, 330, 100, 170, 50, 40, 0, 0, 2, kFalse, NI, NI, NI, N);
  SetRTFrameItem(2, "RTⅡ型", 1, 130, 400, 150, 150, 105, 40, 0, 0, 2, kFalse, NI, NI, NI, N);
  SetRTFrameItem(3, "RTⅢ型A", 2, 150, 450, 170, 170, 125, 40, 0, 0, 2, kFalse, NI, NI, NI, N);
  // The main bar grade is a 0-based position: the 1 here means SD345, entry 2 of the grade list,
  // while the sections above use 0 for SD295A.
  SetRTFrameItem(4, "RTⅢ型B", 2, 150, 450, 170, 170, 125, 37, 1, 1, 2, kFalse, NI, NI, NI, N);
  SetRTFrameItem(5, "RTⅣ型", 3, 200, 500, 250, 220, 205, 37, 1, 1, 2, kFalse, NI, NI, NI, N);
  // The one section with stirrups. Against section 5 the cover is 10 mm larger (47 for 37) and the
  // effective depth 10 mm smaller (195 for 205).
  SetRTFrameItem(6, "RTⅣ型S", 3, 200, 500, 250, 220, 195, 47, 1, 1, 2, kTrue, 0, 0, 2, 200);
}

void SetRTFrameItem(int16_t kikakuNo, std::string_view kikakuName, int16_t kikakuType, double b1, double b2,
                    double h, double b, double d, double kaburi, int16_t syuTekkin, int16_t syuSDtype,
                    int16_t syuHonsuu, int16_t isStarwrap, int16_t starTekkin, int16_t starSDtype,
                    int16_t starHonsuu, double starPich) {
  if (kikakuNo < 1 || kikakuNo > DefaultRTFrameList.Count()) return;
  CDataRTFrameItem& item = DefaultRTFrameList.Item(kikakuNo);
  item.KikakuNo = kikakuNo;
  item.KikakuName = std::string(kikakuName);
  item.KikakuType = kikakuType;
  item.b1 = b1;
  item.b2 = b2;
  item.h = h;
  item.b = b;
  item.d = d;
  // A cover that CInt cannot convert is stored as no value.
  item.kaburi = vb::CInt(kaburi).value_or(kNoValueInt16);
  item.SyuTekkin = syuTekkin;
  item.SyuSDtype = syuSDtype;
  item.SyuHonsuu = syuHonsuu;
  item.IsStarwrap = isStarwrap;
  item.StarTekkin = starTekkin;
  item.StarSDtype = starSDtype;
  item.StarHonsuu = starHonsuu;
  item.StarPich = starPich;
}

}  // namespace IniFile
