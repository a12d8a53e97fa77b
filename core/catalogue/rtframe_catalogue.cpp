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

void ReadItem(const std::filesystem::path& file, const std::string& section, CDataRTFrameItem& item) {
  ReadValue(file, section, "規格No", item.KikakuNo);
  ReadValue(file, section, "規格名", item.KikakuName);
  ReadValue(file, section, "規格タイプ", item.KikakuType);
  ReadValue(file, section, "枠幅上面b1", item.b1);
  ReadValue(file, section, "枠幅上面b2", item.b2);
  ReadValue(file, section, "枠高", item.h);
  ReadValue(file, section, "有効幅", item.b);
  ReadValue(file, section, "有効高", item.d);
  ReadValue(file, section, "最小かぶり", item.kaburi);
  ReadValue(file, section, "主鉄筋No", item.SyuTekkin);
  ReadValue(file, section, "主鉄筋SDType", item.SyuSDtype);
  ReadValue(file, section, "主鉄筋本数", item.SyuHonsuu);
  ReadFlag(file, section, "スターラップ有無", item.IsStarwrap);
  ReadValue(file, section, "スターラップNo", item.StarTekkin);
  ReadValue(file, section, "スターラップSDType", item.StarSDtype);
  ReadValue(file, section, "スターラップ本数", item.StarHonsuu);
  ReadValue(file, section, "スターラップ間隔", item.StarPich);
}

void WriteItem(profile::Editor& ini, const std::string& section, const CDataRTFrameItem& item) {
  WriteValue(ini, section, "規格No", item.KikakuNo);
  WriteValue(ini, section, "規格名", std::string_view(item.KikakuName));
  WriteValue(ini, section, "規格タイプ", item.KikakuType);
  WriteValue(ini, section, "枠幅上面b1", item.b1);
  WriteValue(ini, section, "枠幅上面b2", item.b2);
  WriteValue(ini, section, "枠高", item.h);
  WriteValue(ini, section, "有効幅", item.b);
  WriteValue(ini, section, "有効高", item.d);
  WriteValue(ini, section, "最小かぶり", item.kaburi);
  WriteValue(ini, section, "主鉄筋No", item.SyuTekkin);
  WriteValue(ini, section, "主鉄筋SDType", item.SyuSDtype);
  WriteValue(ini, section, "主鉄筋本数", item.SyuHonsuu);
  WriteFlag(ini, section, "スターラップ有無", item.IsStarwrap);
  WriteValue(ini, section, "スターラップNo", item.StarTekkin);
  WriteValue(ini, section, "スターラップSDType", item.StarSDtype);
  WriteValue(ini, section, "スターラップ本数", item.StarHonsuu);
  WriteValue(ini, section, "スターラップ間隔", item.StarPich);
}

}  // namespace

void ReadIniRTFrame() {
  // The counts fix how many entries the file may supply. Starting from
  // empty lists keeps them at 2 and 6 however often this runs.
  DefaultSDList.InitData();
  DefaultRTFrameList.InitData();
  for (int i = 0; i < kRTFrameSDCount; ++i) DefaultSDList.AddNew();
  for (int i = 0; i < kRTFrameItemCount; ++i) DefaultRTFrameList.AddNew();

  const auto file = CataloguePath(kRTFrameFileName);
  if (!CatalogueExists(file) || ReadText(file, kVersionSection, kVersionKey) != kRTFrameVersion) {
    SetDefaultRTFrame();
    WriteIniRTFrame();
    return;
  }
  for (int16_t n = 1; n <= DefaultSDList.Count(); ++n) {
    const std::string section = Numbered(kSDPrefix, n);
    CDataSDItem& sd = DefaultSDList.Item(n);
    ReadValue(file, section, "規格No", sd.SDNo);
    ReadValue(file, section, "規格名", sd.SDName);
    ReadValue(file, section, "特性値", sd.SDValue);
  }
  for (int16_t n = 1; n <= DefaultRTFrameList.Count(); ++n)
    ReadItem(file, Numbered(kItemPrefix, n), DefaultRTFrameList.Item(n));
}

void WriteIniRTFrame() {
  CreateCatalogueFolder();
  profile::Editor ini(CataloguePath(kRTFrameFileName));
  WriteValue(ini, kVersionSection, kVersionKey, kRTFrameVersion);
  for (int16_t n = 1; n <= DefaultSDList.Count(); ++n) {
    const std::string section = Numbered(kSDPrefix, n);
    const CDataSDItem& sd = DefaultSDList.Item(n);
    WriteValue(ini, section, "規格No", sd.SDNo);
    WriteValue(ini, section, "規格名", std::string_view(sd.SDName));
    WriteValue(ini, section, "特性値", sd.SDValue);
  }
  for (int16_t n = 1; n <= DefaultRTFrameList.Count(); ++n)
    WriteItem(ini, Numbered(kItemPrefix, n), DefaultRTFrameList.Item(n));
  ini.Commit();
}

void SetDefaultRTFrame() {
  const struct {
    int16_t SDNo;
    const char* SDName;
    double SDValue;
  } grades[] = {{0, "SD295A", 295}, {1, "SD345", 345}};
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
  SetRTFrameItem(4, "RTⅢ型B", 2, 150, 450, 170, 170, 125, 37, 1, 1, 2, kFalse, NI, NI, NI, N);
  SetRTFrameItem(5, "RTⅣ型", 3, 200, 500, 250, 220, 205, 37, 1, 1, 2, kFalse, NI, NI, NI, N);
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
