#include "report/member/genkai.h"

#include "core/data/data_smart_reader.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/text/vb_number.h"
#include "report/common/print_module.h"
#include "report/harness/registry.h"
#include "report/common/prn_common_tools.h"
#include "report/common/prn_tools.h"
#include "report/member/bearing_pages.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/print/sequencer.h"
#include "report/word/print_word_module5.h"
#include "report/word/word_writer.h"

// The Word branch of the builders differs only in:
// - "Setu"/"Setu2" the heading number alone, the template holding the text;
// - "subTitle" the side word without brackets, "wakuzai" the material alone,
//   the bar's material and name in two placeholders;
// - no leading blanks where the print pads (materials, stirrups, l1, S03's
//   forces, S05's b and d), an unset ultimate V' or Vd "－" without blanks;
// - the failed 0.75·pb sentence ending "・・・ OUT" in its one placeholder;
// - the conditional corrections written only when they apply, no colours.

namespace member {

namespace {

using Tools = CPrnCommonTools;

constexpr uint32_t kRed = 255;

std::string Num(double value, int16_t w, int16_t n) { return Tools::FieldFormatText(value, w, n); }
std::string Count(int16_t value, int16_t w) { return Tools::FieldFormatText(value, w, 0); }
std::string Trimmed(const std::string& text) { return std::string(vb::Trim(text)); }

bool IsWord(Rendering r) { return r == Rendering::Word; }
// The printed width, none in Word.
int16_t Pad(Rendering r, int16_t printed) { return IsWord(r) ? 0 : printed; }

CDataSmartReader Reader() {
  CDataSmartReader r;
  r.Init(CurNori());
  return r;
}

int16_t CurCaseKind() { return MainModule2::CaseKind(CurNoriNo); }

// b of the sections: the RT frame's catalogue width.
double WidthB(const CDataSmartReader& r, int32_t side) { return KouhouType == kKouhouRTFrame ? r.b_RTF() : r.b(side); }

// The heading fields: number and text on paper, the number alone in Word.
std::string Section(Rendering r, std::string_view text) {
  return Trimmed(PrintModule::SectionTitle(IsWord(r) ? std::string_view() : text));
}
std::string SubSection(Rendering r, std::string_view text) {
  return Trimmed(PrintModule::SubSectionTitle(IsWord(r) ? std::string_view() : text));
}

// The unset ultimate shears print a dash.
std::string Shear(Rendering r, double value) {
  if (value == kNoValue) return IsWord(r) ? "－" : "   －";
  return Num(value, Pad(r, 3), 2);
}

}  // namespace

report::SectionTexts GenkaiS00Texts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("cnoLabel"), Trimmed(PrintModule::ChapterTitle("限界状態設計")));
  return s;
}

report::SectionTexts GenkaiS01_1Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  const CDataNoriwaku& n = CurNori().DataNoriwaku();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const bool word = IsWord(rendering);
  const bool rt = KouhouType == kKouhouRTFrame;
  const int16_t kind = CurCaseKind();
  const std::string sideWord = Tools::WakuSideTypeToString(side);
  const std::string material = CurNori().DataJyuuryo().Wakuzai;
  const int16_t w = Pad(rendering, 7);
  report::SectionTexts s;
  s.Add(QStringLiteral("SetuLabel"), Section(rendering, "限界状態の照査"))
      .Add(QStringLiteral("Setu2Label"), SubSection(rendering, "材料および断面諸元"))
      .Add(QStringLiteral("subTitleLabel"), word ? sideWord : "(" + sideWord + ")")
      .Add(QStringLiteral("wakuzaiLabel"),
           word ? material : "のり枠の材料は" + material + "を使用する。以下、枠材と表記する。");
  if (!rt) s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side));
  s.Add(QStringLiteral("fckLabel"), Num(k.fck, w, 0));
  if (!rt && kind == 2) s.Add(QStringLiteral("EcLabel"), Num(k.Ec, w, 1));
  s.Add(QStringLiteral("bLabel"), Num(WidthB(r, side), w, 0))
      .Add(QStringLiteral("hLabel"), Num(r.h(side), w, 0))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), w, 0));
  if (kind == 1 || kind == 2) s.Add(QStringLiteral("D1Label"), Count(n.Hakonuki, w));
  if (rt) {
    s.Add(QStringLiteral("KikakumeiLabel"),
          n.GetRTFrameName() + " (" + vb::CStr(n.RTFrameb1()) + " － " + vb::CStr(n.RTFrameb2()) + ")")
        .Add(QStringLiteral("cLabel"), Count(n.MinKaburi, w));
  }
  if (word) {
    s.Add(QStringLiteral("TekkinZaishitu"), k.TekkinZai).Add(QStringLiteral("Yobikei"), line.Tekkin.Namae());
  } else {
    s.Add(QStringLiteral("TekkinSyubetuLabel"), k.TekkinZai + "       " + line.Tekkin.Namae());
  }
  s.Add(QStringLiteral("phiLabel"), Num(line.Tekkin.TekkinKei(), w, 0))
      .Add(QStringLiteral("nLabel"), Count(line.Tekkin.Honsuu, w))
      .Add(QStringLiteral("AsLabel"), Num(line.Tekkin.TekkinRyo(), w, 1))
      .Add(QStringLiteral("fykLabel"), Num(k.fyk, w, 0))
      .Add(QStringLiteral("EsLabel"), Num(k.Es, w, 0));
  return s;
}

report::SectionTexts GenkaiS01_2_1Texts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("StirrupCommentLabel"), CurNori().DataStarrap().IsStarrap == kTrue
                                                   ? "せん断補強筋としてスターラップを配置する。"
                                                   : "スターラップを配置しないため、せん断補強筋は検討しない。");
  return s;
}

report::SectionTexts GenkaiS01_2Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  const CDataKekkaTekkin& st = r.KekkaLineSeinou(side).Starrap;
  const int16_t w = Pad(rendering, 7);
  report::SectionTexts s;
  if (IsWord(rendering)) {
    s.Add(QStringLiteral("TekkinZaishitu"), k.StirrupZai).Add(QStringLiteral("Yobikei"), st.Namae());
  } else {
    s.Add(QStringLiteral("StirrupSyubetuLabel"), k.StirrupZai + "       " + st.Namae());
  }
  s.Add(QStringLiteral("phiwLabel"), Num(st.TekkinKei(), w, 0))
      .Add(QStringLiteral("nwLabel"), Count(st.Honsuu, w))
      .Add(QStringLiteral("sLabel"), Num(st.Kankaku, w, 0))
      .Add(QStringLiteral("awLabel"), Num(st.TekkinRyo(), w, 1))
      .Add(QStringLiteral("fwykLabel"), Num(k.fwyk, w, 0));
  return s;
}

report::SectionTexts GenkaiS01_3Texts(Rendering rendering, int32_t side) {
  const CDataKekkaLineSeinou& line = Reader().KekkaLineSeinou(side);
  const double clear = line.cs == kNoValue || line.Tekkin.TekkinKei() == kNoValue ? kNoValue : line.cs - line.Tekkin.TekkinKei();
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("l1Label"), Num(line.L1, Pad(rendering, 7), 0))
      .Add(QStringLiteral("cLabel"), Num(line.C, 0, 0))
      .Add(QStringLiteral("csLabel"), Num(line.cs, 0, 0))
      .Add(QStringLiteral("aLabel"), Num(clear, 0, 0));
  return s;
}

report::SectionTexts GenkaiS01_3_1Texts(int32_t side) {
  const CDataKekkaLineSeinou& line = Reader().KekkaLineSeinou(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side)).Add(QStringLiteral("cLabel"), Num(line.C, 0, 0));
  return s;
}

report::SectionTexts GenkaiS02Texts(Rendering rendering, bool serviceability) {
  const CDataSmartReader r = Reader();
  const bool stirrups = CurNori().DataStarrap().IsStarrap != 0;
  auto f = [](double v) { return Num(v, 1, 2); };
  auto g = [](double v) { return Num(v, 2, 2); };
  report::SectionTexts s;
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "部分安全係数"))
      .Add(QStringLiteral("eGammaCLabel"), f(r.GammaC(1)))
      .Add(QStringLiteral("eGammaSLabel"), f(CurNori().DataSeinouKeisuu().GanmaS))
      .Add(QStringLiteral("eGammaBLabel"), f(r.GammaB(1)))
      .Add(QStringLiteral("eGammaB1Label"), f(r.GammaB1()))
      .Add(QStringLiteral("eGammaB2Label"), stirrups ? f(r.GammaB2()) : "－")
      .Add(QStringLiteral("eGammaB3Label"), stirrups ? f(r.GammaB3()) : "－")
      .Add(QStringLiteral("eGammaFLabel"), f(r.GammaF(1)))
      .Add(QStringLiteral("eGammaILabel"), g(r.GammaI(1)))
      .Add(QStringLiteral("eGammaaLabel"), g(r.Gammaa(1)));
  if (serviceability) {
    s.Add(QStringLiteral("uGammaCLabel"), f(r.GammaC(2)))
        .Add(QStringLiteral("uGammaBLabel"), f(r.GammaB(2)))
        .Add(QStringLiteral("uGammaFLabel"), f(r.GammaF(2)))
        .Add(QStringLiteral("uGammaILabel"), g(r.GammaI(2)))
        .Add(QStringLiteral("uGammaaLabel"), g(r.Gammaa(2)));
  }
  return s;
}

report::SectionTexts GenkaiS03Texts(Rendering rendering, int32_t side, bool serviceability, bool shears) {
  const CDataSmartReader r = Reader();
  const int16_t w = Pad(rendering, 3);
  report::SectionTexts s;
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "設計荷重および設計断面力"))
      .Add(QStringLiteral("Gammaf1Label"), Num(r.GammaF(1), 1, 2))
      .Add(QStringLiteral("Gammaa1Label"), Num(r.Gammaa(1), 1, 2))
      .Add(QStringLiteral("MDash1Label"), Num(r.MDash(side, 1), w, 2))
      .Add(QStringLiteral("Md1Label"), Num(r.Md(side, 1), w, 2));
  if (shears) {
    s.Add(QStringLiteral("VDash1Label"), Shear(rendering, r.VDash(side, 1)))
        .Add(QStringLiteral("Vd1Label"), Shear(rendering, r.Vpd(side, 1)));
  }
  if (serviceability) {
    s.Add(QStringLiteral("Gammaf2Label"), Num(r.GammaF(2), 1, 2))
        .Add(QStringLiteral("Gammaa2Label"), Num(r.Gammaa(2), 1, 2))
        .Add(QStringLiteral("MDash2Label"), Num(r.MDash(side, 2), w, 2))
        .Add(QStringLiteral("Md2Label"), Num(r.Md(side, 2), w, 2))
        .Add(QStringLiteral("VDash2Label"), Num(r.VDash(side, 2), w, 2))
        .Add(QStringLiteral("Vd2Label"), Num(r.Vpd(side, 2), w, 2));
  }
  return s;
}

report::SectionTexts GenkaiS04Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const bool word = IsWord(rendering);
  report::SectionTexts s;
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "曲げモーメントに対する照査"))
      .Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("fckLabel"), Num(k.fck, 0, 0))
      .Add(QStringLiteral("AlphaCalcLabel"), Num(line.AlphaCalc, 0, 2))
      .Add(QStringLiteral("alphaLabel"), Num(line.Alpha, 0, 2));
  // The corrections show only past their limits; Word leaves the
  // placeholders to the report's end, which removes them.
  const bool alphaCut = line.AlphaCalc != kNoValue && line.AlphaCalc > 0.68;
  if (alphaCut || !word) s.Add(QStringLiteral("AlphaComentLabel"), alphaCut ? "∴α＝0.68" : "");
  s.Add(QStringLiteral("EcuCalcLabel"), Num(line.EcuCalc, 0, 4));
  const bool ecuCut = line.EcuCalc != kNoValue && (line.EcuCalc < 0.0025 || line.EcuCalc > 0.0035);
  if (ecuCut || !word) {
    s.Add(QStringLiteral("ELabel"), ecuCut ? "∴ε'" : "")
        .Add(QStringLiteral("SoejiLabel"), ecuCut ? "cu" : "")
        .Add(QStringLiteral("EcuAnsLabel"), ecuCut ? "＝" + vb::Format(line.Ecu, "0.0000") : "");
  }
  s.Add(QStringLiteral("ecuLabel"), Num(line.Ecu, 0, 4))
      .Add(QStringLiteral("fykLabel"), Num(k.fyk, 0, 0))
      .Add(QStringLiteral("gammaSLabel"), Num(k.GanmaS, 0, 2))
      .Add(QStringLiteral("fydLabel"), Num(line.fyd, 0, 0))
      .Add(QStringLiteral("gammaCLabel"), Num(r.GammaC(1), 0, 2))
      .Add(QStringLiteral("asLabel"), Num(line.Tekkin.TekkinRyo(), 0, 1))
      .Add(QStringLiteral("bLabel"), Num(WidthB(r, side), 0, 0))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), 0, 0))
      .Add(QStringLiteral("esLabel"), Num(k.Es, 0, 0))
      .Add(QStringLiteral("fcdLabel"), Num(r.Fcd(side, 1), 0, 2))
      .Add(QStringLiteral("pbLabel"), Num(line.pb, 0, 5))
      .Add(QStringLiteral("pb2Label"), Num(line.pb75, 0, 5))
      .Add(QStringLiteral("pLabel"), Num(line.p, 0, 5))
      .Add(QStringLiteral("FugouLabel"), line.pb75Fugou);
  const char* failed = "枠材の圧縮破壊が先行し、ぜい性的な破壊となる。　・・・ ";
  std::string verdict;
  if (line.pb75Hantei == 1) verdict = "引張鉄筋が先に降伏することになる。　・・・ OK";
  else if (line.pb75Hantei == 0) verdict = word ? std::string(failed) + "OUT" : failed;
  s.Add(QStringLiteral("HanteiLabel"), verdict);
  if (!word && line.pb75Hantei != 0) s.Add(QStringLiteral("OUTLabel"), "");
  return s;
}

std::string GenkaiBendingFigure(int16_t kouhouType) {
  return kouhouType == kKouhouRTFrame ? "SeinouMageTairyokuRT.wmf" : "SeinouMageTairyoku.wmf";
}

report::SectionTexts GenkaiS05Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const bool word = IsWord(rendering);
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("ecuLabel"), Num(line.Ecu, 0, 4))
      .Add(QStringLiteral("betaLabel"), Num(line.beta, 0, 1))
      .Add(QStringLiteral("fckLabel"), Num(CurNori().DataSeinouKeisuu().fck, 0, 0))
      .Add(QStringLiteral("k1CalcLabel"), Num(line.k1Calc, 0, 2));
  const bool k1Cut = line.k1Calc != kNoValue && line.k1Calc > 0.85;
  if (k1Cut || !word) {
    s.Add(QStringLiteral("kLabel"), k1Cut ? "∴k" : "")
        .Add(QStringLiteral("SoejiLabel"), k1Cut ? "1" : "")
        .Add(QStringLiteral("k1AnsLabel"), k1Cut ? "＝0.85" : "");
  }
  s.Add(QStringLiteral("k1Label"), Num(line.k1, 0, 2))
      .Add(QStringLiteral("k2Label"), Num(line.k2, 0, 1))
      .Add(QStringLiteral("bLabel"), Num(WidthB(r, side), Pad(rendering, 4), 0))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), Pad(rendering, 4), 0))
      .Add(QStringLiteral("pLabel"), Num(line.p, 0, 5))
      .Add(QStringLiteral("fydLabel"), Num(line.fyd, 0, 0))
      .Add(QStringLiteral("fcdLabel"), Num(r.Fcd(side, 1), 0, 2))
      .Add(QStringLiteral("gammaBLabel"), Num(r.GammaB(1), 0, 2))
      .Add(QStringLiteral("muLabel"), Num(line.Mu, 0, 2))
      .Add(QStringLiteral("mudLabel"), Num(line.Mud, 0, 2));
  return s;
}

report::SectionTexts GenkaiS05OkTexts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const uint32_t color = !IsWord(rendering) && line.GanmaiMHantei == 0 ? kRed : 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("gammaILabel"), Num(r.GammaI(1), 0, 2))
      .Add(QStringLiteral("mdLabel"), Num(r.Md(side, 1), 0, 2))
      .Add(QStringLiteral("mudLabel"), Num(line.Mud, 0, 2))
      .Add(QStringLiteral("SyousaMLabel"), Num(line.GanmaiM, 0, 2), color)
      .Add(QStringLiteral("FugouLabel"), line.GanmaiMFugou)
      .Add(QStringLiteral("HanteiLabel"), Tools::HanteiToString(line.GanmaiMHantei), color);
  if (IsWord(rendering)) s.Add(QStringLiteral("muLabel"), Num(line.Mu, 0, 2));
  return s;
}

}  // namespace member

// --- printed

namespace PrintModule5 {

namespace {

using member::Rendering;

report::Form* Filled(const std::string& section, const report::SectionTexts& texts) {
  report::Form* form = report::Load(QString::fromStdString(section));
  report::Fill(*form, texts);
  return form;
}

bool RTFrameOnly() { return member::IsGenkaiRTFrameOnly(KouhouType, MainModule2::CaseKind(CurNoriNo)); }

const CDataKekkaLineSeinou& Line(int32_t side) {
  CDataSmartReader r;
  r.Init(CurNori());
  return r.KekkaLineSeinou(side);
}

}  // namespace

report::Form* PrnS00() { return Filled("InsS00", member::GenkaiS00Texts()); }

report::Form* PrnS01_1(int32_t aWakuSideType, int32_t& height) {
  const member::GenkaiPage page = member::GenkaiMaterialsPage(KouhouType, MainModule2::CaseKind(CurNoriNo));
  height = page.height;
  return Filled(page.form, member::GenkaiS01_1Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS01_2_1() { return Filled("InsS01_2_1", member::GenkaiS01_2_1Texts()); }

report::Form* PrnS01_2(int32_t aWakuSideType) {
  return Filled("InsS01_2", member::GenkaiS01_2Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS01_3(int32_t aWakuSideType) {
  return Filled("InsS01_3", member::GenkaiS01_3Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS01_3_1(int32_t aWakuSideType) {
  return Filled("InsS01_3_1", member::GenkaiS01_3_1Texts(aWakuSideType));
}

report::Form* PrnS02(int32_t, int32_t& height) {
  const member::GenkaiPage page = member::GenkaiFactorsPage(MainModule2::CaseKind(CurNoriNo));
  height = page.height;
  return Filled(page.form, member::GenkaiS02Texts(Rendering::Printed, page.form == "InsS02_1"));
}

report::Form* PrnS03(int32_t aWakuSideType) {
  const std::string form = member::GenkaiLoadsPage(KouhouType, MainModule2::CaseKind(CurNoriNo));
  return Filled(form, member::GenkaiS03Texts(Rendering::Printed, aWakuSideType, form == "InsS03_1", form != "InsS03_3"));
}

report::Form* PrnS04(int32_t aWakuSideType) {
  return Filled("InsS04", member::GenkaiS04Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS05(int32_t aWakuSideType) {
  report::Form* form = Filled("InsS05", member::GenkaiS05Texts(Rendering::Printed, aWakuSideType));
  // A figure that cannot be loaded reaches the report script.
  CPrnTools::SetFieldPicture(*form, "Zu", "\\Report\\" + member::GenkaiBendingFigure(KouhouType));
  return form;
}

report::Form* PrnS05_OK(int32_t aWakuSideType) {
  const std::string page = member::GenkaiBendingCheckPage(Line(aWakuSideType).pb75Hantei);
  if (page.empty()) return nullptr;
  if (page == "InsS05_OUT") return report::Load(QStringLiteral("InsS05_OUT"));
  return Filled(page, member::GenkaiS05OkTexts(Rendering::Printed, aWakuSideType));
}

void DrawGenkaiSide(SeqArgs& a, int16_t top, int32_t side) {
  int32_t h1 = 0;
  report::Form* form = PrnS01_1(side, h1);
  Draw(a, form, top);
  RunningPos y(a, AtTopPlus(a, h1));
  if (!RTFrameOnly()) {
    form = PrnS01_2_1();
    Draw(a, form, y);
    y += 800;
    if (CurNori().DataStarrap().IsStarrap != 0) {
      form = PrnS01_2(side);
      Draw(a, form, y);
      y += 2300;
    }
    const std::string arrangement =
        member::GenkaiArrangementPage(KouhouType, Line(side).Tekkin.Honsuu);
    if (!arrangement.empty()) {
      form = arrangement == "InsS01_3_1" ? PrnS01_3_1(side) : PrnS01_3(side);
      Draw(a, form, y);
    }
  }
  StartsPage(a);
  int32_t h2 = 0;
  form = PrnS02(side, h2);
  Draw(a, form, AtTop(a));
  Draw(a, QStringLiteral("InsS02_3"), AtTopPlus(a, h2));
  StartsPage(a);
  form = PrnS03(side);
  Draw(a, form, AtTop(a));
  StartsPage(a);
  form = PrnS04(side);
  Draw(a, form, AtTop(a));
  StartsPage(a);
  form = PrnS05(side);
  Draw(a, form, AtTop(a));
  if ((form = PrnS05_OK(side))) Draw(a, form, AtTopPlus(a, 11400));
}

void DrawGenkaiChapter(SeqArgs& a) {
  const int16_t top = a.Top;
  StartsPage(a);
  report::Form* form = PrnS00();
  Draw(a, form, top);
  const int16_t y = AtTopPlus(a, 500);
  const std::vector<int32_t> sides = member::GenkaiSides(CurNoriNo, CurNori().DataNoriwaku().senDanmen);
  for (size_t i = 0; i < sides.size(); ++i) {
    if (i > 0) StartsPage(a);
    DrawGenkaiSide(a, i == 0 ? y : top, sides[i]);
  }
  if (MainModule2::CaseKind(CurNoriNo) == 2) BranchAncModule::DrawSiatu(a);
}

}  // namespace PrintModule5

// --- Word

namespace PrintWordModule5 {

namespace {

using member::Rendering;

bool Write(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts) {
  return member::WriteSection(out, section, texts);
}

}  // namespace

void WrdS01_1(docout::WordPrintOut& out, int32_t side) {
  const std::string form = member::GenkaiMaterialsPage(KouhouType, MainModule2::CaseKind(CurNoriNo)).form;
  Write(out, form.c_str(), [side] { return member::GenkaiS01_1Texts(Rendering::Word, side); });
}

void WrdS01_2_1(docout::WordPrintOut& out) { Write(out, "InsS01_2_1", [] { return member::GenkaiS01_2_1Texts(); }); }

void WrdS01_2(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsS01_2", [side] { return member::GenkaiS01_2Texts(Rendering::Word, side); });
}

void WrdS01_3(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsS01_3", [side] { return member::GenkaiS01_3Texts(Rendering::Word, side); });
}

void WrdS01_3_1(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsS01_3_1", [side] { return member::GenkaiS01_3_1Texts(side); });
}

void WrdS02(docout::WordPrintOut& out, int32_t) {
  const std::string form = member::GenkaiFactorsPage(MainModule2::CaseKind(CurNoriNo)).form;
  if (!Write(out, form.c_str(), [&form] { return member::GenkaiS02Texts(Rendering::Word, form == "InsS02_1"); })) return;
  Write(out, "InsS02_3", [] { return report::SectionTexts(); });
}

void WrdS03(docout::WordPrintOut& out, int32_t side) {
  const std::string form = member::GenkaiLoadsPage(KouhouType, MainModule2::CaseKind(CurNoriNo));
  Write(out, form.c_str(),
        [&form, side] { return member::GenkaiS03Texts(Rendering::Word, side, form == "InsS03_1", form != "InsS03_3"); });
}

void WrdS04(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsS04", [side] { return member::GenkaiS04Texts(Rendering::Word, side); });
}

void WrdS05(docout::WordPrintOut& out, int32_t side) {
  if (!Write(out, "InsS05", [side] { return member::GenkaiS05Texts(Rendering::Word, side); })) return;
  WordWriter::Picture(out, "#Zu#", member::GenkaiBendingFigure(KouhouType));
  CDataSmartReader r;
  r.Init(CurNori());
  const std::string page = member::GenkaiBendingCheckPage(r.KekkaLineSeinou(side).pb75Hantei);
  if (page == "InsS05_OK") Write(out, "InsS05_OK", [side] { return member::GenkaiS05OkTexts(Rendering::Word, side); });
  else if (page == "InsS05_OUT") Write(out, "InsS05_OUT", [] { return report::SectionTexts(); });
}

void DrawWordGenkaiSide(docout::WordPrintOut& out, int32_t side) {
  WrdS01_1(out, side);
  if (!member::IsGenkaiRTFrameOnly(KouhouType, MainModule2::CaseKind(CurNoriNo))) {
    WrdS01_2_1(out);
    if (CurNori().DataStarrap().IsStarrap != 0) WrdS01_2(out, side);
    CDataSmartReader r;
    r.Init(CurNori());
    const std::string arrangement = member::GenkaiArrangementPage(KouhouType, r.KekkaLineSeinou(side).Tekkin.Honsuu);
    if (arrangement == "InsS01_3_1") WrdS01_3_1(out, side);
    else if (arrangement == "InsS01_3") WrdS01_3(out, side);
  }
  out.NewPage();
  WrdS02(out, side);
  out.NewPage();
  WrdS03(out, side);
  out.NewPage();
  WrdS04(out, side);
  out.NewPage();
  WrdS05(out, side);
}

void DrawWordGenkaiChapter(docout::WordPrintOut& out) {
  out.NewPage();
  SetWordChapterTitle(out, "限界状態設計");
  const std::vector<int32_t> sides = member::GenkaiSides(CurNoriNo, CurNori().DataNoriwaku().senDanmen);
  for (size_t i = 0; i < sides.size(); ++i) {
    if (i > 0) out.NewPage();
    DrawWordGenkaiSide(out, sides[i]);
  }
  if (MainModule2::CaseKind(CurNoriNo) == 2) {
    out.NewPage();
    BranchAncWrdModule::DrawSiatu(out);
  }
}

}  // namespace PrintWordModule5

namespace member {

void RegisterGenkaiSections() {
  using report::SectionTexts;
  const harness::Argument side{"side", 0, 2};
  auto printed = [](const char* form, std::function<SectionTexts(int32_t)> texts) {
    return [form, texts](int32_t a) { report::Fill(*report::Load(QString::fromUtf8(form)), texts(a)); };
  };
  auto word = [](const char* form, std::function<SectionTexts(int32_t)> texts) {
    return [form, texts](docout::WordPrintOut& out, int32_t a) { WriteSection(out, form, [&] { return texts(a); }); };
  };
  auto both = [&](const char* form, std::function<SectionTexts(Rendering, int32_t)> texts) {
    harness::RegisterSection(form, printed(form, [texts](int32_t a) { return texts(Rendering::Printed, a); }),
                             word(form, [texts](int32_t a) { return texts(Rendering::Word, a); }), side);
  };
  harness::RegisterSection("InsS00", printed("InsS00", [](int32_t) { return GenkaiS00Texts(); }), nullptr);
  for (const char* form : {"InsS01_1_1", "InsS01_1_2", "InsS01_1_3", "InsS01_1_4", "InsS01_1_5"}) both(form, GenkaiS01_1Texts);
  both("InsS01_2_1", [](Rendering, int32_t) { return GenkaiS01_2_1Texts(); });
  both("InsS01_2", GenkaiS01_2Texts);
  both("InsS01_3", GenkaiS01_3Texts);
  both("InsS01_3_1", [](Rendering, int32_t a) { return GenkaiS01_3_1Texts(a); });
  both("InsS02_1", [](Rendering r, int32_t) { return GenkaiS02Texts(r, true); });
  both("InsS02_2", [](Rendering r, int32_t) { return GenkaiS02Texts(r, false); });
  both("InsS02_3", [](Rendering, int32_t) { return SectionTexts(); });
  both("InsS03_1", [](Rendering r, int32_t a) { return GenkaiS03Texts(r, a, true, true); });
  both("InsS03_2", [](Rendering r, int32_t a) { return GenkaiS03Texts(r, a, false, true); });
  both("InsS03_3", [](Rendering r, int32_t a) { return GenkaiS03Texts(r, a, false, false); });
  both("InsS04", GenkaiS04Texts);
  harness::RegisterSection("InsS05", [](int32_t a) { PrintModule5::PrnS05(a); },
                           [](docout::WordPrintOut& out, int32_t a) {
                             WriteSection(out, "InsS05", [a] { return GenkaiS05Texts(Rendering::Word, a); });
                             WordWriter::Picture(out, "#Zu#", GenkaiBendingFigure(KouhouType));
                           },
                           side);
  both("InsS05_OK", GenkaiS05OkTexts);
  both("InsS05_OUT", [](Rendering, int32_t) { return SectionTexts(); });
  harness::RegisterChapter(
      "DrawGenkaiChapter", "DrawWordGenkaiChapter", [](SeqArgs& a, int32_t) { PrintModule5::DrawGenkaiChapter(a); },
      [](docout::WordPrintOut& out, int32_t) { PrintWordModule5::DrawWordGenkaiChapter(out); });
}

}  // namespace member
