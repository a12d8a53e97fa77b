/*
 * Builds the texts of the limit-state design chapter of the current case and lays them out, once
 * as printed forms and once as Word sections. For a section, one builder reads the stored results
 * of the frame side through CDataSmartReader and returns field names with formatted text; little
 * is computed here beyond the choice of wording. The Prn functions load a form and fill it from
 * the builder, while the Wrd functions hand the same builder to the Word writer. DrawGenkaiSide
 * and DrawWordGenkaiSide set the order of the sections and must follow the same conditions, or the
 * two reports drift apart. The current case, its number and KouhouType are shared global state, so
 * they have to be set before a builder or drawing function runs.
 */
#include "report/member/genkai.h"

#include "core/data/data_smart_reader.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/text/vb_number.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/common/prn_common_tools.h"
#include "report/common/prn_tools.h"
#include "report/member/bearing_pages.h"
#include "report/member/member_choices.h"
#include "report/member/no_member_design.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/frame/word_writer.h"

// The Word branch of the builders differs only in:
// - "Setu"/"Setu2" the heading number alone, the template holding the text;
// - "subTitle" the side word without brackets, "wakuzai" the material alone,
//   the bar's material and name in two placeholders;
// - no leading blanks where the print pads (materials, stirrups, l1, S03's
//   forces, S05's b and d), an unset ultimate V' or Vd "－" without blanks;
// - the failed 0.75·pb sentence ending "・・・ OUT" in its one placeholder;
// - the conditional corrections written only when they apply, no colours;
// - the failed web sentence ending "・・・ OUT" in its one placeholder, no
//   "OUT" of its own; the stirrup area unpadded (the print pads to 3).

namespace member {

namespace {

using Tools = CPrnCommonTools;

// Pure red with the red part in the low byte. The builders pass 0 as the colour where no failed
// check has to stand out.
constexpr uint32_t kRed = 255;

// w is the width the text is padded to, 0 for no padding, and n the number of decimals. kNoValue
// is handed on as it is, so a field that needs its own text for an unset value has to test for it
// before calling, as Shear does.
std::string Num(double value, int16_t w, int16_t n) { return Tools::FieldFormatText(value, w, n); }
// The same for whole numbers such as bar counts, without decimals.
std::string Count(int16_t value, int16_t w) { return Tools::FieldFormatText(value, w, 0); }
std::string Trimmed(const std::string& text) { return std::string(vb::Trim(text)); }

bool IsWord(Rendering r) { return r == Rendering::Word; }
// The printed width, none in Word.
int16_t Pad(Rendering r, int16_t printed) { return IsWord(r) ? 0 : printed; }

// Made anew for a builder call, so the reader is bound to the case that is current at that moment.
// A reader kept across a change of case would still be tied to the case it was initialised with.
CDataSmartReader Reader() {
  CDataSmartReader r;
  r.Init(CurNori());
  return r;
}

// The kind decides which parts of the chapter appear. In this chapter kinds 1 and 2 add the D1
// field, and kind 2 adds Ec outside the RT frame and ends the chapter with DrawSiatu.
int16_t CurCaseKind() { return MainModule2::CaseKind(CurNoriNo); }

// b of the sections: the RT frame's catalogue width.
double WidthB(const CDataSmartReader& r, int32_t side) { return KouhouType == kKouhouRTFrame ? r.b_RTF() : r.b(side); }

// The heading fields: number and text on paper, the number alone in Word.
std::string Section(Rendering r, std::string_view text) {
  // The title function is called for both renderings because the number comes from it. Word passes
  // an empty text, and the trim takes off the blanks left around the number.
  return Trimmed(PrintModule::SectionTitle(IsWord(r) ? std::string_view() : text));
}
std::string SubSection(Rendering r, std::string_view text) {
  // The same one level down, for the sections whose heading is in Setu2Label.
  return Trimmed(PrintModule::SubSectionTitle(IsWord(r) ? std::string_view() : text));
}

// The unset ultimate shears print a dash.
std::string Shear(Rendering r, double value) {
  // The sentinel is compared exactly and before formatting, so it can't come out as a number. On
  // paper three blanks stand before the dash, so that it lines up with values padded to width 3.
  if (value == kNoValue) return IsWord(r) ? "－" : "   －";
  return Num(value, Pad(r, 3), 2);
}

}  // namespace

// Serves the printed chapter only, where the title is a form of its own. Word writes its chapter
// title through SetWordChapterTitle in DrawWordGenkaiChapter.
report::SectionTexts GenkaiS00Texts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("cnoLabel"), Trimmed(PrintModule::ChapterTitle("限界状態設計")));
  return s;
}

// Fills whichever of the five materials forms GenkaiMaterialsPage names for the method and kind of
// case. The forms differ in their fields, so the conditions on rt and kind below have to stay in
// step with that choice.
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
  // The direction symbol is left out for the RT frame.
  if (!rt) s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side));
  s.Add(QStringLiteral("fckLabel"), Num(k.fck, w, 0));
  // Ec is added for kind 2 alone, and not for the RT frame.
  if (!rt && kind == 2) s.Add(QStringLiteral("EcLabel"), Num(k.Ec, w, 1));
  s.Add(QStringLiteral("bLabel"), Num(WidthB(r, side), w, 0))
      .Add(QStringLiteral("hLabel"), Num(r.h(side), w, 0))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), w, 0));
  // Hakonuki belongs to the sections of kinds 1 and 2; for other kinds the field isn't set at all.
  if (kind == 1 || kind == 2) s.Add(QStringLiteral("D1Label"), Count(n.Hakonuki, w));
  if (rt) {
    // The catalogue name is followed by both widths of the frame: widths 150 and 200 give "name
    // (150 － 200)". The field bLabel above holds b_RTF, the single width the section checks
    // calculate with.
    s.Add(QStringLiteral("KikakumeiLabel"),
          n.GetRTFrameName() + " (" + notation::Str(n.RTFrameb1()) + " － " + notation::Str(n.RTFrameb2()) + ")")
        .Add(QStringLiteral("cLabel"), Count(n.MinKaburi, w));
  }
  // The bars come from the result line of the side, their grade from the coefficients of the case.
  // The two meet in one printed field but stay apart in Word.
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

// A fixed sentence chosen by the stirrup flag: kTrue says stirrups are placed as shear
// reinforcement, another value says that shear reinforcement is not examined.
report::SectionTexts GenkaiS01_2_1Texts() {
  report::SectionTexts s;
  s.Add(QStringLiteral("StirrupCommentLabel"), CurNori().DataStarrap().IsStarrap == kTrue
                                                   ? "せん断補強筋としてスターラップを配置する。"
                                                   : "スターラップを配置しないため、せん断補強筋は検討しない。");
  return s;
}

// The stirrup counterpart of the main bar fields in GenkaiS01_1Texts, read from Starrap of the
// same result line. The chapters call it only where the stirrup flag is set.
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
  // Subtracts only when both values are set, since arithmetic on the sentinel would give a number
  // that looks real. For example, cs 100 and a bar of 19 give 81; if either is kNoValue the result
  // stays kNoValue.
  const double clear = line.cs == kNoValue || line.Tekkin.TekkinKei() == kNoValue ? kNoValue : line.cs - line.Tekkin.TekkinKei();
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("l1Label"), Num(line.L1, Pad(rendering, 7), 0))
      .Add(QStringLiteral("cLabel"), Num(line.C, 0, 0))
      .Add(QStringLiteral("csLabel"), Num(line.cs, 0, 0))
      .Add(QStringLiteral("aLabel"), Num(clear, 0, 0));
  return s;
}

// The short form of the bar arrangement, with the symbol and C but none of the spacing fields.
// GenkaiArrangementPage chooses between the two forms by method and number of bars.
report::SectionTexts GenkaiS01_3_1Texts(int32_t side) {
  const CDataKekkaLineSeinou& line = Reader().KekkaLineSeinou(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side)).Add(QStringLiteral("cLabel"), Num(line.C, 0, 0));
  return s;
}

// Fills the table of partial safety factors. Index 1 is the ultimate state, in the fields
// beginning with e, and index 2 the serviceability state, in those beginning with u. The second
// group is set only for InsS02_1, so the flag must agree with the form in use.
report::SectionTexts GenkaiS02Texts(Rendering rendering, bool serviceability) {
  const CDataSmartReader r = Reader();
  const bool stirrups = CurNori().DataStarrap().IsStarrap != 0;
  // Both formats give two decimals. The widths 1 and 2 hold for Word too, as they don't go through
  // Pad.
  auto f = [](double v) { return Num(v, 1, 2); };
  auto g = [](double v) { return Num(v, 2, 2); };
  report::SectionTexts s;
  // GammaB2 and GammaB3 enter only the stirrup shear and web checks, which are replaced by a
  // notice when there are no stirrups; a dash then stands in the table. GanmaS comes straight from
  // the coefficients and has no value per limit state.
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
  // The serviceability group has no steel factor and no split of GammaB.
  if (serviceability) {
    s.Add(QStringLiteral("uGammaCLabel"), f(r.GammaC(2)))
        .Add(QStringLiteral("uGammaBLabel"), f(r.GammaB(2)))
        .Add(QStringLiteral("uGammaFLabel"), f(r.GammaF(2)))
        .Add(QStringLiteral("uGammaILabel"), g(r.GammaI(2)))
        .Add(QStringLiteral("uGammaaLabel"), g(r.Gammaa(2)));
  }
  return s;
}

// The two flags describe the three load forms: InsS03_1 takes both groups, InsS03_2 leaves out the
// serviceability group, and InsS03_3 the ultimate shears as well. Callers derive the flags from
// the form name, so a new form needs its flags set at each call.
report::SectionTexts GenkaiS03Texts(Rendering rendering, int32_t side, bool serviceability, bool shears) {
  const CDataSmartReader r = Reader();
  const int16_t w = Pad(rendering, 3);
  report::SectionTexts s;
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "設計荷重および設計断面力"))
      .Add(QStringLiteral("Gammaf1Label"), Num(r.GammaF(1), 1, 2))
      .Add(QStringLiteral("Gammaa1Label"), Num(r.Gammaa(1), 1, 2))
      .Add(QStringLiteral("MDash1Label"), Num(r.MDash(side, 1), w, 2))
      .Add(QStringLiteral("Md1Label"), Num(r.Md(side, 1), w, 2));
  // The ultimate shears can be unset even on a form that has the fields, hence Shear with its dash
  // in place of Num.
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

// The first half of the bending check: it shows how the limits on alpha and the ultimate strain
// were applied, then compares the steel ratio p with 0.75·pb. The moment capacity follows in
// GenkaiS05Texts, which prints the same stored Ecu, fyd and p.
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
  // The unlimited value goes out in AlphaCalcLabel and the limited one in alphaLabel, with this
  // note between them. An AlphaCalc of 0.72 shows "∴α＝0.68"; 0.60 shows nothing. Exactly 0.68 is
  // no correction.
  if (alphaCut || !word) s.Add(QStringLiteral("AlphaComentLabel"), alphaCut ? "∴α＝0.68" : "");
  s.Add(QStringLiteral("EcuCalcLabel"), Num(line.EcuCalc, 0, 4));
  // The strain is bounded on both sides, so 0.0021 and 0.0040 both count as corrected, while
  // 0.0025 and 0.0035 themselves do not. Unset values are ruled out first, as the sentinel could
  // otherwise fall outside the range and bring up a correction.
  const bool ecuCut = line.EcuCalc != kNoValue && (line.EcuCalc < 0.0025 || line.EcuCalc > 0.0035);
  if (ecuCut || !word) {
    // The letter, its subscript and the answer are separate fields. The answer prints the stored
    // Ecu and not a fixed limit, because either end of the range may be the one that applies.
    s.Add(QStringLiteral("ELabel"), ecuCut ? "∴ε'" : "")
        .Add(QStringLiteral("SoejiLabel"), ecuCut ? "cu" : "")
        .Add(QStringLiteral("EcuAnsLabel"), ecuCut ? "＝" + notation::Fmt(line.Ecu, "0.0000") : "");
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
      .Add(QStringLiteral("FugouLabel"), Tools::FugouText(line.pb75Fugou, line.pb75Hantei));
  // On paper this sentence stops at the dots, and the form's own OUTLabel supplies the closing
  // word. In Word the whole sentence has to fit one placeholder, so the word is appended.
  const char* failed = "枠材の圧縮破壊が先行し、ぜい性的な破壊となる。　・・・ ";
  std::string verdict;
  // The result has three states: 1 passed, 0 failed, and anything else not judged. The last must
  // not fall into either sentence.
  if (line.pb75Hantei == 1) verdict = "引張鉄筋が先に降伏することになる。　・・・ OK";
  else if (line.pb75Hantei == 0) verdict = word ? std::string(failed) + "OUT" : failed;
  else verdict = Tools::kNotJudged;
  s.Add(QStringLiteral("HanteiLabel"), verdict);
  // OUTLabel keeps the word designed into the form only on failure. Both a pass and an unjudged
  // result have to blank it, or "OUT" would stand beside them.
  if (!word && line.pb75Hantei != 0) s.Add(QStringLiteral("OUTLabel"), "");
  return s;
}

// One place for the figure name, so that the printed form and the Word section show the same
// section drawing.
std::string GenkaiBendingFigure(int16_t kouhouType) {
  return kouhouType == kKouhouRTFrame ? "SeinouMageTairyokuRT.wmf" : "SeinouMageTairyoku.wmf";
}

// The second half of the bending check, from the stress block values to the moment capacity Mu and
// its design value Mud. GenkaiS05OkTexts prints the same Mud in the final comparison.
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
  // Works as the correction of alpha does: a k1Calc of 0.88 gives "∴k", "1" and "＝0.85" in three
  // fields, and 0.85 itself gives none. The limit stands here both as a number and in the answer
  // text, so the two must change together.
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

// The final comparison for bending. The ratio, its sign and the verdict are stored results, so the
// printed ratio is not worked out again from the rounded factors shown beside it.
report::SectionTexts GenkaiS05OkTexts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  // Only a result of 0 turns the ratio and the verdict red; an unjudged one stays in the normal
  // colour.
  const uint32_t color = !IsWord(rendering) && line.GanmaiMHantei == 0 ? kRed : 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("gammaILabel"), Num(r.GammaI(1), 0, 2))
      .Add(QStringLiteral("mdLabel"), Num(r.Md(side, 1), 0, 2))
      .Add(QStringLiteral("mudLabel"), Num(line.Mud, 0, 2))
      .Add(QStringLiteral("SyousaMLabel"), Num(line.GanmaiM, 0, 2), color)
      .Add(QStringLiteral("FugouLabel"), Tools::FugouText(line.GanmaiMFugou, line.GanmaiMHantei))
      .Add(QStringLiteral("HanteiLabel"), Tools::HanteiToString(line.GanmaiMHantei), color);
  return s;
}

namespace {

// A correction past its limit: "∴" and its letter, the subscript and
// "＝" with the limit in three labels. On paper they are emptied where it
// does not apply; Word leaves them to the report's end, which removes them.
struct Correction {
  // The three field names in the form. They are read as Latin-1, so they have to be plain ASCII.
  const char* letterSlot;
  const char* subSlot;
  const char* answerSlot;
  // The texts for those three fields, in the same order; unlike the names they may hold Japanese
  // characters.
  const char* letter;
  const char* sub;
  const char* answer;
};
void AddCorrection(report::SectionTexts& s, Rendering rendering, double computed, double limit, const Correction& c) {
  const bool applies = computed != kNoValue && computed > limit;
  if (!applies && IsWord(rendering)) return;
  s.Add(QString::fromLatin1(c.letterSlot), applies ? c.letter : "")
      .Add(QString::fromLatin1(c.subSlot), applies ? c.sub : "")
      .Add(QString::fromLatin1(c.answerSlot), applies ? c.answer : "");
}

// The red of a failed check, on paper only.
uint32_t FailedColor(Rendering rendering, int32_t hantei) { return !IsWord(rendering) && hantei == 0 ? kRed : 0; }

}  // namespace

// The shear carried by the concrete in the ultimate state. The calculated strength and the two
// beta factors are each shown first as calculated, then with a correction if one applies; the
// limited values actually used are listed together at the end.
report::SectionTexts GenkaiS06Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "せん断力に対する照査"))
      .Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("fcdLabel"), Num(r.Fcd(side, 1), 0, 2))
      .Add(QStringLiteral("fvcdCalcLabel"), Num(r.FvcdCalc(side, 1), 0, 2));
  // The calculated value goes out just before its correction, and the stored Fvcd follows in
  // fvcdLabel below. The test uses index 1; GenkaiS11Texts repeats it with index 2.
  AddCorrection(s, rendering, r.FvcdCalc(side, 1), 0.72, {"fLabel", "SoejiLabel", "fvcdAnsLabel", "∴f", "vcd", "＝0.72"});
  s.Add(QStringLiteral("dLabel"), Num(r.d(side), 0, 0)).Add(QStringLiteral("betadCalcLabel"), Num(line.BetadCalc, 0, 2));
  // A BetadCalc of 1.62 shows "∴βd＝1.5", spread over the three fields.
  AddCorrection(s, rendering, line.BetadCalc, 1.5, {"BdLabel", "SoejidLabel", "BetadAnsLabel", "∴β", "d", "＝1.5"});
  s.Add(QStringLiteral("pLabel"), Num(line.p, 0, 5)).Add(QStringLiteral("betapCalcLabel"), Num(line.BetapCalc, 0, 2));
  // The same limit for the factor that goes with p. It needs its own field names, as this form
  // holds three corrections at once.
  AddCorrection(s, rendering, line.BetapCalc, 1.5, {"BpLabel", "SoejipLabel", "BetapAnsLabel", "∴β", "p", "＝1.5"});
  // The factor in gammabLabel is GammaB1, the one for concrete shear; the stirrup and web sections
  // print GammaB2 and GammaB3.
  s.Add(QStringLiteral("betadLabel"), Num(line.Betad, 0, 2))
      .Add(QStringLiteral("betapLabel"), Num(line.Betap, 0, 2))
      .Add(QStringLiteral("bLabel"), Num(WidthB(r, side), 0, 0))
      .Add(QStringLiteral("fvcdLabel"), Num(r.Fvcd(side, 1), 0, 2))
      .Add(QStringLiteral("gammabLabel"), Num(r.GammaB1(), 0, 2))
      .Add(QStringLiteral("vcdLabel"), Num(r.Vcd(side, 1), 0, 2));
  return s;
}

// The shear carried by the stirrups, Vsd. It applies only with stirrups; without them
// InsS07_1False is shown, which takes no texts.
report::SectionTexts GenkaiS07_1Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("fwykLabel"), Num(k.fwyk, 0, 0))
      .Add(QStringLiteral("fwydLabel"), Num(line.fwyd, 0, 0))
      .Add(QStringLiteral("gammaSLabel"), Num(k.GanmaS, 0, 2))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), 0, 0))
      .Add(QStringLiteral("zLabel"), Num(line.Z, 0, 1))
      .Add(QStringLiteral("awLabel"), Num(line.Starrap.TekkinRyo(), Pad(rendering, 3), 1))
      .Add(QStringLiteral("gammaB2Label"), Num(r.GammaB2(), 0, 2))
      .Add(QStringLiteral("sLabel"), Num(line.Starrap.Kankaku, 0, 0))
      .Add(QStringLiteral("vsdLabel"), Num(line.Vsd, 0, 2));
  return s;
}

// Shows Vcd, Vsd and their sum Vyd. The sum is read as stored and not added up here, so the
// rounded terms may differ from it in the last digit: 10.004 and 5.004 print as 10.00 and 5.00,
// but their sum as 15.01.
report::SectionTexts GenkaiS07_2Texts(int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("vcdLabel"), Num(r.Vcd(side, 1), 0, 2))
      .Add(QStringLiteral("vsdLabel"), Num(line.Vsd, 0, 2))
      .Add(QStringLiteral("vydLabel"), Num(line.Vyd, 0, 2));
  return s;
}

// Checks that the web does not crush before the stirrups yield, by comparing Vwcd with Vyd. The
// wording depends on VwcdHantei, which also decides whether the final shear comparison is shown
// after it.
report::SectionTexts GenkaiS08_1Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const bool word = IsWord(rendering);
  report::SectionTexts s;
  s.Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("fcdLabel"), Num(r.Fcd(side, 1), 0, 2))
      .Add(QStringLiteral("fwcdCalcLabel"), Num(line.fwcdCalc, 0, 2));
  // A fwcdCalc of 10.40 shows "∴fwcd＝9.8"; the stored fwcd follows in its own field.
  AddCorrection(s, rendering, line.fwcdCalc, 9.8, {"fLabel", "SoejiLabel", "fwcdAnsLabel", "∴f", "wcd", "＝9.8"});
  s.Add(QStringLiteral("fwcdLabel"), Num(line.fwcd, 0, 2))
      .Add(QStringLiteral("bLabel"), Num(WidthB(r, side), 0, 0))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), 0, 0))
      .Add(QStringLiteral("gammabLabel"), Num(r.GammaB3(), 0, 2))
      .Add(QStringLiteral("vydLabel"), Num(line.Vyd, 0, 2))
      .Add(QStringLiteral("vwcdLabel"), Num(line.Vwcd, 0, 2))
      .Add(QStringLiteral("FugouLabel"), Tools::FugouText(line.VwcdFugou, line.VwcdHantei));
  // On paper the failed sentence ends before the designed "OUT".
  const char* failed = "枠材腹部の圧縮破壊によって、ぜい性的な破壊となる。　・・・ ";
  std::string verdict;
  if (line.VwcdHantei == 1) verdict = "せん断補強筋が先に降伏することになる。　・・・ OK";
  else if (line.VwcdHantei == 0) verdict = word ? std::string(failed) + "OUT" : failed;
  else verdict = Tools::kNotJudged;
  s.Add(QStringLiteral("HanteiLabel"), verdict);
  // As in the bending check, the form's "OUT" survives only a failed result.
  if (!word && line.VwcdHantei != 0) s.Add(QStringLiteral("OUTLabel"), "");
  return s;
}

// The final comparison for shear in the ultimate state. It is shown unless GenkaiShearCheckPage
// answers InsS08_OUT, since a web that crushes first makes the comparison pointless.
report::SectionTexts GenkaiS08OkTexts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const uint32_t color = FailedColor(rendering, line.GanmaiV1Hantei);
  report::SectionTexts s;
  s.Add(QStringLiteral("gammaiLabel"), Num(r.GammaI(1), 0, 2))
      .Add(QStringLiteral("vdLabel"), Num(r.Vpd(side, 1), 0, 2))
      .Add(QStringLiteral("vydLabel"), Num(line.Vyd, 0, 2))
      .Add(QStringLiteral("SyousaVLabel"), Num(line.GanmaiV1, 0, 2), color)
      .Add(QStringLiteral("FugouLabel"), Tools::FugouText(line.GanmaiV1Fugou, line.GanmaiV1Hantei))
      .Add(QStringLiteral("HanteiLabel"), Tools::HanteiToString(line.GanmaiV1Hantei), color);
  return s;
}

// The first half of the bending crack check, up to the steel stress Sigmase. The moment is the
// serviceability one, index 2, unlike the bending capacity check, which uses index 1.
report::SectionTexts GenkaiS09Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  report::SectionTexts s;
  // waComentLabel joins C with the note for k4Type, for example "35 mm " and the note, so C
  // appears both there and in cLabel.
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "曲げひび割れに対する照査"))
      .Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("KeisuuLabel"), Num(k.k4(), 0, 4))
      .Add(QStringLiteral("cLabel"), Num(line.C, 0, 0))
      .Add(QStringLiteral("waLabel"), Num(line.Wa, 0, 3))
      .Add(QStringLiteral("waComentLabel"), Num(line.C, 0, 0) + " mm " + CDataSeinouKeisuu::k4Bikou(k.k4Type))
      .Add(QStringLiteral("pLabel"), Num(line.p, 0, 5))
      .Add(QStringLiteral("esLabel"), Num(k.Es, 0, 0))
      .Add(QStringLiteral("ecLabel"), Num(k.Ec, 0, 1))
      .Add(QStringLiteral("nDashLabel"), Num(line.nDash, 0, 2))
      .Add(QStringLiteral("kLabel"), Num(line.k, 0, 3))
      .Add(QStringLiteral("jLabel"), Num(line.j, 0, 3))
      .Add(QStringLiteral("mdLabel"), Num(r.Md(side, 2), 0, 2))
      .Add(QStringLiteral("asLabel"), Num(line.Tekkin.TekkinRyo(), 0, 1))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), 0, 0))
      .Add(QStringLiteral("sigmaSeLabel"), Num(line.Sigmase, 0, 2));
  return s;
}

// The second half of the crack check: the crack width W from Sigmase against the limit Wa. k1 and
// k2 are coefficients of the case here, not the values of the same names that GenkaiS05Texts takes
// from the result line.
report::SectionTexts GenkaiS10Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataSeinouKeisuu& k = CurNori().DataSeinouKeisuu();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const uint32_t color = FailedColor(rendering, line.GanmaiWHantei);
  report::SectionTexts s;
  s.Add(QStringLiteral("k1Label"), Num(k.k1, 0, 2))
      .Add(QStringLiteral("k2Label"), Num(k.k2, 0, 2))
      .Add(QStringLiteral("EcsdLabel"), Num(k.Ecsd, 0, 0))
      .Add(QStringLiteral("cLabel"), Num(line.C, 0, 0))
      .Add(QStringLiteral("csLabel"), Num(line.cs, 0, 0))
      .Add(QStringLiteral("PhaiLabel"), Num(line.Tekkin.TekkinKei(), 0, 0))
      .Add(QStringLiteral("wLabel"), Num(line.W, 0, 3))
      .Add(QStringLiteral("sigmaSeLabel"), Num(line.Sigmase, 0, 2))
      .Add(QStringLiteral("esLabel"), Num(k.Es, 0, 0))
      .Add(QStringLiteral("gammaiLabel"), Num(r.GammaI(2), 0, 2))
      .Add(QStringLiteral("waLabel"), Num(line.Wa, 0, 3))
      .Add(QStringLiteral("SyousawLabel"), Num(line.GanmaiW, 0, 2), color)
      .Add(QStringLiteral("FugouLabel"), Tools::FugouText(line.GanmaiWFugou, line.GanmaiWHantei))
      .Add(QStringLiteral("HanteiLabel"), Tools::HanteiToString(line.GanmaiWHantei), color);
  return s;
}

// The concrete shear again, now with the serviceability factors (index 2). Betad and Betap don't
// depend on the limit state, so the stored values of GenkaiS06Texts are reused and their
// corrections are not shown a second time.
report::SectionTexts GenkaiS11Texts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  report::SectionTexts s;
  s.Add(QStringLiteral("Setu2Label"), SubSection(rendering, "せん断ひび割れに対する照査"))
      .Add(QStringLiteral("xyLabel"), Tools::WakuSideTypeToSymbol(side))
      .Add(QStringLiteral("fckLabel"), Num(CurNori().DataSeinouKeisuu().fck, 0, 0))
      .Add(QStringLiteral("gammaCLabel"), Num(r.GammaC(2), 0, 2))
      .Add(QStringLiteral("fcdLabel"), Num(r.Fcd(side, 2), 0, 2))
      .Add(QStringLiteral("fvcdCalcLabel"), Num(r.FvcdCalc(side, 2), 0, 2));
  AddCorrection(s, rendering, r.FvcdCalc(side, 2), 0.72, {"fLabel", "SoejiLabel", "fvcdAnsLabel", "∴f", "vcd", "＝0.72"});
  // b is the frame's own width here, the RT frame's too.
  s.Add(QStringLiteral("fvcdLabel"), Num(r.Fvcd(side, 2), 0, 2))
      .Add(QStringLiteral("betaDLabel"), Num(line.Betad, 0, 2))
      .Add(QStringLiteral("betaPLabel"), Num(line.Betap, 0, 2))
      .Add(QStringLiteral("bLabel"), Num(r.b(side), 0, 0))
      .Add(QStringLiteral("dLabel"), Num(r.d(side), 0, 0))
      .Add(QStringLiteral("gammaBLabel"), Num(r.GammaB(2), 0, 2))
      .Add(QStringLiteral("vcdLabel"), Num(r.Vcd(side, 2), 0, 2));
  return s;
}

// Says whether shear cracking has to be examined, by comparing Vcd7 with the serviceability shear.
// StarrapFugou is already the text of the sign and needs no conversion.
report::SectionTexts GenkaiS11VHanteiTexts(int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  std::string verdict;
  // Both texts are sentence endings, "is necessary" and "can be omitted", that complete the
  // wording on the form. A flag that is neither kTrue nor kFalse leaves the field empty.
  if (line.IsNeedHibiwareKentou == kTrue) verdict = "が必要である。";
  else if (line.IsNeedHibiwareKentou == kFalse) verdict = "を省略できる。";
  report::SectionTexts s;
  s.Add(QStringLiteral("Vcd7Label"), Num(line.Vcd7, 0, 2))
      .Add(QStringLiteral("VdLabel"), Num(r.Vpd(side, 2), 0, 2))
      .Add(QStringLiteral("FugouLabel"), line.StarrapFugou)
      .Add(QStringLiteral("HanteiLabel"), verdict);
  return s;
}

// The stirrup stress check, shown when the examination is needed and GenkaiShearCrackPage picks
// InsS11_True. It compares the stored stress Sigmawpd with the limit Sigmaa.
report::SectionTexts GenkaiS11TrueTexts(Rendering rendering, int32_t side) {
  const CDataSmartReader r = Reader();
  const CDataKekkaLineSeinou& line = r.KekkaLineSeinou(side);
  const uint32_t color = FailedColor(rendering, line.GanmaiSigmaHantei);
  report::SectionTexts s;
  s.Add(QStringLiteral("vdLabel"), Num(r.Vpd(side, 2), 0, 2))
      .Add(QStringLiteral("zLabel"), Num(line.Z, 0, 1))
      .Add(QStringLiteral("vcdLabel"), Num(r.Vcd(side, 2), 0, 2))
      .Add(QStringLiteral("sLabel"), Num(line.Starrap.Kankaku, 0, 0))
      .Add(QStringLiteral("awLabel"), Num(line.Starrap.TekkinRyo(), 0, 1))
      .Add(QStringLiteral("sigmaWpdLabel"), Num(line.Sigmawpd, 0, 2))
      .Add(QStringLiteral("gammaILabel"), Num(r.GammaI(2), 0, 2))
      .Add(QStringLiteral("sigmaALabel"), Num(CurNori().DataSeinouKeisuu().Sigmaa, 0, 0))
      .Add(QStringLiteral("SyousaSigmaLabel"), Num(line.GanmaiSigma, 0, 2), color)
      .Add(QStringLiteral("FugouLabel"), Tools::FugouText(line.GanmaiSigmaFugou, line.GanmaiSigmaHantei))
      .Add(QStringLiteral("HanteiLabel"), Tools::HanteiToString(line.GanmaiSigmaHantei), color);
  return s;
}

}  // namespace member

// --- printed

namespace PrintModule5 {

namespace {

using member::Rendering;

// The form is used right after loading without a test, so the name passed in has to be one that
// report::Load knows.
report::Form* Filled(const std::string& section, const report::SectionTexts& texts) {
  report::Form* form = report::Load(QString::fromStdString(section));
  report::Fill(*form, texts);
  return form;
}

// When this holds, the sections on stirrups, bar arrangement and ultimate shear are left out of
// the chapter.
bool RTFrameOnly() { return member::IsGenkaiRTFrameOnly(KouhouType, MainModule2::CaseKind(CurNoriNo)); }

// The reference is used after r is gone, so it relies on KekkaLineSeinou giving out a result held
// by the case and not by the reader.
const CDataKekkaLineSeinou& Line(int32_t side) {
  CDataSmartReader r;
  r.Init(CurNori());
  return r.KekkaLineSeinou(side);
}

}  // namespace

report::Form* PrnS00() { return Filled("InsS00", member::GenkaiS00Texts()); }

// The five forms differ in height, so the height comes back with the form; DrawGenkaiSide needs it
// to place the stirrup notice underneath.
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

// The factors are the same for both sides, hence the unused side. The height tells the caller
// where InsS02_3 goes.
report::Form* PrnS02(int32_t, int32_t& height) {
  const member::GenkaiPage page = member::GenkaiFactorsPage(MainModule2::CaseKind(CurNoriNo));
  height = page.height;
  return Filled(page.form, member::GenkaiS02Texts(Rendering::Printed, page.form == "InsS02_1"));
}

// The field groups are derived from the form name, so the texts can't disagree with the form
// chosen.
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

// Returns null when the bending check calls for no closing form, and the caller then draws
// nothing. InsS05_OUT is fixed text and is loaded without filling.
report::Form* PrnS05_OK(int32_t aWakuSideType) {
  const std::string page = member::GenkaiBendingCheckPage(Line(aWakuSideType).pb75Hantei);
  if (page.empty()) return nullptr;
  if (page == "InsS05_OUT") return report::Load(QStringLiteral("InsS05_OUT"));
  return Filled(page, member::GenkaiS05OkTexts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS06(int32_t aWakuSideType) {
  return Filled("InsS06", member::GenkaiS06Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS07_1(int32_t aWakuSideType, int32_t& height) {
  const member::GenkaiPage page = member::GenkaiStirrupShearPage(CurNori().DataStarrap().IsStarrap);
  // A height of 0 leaves the caller's value untouched, so the caller must initialise it. The
  // height is only used to place what follows the notice shown without stirrups.
  if (page.height != 0) height = page.height;
  if (page.form == "InsS07_1False") return report::Load(QStringLiteral("InsS07_1False"));
  return Filled(page.form, member::GenkaiS07_1Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS07_2(int32_t aWakuSideType) { return Filled("InsS07_2", member::GenkaiS07_2Texts(aWakuSideType)); }

report::Form* PrnS08_1(int32_t aWakuSideType, int32_t& height) {
  const member::GenkaiPage page = member::GenkaiWebPage(CurNori().DataStarrap().IsStarrap);
  height = page.height;
  if (page.form == "InsS08_1False") return report::Load(QStringLiteral("InsS08_1False"));
  return Filled(page.form, member::GenkaiS08_1Texts(Rendering::Printed, aWakuSideType));
}

// The Hantei of the web check decides the form here: the closing comparison gives way to the fixed
// notice when the answer is InsS08_OUT.
report::Form* PrnS08_OK(int32_t aWakuSideType) {
  if (member::GenkaiShearCheckPage(Line(aWakuSideType).VwcdHantei) == "InsS08_OUT")
    return report::Load(QStringLiteral("InsS08_OUT"));
  return Filled("InsS08_OK", member::GenkaiS08OkTexts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS09(int32_t aWakuSideType) {
  return Filled("InsS09", member::GenkaiS09Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS10(int32_t aWakuSideType) {
  return Filled("InsS10", member::GenkaiS10Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS11(int32_t aWakuSideType) {
  return Filled("InsS11", member::GenkaiS11Texts(Rendering::Printed, aWakuSideType));
}

report::Form* PrnS11_VHantei(int32_t aWakuSideType) {
  return Filled("InsS11_VHantei", member::GenkaiS11VHanteiTexts(aWakuSideType));
}

report::Form* PrnS11_True(int32_t aWakuSideType) {
  return Filled("InsS11_True", member::GenkaiS11TrueTexts(Rendering::Printed, aWakuSideType));
}

// Lays out one side of the frame, page by page. Only the first form uses top, which for the first
// side lies below the chapter title; later pages start at AtTop. The order and the conditions are
// those of DrawWordGenkaiSide.
void DrawGenkaiSide(SeqArgs& a, int16_t top, int32_t side) {
  int32_t h1 = 0;
  report::Form* form = PrnS01_1(side, h1);
  Draw(a, form, top);
  RunningPos y(a, AtTopPlus(a, h1));
  // The position moves down by the height of each form drawn, so a form that is skipped leaves no
  // gap: without stirrups the arrangement follows 800 below the start of the notice instead of
  // 3100.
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
    // An empty name means that no arrangement is shown for this method and number of bars.
    if (!arrangement.empty()) {
      form = arrangement == "InsS01_3_1" ? PrnS01_3_1(side) : PrnS01_3(side);
      Draw(a, form, y);
    }
  }
  StartsPage(a);
  int32_t h2 = 0;
  form = PrnS02(side, h2);
  Draw(a, form, AtTop(a));
  // The fixed text under the table is drawn at the height returned by PrnS02, as the two tables
  // differ in length.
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
  // The check goes at the foot of the same page, and the null form of PrnS05_OK is skipped here.
  if ((form = PrnS05_OK(side))) Draw(a, form, AtTopPlus(a, 11400));
  if (!RTFrameOnly()) {
    StartsPage(a);
    form = PrnS06(side);
    Draw(a, form, AtTop(a));
    // Kept in a variable because both the stirrup section and, without stirrups, the sum below it
    // are placed from this point.
    const int16_t below = AtTopPlus(a, 7400);
    int32_t h7 = 0;
    form = PrnS07_1(side, h7);
    Draw(a, form, below);
    // The sum and the web check on a page of their own with stirrups,
    // else under the notice.
    RunningPos c(a, below);
    if (CurNori().DataStarrap().IsStarrap != 0) {
      StartsPage(a);
      c = RunningPos(a, AtTop(a));
    } else {
      // Without stirrups the notice is short, so the sum follows it at the height PrnS07_1
      // reported. This is the only use of h7.
      c += h7;
    }
    form = PrnS07_2(side);
    Draw(a, form, c);
    RunningPos e(a, c);
    // Steps past the sum to the web check; the height of the web form then gives the place of the
    // closing comparison or its notice.
    e += 2100;
    int32_t h8 = 0;
    form = PrnS08_1(side, h8);
    Draw(a, form, e);
    e += h8;
    form = PrnS08_OK(side);
    Draw(a, form, e);
  }
  if (member::DrawsGenkaiCracks(MainModule2::CaseKind(CurNoriNo))) {
    StartsPage(a);
    form = PrnS09(side);
    Draw(a, form, AtTop(a));
    StartsPage(a);
    form = PrnS10(side);
    Draw(a, form, AtTop(a));
    StartsPage(a);
    form = PrnS11(side);
    Draw(a, form, AtTop(a));
    // The verdict on shear cracking stands at v, and the notice that the examination is omitted is
    // placed 800 below it on the same page.
    const int16_t v = AtTopPlus(a, 8100);
    form = PrnS11_VHantei(side);
    Draw(a, form, v);
    const std::string after =
        member::GenkaiShearCrackPage(Line(side).IsNeedHibiwareKentou, CurNori().DataStarrap().IsStarrap);
    // The full stress check needs a page of its own, the omission notice fits under the verdict,
    // and with any other answer nothing more is drawn.
    if (after == "InsS11_True") {
      StartsPage(a);
      form = PrnS11_True(side);
      Draw(a, form, AtTop(a));
    } else if (after == "InsS11_False") {
      Draw(a, QStringLiteral("InsS11_False"), RunningPos(a, v) += 800);
    }
  }
}

void DrawGenkaiChapter(SeqArgs& a) {
  // Saved before the first page starts, so the pages of later sides open at the position the
  // chapter was entered with.
  const int16_t top = a.Top;
  StartsPage(a);
  report::Form* form = PrnS00();
  Draw(a, form, top);
  const int16_t y = AtTopPlus(a, 500);
  const std::vector<int32_t> sides = member::CaseSides(member::GenkaiSides);
  for (size_t i = 0; i < sides.size(); ++i) {
    if (i > 0) StartsPage(a);
    // The first side shares its page with the chapter title and begins 500 below the top. Each
    // later side starts a new page, for which the loop asks, as DrawGenkaiSide doesn't break the
    // page before its first form.
    DrawGenkaiSide(a, i == 0 ? y : top, sides[i]);
  }
  // The chapter of a kind 2 case closes with these pages, once for the whole case and after all
  // its sides.
  if (MainModule2::CaseKind(CurNoriNo) == 2) BranchAncModule::DrawSiatu(a);
}

}  // namespace PrintModule5

// --- Word

namespace PrintWordModule5 {

namespace {

using member::Rendering;

// Callers that chain several sections look at the result and stop when it is false, so that a
// dependent section isn't written without the one it belongs to.
bool Write(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts) {
  return WordWriter::WriteSection(out, section, texts);
}

}  // namespace

// Only the form name matters here. Word text flows on by itself, so the heights used for the
// printed pages are ignored.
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
  // The fixed text InsS02_3 belongs under the table and is written only after it. The builder
  // refers to form, which therefore has to stay alive until Write returns.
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

// Covers both PrnS05 and PrnS05_OK: the capacity, its figure, and then the comparison or the
// notice. When GenkaiBendingCheckPage names neither form, nothing follows the figure.
void WrdS05(docout::WordPrintOut& out, int32_t side) {
  if (!Write(out, "InsS05", [side] { return member::GenkaiS05Texts(Rendering::Word, side); })) return;
  // The picture replaces a placeholder that comes with the section, so it can only be set after
  // the section has been written.
  WordWriter::Picture(out, "#Zu#", member::GenkaiBendingFigure(KouhouType));
  CDataSmartReader r;
  r.Init(CurNori());
  const std::string page = member::GenkaiBendingCheckPage(r.KekkaLineSeinou(side).pb75Hantei);
  if (page == "InsS05_OK") Write(out, "InsS05_OK", [side] { return member::GenkaiS05OkTexts(Rendering::Word, side); });
  else if (page == "InsS05_OUT") Write(out, "InsS05_OUT", [] { return report::SectionTexts(); });
}

// Writes the concrete shear and then the stirrup section or its notice. With stirrups it also
// breaks the page, so that the sum written next by WrdS07_2 starts a new page as on paper; without
// them the sum follows directly.
void WrdS06(docout::WordPrintOut& out, int32_t side) {
  if (!Write(out, "InsS06", [side] { return member::GenkaiS06Texts(Rendering::Word, side); })) return;
  const std::string page = member::GenkaiStirrupShearPage(CurNori().DataStarrap().IsStarrap).form;
  if (page == "InsS07_1True") {
    Write(out, "InsS07_1True", [side] { return member::GenkaiS07_1Texts(Rendering::Word, side); });
    out.NewPage();
  } else {
    Write(out, "InsS07_1False", [] { return report::SectionTexts(); });
  }
}

// Writes the sum, the web check and the closing comparison in one go. WrdS06 has to run first,
// since it settles whether the sum begins on a new page.
void WrdS07_2(docout::WordPrintOut& out, int32_t side) {
  if (!Write(out, "InsS07_2", [side] { return member::GenkaiS07_2Texts(side); })) return;
  const int16_t isStarrap = CurNori().DataStarrap().IsStarrap;
  if (member::GenkaiWebPage(isStarrap).form == "InsS08_1True")
    Write(out, "InsS08_1True", [side] { return member::GenkaiS08_1Texts(Rendering::Word, side); });
  else
    Write(out, "InsS08_1False", [] { return report::SectionTexts(); });
  CDataSmartReader r;
  r.Init(CurNori());
  if (member::GenkaiShearCheckPage(r.KekkaLineSeinou(side).VwcdHantei) == "InsS08_OUT")
    Write(out, "InsS08_OUT", [] { return report::SectionTexts(); });
  else
    Write(out, "InsS08_OK", [side] { return member::GenkaiS08OkTexts(Rendering::Word, side); });
}

void WrdS09(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsS09", [side] { return member::GenkaiS09Texts(Rendering::Word, side); });
}

void WrdS10(docout::WordPrintOut& out, int32_t side) {
  Write(out, "InsS10", [side] { return member::GenkaiS10Texts(Rendering::Word, side); });
}

// Writes the serviceability shear, the verdict and what follows from it. Only the stress check
// starts a new page; the omission notice stays under the verdict.
void WrdS11(docout::WordPrintOut& out, int32_t side) {
  if (!Write(out, "InsS11", [side] { return member::GenkaiS11Texts(Rendering::Word, side); })) return;
  Write(out, "InsS11_VHantei", [side] { return member::GenkaiS11VHanteiTexts(side); });
  CDataSmartReader r;
  r.Init(CurNori());
  const std::string after =
      member::GenkaiShearCrackPage(r.KekkaLineSeinou(side).IsNeedHibiwareKentou, CurNori().DataStarrap().IsStarrap);
  if (after == "InsS11_True") {
    out.NewPage();
    Write(out, "InsS11_True", [side] { return member::GenkaiS11TrueTexts(Rendering::Word, side); });
  } else if (after == "InsS11_False") {
    Write(out, "InsS11_False", [] { return report::SectionTexts(); });
  }
}

// The Word counterpart of DrawGenkaiSide, with page breaks in place of positions. The caller
// breaks the page before a second side, so none is made here before the first section.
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
  // No page break stands between these two calls, because WrdS06 makes it itself when there are
  // stirrups.
  if (!member::IsGenkaiRTFrameOnly(KouhouType, MainModule2::CaseKind(CurNoriNo))) {
    out.NewPage();
    WrdS06(out, side);
    WrdS07_2(out, side);
  }
  if (member::DrawsGenkaiCracks(MainModule2::CaseKind(CurNoriNo))) {
    out.NewPage();
    WrdS09(out, side);
    out.NewPage();
    WrdS10(out, side);
    out.NewPage();
    WrdS11(out, side);
  }
}

// Follows DrawGenkaiChapter, except that the title is written directly and not through a section
// form.
void DrawWordGenkaiChapter(docout::WordPrintOut& out) {
  out.NewPage();
  SetWordChapterTitle(out, "限界状態設計");
  const std::vector<int32_t> sides = member::CaseSides(member::GenkaiSides);
  for (size_t i = 0; i < sides.size(); ++i) {
    if (i > 0) out.NewPage();
    DrawWordGenkaiSide(out, sides[i]);
  }
  if (MainModule2::CaseKind(CurNoriNo) == 2) {
    // The break is made here because the last side ends in the middle of a page.
    out.NewPage();
    BranchAncWrdModule::DrawSiatu(out);
  }
}

}  // namespace PrintWordModule5

namespace member {

// Registers the sections under their form names so that each can be produced by itself, outside
// the chapter. A form is then filled whether or not the current case would choose it. The two
// chapter drawings are registered at the end.
void RegisterGenkaiSections() {
  using report::SectionTexts;
  const report::Argument side{"side", 0, 2};
  // The wrapper keeps the pointer to the form name and not a copy, so the names have to be string
  // literals or other text that lives as long as the registration.
  auto printed = [](const char* form, std::function<SectionTexts(int32_t)> texts) {
    return [form, texts](int32_t a) { report::FillForm(form, texts(a)); };
  };
  auto word = [](const char* form, std::function<SectionTexts(int32_t)> texts) {
    // The outer function holds its own copy of the builder, as it is called long after this
    // function has returned. The inner one refers to those copies and is only needed during the
    // call.
    return [form, texts](docout::WordPrintOut& out, int32_t a) { WordWriter::WriteSection(out, form, [&] { return texts(a); }); };
  };
  // Turns one builder into a printed and a Word entry that differ only in the rendering passed.
  // Builders that ignore the rendering or the side are wrapped below to fit this signature.
  auto both = [&](const char* form, std::function<SectionTexts(Rendering, int32_t)> texts) {
    report::RegisterSection(form, printed(form, [texts](int32_t a) { return texts(Rendering::Printed, a); }),
                             word(form, [texts](int32_t a) { return texts(Rendering::Word, a); }), side);
  };
  // Has no Word entry, since the Word chapter writes its title without a form, and takes no side.
  report::RegisterSection("InsS00", printed("InsS00", [](int32_t) { return GenkaiS00Texts(); }), nullptr);
  for (const char* form : {"InsS01_1_1", "InsS01_1_2", "InsS01_1_3", "InsS01_1_4", "InsS01_1_5"}) both(form, GenkaiS01_1Texts);
  both("InsS01_2_1", [](Rendering, int32_t) { return GenkaiS01_2_1Texts(); });
  both("InsS01_2", GenkaiS01_2Texts);
  both("InsS01_3", GenkaiS01_3Texts);
  both("InsS01_3_1", [](Rendering, int32_t a) { return GenkaiS01_3_1Texts(a); });
  // The flags are fixed by the form name here, whereas PrnS02 and WrdS02 get the form from the
  // kind of case.
  both("InsS02_1", [](Rendering r, int32_t) { return GenkaiS02Texts(r, true); });
  both("InsS02_2", [](Rendering r, int32_t) { return GenkaiS02Texts(r, false); });
  both("InsS02_3", [](Rendering, int32_t) { return SectionTexts(); });
  // The flags have to match those that PrnS03 and WrdS03 derive from the same three names.
  both("InsS03_1", [](Rendering r, int32_t a) { return GenkaiS03Texts(r, a, true, true); });
  both("InsS03_2", [](Rendering r, int32_t a) { return GenkaiS03Texts(r, a, false, true); });
  both("InsS03_3", [](Rendering r, int32_t a) { return GenkaiS03Texts(r, a, false, false); });
  both("InsS04", GenkaiS04Texts);
  // Registered by hand because the figure has to be set besides the texts. The Word part doesn't
  // call WrdS05, which would also write the closing comparison that is registered separately
  // below.
  report::RegisterSection("InsS05", [](int32_t a) { PrintModule5::PrnS05(a); },
                           [](docout::WordPrintOut& out, int32_t a) {
                             WordWriter::WriteSection(out, "InsS05", [a] { return GenkaiS05Texts(Rendering::Word, a); });
                             WordWriter::Picture(out, "#Zu#", GenkaiBendingFigure(KouhouType));
                           },
                           side);
  both("InsS05_OK", GenkaiS05OkTexts);
  both("InsS05_OUT", [](Rendering, int32_t) { return SectionTexts(); });
  // The shear and crack pages.
  both("InsS06", GenkaiS06Texts);
  both("InsS07_1True", GenkaiS07_1Texts);
  both("InsS07_2", [](Rendering, int32_t a) { return GenkaiS07_2Texts(a); });
  both("InsS08_1True", GenkaiS08_1Texts);
  both("InsS08_OK", GenkaiS08OkTexts);
  both("InsS09", GenkaiS09Texts);
  both("InsS10", GenkaiS10Texts);
  both("InsS11", GenkaiS11Texts);
  both("InsS11_VHantei", [](Rendering, int32_t a) { return GenkaiS11VHanteiTexts(a); });
  both("InsS11_True", GenkaiS11TrueTexts);
  // These notices have no fields to fill, so an empty set of texts is enough for both renderings.
  for (const char* fixed : {"InsS07_1False", "InsS08_1False", "InsS08_OUT", "InsS11_False"})
    both(fixed, [](Rendering, int32_t) { return SectionTexts(); });
  // The chapters take their sides from the case itself, so the argument is ignored.
  report::RegisterChapter(
      "DrawGenkaiChapter", "DrawWordGenkaiChapter", [](SeqArgs& a, int32_t) { PrintModule5::DrawGenkaiChapter(a); },
      [](docout::WordPrintOut& out, int32_t) { PrintWordModule5::DrawWordGenkaiChapter(out); });
}

}  // namespace member
