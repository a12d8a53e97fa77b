/*
 * Turns the current design case and its results into an XML exchange file and hands that to an
 * external join tool. CadXmlBytes reads the chosen member line once, lets the category writers add
 * their items and converts the text to CP932. ExportCadXml puts those bytes on disk, and
 * DrawWithDraftingProgram runs export, tool and deletion in that order. The check for the drafting
 * library is separate and can be answered by a replaceable probe.
 */
#include "shell/lintrexcall.h"

#include <QLibrary>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/data/data_smart_reader.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/xml_module.h"

namespace Lintrexcall {

namespace {

constexpr int kItemsPerCategory = 30;

std::string Num(double v) { return vb::CStr(v); }
std::string Int(int32_t v) { return vb::CStr(v); }
std::string NumOrEmpty(double v) { return v == kNoValue ? std::string() : Num(v); }

// Diameter of a row of the bar table; no value outside the table.
double BarKei(int16_t row) {
  // The 16-bit no-value is negative, so an unset row ends here too and never indexes the table.
  if (row < 0 || row >= kTekkinCount) return kNoValue;
  return KikakuTekkin[static_cast<std::size_t>(row)].Kei;
}

// A category with its named items, filled up to 30 with empty ones.
class Category {
 public:
  Category(pugi::xml_node root, const char* name) : node_(XMLModule::AppendElement(root, name)) {}
  // Padding runs when the writer's local object goes out of scope, after its last Add. Category2
  // adds 15 items, so 15 empty ones follow; a category that already had 30 or more would get none.
  ~Category() {
    for (; count_ < kItemsPerCategory; ++count_) AddCadItem(node_, "", "");
  }
  void Add(const std::string& name, const std::string& value = std::string()) {
    AddCadItem(node_, name, value);
    ++count_;
  }

 private:
  pugi::xml_node node_;
  int count_ = 0;
};

// What the drawing needs of the chosen member line, from either design.
struct ChosenLine {
  double mainKei = kNoValue;    // main-bar diameter
  int32_t mainCount = kNoValueInt16;
  double lapLength = kNoValue;  // lap or anchorage length ld
  bool hasStirrupSize = false;  // allowable stress: the line names a stirrup size
  double stirrupKei = kNoValue;
  double stirrupSpacing = kNoValue;
};

// Brings the two result layouts into one form. hasStirrupSize stays false for the limit-state
// design, so the writers must test seinou along with it.
ChosenLine ReadChosenLine(const CDataSmartReader& reader, bool seinou) {
  ChosenLine c;
  if (seinou) {
    const CDataKekkaLineSeinou& line = reader.KekkaLineSeinou(2);
    c.mainKei = line.Tekkin.TekkinKei();
    c.mainCount = line.Tekkin.Honsuu;
    c.lapLength = line.Tugite.ld;
    c.stirrupKei = line.Starrap.TekkinKei();
    c.stirrupSpacing = line.Starrap.Kankaku;
  } else {
    const CDataKekkaLine& line = reader.KekkaLine(2);
    c.mainKei = line.TekkinKei();
    c.mainCount = line.TekkinHonsuu;
    c.lapLength = line.ld;
    c.hasStirrupSize = line.StarrapNo != kNoValueInt16;
    c.stirrupKei = c.hasStirrupSize ? BarKei(line.StarrapNo) : kNoValue;
    c.stirrupSpacing = line.Kankaku;
  }
  return c;
}

// A span of 0 counts as not given, whereas NumOrEmpty would write it as a number.
std::string SpanText(double v) { return v == 0 || v == kNoValue ? std::string() : Num(v); }

void WriteCategory1(pugi::xml_node root, CNoriBase& nori, const CDataSmartReader& reader, const ChosenLine& line,
                    int16_t stage, bool seinou) {
  const CDataNoriwaku& waku = nori.DataNoriwaku();
  const bool usesStirrups = nori.DataStarrap().IsStarrap == kTrue;
  Category c(root, "Category1");
  c.Add("横梁スパン長", SpanText(stage == 1 ? waku.lx2 : waku.lx));
  c.Add("縦梁スパン長", SpanText(stage == 1 ? waku.ly2 : waku.ly));
  c.Add("梁幅", Num(reader.b(2)));
  c.Add("梁高", Num(reader.h(2)));
  c.Add("梁断面有効高", Num(reader.d(2)));
  const std::string& material = nori.DataJyuuryo().Wakuzai;
  c.Add("使用材料種別", material.empty() ? std::string() : "吹付" + material);
  const double strength = seinou ? nori.DataSeinouKeisuu().fck : nori.DataKyodo().Kyodo;
  c.Add("使用材料規格", "f'ck=" + Num(strength) + "N/mm2");
  c.Add("水切コンクリート使用");
  c.Add("水切コンクリート種別");
  c.Add("水切コンクリート規格");
  c.Add("主鉄筋-鉄筋経", Num(line.mainKei));
  c.Add("主鉄筋-本数", Int(line.mainCount));
  // Bar diameter plus the clear distance: a diameter of 19 with SuiheiAki 40 gives 59.
  c.Add("水平の間隔", Num(line.mainKei + waku.SuiheiAki));
  c.Add("芯かぶり");
  c.Add("重ね継手", "0");
  c.Add("継手長", Num(line.lapLength));
  c.Add("継手長計算方法", "1");
  c.Add("継手長計算率");
  c.Add("継手長丸め");
  c.Add("かぶりの種類", "1");

  // Stays 0 when no stirrup applies, so that the cover below is not reduced by one.
  double phiS = 0;
  if (usesStirrups && (seinou || line.hasStirrupSize)) phiS = line.stirrupKei;
  const double b = reader.b(2);
  const double l1 = waku.l1Type != 0 ? waku.l1y : MainModule2::Cal_l1(b, waku.Sinkaburiy, line.mainKei);
  // The width left after two stirrup diameters and l1 is halved and rounded down. With b 300, phiS
  // 10 and l1 179 this is (300 - 20 - 179) / 2 = 50.5, written as 50.
  const float netCover = vb::CSng(std::floor((b - 2 * phiS - l1) / 2));
  c.Add("純かぶり", Num(netCover));
}

void WriteCategory2(pugi::xml_node root, CNoriBase& nori, bool anchor) {
  Category c(root, "Category2");
  // Both branches add two items, so the items after them keep the same positions for either kind.
  if (anchor) {
    c.Add("アンカー種別", nori.DataAnchor().Kouzai);
    c.Add("テンドン規格", nori.DataAnchor().Kikaku);
  } else {
    c.Add("材料名");
    c.Add("呼び径", nori.DataRockbolt().Kouzai);
  }
  c.Add(anchor ? "アンカー傾斜角" : "補強材傾斜角", NumOrEmpty(nori.DataYokusi().Alpha));
  c.Add("削孔経", NumOrEmpty(nori.DataTeityaku().Sakkoukei));
  const CDataKajyu& kajyu = nori.DataKajyu();
  // With senPt 1 the entered Pt is taken, otherwise PtCalc; without an anchor the item is present
  // but empty.
  c.Add("設計アンカー力", anchor ? Num(kajyu.senPt == 1 ? kajyu.Pt : kajyu.PtCalc) : std::string());
  for (const char* name : {"角度調整台座", "角度調整台座種別", "角度調整台座規格", "角度調整台座底板厚", "ずれ止め鉄筋規格",
                           "ずれ止め鉄筋長さ", "補助鉄筋規格", "補助鉄筋長さ", "ずれ止め鉄筋規格名称", "補助鉄筋規格名称"})
    c.Add(name);
}

void WriteCategory3(pugi::xml_node root, CNoriBase& nori, int16_t stage, bool heiyou) {
  const CDataJyuuryo& jyuuryo = nori.DataJyuuryo();
  const bool fill = jyuuryo.senTume == 1;
  Category c(root, "Category3");
  c.Add("中詰め材", Int(jyuuryo.senTume));
  c.Add("中詰め材種別", fill ? jyuuryo.TumeName : std::string());
  // A tenth of TumeH, rounded down: 155 gives 15.
  c.Add("中詰め厚", fill ? Int(static_cast<int32_t>(std::floor(jyuuryo.TumeH / 10))) : std::string());
  c.Add("斜面勾配", Num(stage == 1 ? nori.DataTikei().KoubaiHi1 : nori.DataTikei().koubaiHi));
  for (const char* name : {"すべり止め主アンカー規格", "すべり止め主アンカー長さ", "すべり止め補助アンカー規格",
                           "すべり止め補助アンカー長さ", "すべり止め補助アンカー本数", "水抜パイプ", "水抜パイプ呼び経",
                           "水抜パイプ外形"})
    c.Add(name);
  c.Add("箱抜パイプ", heiyou ? "1" : "");
  c.Add("箱抜パイプ呼び経");
  const int16_t hakonuki = nori.DataNoriwaku().Hakonuki;
  c.Add("箱抜パイプ外形", heiyou && hakonuki != kNoValueInt16 ? Int(hakonuki) : std::string());
  for (const char* name : {"すべり止め主アンカー規格名称", "すべり止め補助アンカー規格名称", "レイヤ名の頭文字"}) c.Add(name);
}

void WriteCategory4(pugi::xml_node root, CNoriBase& nori, const ChosenLine& line, bool seinou) {
  const bool usesStirrups = nori.DataStarrap().IsStarrap == kTrue;
  Category c(root, "Category4");
  // The limit-state design follows the setting of the case, the allowable-stress design whether
  // the chosen line names a stirrup size.
  c.Add("スターラップを使用する", (seinou ? usesStirrups : line.hasStirrupSize) ? "1" : "0");
  std::string kei, spacing;
  if (usesStirrups) {
    if (seinou) {
      kei = Num(line.stirrupKei);
      spacing = Num(line.stirrupSpacing);
    } else {
      kei = line.hasStirrupSize ? Num(line.stirrupKei) : std::string();
      spacing = NumOrEmpty(line.stirrupSpacing);
    }
  }
  c.Add("スターラップ鉄筋経", kei);
  c.Add("スターラップ間隔", spacing);
  for (const char* name : {"配置範囲内で均等にする", "スターラップ配置位置", "スターラップ筋の配置任意横",
                           "スターラップ筋の配置任意縦", "スターラップ形状", "スターラップ丸め処理", "スターラップ形状任意横",
                           "スターラップ形状任意縦", "スターラップ除外区間左", "スターラップ除外区間右",
                           "スターラップ除外区間上", "スターラップ除外区間下", "工事名", "年月日", "図面番号1", "図面番号2",
                           "会社名", "事業所名"})
    c.Add(name);
}

class StringWriter : public pugi::xml_writer {
 public:
  // pugixml may deliver the document in several pieces, and a piece has no terminating zero, so
  // the given size is appended.
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string text;
};

}  // namespace

pugi::xml_node AddCadItem(pugi::xml_node category, const std::string& name, const std::string& value) {
  pugi::xml_node item = XMLModule::AppendElement(category, "Item");
  XMLModule::AppendTextElement(item, "Name", name);
  XMLModule::AppendTextElement(item, "Value", value);
  return item;
}

std::string CadXmlBytes(int16_t stage, int16_t designFlag) {
  CNoriBase& nori = CurNori();
  CDataSmartReader reader;
  reader.Init(nori);
  // Any value other than -1 is treated as allowable-stress design.
  const bool seinou = designFlag == -1;
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  const bool heiyou = kind == 1 || kind == 2;

  pugi::xml_document doc;
  pugi::xml_node pi = doc.append_child(pugi::node_pi);
  pi.set_name("xml");
  // The declaration is written as a plain processing instruction with its own text. The save below
  // must suppress pugixml's own declaration, or the output would carry two.
  pi.set_value("version=\"1.0\" encoding = \"Shift_JIS\"");
  pugi::xml_node root = doc.append_child("Lintrex");
  XMLModule::AppendTextElement(root, "Ver", "1");
  XMLModule::AppendTextElement(root, "Kind", kind == 2 ? "Lintrex_Anchor" : kind == 1 ? "Lintrex_Hokyoudo" : "Lintrex_Tarvo");
  XMLModule::AppendTextElement(root, "Title", "現場吹付法枠工構造図");
  const ChosenLine line = ReadChosenLine(reader, seinou);
  WriteCategory1(root, nori, reader, line, stage, seinou);
  // For other kinds the document goes straight from Category1 to Category3.
  if (heiyou) WriteCategory2(root, nori, kind == 2);
  WriteCategory3(root, nori, stage, heiyou);
  WriteCategory4(root, nori, line, seinou);

  StringWriter out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
           pugi::encoding_utf8);
  // The text is built and saved as UTF-8 and converted in one go at the end, so that the bytes
  // agree with the Shift_JIS named in the declaration.
  return cp932::FromUtf8(out.text);
}

bool ExportCadXml(const std::string& path, int16_t stage, int16_t designFlag) {
  // The bytes are complete before the file is opened, because opening truncates what was there.
  const std::string bytes = CadXmlBytes(stage, designFlag);
  XMLModule::EnsureFileFolder(path);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the state is tested afterwards to catch a late write error. A
  // failed open also shows up there.
  file.close();
  return !file.fail();
}

std::string JoinToolPath() { return shell::ProgramFolder().toStdString() + "/" + kJoinToolName; }
std::string DraftingLibraryPath() { return shell::ProgramFolder().toStdString() + "/" + kDraftingLibraryName; }

int16_t RunCadJoin(const std::string& path) {
  // The tool's exit code means nothing to us.
  (void)ui::CurrentLauncher().StartAndWait(JoinToolPath(), {path});
  return 0;
}

namespace {
// A function-local static is created on first use, so a probe can be set even during static
// initialisation of another file.
std::function<bool()>& DraftingProbe() {
  static std::function<bool()> probe;
  return probe;
}
}  // namespace

void SetDraftingProbe(std::function<bool()> probe) { DraftingProbe() = std::move(probe); }

bool DraftingProgramPresent() {
  if (DraftingProbe()) return DraftingProbe()();
  const std::string path = DraftingLibraryPath();
  std::error_code ec;
  // The error-code overload does not throw; a missing file or an unreadable path simply counts as
  // not present.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  QLibrary library(QString::fromStdString(path));
  // Loading tests more than existence: a library whose own dependencies cannot be resolved fails
  // as well. It is unloaded again because just the answer is wanted.
  const bool loaded = library.load();
  if (loaded) library.unload();
  return loaded;
}

bool DrawWithDraftingProgram(int16_t stage, int16_t designFlag) {
  const std::string path = shell::ProgramFolder().toStdString() + "/" + kExchangeFileName;
  if (!ExportCadXml(path, stage, designFlag)) {
    ui::MsgBox("ファイルに書き込めません。 :" + std::string(kExchangeFileName), ui::MsgButtons::Ok,
               ui::MsgIcon::Exclamation, AppTitle);
    std::error_code ec;
    // Removes what a failed write may have left behind. An error here is ignored, since the
    // failure has already been reported.
    std::filesystem::remove(path, ec);
    return false;
  }
  // This waits for the tool to end; deleting the file earlier could take it away while the tool
  // still reads it.
  RunCadJoin(path);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return true;
}

}  // namespace Lintrexcall
