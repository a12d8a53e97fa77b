/*
 * Builds the texts of the member stress checks (section data, reinforcement ratio, tension,
 * compression, shear, bond and stirrups) and places them in the printed and the Word report. The
 * builders get their inputs from SideOf, which selects dimensions, forces and the result line for
 * a frame side, and most verdicts come from Judge, which compares texts as printed. The Prn
 * functions fill a form that the Draw functions then place on the page; the Wrd functions pass the
 * same builders to WordWriter. The chapter functions run through the sides of the case, and
 * RegisterAllowableChecks makes sections and chapters available by name. All of it reads the
 * current CurNori(), so that must be set beforehand.
 */
#include "report/member/allowable_checks.h"

#include <tuple>
#include <vector>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/text/vb_number.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/common/prn_common_tools.h"
#include "report/member/member_choices.h"
#include "report/member/no_member_design.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::AlignDbl;
using notation::AlignInt;
using notation::Dec;
using notation::DecK;
using notation::Fmt;
using notation::FmtK;

// Red sits in the lowest byte and green in the next: 255 is 0x0000FF, 32768 is 0x008000.
constexpr uint32_t kRed = 255;
constexpr uint32_t kGreen = 32768;

constexpr const char* kNeedsStirrups = "したがって、スターラップによって補強する必要がある。";
constexpr const char* kStirrupMarks = "※（）内の表示はスターラップ補強後の判定結果";

// The bar of a KikakuTekkin row; none for a line without a bar size.
const TekkinKikaku* Bar(int16_t no) { return no >= 0 && no < kTekkinCount ? &KikakuTekkin[static_cast<size_t>(no)] : nullptr; }

bool Blank(const std::string& text) { return vb::Trim(text).empty(); }

// A printed text read back as a number; a text without one reads 0.
double Number(const std::string& text) { return vb::ParseNumber(vb::Trim(text)).value_or(0.0); }

// Decides two things: whether a failed shear check counts as taken by stirrups, and whether a
// required stirrup area can be worked out.
bool BothSpacings(const CDataKekkaLine& l) { return l.KankakuPure != kNoValue && l.Kankaku != kNoValue; }

// The sign, the verdict and the stress of a check, the verdict and the
// stress red when it fails; the texts of a check not made without a verdict.
void AddJudged(report::SectionTexts& t, Verdict v, const char* stressSlot, const std::string& stress, const char* signSlot,
               const char* verdictSlot, uint32_t failColour = kRed) {
  // A check that passed or was not made stays at colour 0; failColour lets the shear check mark a
  // failure that stirrups take up differently.
  const uint32_t colour = v == Verdict::Fail ? failColour : 0;
  t.Add(QString::fromLatin1(stressSlot), stress, colour)
      .Add(QString::fromLatin1(signSlot), v == Verdict::None ? CPrnCommonTools::kNotJudgedSign : v == Verdict::Pass ? "≦" : "＞")
      .Add(QString::fromLatin1(verdictSlot), v == Verdict::None ? CPrnCommonTools::kNotJudged : v == Verdict::Pass ? "OK" : "OUT",
           colour);
}

// Shear and ShearVerdict both get their texts from ShearOf, so the verdict shown in the section
// and the one that adds the Word note cannot drift apart.
struct ShearTexts {
  std::string stress, allowable;
};
ShearTexts ShearOf(const CheckSide& s) {
  return {Dec(s.line->Sendan, 1, 3), DecK(CurNori().DataKyodo().Sendan, 2, 2, 1)};
}

// Both shear sections: over b d, or over b j d with the j value Label1.
report::SectionTexts Shear(Rendering rendering, int16_t side, bool overBJD) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  const bool printed = rendering == Rendering::Printed;
  // Concerns the format of b alone: AlignDbl is used in the printed form with j, for side 1 or
  // when one section serves both directions. Word and the remaining cases use Dec.
  const bool plainB = overBJD && printed && (side != 0 || s.oneSection);
  report::SectionTexts t;
  t.Add(QStringLiteral("Lab1(0)"), s.subscript)
      .Add(QStringLiteral("Lab1(1)"), s.subscript)
      .Add(QStringLiteral("Label18"), plainB ? AlignDbl(s.b, 4) : Dec(s.b, 4, 0))
      .Add(QStringLiteral("Label19"), Dec(s.d, 4, 0))
      .Add(QStringLiteral("Label20"), Dec(s.Smax, 3, 2));
  if (overBJD) t.Add(QStringLiteral("Label1"), Dec(l.j, 1, 3));
  const ShearTexts shear = ShearOf(s);
  // The printed texts are compared, not the stored values, so the verdict agrees with what the
  // reader sees: if a stress of 0.4004 is printed as 0.400, it passes against 0.40.
  const Verdict v = Judge(shear.stress, shear.allowable);
  // Stirrups designed for the line take the shear the frame cannot.
  const bool taken = v == Verdict::Fail && BothSpacings(l);
  t.Add(QStringLiteral("Label23"), shear.allowable);
  // The verdict stays "OUT" even when stirrups take the shear. The colour turns from red to green,
  // and the "(OK)" below gives the result with stirrups.
  AddJudged(t, v, "Label21", shear.stress, "Label22", "Label24", taken ? kGreen : kRed);
  // The slots get a text in either case, an empty one when there is nothing to say.
  t.Add(QStringLiteral("LblHantei"), taken ? "(OK)" : "")
      .Add(QStringLiteral("LblKome"), taken ? "※" : "")
      .Add(QStringLiteral("LblStarlap(1)"), taken ? kStirrupMarks : "");
  // Only the printed form has this slot filled. In Word the same need is stated by the template
  // that WriteShear opens after the section.
  if (printed) t.Add(QStringLiteral("LblStarlap(0)"), v == Verdict::Fail ? kNeedsStirrups : "");
  return t;
}

// Both bond sections: the perimeter of one main bar in mm, rounded to a
// whole number without stirrups.
report::SectionTexts Bond(int16_t side, bool withStirrups) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  const TekkinKikaku* bar = Bar(l.TekkinNo);
  // Stays empty when the bar number lies outside the table or the row has no perimeter, so
  // kNoValue is never multiplied. Otherwise 3.99 becomes 39.9, which the format "0" shows as 40 in
  // the section without stirrups.
  std::string perimeter;
  if (bar && bar->Syuutyou != kNoValue)
    perimeter = withStirrups ? AlignDbl(bar->Syuutyou * 10, 3) : FmtK(bar->Syuutyou * 10, "0", 3);
  report::SectionTexts t;
  t.Add(QStringLiteral("Lab1"), s.subscript)
      .Add(QStringLiteral("Label15"), Dec(s.Smax, 3, 2))
      .Add(QStringLiteral("Label11"), perimeter)
      .Add(QStringLiteral("Label12"), AlignInt(l.TekkinHonsuu, 2))
      .Add(QStringLiteral("Label13"), Dec(l.j, 1, 3))
      .Add(QStringLiteral("Label14"), Dec(s.d, 4, 0));
  // Each text is made once and used both for its slot and for the verdict; formatting one of them
  // differently could change the result of the check.
  const std::string stress = Dec(l.futyaku, 1, 2);
  const std::string allowable = Dec(CurNori().DataKyodo().futyaku, 1, 1);
  t.Add(QStringLiteral("Label21"), allowable);
  AddJudged(t, Judge(stress, allowable), "Label19", stress, "Label20", "Label22");
  return t;
}

}  // namespace

// Chooses the set of values for a frame side. The line pointer refers to the results of the
// current CurNori() and is no copy, so a CheckSide should be used before the current item changes.
CheckSide SideOf(int16_t side) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  const CDataMmtSdr& m = CurNori().DataMmtSdr();
  const CDataKekka& k = CurNori().DataKekka();
  if (side != 0)
    return {"x", "応力の検討(横枠)", w.Get_bx(), w.Get_hx(), w.Get_dx(), m.YokoMmax, m.YokoSmax, &k.YokoInsKekkaLine, false};
  // Side 0 has values of its own when senDanmen is not 0, and for item 0 whatever senDanmen says.
  if (w.senDanmen != 0 || CurNoriNo == 0)
    return {"y", "応力の検討(縦枠)", w.Get_by(), w.Get_hy(), w.Get_dy(), m.TateMmax, m.TateSmax, &k.TateInsKekkaLine, false};
  // One section for both directions mixes its sources: the dimensions are those of x, the result
  // line is the Tate one, and the forces are the overall Mmax and Smax. The subscript is empty
  // because no direction is named.
  return {"", "応力の検討(縦横)", w.Get_bx(), w.Get_hx(), w.Get_dx(), m.Mmax, m.Smax, &k.TateInsKekkaLine, true};
}

// A blank on either side means that the check was not made, which is neither a pass nor a failure.
// Equal values pass: 0.40 against 0.4 is a pass, 0.41 a failure.
Verdict Judge(const std::string& stress, const std::string& allowable) {
  if (Blank(stress) || Blank(allowable)) return Verdict::None;
  return Number(allowable) < Number(stress) ? Verdict::Fail : Verdict::Pass;
}

// Repeats the judgement of the shear sections for callers that need no texts. It does not look at
// the stirrups, so a failure they take up is still a failure here.
Verdict ShearVerdict(int16_t side) {
  const ShearTexts shear = ShearOf(SideOf(side));
  return Judge(shear.stress, shear.allowable);
}

report::SectionTexts BuzaiDanmenTexts(Rendering, int16_t side) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  const TekkinKikaku* bar = Bar(l.TekkinNo);
  // Carries the closing bracket for two slots, Tekkin and Menseki, which add the opening one
  // themselves; both stay empty without a bar.
  const std::string count = AlignInt(l.TekkinHonsuu, 2) + "本)";
  report::SectionTexts t;
  // The bar area is printed times 100, so 1.267 reads 126.70. kNoValue is passed on unscaled,
  // because a multiplied marker would no longer be recognised as a missing value.
  t.Add(QStringLiteral("Syou"), PrintModule::ChapterTitle(s.title))
      .Add(QStringLiteral("Setu"), PrintModule::SectionTitle("部材断面の仕様"))
      .Add(QStringLiteral("xy"), s.subscript)
      .Add(QStringLiteral("b"), Dec(s.b, 4, 0))
      .Add(QStringLiteral("h"), Dec(s.h, 4, 0))
      .Add(QStringLiteral("d"), Dec(s.d, 4, 0))
      .Add(QStringLiteral("As"), DecK(l.TekkinRyo, 4, 1, 2))
      .Add(QStringLiteral("Tekkin"), bar ? "(" + FmtK(std::string_view(bar->Name), 3) + "×" + count : "")
      .Add(QStringLiteral("Menseki"),
           bar ? "(" + Fmt(bar->Menseki == kNoValue ? kNoValue : bar->Menseki * 100, "0.00") + "×" + count : "")
      .Add(QStringLiteral("Zairyou"),
           "※のり枠の材料は" + CurNori().DataJyuuryo().Wakuzai + "を使用する。以下、枠材と表記する。");
  return t;
}

report::SectionTexts TekkinHiTexts(Rendering, int16_t side) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  // The ratio is the fixed 15, not a value read from the design data.
  const std::string n = AlignDbl(15, 2);
  report::SectionTexts t;
  t.Add(QStringLiteral("Label1"), PrintModule::SectionTitle("応力度の検討"))
      .Add(QStringLiteral("Label9"), Dec(s.b, 4, 0))
      .Add(QStringLiteral("Label10"), Dec(s.d, 4, 0))
      .Add(QStringLiteral("Lab1(0)"), s.subscript)
      .Add(QStringLiteral("Lab1(1)"), s.subscript)
      .Add(QStringLiteral("Label11"), Dec(l.TekkinRyo, 4, 1));
  // The formula and its substitution show p, n and k several times. The slots of one symbol are
  // filled in a single loop so that they carry the same text; p, k and j are the stored results
  // and are not recomputed here.
  for (const char* slot : {"Label12", "Label25", "Label27", "Label29", "Label36"}) t.Add(QString::fromLatin1(slot), Dec(l.p, 1, 4));
  for (const char* slot : {"Label23", "Label24", "Label26", "Label28"}) t.Add(QString::fromLatin1(slot), n);
  for (const char* slot : {"Label30", "Label33", "Label35"}) t.Add(QString::fromLatin1(slot), Dec(l.k, 1, 3));
  t.Add(QStringLiteral("Label34"), Dec(l.j, 1, 3)).Add(QStringLiteral("Label37"), Dec(l.M, 2, 2));
  return t;
}

report::SectionTexts OrkHippariTexts(Rendering, int16_t side) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  report::SectionTexts t;
  t.Add(QStringLiteral("Lab1"), s.subscript)
      .Add(QStringLiteral("Label41"), Dec(s.d, 4, 0))
      .Add(QStringLiteral("Label42"), Dec(s.Mmax, 3, 2))
      .Add(QStringLiteral("Label39"), Dec(l.TekkinRyo, 4, 1))
      .Add(QStringLiteral("Label40"), Dec(l.j, 1, 3));
  // The stress is a stored result. The inputs in the slots above only show its derivation, so a
  // change to their format does not touch the verdict.
  const std::string stress = Dec(l.Hippari, 3, 1);
  const std::string allowable = Dec(CurNori().DataKyodo().Hippari, 3, 0);
  t.Add(QStringLiteral("Label47"), allowable);
  AddJudged(t, Judge(stress, allowable), "Label44", stress, "Label46", "Label49");
  return t;
}

report::SectionTexts OrkAssyukuTexts(Rendering, int16_t side) {
  const CDataKekkaLine& l = *SideOf(side).line;
  report::SectionTexts t;
  // The tension stress and M appear here as inputs of the compression formula; the value judged is
  // Assyuku.
  t.Add(QStringLiteral("Label6"), Dec(l.Hippari, 3, 1)).Add(QStringLiteral("Label8"), Dec(l.M, 2, 2));
  const std::string stress = Dec(l.Assyuku, 2, 2);
  const std::string allowable = Dec(CurNori().DataKyodo().Assyuku, 2, 1);
  t.Add(QStringLiteral("Label11"), allowable);
  AddJudged(t, Judge(stress, allowable), "Label9", stress, "Label10", "Label12");
  return t;
}

// These four bring the shared builders into the signature that Builder expects. The flag picks the
// variant: with or without the factor j for shear, with or without stirrups for bond.
report::SectionTexts OrkSendanTexts(Rendering rendering, int16_t side) { return Shear(rendering, side, false); }
report::SectionTexts OrkSendanXTexts(Rendering rendering, int16_t side) { return Shear(rendering, side, true); }
report::SectionTexts OrkFutyakuTexts(Rendering, int16_t side) { return Bond(side, false); }
report::SectionTexts OrkFutyakuStarTexts(Rendering, int16_t side) { return Bond(side, true); }

report::SectionTexts OrkStarLapTexts(Rendering, int16_t side) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  // Sc = ½·τca·b·d, or with the factor j (senSendanStarrap not 1).
  const bool withJ = CurNori().DataKyodo().senSendanStarrap != 1;
  report::SectionTexts t;
  // The four texts for j appear or vanish together: "・" and "j" complete the formula, "×" and the
  // value its substitution. Filling only some of them would leave a formula that does not match
  // its numbers.
  t.Add(QStringLiteral("Label1"), PrintModule::SectionTitle("スターラップの検討"))
      .Add(QStringLiteral("Lab1(0)"), s.subscript)
      .Add(QStringLiteral("Lab1(1)"), s.subscript)
      .Add(QStringLiteral("Label10"), Dec(s.b, 4, 0))
      .Add(QStringLiteral("Label11"), Dec(s.d, 4, 0))
      .Add(QStringLiteral("Label19"), Dec(s.Smax, 3, 2))
      .Add(QStringLiteral("Label9"), DecK(CurNori().DataKyodo().Sendan, 2, 2, 1))
      .Add(QStringLiteral("Label12"), Dec(l.Sc, 5, 0))
      .Add(QStringLiteral("Label20"), Dec(l.Sc, 5, 0))
      .Add(QStringLiteral("Label21"), Dec(l.Sv, 5, 0))
      .Add(QStringLiteral("Labx(0)"), withJ ? "・" : "")
      .Add(QStringLiteral("Labx(1)"), withJ ? "×" : "")
      .Add(QStringLiteral("Labx(2)"), withJ ? "j" : "")
      .Add(QStringLiteral("Label52"), withJ ? Dec(l.j, 1, 3) : "");
  return t;
}

report::SectionTexts OrkStarLapTekkinRyoTexts(Rendering, int16_t side) {
  const CheckSide s = SideOf(side);
  const CDataKekkaLine& l = *s.line;
  // The allowable tension stress is the same strength value that OrkHippariTexts checks the main
  // bars against.
  const double sigmaSa = CurNori().DataKyodo().Hippari;
  const TekkinKikaku* bar = Bar(l.StarrapNo);
  const bool hasArea = bar && bar->Menseki != kNoValue;
  const std::string dText = Dec(s.d, 4, 0);
  const std::string oneBar = hasArea ? FmtK(bar->Menseki * 100, "0.00", 4) : "";
  // The provided area from the one bar's area as printed.
  std::string provided;
  // An area of 71.333 is printed as 71.33, so two bars give 142.66, the product a reader gets from
  // the page, and not 142.67. A missing bar count is turned into kNoValue before it could enter
  // the product.
  if (hasArea)
    provided = FmtK(l.StarrapHonsuu == kNoValueInt16 ? kNoValue : Number(oneBar) * l.StarrapHonsuu, "0.00", 4);
  // The required area from the stored values through their plain texts;
  // none while a spacing or an input has no value, "ERR" on a divisor 0.
  std::string required;
  // The markers are tested before any arithmetic, since a kNoValue in the product would give a
  // plausible-looking number. The text of d is tested because that text, not the stored d, goes
  // into the divisor.
  if (BothSpacings(l) && l.Sv != kNoValue && l.j != kNoValue && sigmaSa != kNoValue && !Blank(dText)) {
    const double divisor = sigmaSa * Number(dText) * Number(notation::Str(l.j));
    if (divisor == 0) {
      required = "ERR";
    } else {
      // With a spacing of 150, Sv 10200, an allowable stress of 160, d 250 and j 0.875, the
      // divisor is 35000 and the area 1530000 / 35000 = 43.714…, before Up takes it to two
      // decimals.
      const double as = Number(notation::Str(l.Kankaku)) * Number(notation::Str(l.Sv)) / divisor;
      required = FmtK(Number(notation::Up(as, 2)), ".00", 4);
    }
  }
  report::SectionTexts t;
  t.Add(QStringLiteral("Label31"), dText)
      .Add(QStringLiteral("Lab1"), s.subscript)
      .Add(QStringLiteral("Label30"), Dec(l.Sv, 5, 0))
      .Add(QStringLiteral("Label28"), Dec(sigmaSa, 3, 0))
      .Add(QStringLiteral("Label32"), Dec(l.j, 1, 3))
      .Add(QStringLiteral("Label36"), bar ? FmtK(std::string_view(bar->Name), 2) : "")
      .Add(QStringLiteral("Label41"), Dec(l.StarrapHonsuu, 2, 0))
      .Add(QStringLiteral("Label43"), Dec(l.StarrapHonsuu, 2, 0))
      .Add(QStringLiteral("Label38"), oneBar)
      .Add(QStringLiteral("Label44"), oneBar)
      .Add(QStringLiteral("Label23"), Dec(l.Kankaku, 3, 0))
      .Add(QStringLiteral("Label29"), Dec(l.Kankaku, 3, 0))
      .Add(QStringLiteral("Label33"), required)
      .Add(QStringLiteral("Label47"), required);
  Verdict v = Verdict::None;
  // "ERR" must be tested first: read back as a number it would be 0, and any provided area would
  // then pass. It fails even when the provided area is blank.
  if (required == "ERR") v = Verdict::Fail;
  else if (!Blank(required) && !Blank(provided)) v = Number(required) <= Number(provided) ? Verdict::Pass : Verdict::Fail;
  // AddJudged does not fit here, because the comparison runs the other way: the provided area is
  // shown first and has to be at least the required one, so equal areas pass.
  const uint32_t colour = v == Verdict::Fail ? kRed : 0;
  t.Add(QStringLiteral("Label45"), provided, colour)
      .Add(QStringLiteral("Label46"), v == Verdict::None ? CPrnCommonTools::kNotJudgedSign : v == Verdict::Pass ? "≧" : "＜")
      .Add(QStringLiteral("Label50"), v == Verdict::None ? CPrnCommonTools::kNotJudged : v == Verdict::Pass ? "OK" : "OUT", colour);
  return t;
}

}  // namespace member

namespace PrintModule {

using report::FillForm;
using member::Rendering;

// The Prn functions only put texts into the named form. Nothing appears on the page until a Draw
// call names the same form.
void PrnBuzaiDanmen(int16_t side) { FillForm("InsBuzaiDanmen", member::BuzaiDanmenTexts(Rendering::Printed, side)); }
void PrnTekkinHi(int16_t side) { FillForm("InsTekkinHi", member::TekkinHiTexts(Rendering::Printed, side)); }
void PrnOrkHippari(int16_t side) { FillForm("InsOrkHippari", member::OrkHippariTexts(Rendering::Printed, side)); }
void PrnOrkAssyuku(int16_t side) { FillForm("InsOrkAssyuku", member::OrkAssyukuTexts(Rendering::Printed, side)); }
void PrnOrkSendan(int16_t side) { FillForm("InsOrkSendan", member::OrkSendanTexts(Rendering::Printed, side)); }
void PrnOrkSendanX(int16_t side) { FillForm("InsOrkSendanX", member::OrkSendanXTexts(Rendering::Printed, side)); }
void PrnOrkFutyaku(int16_t side) { FillForm("InsOrkFutyaku", member::OrkFutyakuTexts(Rendering::Printed, side)); }
void PrnOrkFutyakuStar(int16_t side) { FillForm("InsOrkFutyakuStar", member::OrkFutyakuStarTexts(Rendering::Printed, side)); }
void PrnOrkStarLap(int16_t side) { FillForm("InsOrkStarLap", member::OrkStarLapTexts(Rendering::Printed, side)); }
void PrnOrkStarLapTekkinRyo(int16_t side) {
  FillForm("InsOrkStarLapTekkinRyo", member::OrkStarLapTekkinRyoTexts(Rendering::Printed, side));
}

}  // namespace PrintModule

namespace PrintWordModule {

namespace {

using member::Rendering;
using Builder = report::SectionTexts (*)(Rendering, int16_t);

// The texts are built inside the callback, so they are made when WriteSection asks for them. The
// lambda copies builder and side and does not depend on this call's frame.
bool WriteSide(docout::WordPrintOut& out, const char* section, Builder builder, int16_t side) {
  return WordWriter::WriteSection(out, section, [builder, side] { return builder(Rendering::Word, side); });
}

// A failed shear check is followed by the note that stirrups are needed;
// the note's template opens whatever the output's state.
void WriteShear(docout::WordPrintOut& out, const char* section, Builder builder, int16_t side) {
  // Without the section on the page the note would refer to nothing, so it is left out as well.
  if (!WriteSide(out, section, builder, side)) return;
  if (member::ShearVerdict(side) == member::Verdict::Fail) WordWriter::Open(out, "WrdOrkSendanComment.doc");
}

}  // namespace

void WrdBuzaiDanmen(int16_t side, docout::WordPrintOut& out) { WriteSide(out, "InsBuzaiDanmen", member::BuzaiDanmenTexts, side); }
void WrdTekkinHi(int16_t side, docout::WordPrintOut& out) { WriteSide(out, "InsTekkinHi", member::TekkinHiTexts, side); }
void WrdOrkHippari(int16_t side, docout::WordPrintOut& out) { WriteSide(out, "InsOrkHippari", member::OrkHippariTexts, side); }
void WrdOrkAssyuku(int16_t side, docout::WordPrintOut& out) { WriteSide(out, "InsOrkAssyuku", member::OrkAssyukuTexts, side); }
void WrdOrkSendan(int16_t side, docout::WordPrintOut& out) { WriteShear(out, "InsOrkSendan", member::OrkSendanTexts, side); }
void WrdOrkSendanx(int16_t side, docout::WordPrintOut& out) { WriteShear(out, "InsOrkSendanX", member::OrkSendanXTexts, side); }
void WrdOrkFutyaku(int16_t side, docout::WordPrintOut& out) { WriteSide(out, "InsOrkFutyaku", member::OrkFutyakuTexts, side); }
void WrdOrkFutyakuStar(int16_t side, docout::WordPrintOut& out) {
  WriteSide(out, "InsOrkFutyakuStar", member::OrkFutyakuStarTexts, side);
}
void WrdOrkStarLap(int16_t side, docout::WordPrintOut& out) { WriteSide(out, "InsOrkStarLap", member::OrkStarLapTexts, side); }
void WrdOrkStarLapTekkinRyo(int16_t side, docout::WordPrintOut& out) {
  WriteSide(out, "InsOrkStarLapTekkinRyo", member::OrkStarLapTekkinRyoTexts, side);
}
// A fixed notice without slots, hence no side and no builder.
void WrdOrkStarLapERR(docout::WordPrintOut& out) { WordWriter::Open(out, "WrdOrkStarLapERR.doc"); }

}  // namespace PrintWordModule

namespace {

// With one section for both directions, side 0 gives the Tate line, as SideOf decides.
const CDataKekkaLine& LineOf(int16_t side) { return *member::SideOf(side).line; }

// StartsPage comes before the positions are taken. Each form is filled right before it is drawn,
// and the second is placed at 4200, below the first.
void DrawBuzaiDanmen(SeqArgs& a, int16_t side) {
  StartsPage(a);
  PrintModule::PrnBuzaiDanmen(side);
  Draw(a, QStringLiteral("InsBuzaiDanmen"), AtTop(a));
  PrintModule::PrnTekkinHi(side);
  Draw(a, QStringLiteral("InsTekkinHi"), At(a, 4200));
}

void DrawOrk(SeqArgs& a, int16_t side) {
  StartsPage(a);
  PrintModule::PrnOrkHippari(side);
  Draw(a, QStringLiteral("InsOrkHippari"), AtTop(a));
  PrintModule::PrnOrkAssyuku(side);
  Draw(a, QStringLiteral("InsOrkAssyuku"), At(a, side == 0 ? 2900 : 3000));
  // The name chosen here decides which form is filled and is also the one drawn, so the two cannot
  // differ.
  const std::string shear = member::OrkSendanSection(CurNori().DataKyodo().senSendanOuryoku);
  if (shear == "InsOrkSendan") PrintModule::PrnOrkSendan(side);
  else PrintModule::PrnOrkSendanX(side);
  Draw(a, QString::fromStdString(shear), At(a, 5000));
  // The bond form for a line with stirrups is placed higher, at 7100 instead of 7600.
  if (member::HasStirrups(LineOf(side).StarrapNo)) {
    PrintModule::PrnOrkFutyakuStar(side);
    Draw(a, QStringLiteral("InsOrkFutyakuStar"), At(a, 7100));
  } else {
    PrintModule::PrnOrkFutyaku(side);
    Draw(a, QStringLiteral("InsOrkFutyaku"), At(a, 7600));
  }
}

void DrawOrkStarLap(SeqArgs& a, int16_t side) {
  StartsPage(a);
  PrintModule::PrnOrkStarLap(side);
  Draw(a, QStringLiteral("InsOrkStarLap"), AtTop(a));
  const CDataKekkaLine& l = LineOf(side);
  const std::string below = member::OrkStarLapSection(l.KankakuPure, l.Kankaku);
  // The other form is a notice without texts to fill, so it is drawn as designed.
  if (below == "InsOrkStarLapTekkinRyo") PrintModule::PrnOrkStarLapTekkinRyo(side);
  Draw(a, QString::fromStdString(below), At(a, 5300));
}

void WriteBuzaiDanmen(docout::WordPrintOut& out, int16_t side) {
  PrintWordModule::WrdBuzaiDanmen(side, out);
  PrintWordModule::WrdTekkinHi(side, out);
}

// Makes the same choices as DrawOrk, by the same member functions. A change to the selection in
// one belongs in the other too, or the printed and Word reports would show different sections.
void WriteOrk(docout::WordPrintOut& out, int16_t side) {
  PrintWordModule::WrdOrkHippari(side, out);
  PrintWordModule::WrdOrkAssyuku(side, out);
  if (member::OrkSendanSection(CurNori().DataKyodo().senSendanOuryoku) == "InsOrkSendan")
    PrintWordModule::WrdOrkSendan(side, out);
  else
    PrintWordModule::WrdOrkSendanx(side, out);
  if (member::HasStirrups(LineOf(side).StarrapNo)) PrintWordModule::WrdOrkFutyakuStar(side, out);
  else PrintWordModule::WrdOrkFutyaku(side, out);
}

void WriteOrkStarLap(docout::WordPrintOut& out, int16_t side) {
  PrintWordModule::WrdOrkStarLap(side, out);
  const CDataKekkaLine& l = LineOf(side);
  // The comparison is exact, and this name has a small l in "lap", as in its registration below.
  // With a capital the test would fail and the stirrup area section would be written in place of
  // the notice.
  if (member::OrkStarLapSection(l.KankakuPure, l.Kankaku) == "InsOrkStarlapERR") PrintWordModule::WrdOrkStarLapERR(out);
  else PrintWordModule::WrdOrkStarLapTekkinRyo(side, out);
}

}  // namespace

namespace BranchAncModule {

// In these wrappers and the Word ones below, Tate is side 0 and Yoko side 1, the numbering SideOf
// expects.
void DrawBuzaiDanmenTate(SeqArgs& a) { DrawBuzaiDanmen(a, 0); }
void DrawBuzaiDanmenYoko(SeqArgs& a) { DrawBuzaiDanmen(a, 1); }
void DrawOrkTate(SeqArgs& a) { DrawOrk(a, 0); }
void DrawOrkYoko(SeqArgs& a) { DrawOrk(a, 1); }
void DrawOrkStarLapTate(SeqArgs& a) { DrawOrkStarLap(a, 0); }
void DrawOrkStarLapYoko(SeqArgs& a) { DrawOrkStarLap(a, 1); }

}  // namespace BranchAncModule

namespace BranchAncWrdModule {

void DrawBuzaiDanmenTate(docout::WordPrintOut& out) { WriteBuzaiDanmen(out, 0); }
void DrawBuzaiDanmenYoko(docout::WordPrintOut& out) { WriteBuzaiDanmen(out, 1); }
void DrawOrkTate(docout::WordPrintOut& out) { WriteOrk(out, 0); }
void DrawOrkYoko(docout::WordPrintOut& out) { WriteOrk(out, 1); }
void DrawOrkStarLapTate(docout::WordPrintOut& out) { WriteOrkStarLap(out, 0); }
void DrawOrkStarLapYoko(docout::WordPrintOut& out) { WriteOrkStarLap(out, 1); }

}  // namespace BranchAncWrdModule

namespace PrintModule5 {

void DrawOuryokuChapter(SeqArgs& a) {
  // CaseSides supplies the sides and their order. A side gives two pages, and a third for the
  // stirrup check when its line has a stirrup bar.
  for (const int16_t side : member::CaseSides(member::OuryokuSides)) {
    const bool yoko = side != 0;
    yoko ? BranchAncModule::DrawBuzaiDanmenYoko(a) : BranchAncModule::DrawBuzaiDanmenTate(a);
    yoko ? BranchAncModule::DrawOrkYoko(a) : BranchAncModule::DrawOrkTate(a);
    if (member::HasStirrups(LineOf(side).StarrapNo))
      yoko ? BranchAncModule::DrawOrkStarLapYoko(a) : BranchAncModule::DrawOrkStarLapTate(a);
  }
}

}  // namespace PrintModule5

namespace PrintWordModule5 {

// Each group of a side on a page of its own.
void DrawWordOuryokuChapter(docout::WordPrintOut& WordPrnOut) {
  WordPrnOut.NewPage();
  // The chapter has already opened a page above, so the first side must not open another. Two
  // sides with stirrups make six groups and six NewPage calls.
  bool first = true;
  for (const int16_t side : member::CaseSides(member::OuryokuSides)) {
    const bool yoko = side != 0;
    if (!first) WordPrnOut.NewPage();
    first = false;
    yoko ? BranchAncWrdModule::DrawBuzaiDanmenYoko(WordPrnOut) : BranchAncWrdModule::DrawBuzaiDanmenTate(WordPrnOut);
    WordPrnOut.NewPage();
    yoko ? BranchAncWrdModule::DrawOrkYoko(WordPrnOut) : BranchAncWrdModule::DrawOrkTate(WordPrnOut);
    if (member::HasStirrups(LineOf(side).StarrapNo)) {
      WordPrnOut.NewPage();
      yoko ? BranchAncWrdModule::DrawOrkStarLapYoko(WordPrnOut) : BranchAncWrdModule::DrawOrkStarLapTate(WordPrnOut);
    }
  }
}

}  // namespace PrintWordModule5

namespace member {

void RegisterAllowableChecks() {
  // Limits the argument to 0 or 1, so the casts to int16_t below lose nothing within that range.
  const report::Argument side{"frame side", 0, 1};
  using SidePrinted = void (*)(int16_t);
  using SideWritten = void (*)(int16_t, docout::WordPrintOut&);
  // Pairs the printed and the Word function of a section under the name that both use for their
  // form. A new check needs a row here to be reachable by name.
  const std::tuple<const char*, SidePrinted, SideWritten> checks[] = {
      {"InsBuzaiDanmen", PrintModule::PrnBuzaiDanmen, PrintWordModule::WrdBuzaiDanmen},
      {"InsTekkinHi", PrintModule::PrnTekkinHi, PrintWordModule::WrdTekkinHi},
      {"InsOrkHippari", PrintModule::PrnOrkHippari, PrintWordModule::WrdOrkHippari},
      {"InsOrkAssyuku", PrintModule::PrnOrkAssyuku, PrintWordModule::WrdOrkAssyuku},
      {"InsOrkSendan", PrintModule::PrnOrkSendan, PrintWordModule::WrdOrkSendan},
      {"InsOrkSendanX", PrintModule::PrnOrkSendanX, PrintWordModule::WrdOrkSendanx},
      {"InsOrkFutyaku", PrintModule::PrnOrkFutyaku, PrintWordModule::WrdOrkFutyaku},
      {"InsOrkFutyakuStar", PrintModule::PrnOrkFutyakuStar, PrintWordModule::WrdOrkFutyakuStar},
      {"InsOrkStarLap", PrintModule::PrnOrkStarLap, PrintWordModule::WrdOrkStarLap},
      {"InsOrkStarLapTekkinRyo", PrintModule::PrnOrkStarLapTekkinRyo, PrintWordModule::WrdOrkStarLapTekkinRyo},
  };
  // The lambdas copy the function pointers, so they stay valid after the local table is gone. The
  // Word one also swaps the arguments, since the Wrd functions take the side first.
  for (const auto& [name, fill, write] : checks)
    report::RegisterSection(
        name, [fill](int32_t s) { fill(static_cast<int16_t>(s)); },
        [write](docout::WordPrintOut& out, int32_t s) { write(static_cast<int16_t>(s), out); }, side);
  // The notice as designed.
  report::RegisterSection("InsOrkStarlapERR", nullptr,
                           [](docout::WordPrintOut& out, int32_t) { PrintWordModule::WrdOrkStarLapERR(out); });
  // The chapters take no argument and ignore the number passed in; they find the sides to draw
  // through CaseSides.
  report::RegisterChapter(
      "DrawOuryokuChapter", "DrawWordOuryokuChapter", [](SeqArgs& a, int32_t) { PrintModule5::DrawOuryokuChapter(a); },
      [](docout::WordPrintOut& out, int32_t) { PrintWordModule5::DrawWordOuryokuChapter(out); });
}

}  // namespace member
