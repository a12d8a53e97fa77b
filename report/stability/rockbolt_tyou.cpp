/*
 * Builds the texts of the rock-bolt check sections, from the conditions through shear and tension
 * to the bolt length, and sends them to the printed form or to Word. The figures come from the
 * current case at the moment a builder runs; the work done here is formatting, rounding for Word
 * and judging the two stresses. Headings are numbered as they are requested, so the order of the
 * calls inside a builder is part of the result. The Word functions pass lambdas, which leaves the
 * moment of building to the section writer.
 */
#include "report/stability/rockbolt_tyou.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"

namespace rockbolt {

namespace {

using stability::Num;

// Shared by two sections. It requests the chapter heading and then the section heading, so each
// use advances both numbers, and the chapter must come first for the section to fall under it.
void AddConditions(report::SectionTexts& s) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const CDataTeityaku& t = CurNori().DataTeityaku();
  s.Add(QStringLiteral("Label27"), PrintModule::ChapterTitle("ロックボルトの検討"));
  s.Add(QStringLiteral("Label13(0)"), PrintModule::SectionTitle("計算条件"));
  s.Add(QStringLiteral("Lab17"), r.Kouzai)
      .Add(QStringLiteral("Lab38"), Num(r.Menseki, 3, 1, 4))
      .Add(QStringLiteral("L_ds(0)"), notation::DecRaw(t.Tyokkei, 3, 1))
      .Add(QStringLiteral("L_da(0)"), Num(t.Sakkoukei, 3, 0, 4))
      .Add(QStringLiteral("L_Tau1(0)"), Num(t.Masatu, 1, 2, 4))
      .Add(QStringLiteral("L_Taub(0)"), Num(t.futyaku, 1, 2, 4))
      .Add(QStringLiteral("L_Fsa(0)"), Num(t.fs, 1, 1, 4))
      .Add(QStringLiteral("L_Sigmasa"), Num(r.KyoyouHippari, 4, 0, 4));
}

}  // namespace

report::SectionTexts RockTyouTexts(Rendering) {
  report::SectionTexts s;
  AddConditions(s);
  return s;
}

// Word gets the full conditions here, with their headings, plus L_ramuda. The printed form gets
// L_ramuda alone, so on paper this section counts no heading; adding the conditions for both would
// shift the printed numbers.
report::SectionTexts RockTyou1_2Texts(Rendering rendering) {
  report::SectionTexts s;
  if (rendering == Rendering::Word) AddConditions(s);
  s.Add(QStringLiteral("L_ramuda"), Num(CurNori().DataYokusi().TeigenKeisuu, 1, 1, 4));
  return s;
}

report::SectionTexts RockTyouSendanTexts(Rendering rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const bool word = rendering == Rendering::Word;
  const double ss = CurNori().DataKajyu().SS;
  // Judged on the unrounded Sendan in both renderings, so the rounding for Word below can't change
  // the verdict.
  const Judgement j = StressJudgement(rendering, r.Sendan, r.KyoyouSendan);
  report::SectionTexts s;
  // Raw shows every decimal a value has, so a load of 12.34 prints as 12.34 on the page, while
  // Word rounds it first and shows 12.3. The allowable stress is left unrounded in both.
  s.Add(QStringLiteral("Lab22"), Num(r.Menseki, 4, 1, 4))
      .Add(QStringLiteral("Lab23"), Raw(word ? notation::Rounded(ss, 1) : ss, 4))
      .Add(QStringLiteral("Lab59"), Raw(word ? notation::Rounded(r.Sendan, 1) : r.Sendan, 3), j.color)
      .Add(QStringLiteral("Lab29"), Raw(r.KyoyouSendan, 3))
      .Add(QStringLiteral("Lab28"), j.sign)
      .Add(QStringLiteral("Lab31"), j.verdict, j.color);
  return s;
}

report::SectionTexts RockTyou2Texts(Rendering rendering) {
  const CDataRockbolt& r = CurNori().DataRockbolt();
  const CDataTeityaku& t = CurNori().DataTeityaku();
  // This Pt belongs to the load data; the design tensile force in the InsRockHippari section is a
  // different field, DataYokusi().Pt.
  const double pt = CurNori().DataKajyu().Pt;
  // The wider Word pad applies only to La2 and LLa at the end of the list; La1 keeps pad 1 in both
  // renderings.
  const int16_t metres = rendering == Rendering::Word ? 2 : 1;
  const Judgement j = StressJudgement(rendering, r.Hippari, r.KyoyouHippari);
  report::SectionTexts s;
  // Both headings before any value: consecutive section numbers.
  s.Add(QStringLiteral("L_Setu1"), PrintModule::SectionTitle("引張応力度"));
  s.Add(QStringLiteral("Label13(1)"), PrintModule::SectionTitle("ロックボルト長"));
  // Pt is set three times, for the stress (Lab25) and for the two bond lengths (Label1, Label12).
  // The lengths before rounding, La1Pure and La2Pure, go through RawOrEmpty and stay empty without
  // a value, unlike the others, which show blanks. The stress and its verdict share the colour,
  // while the sign gets none.
  s.Add(QStringLiteral("Lab24"), Num(r.Menseki, 4, 1, 4))
      .Add(QStringLiteral("Lab25"), Num(pt, 4, 1, 4))
      .Add(QStringLiteral("Lab60"), Num(r.Hippari, 3, 1, 3), j.color)
      .Add(QStringLiteral("Lab56"), Raw(r.KyoyouHippari, 3))
      .Add(QStringLiteral("Lab55"), j.sign)
      .Add(QStringLiteral("Lab58"), j.verdict, j.color)
      .Add(QStringLiteral("Label1"), Num(pt, 4, 1, 4))
      .Add(QStringLiteral("Label5"), Raw(t.Sakkoukei, 3))
      .Add(QStringLiteral("Label6"), Num(t.Masatu, 1, 2, 1))
      .Add(QStringLiteral("Label9"), Num(t.fs, 1, 1, 1))
      .Add(QStringLiteral("Label10"), RawOrEmpty(t.La1Pure, 4))
      .Add(QStringLiteral("Label11"), Num(t.La1, 1, 2, 1))
      .Add(QStringLiteral("Label12"), Num(pt, 4, 1, 4))
      .Add(QStringLiteral("Label14"), Num(t.Tyokkei, 3, 1, 3))
      .Add(QStringLiteral("Label16"), Num(t.futyaku, 1, 2, 1))
      .Add(QStringLiteral("Label17"), RawOrEmpty(t.La2Pure, 4))
      .Add(QStringLiteral("Label18"), Num(t.La2, 1, 2, metres))
      .Add(QStringLiteral("Label19"), Num(t.LLa, 2, 2, metres));
  return s;
}

report::SectionTexts RockNagasaTexts(Rendering) {
  const CDataTeityaku& t = CurNori().DataTeityaku();
  report::SectionTexts s;
  // The total in Label25 is the stored ll and isn't added up from LLf and LLa here. LLf is needed
  // twice, in Label22 and Label26.
  s.Add(QStringLiteral("Label22"), Num(t.LLf, 2, 2, 2))
      .Add(QStringLiteral("Label23"), Num(t.LLa, 2, 2, 2))
      .Add(QStringLiteral("Label25"), Num(t.ll, 2, 2, 2))
      .Add(QStringLiteral("Label26"), Num(t.LLf, 2, 2, 2));
  return s;
}

}  // namespace rockbolt

namespace PrintModule {

using rockbolt::Rendering;

// The label names repeat between forms, for example Label12 and Label22 or Lab22 and Lab24 with
// other meanings, so each form name must stay with its own builder.
void PrnRockTyou() { stability::FillForm("InsRockTyou", rockbolt::RockTyouTexts(Rendering::Printed)); }
void PrnRockTyou1_2() { stability::FillForm("InsRockTyou1_2", rockbolt::RockTyou1_2Texts(Rendering::Printed)); }
void PrnRockTyouSendan() { stability::FillForm("InsRockTyouSendan", rockbolt::RockTyouSendanTexts(Rendering::Printed)); }
void PrnRockTyou2() { stability::FillForm("InsRockTyou2", rockbolt::RockTyou2Texts(Rendering::Printed)); }
void PrnRockNagasa() { stability::FillForm("InsRockNagasa", rockbolt::RockNagasaTexts(Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

using rockbolt::Rendering;

void WrdRockTyou(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockTyou", [] { return rockbolt::RockTyouTexts(Rendering::Word); });
}
void WrdRockTyou1_2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockTyou1_2", [] { return rockbolt::RockTyou1_2Texts(Rendering::Word); });
}
void WrdRockTyouSendan(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockTyouSendan", [] { return rockbolt::RockTyouSendanTexts(Rendering::Word); });
}
void WrdRockTyou2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockTyou2", [] { return rockbolt::RockTyou2Texts(Rendering::Word); });
}
void WrdRockNagasa(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsRockNagasa", [] { return rockbolt::RockNagasaTexts(Rendering::Word); });
}

}  // namespace PrintWordModule
