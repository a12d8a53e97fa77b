/*
 * Builds the texts of the anchor check pages (tendon choice, anchor lengths, input summary,
 * results) and hands them to a printed form or a Word template. The *Texts functions read the
 * current case when called and return slot and text pairs; the Prn and Wrd functions at the end
 * join them to a section name. Design values are taken as stored in the case, so the calculation
 * must have run before; the code here formats them and judges them against their limits. The
 * rendering changes padding and the form of a missing value, while slots and their order are
 * shared.
 */
#include "report/stability/checks_anchor.h"

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/input_checks.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/bearing_texts.h"

namespace checks {

namespace {

using stability::Num;

// The reduction coefficients of the anchor kind; none for a kind outside
// the table.
HippariTeigenRow Coefficients() {
  // The kind is a table index. Testing for a negative first matters because the cast to size_t
  // would turn -1 into a huge index; an outside kind yields a value-initialised row.
  const int16_t kind = CurNori().DataAnchor().senTeigen;
  if (kind < 0 || kind >= kHippariTeigenCount) return {};
  return HippariTeigen[static_cast<std::size_t>(kind)];
}

// Red or black for a judged value. The colour reaches the printed form alone, since report::Write
// drops it, so a Word page can tell a failure only by its texts.
uint32_t RedIf(bool failed) { return failed ? member::kRed : 0; }

// A length the case may not have: the dash without value, printed aligned
// to 6 and in Word as it stands.
std::string LengthOrDash(double value, Rendering rendering) {
  // The no-value marker is an ordinary double, so it must be caught before Num would format it as
  // a length.
  if (value == kNoValue) return rendering == Rendering::Printed ? Dash6() : kDash;
  return Num(value, 2, 2, 6);
}

}  // namespace

// Decides whether the bearing slots show figures or a dash. Kento2Texts and BKento2Texts ask it
// for qa and Kekka2Texts for q, so the input and result pages agree. A nonzero Jibanshiji with
// senHaiti 2 still gives the dash.
bool AnchorBearingChecked() {
  return CurNori().DataTeityaku().Jibanshiji != 0 && CurNori().DataHaiti().senHaiti != 2;
}

report::SectionTexts KouzaiTexts(Rendering rendering) {
  const CDataAnchor& a = CurNori().DataAnchor();
  const double pt = CurNori().DataKajyu().Pt;
  const HippariTeigenRow k = Coefficients();
  const int16_t ptPad = rendering == Rendering::Word ? 4 : 1;
  const Verdict v1 = Capacity(a.Tas1, pt, rendering), v2 = Capacity(a.Tas2, pt, rendering);
  // The favourable closing sentence needs both verdicts made and neither out. If Tas1 passes and
  // Tas2 is out, Label20 and Label34 turn red, Label18 stays black and Lab1 takes the negative
  // sentence. A verdict that could not be made also leads to the negative one, though it turns
  // nothing red by itself.
  const bool safe = v1.made && v2.made && !v1.out && !v2.out;
  report::SectionTexts s;
  // Chained calls are evaluated left to right since C++17, so the chapter title is made before the
  // section title. Several values stand in two slots, such as Tus in Label16 and Label3, and both
  // must be changed together.
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle("アンカーの検討"))
      .Add(QStringLiteral("Label13"), PrintModule::SectionTitle("テンドンの選定"))
      .Add(QStringLiteral("Label6"), a.Kouzai)
      .Add(QStringLiteral("Label9"), a.Kikaku)
      .Add(QStringLiteral("Label11"), Num(k.KeisuuTus, 1, 2, 1))
      .Add(QStringLiteral("Label12"), Num(k.KeisuuTys, 1, 2, 1))
      .Add(QStringLiteral("Label14"), Num(k.KeisuuTus, 1, 2, 1))
      .Add(QStringLiteral("Label15"), Num(k.KeisuuTys, 1, 2, 1))
      .Add(QStringLiteral("Label16"), Num(a.Tus, 4, 0, 4))
      .Add(QStringLiteral("Label17"), Num(a.Tys, 4, 0, 4))
      .Add(QStringLiteral("Label18"), Num(a.Tas1, 4, 2, 4), RedIf(v1.out))
      .Add(QStringLiteral("Label20"), Num(a.Tas2, 4, 2, 4), RedIf(v2.out))
      .Add(QStringLiteral("Label23"), Num(pt, 4, 1, ptPad))
      .Add(QStringLiteral("Label24"), Num(pt, 4, 1, ptPad))
      .Add(QStringLiteral("Label21"), v1.sign)
      .Add(QStringLiteral("Label33"), v1.verdict, RedIf(v1.out))
      .Add(QStringLiteral("Label22"), v2.sign)
      .Add(QStringLiteral("Label34"), v2.verdict, RedIf(v2.out))
      .Add(QStringLiteral("Label3"), Num(a.Tus, 4, 0, 4))
      .Add(QStringLiteral("Label7"), Num(a.Tys, 4, 0, 4))
      .Add(QStringLiteral("Lab1"), safe ? "以上より、このテンドンは、設計アンカー力に対して安全である。"
                                        : "以上より、このテンドンは、設計アンカー力に対して安全を確保できない。");
  return s;
}

// Serves two sections with the same slots: raised selects the texts of InsAnchorTeityaku,
// otherwise those of InsAnchorTyou. The flag must match the section the caller fills.
report::SectionTexts LengthTexts(Rendering rendering, bool raised) {
  const CDataTeityaku& t = CurNori().DataTeityaku();
  const double pt = CurNori().DataKajyu().Pt;
  const bool word = rendering == Rendering::Word;
  // The two sections format La1Pure and La2Pure by different helpers; the choice depends on raised
  // and not on the rendering.
  const std::string la1mm = raised ? Num(t.La1Pure, 4, 0, 4) : notation::AlignDbl(t.La1Pure, 4);
  const std::string la2mm = raised ? Num(t.La2Pure, 4, 0, 4) : notation::AlignDbl(t.La2Pure, 4);
  report::SectionTexts s;
  // Pt appears twice with separate padding. Label1 takes 4 in Word and 1 in print; Label12 takes 3
  // in both when raised and otherwise follows Label1. A raised Word page therefore pads the same
  // value to 4 and then to 3.
  s.Add(QStringLiteral("Label13"), PrintModule::SectionTitle("アンカー長"))
      .Add(QStringLiteral("Label1"), Num(pt, 4, 1, word ? 4 : 1))
      .Add(QStringLiteral("Label5"), Num(t.Sakkoukei, 3, 0, 3))
      .Add(QStringLiteral("Label6"), Num(t.Masatu, 1, 2, 1))
      .Add(QStringLiteral("Label9"), Num(t.fs, 1, 1, 1))
      .Add(QStringLiteral("Label10"), la1mm)
      .Add(QStringLiteral("Label11"), Num(t.La1, 1, 2, 1))
      .Add(QStringLiteral("Label12"), Num(pt, 4, 1, raised ? 3 : word ? 4 : 1))
      .Add(QStringLiteral("Label14"), Num(t.Syuutyo(), 3, 1, 3))
      .Add(QStringLiteral("Label16"), Num(t.futyaku, 1, 2, 1))
      .Add(QStringLiteral("Label17"), la2mm)
      .Add(QStringLiteral("Label18"), Num(t.La2, 1, 2, 1))
      .Add(QStringLiteral("Label19"), Num(t.LLa, 2, 2, 1));
  return s;
}

// Takes no rendering, so print and Word get identical strings, and WriteSection can be given the
// function itself.
report::SectionTexts NagasaTexts() {
  const CDataTeityaku& t = CurNori().DataTeityaku();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label22"), Num(t.LLf, 2, 2, 2))
      .Add(QStringLiteral("Label23"), Num(t.LLa, 2, 2, 2))
      .Add(QStringLiteral("Label25"), Num(t.ll, 2, 2, 2))
      .Add(QStringLiteral("Label26"), Num(t.LLf, 2, 2, 2));
  return s;
}

report::SectionTexts Kento2Texts() {
  const CNoriBase& n = CurNori();
  const CDataYokusi& y = n.DataYokusi();
  const CDataAnchor& a = n.DataAnchor();
  const CDataTeityaku& t = n.DataTeityaku();
  const CDataPlate& p = n.DataPlate();
  // Any nonzero senFai counts as the tangent form. The value, its symbol and its unit switch
  // together: 0 gives Fai, " φ" and "°", while 1 gives TanFai, "tanφ" and a dash, as a tangent has
  // no unit.
  const bool tangent = y.senFai != 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label6"), Num(y.Pr, 4, 1, 6))
      .Add(QStringLiteral("Label7"), Num(y.Thita, 2, 2, 6))
      .Add(QStringLiteral("Label8"), tangent ? Num(y.TanFai, 1, 5, 6) : Num(y.Fai, 2, 2, 6))
      .Add(QStringLiteral("Label32"), tangent ? "tanφ" : " φ")
      .Add(QStringLiteral("Label33"), tangent ? kDash : "°")
      .Add(QStringLiteral("Label9"), Num(y.PFs, 1, 2, 6))
      .Add(QStringLiteral("Label10"), notation::DecK(y.Dansuu, 2, 0, 6))
      .Add(QStringLiteral("Label11"), Num(y.Alpha, 2, 2, 6))
      .Add(QStringLiteral("Label12"), Num(y.Suihei, 2, 3, 6))
      .Add(QStringLiteral("Label14"), PrintModule::CenterText(a.Kouzai, 28))
      .Add(QStringLiteral("Label15"), PrintModule::CenterText(a.Kikaku, 28))
      .Add(QStringLiteral("Label22"), Num(a.Tus, 4, 0, 6))
      .Add(QStringLiteral("Label25"), Num(a.Tys, 4, 0, 6))
      .Add(QStringLiteral("Label16"), Num(t.Tyokkei, 3, 1, 6))
      .Add(QStringLiteral("Label17"), Num(t.Sakkoukei, 3, 0, 6))
      .Add(QStringLiteral("Label18"), Num(t.Masatu, 1, 2, 6))
      .Add(QStringLiteral("Label19"), Num(t.futyaku, 1, 2, 6))
      .Add(QStringLiteral("Label20"), Num(t.fs, 1, 1, 6))
      .Add(QStringLiteral("Label34"), Num(p.Haba, 4, 0, 6))
      .Add(QStringLiteral("Label26"), notation::DecK(n.DataNoriwaku().Hakonuki, 4, 0, 6))
      .Add(QStringLiteral("Label24"), Num(p.KyoyouMage, 3, 0, 6))
      .Add(QStringLiteral("Label35"), AnchorBearingChecked() ? notation::DecK(t.qa, 4, 0, 6) : Dash6());
  return s;
}

report::SectionTexts Kekka2Texts(Rendering rendering) {
  const CNoriBase& n = CurNori();
  const CDataAnchor& a = n.DataAnchor();
  const CDataTeityaku& t = n.DataTeityaku();
  const CDataPlate& p = n.DataPlate();
  const double pt = n.DataKajyu().Pt;
  const HippariTeigenRow k = Coefficients();
  // The bearing under the plate of the report's design method.
  const bool allowable = ReportSyousaType != 0;
  // The limit, the pressure and the judgement must come from the same method; mixing them would
  // colour one method's pressure by the other's verdict. ReportSyousaType 0 takes the three Seinou
  // members.
  const double sigmaBa = allowable ? p.KyoyouSiatu : p.KyoyouSiatuSeinou;
  const double sigmaB = allowable ? p.Siatu : p.SiatuSeinou;
  const int16_t bearing = allowable ? p.Hantei_Siatu() : p.Hantei_SiatuSeinou();
  // Red if ErrLLa objects or the length lies outside 3 to 10, both ends allowed: 3 and 10 pass,
  // 2.99 and 10.01 do not. The marker is kept out of the range test so that it is not judged as a
  // length. LLf below is treated likewise, with 4 as its lowest passing value.
  const bool laOut = ErrModule::ErrLLa(t.LLa, t.La1, t.La2) || (t.LLa != kNoValue && (t.LLa < 3 || t.LLa > 10));
  const bool lfOut = t.LLf != kNoValue && t.LLf < 4;
  const double q = n.DataNoriwaku().q;
  // qa is an integer with a marker of its own, which has to become kNoValue before Judge; a plain
  // cast would pass it on as a real limit. The result colours Label39 only if the bearing is
  // checked, so the dash stays black.
  const bool qOut = member::Judge(q, t.qa == kNoValueInt32 ? kNoValue : static_cast<double>(t.qa)).out;
  report::SectionTexts s;
  // Label50 and Label51 turn red by the case's own Hantei_Tas1 and Hantei_Tas2, whereas
  // KouzaiTexts judges the same values through Capacity. A change to the limit rule has to reach
  // both, or the two pages could disagree.
  s.Add(QStringLiteral("Label13"), Num(pt, 4, 1, 6))
      .Add(QStringLiteral("lblTus"), basImTextCheck::FormatImText(k.KeisuuTus, kNoValue, "0.00") + "・Tus")
      .Add(QStringLiteral("lblTys"), basImTextCheck::FormatImText(k.KeisuuTys, kNoValue, "0.00") + "・Tys")
      .Add(QStringLiteral("Label50"), Num(a.Tas1, 4, 2, 6), RedIf(a.Hantei_Tas1(pt) == 0))
      .Add(QStringLiteral("Label51"), Num(a.Tas2, 4, 2, 6), RedIf(a.Hantei_Tas2(pt) == 0))
      .Add(QStringLiteral("Label29"), Num(t.La1, 1, 2, 6))
      .Add(QStringLiteral("Label28"), Num(t.La2, 1, 2, 6))
      .Add(QStringLiteral("Label27"), Num(t.LLa, 2, 2, 6), RedIf(laOut))
      .Add(QStringLiteral("Label30"), LengthOrDash(t.LLf, rendering), RedIf(lfOut))
      .Add(QStringLiteral("Label31"), LengthOrDash(t.ll, rendering))
      .Add(QStringLiteral("Label35"), Num(sigmaBa, 3, 2, 6))
      .Add(QStringLiteral("Label36"), Num(sigmaB, 2, 2, 6), RedIf(bearing == 0))
      .Add(QStringLiteral("Label37"), Num(p.HituyouAtusa, 3, 1, 6))
      .Add(QStringLiteral("Label38"), Num(p.Atusa, 3, 0, 6), RedIf(ErrModule::ErrAtusa(p.Atusa, p.HituyouAtusa)))
      .Add(QStringLiteral("Label39"), AnchorBearingChecked() ? Num(q, 4, 0, 6) : Dash6(), RedIf(AnchorBearingChecked() && qOut));
  return s;
}

report::SectionTexts BKento2Texts(Rendering rendering) {
  const CNoriBase& n = CurNori();
  const CDataYokusi& y = n.DataYokusi();
  const CDataAnchor& a = n.DataAnchor();
  const CDataTeityaku& t = n.DataTeityaku();
  const CDataPlate& p = n.DataPlate();
  // One width serves the numeric slots of this page, 2 in Word and 6 in print. That is why the
  // missing qa is a dash formatted to w and not Dash6. Slot numbers differ from Kento2Texts in
  // places: Thita is Label70 here and Label7 there, qa Label41 and Label35.
  const int16_t w = rendering == Rendering::Word ? 2 : 6;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label70"), Num(y.Thita, 2, 2, w))
      .Add(QStringLiteral("Label12"), Num(y.Suihei, 2, 3, w))
      .Add(QStringLiteral("Label10"), notation::DecK(y.Dansuu, 2, 0, w))
      .Add(QStringLiteral("Label11"), Num(y.Alpha, 2, 2, w))
      .Add(QStringLiteral("Label14"), PrintModule::CenterText(a.Kouzai, 28))
      .Add(QStringLiteral("Label15"), PrintModule::CenterText(a.Kikaku, 28))
      .Add(QStringLiteral("Label22"), Num(a.Tus, 4, 0, w))
      .Add(QStringLiteral("Label25"), Num(a.Tys, 4, 0, w))
      .Add(QStringLiteral("Label16"), Num(t.Tyokkei, 3, 1, w))
      .Add(QStringLiteral("Label17"), Num(t.Sakkoukei, 3, 0, w))
      .Add(QStringLiteral("Label18"), Num(t.Masatu, 1, 2, w))
      .Add(QStringLiteral("Label19"), Num(t.futyaku, 1, 2, w))
      .Add(QStringLiteral("Label20"), Num(t.fs, 1, 1, w))
      .Add(QStringLiteral("Label34"), Num(p.Haba, 4, 0, w))
      .Add(QStringLiteral("Label26"), notation::DecK(n.DataNoriwaku().Hakonuki, 4, 0, w))
      .Add(QStringLiteral("Label24"), Num(p.KyoyouMage, 3, 0, w))
      .Add(QStringLiteral("Label41"), AnchorBearingChecked() ? notation::DecK(t.qa, 4, 0, w) : notation::FmtK(std::string_view(kDash), w));
  return s;
}

}  // namespace checks

namespace PrintModule {

using checks::Rendering;

void PrnAnchorKouzai() { stability::FillForm("InsAnchorKouzai", checks::KouzaiTexts(Rendering::Printed)); }
// This form and the next share LengthTexts; exchanging the flags would still fill every slot, but
// with the other form's number formats.
void PrnAnchorTyou() { stability::FillForm("InsAnchorTyou", checks::LengthTexts(Rendering::Printed, false)); }
void PrnAnchorTeityaku() { stability::FillForm("InsAnchorTeityaku", checks::LengthTexts(Rendering::Printed, true)); }
void PrnAnchorNagasa() { stability::FillForm("InsAnchorNagasa", checks::NagasaTexts()); }
void PrnAnchorKento2() { stability::FillForm("InsAnchorKento2", checks::Kento2Texts()); }
void PrnAnchorKekka2() { stability::FillForm("InsAnchorKekka2", checks::Kekka2Texts(Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintModule2 {

void PrnAnchorBKento2() { stability::FillForm("InsAnchorBKento2", checks::BKento2Texts(checks::Rendering::Printed)); }

}  // namespace PrintModule2

namespace PrintWordModule {

using checks::Rendering;

// WriteSection takes a callable without arguments, so the lambda binds the Word rendering.
// Builders that have no rendering parameter are passed by name below.
void WrdAnchorKouzai(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorKouzai", [] { return checks::KouzaiTexts(Rendering::Word); });
}
void WrdAnchorTyou(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorTyou", [] { return checks::LengthTexts(Rendering::Word, false); });
}
void WrdAnchorTeityaku(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorTeityaku", [] { return checks::LengthTexts(Rendering::Word, true); });
}
void WrdAnchorNagasa(docout::WordPrintOut& WordPrnOut) { stability::WriteSection(WordPrnOut, "InsAnchorNagasa", checks::NagasaTexts); }
// Kento2Texts pads to 6 whatever the rendering, so this template receives the printed form's
// strings, unlike BKento2Texts with its narrower Word width.
void WrdAnchorKento2(docout::WordPrintOut& WordPrnOut) { stability::WriteSection(WordPrnOut, "InsAnchorKento2", checks::Kento2Texts); }
void WrdAnchorKekka2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorKekka2", [] { return checks::Kekka2Texts(Rendering::Word); });
}

}  // namespace PrintWordModule

namespace PrintWordModule2 {

void WrdAnchorBKento2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBKento2", [] { return checks::BKento2Texts(checks::Rendering::Word); });
}

}  // namespace PrintWordModule2
