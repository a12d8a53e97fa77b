/*
 * Builds the texts of the five soil-crete rock-bolt sheets and connects them to both outputs. For
 * print, RegisterSoilSheetFills stores one filler per form name, and the builder runs when the
 * form fills itself; for Word, WriteSheet passes the builder to the section writer. The builders
 * ignore the rendering and read CurNori() only when they run, so the right case must be current at
 * filling time, not at registration. Several of them also count headings, which makes the order of
 * the sheets matter.
 */
#include "report/stability/rockbolt_soil.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/member_texts.h"
#include "report/sections/compiled_forms.h"
#include "report/word/frame/word_writer.h"

namespace rockbolt {

namespace {

using stability::Num;
using notation::DecRaw;

}  // namespace

report::SectionTexts SoilRock1Texts(Rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const CDataTeityaku& t = CurNori().DataTeityaku();
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Syo"), PrintModule::ChapterTitle("ロックボルトの検討"));
  s.Add(QStringLiteral("L_Setu1"), PrintModule::SectionTitle("計算条件"));
  // These labels, most ending in (0), form the condition rows and must be added before the formula
  // labels below. In Word both share a placeholder and the first text set stays, so the other
  // order would put the formula's format into the rows.
  s.Add(QStringLiteral("L_Tekkin"), r.Kouzai)
      .Add(QStringLiteral("L_ds(0)"), DecRaw(t.Tyokkei, 3, 1))
      .Add(QStringLiteral("L_As"), Num(r.Menseki, 3, 1, 4))
      .Add(QStringLiteral("L_da(0)"), Num(t.Sakkoukei, 3, 0, 4))
      .Add(QStringLiteral("L_Tau1(0)"), Num(t.Masatu, 1, 2, 4))
      .Add(QStringLiteral("L_Tau2(0)"), Num(t.Masatu2, 1, 2, 4))
      .Add(QStringLiteral("L_Taub(0)"), Num(t.futyaku, 1, 2, 4))
      .Add(QStringLiteral("L_Fsa(0)"), Num(t.fs, 1, 1, 4))
      .Add(QStringLiteral("L_Sigmasa"), Num(r.KyoyouHippari, 4, 0, 4))
      .Add(QStringLiteral("L_ramuda"), Num(y.TeigenKeisuu, 1, 1, 4))
      .Add(QStringLiteral("L_myu"), Num(y.myu, 1, 1, 4));
  // Called after the first section heading so that it takes the next number; moving it up would
  // swap the two numbers.
  s.Add(QStringLiteral("L_Setu2"), PrintModule::SectionTitle("許容付着力"));
  // These three are formatted once because each stands both as a result and inside a minimum. tca
  // belongs to both layers, so its text fills three labels.
  const std::string tpa1 = DecRaw(t.Tpa, 4, 2), tpa2 = DecRaw(t.Tpa2, 4, 2), tca = DecRaw(t.tca, 4, 2);
  s.Add(QStringLiteral("L_ta1"), DecRaw(t.ta(), 4, 2))
      .Add(QStringLiteral("L_ta2"), DecRaw(t.ta2(), 4, 2))
      .Add(QStringLiteral("L_tpa1(0)"), tpa1)
      .Add(QStringLiteral("L_tpa2(0)"), tpa2)
      .Add(QStringLiteral("L_tca(0)"), tca);
  // The formulas' own elements; Word has set their placeholders above.
  s.Add(QStringLiteral("L_Tau1(1)"), DecRaw(t.Masatu, 1, 2))
      .Add(QStringLiteral("L_da(1)"), DecRaw(t.Sakkoukei, 3, 0))
      .Add(QStringLiteral("L_Fsa(1)"), DecRaw(t.fs, 1, 1))
      .Add(QStringLiteral("L_Tau2(1)"), DecRaw(t.Masatu2, 1, 2))
      .Add(QStringLiteral("L_da(2)"), DecRaw(t.Sakkoukei, 3, 0))
      .Add(QStringLiteral("L_Fsa(2)"), DecRaw(t.fs, 1, 1))
      .Add(QStringLiteral("L_Taub(1)"), DecRaw(t.futyaku, 1, 2))
      .Add(QStringLiteral("L_ds(1)"), DecRaw(t.Tyokkei, 3, 1))
      .Add(QStringLiteral("L_tpa1(1)"), tpa1)
      .Add(QStringLiteral("L_tca(1)"), tca)
      .Add(QStringLiteral("L_tpa2(1)"), tpa2)
      .Add(QStringLiteral("L_tca(2)"), tca);
  return s;
}

// The heading is the only text set, but the builder is still needed: without the SectionTitle call
// the headings that follow would be numbered one too low.
report::SectionTexts SoilRock2Texts(Rendering) {
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Setu"), PrintModule::SectionTitle("許容補強材力"));
  return s;
}

// Neither this sheet nor InsSoilRock3_2 counts a heading, so the choice between them leaves the
// later section numbers unchanged.
report::SectionTexts SoilRock3_1Texts(Rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  report::SectionTexts s;
  s.Add(QStringLiteral("L_T2pa"), DecRaw(r.T2pa, 4, 1))
      .Add(QStringLiteral("L_Tsa"), DecRaw(r.Tsa_kN(), 4, 1))
      .Add(QStringLiteral("L_Tpa"), DecRaw(r.Tpa(), 4, 1));
  return s;
}

report::SectionTexts SoilRock3_2Texts(Rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const CDataTeityaku& t = CurNori().DataTeityaku();
  const std::string t1pa = DecRaw(r.T1pa, 4, 1);
  report::SectionTexts s;
  // T1pa is shown as the result of its own formula and again in L_T1pa(1); one shared text keeps
  // the two alike.
  s.Add(QStringLiteral("L_T1pa(0)"), t1pa)
      .Add(QStringLiteral("L_T2pa"), DecRaw(r.T2pa, 4, 1))
      .Add(QStringLiteral("L_Tsa"), DecRaw(r.Tsa_kN(), 4, 1))
      .Add(QStringLiteral("L_Myu"), DecRaw(CurNori().DataYokusi().myu, 1, 1))
      .Add(QStringLiteral("L_LfDash"), DecRaw(t.LLfDash, 1, 3))
      .Add(QStringLiteral("L_ta1"), notation::Fmt(t.ta(), "0.00"))
      .Add(QStringLiteral("L_Tpa"), DecRaw(r.Tpa(), 4, 1))
      .Add(QStringLiteral("L_T1pa(1)"), t1pa);
  return s;
}

report::SectionTexts SoilRock4Texts(Rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const CDataTeityaku& t = CurNori().DataTeityaku();
  const CDataYokusi& y = CurNori().DataYokusi();
  // Pt is both the result of one formula and the operand of the next, so one text serves L_Pt(0)
  // and L_Pt(1). The products aren't worked out here: operands and results are all read from the
  // case data, and a changed operand shows a matching result only after the case is recalculated.
  const std::string pt = DecRaw(y.Pt, 4, 1);
  report::SectionTexts s;
  s.Add(QStringLiteral("L_Setu"), PrintModule::SectionTitle("ロックボルトの設計引張力"));
  s.Add(QStringLiteral("L_La"), DecRaw(t.LLa, 2, 2))
      .Add(QStringLiteral("L_Ta2"), DecRaw(t.ta2(), 4, 2))
      .Add(QStringLiteral("L_T2pa"), DecRaw(r.T2pa, 4, 1))
      .Add(QStringLiteral("L_Sigmasa"), DecRaw(r.KyoyouHippari, 4, 0))
      .Add(QStringLiteral("L_As"), DecRaw(r.Menseki, 3, 1))
      .Add(QStringLiteral("L_Tsa_N"), DecRaw(r.Tsa_N(), 6, 1))
      .Add(QStringLiteral("L_Tsa_kN"), DecRaw(r.Tsa_kN(), 4, 1))
      .Add(QStringLiteral("L_Ramda"), DecRaw(y.TeigenKeisuu, 1, 1))
      .Add(QStringLiteral("L_Tpa"), DecRaw(r.Tpa(), 4, 1))
      .Add(QStringLiteral("L_Pt(0)"), pt)
      .Add(QStringLiteral("L_Suihei"), DecRaw(y.Suihei, 2, 3))
      .Add(QStringLiteral("L_Tm"), DecRaw(y.Tm, 4, 1))
      .Add(QStringLiteral("L_Pt(1)"), pt);
  return s;
}

// Must run before a soil sheet is printed, since the printed sheets have no other function to fill
// them. The lambda copies the function pointer in b = builder: the array is local, and a reference
// into it would dangle once this function returns.
void RegisterSoilSheetFills() {
  using Builder = report::SectionTexts (*)(Rendering);
  const std::pair<const char*, Builder> sheets[] = {{"InsSoilRock1", SoilRock1Texts},
                                                    {"InsSoilRock2", SoilRock2Texts},
                                                    {"InsSoilRock3_1", SoilRock3_1Texts},
                                                    {"InsSoilRock3_2", SoilRock3_2Texts},
                                                    {"InsSoilRock4", SoilRock4Texts}};
  for (const auto& [name, builder] : sheets)
    report::RegisterSelfFill(QString::fromLatin1(name),
                             [b = builder](report::Form& form) { report::Fill(form, b(Rendering::Printed)); });
}

}  // namespace rockbolt

namespace PrintWordModule3 {

namespace {

// Every sheet through the form opener; at state 3 nothing is set and no
// heading counted.
void WriteSheet(docout::WordPrintOut& out, const char* section, report::SectionTexts (*builder)(rockbolt::Rendering)) {
  // The lambda delays the builder until the writer asks for the texts. Calling it here would
  // advance the heading numbers even for a sheet the writer then leaves unset.
  WordWriter::WriteSection(
      out, section, [builder] { return builder(rockbolt::Rendering::Word); }, true);
}

}  // namespace

// Name and builder must pair up as they do in RegisterSoilSheetFills, or print and Word would show
// different texts for the same sheet.
void WrdSoilRock1(docout::WordPrintOut& WordPrnOut) { WriteSheet(WordPrnOut, "InsSoilRock1", rockbolt::SoilRock1Texts); }
void WrdSoilRock2(docout::WordPrintOut& WordPrnOut) { WriteSheet(WordPrnOut, "InsSoilRock2", rockbolt::SoilRock2Texts); }
void WrdSoilRock3_1(docout::WordPrintOut& WordPrnOut) { WriteSheet(WordPrnOut, "InsSoilRock3_1", rockbolt::SoilRock3_1Texts); }
void WrdSoilRock3_2(docout::WordPrintOut& WordPrnOut) { WriteSheet(WordPrnOut, "InsSoilRock3_2", rockbolt::SoilRock3_2Texts); }
void WrdSoilRock4(docout::WordPrintOut& WordPrnOut) { WriteSheet(WordPrnOut, "InsSoilRock4", rockbolt::SoilRock4Texts); }

}  // namespace PrintWordModule3
