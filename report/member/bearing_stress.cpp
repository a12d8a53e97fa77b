/*
 * Builds the texts of the four bearing-stress sections and delivers them to the printed forms or
 * to Word. The builders read the current case together with the globals KouhouType and
 * ReportSyousaType, so these must be set before a section is produced. StrengthOfReport and
 * StressesOfReport switch on the same ReportSyousaType, which keeps the strength, its symbol and
 * the stresses on one design method. The printed functions pass a finished list to FillForm, while
 * the Word writers pass the builder as a callback, and two of them set further placeholders
 * afterwards.
 */
#include "report/member/bearing_stress.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/bearing_texts.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;

// The RT frame takes the upper face's width b1.
bool RTFrame() { return KouhouType == kKouhouRTFrame; }
// Outside the RT frame this is an empty text, so bLabelSoeji is still written but stays blank.
const char* WidthSubscript() { return RTFrame() ? "1" : ""; }

// The four bearing results of the report's design method.
struct Stresses {
  // StressesOfReport fills these by position, so changing the order here means changing both of
  // its return lines.
  double allowable1, allowable2, allowable, stress;
};
Stresses StressesOfReport() {
  const CDataPlate& p = CurNori().DataPlate();
  // A nonzero ReportSyousaType takes the plain fields, zero the ones ending in Seinou. All four
  // come from the same set, so a stress is not set against the limit of the other method.
  if (ReportSyousaType != 0) return {p.KyoyouSiatu1Pure, p.KyoyouSiatu2Pure, p.KyoyouSiatu, p.Siatu};
  return {p.KyoyouSiatu1PureSeinou, p.KyoyouSiatu2PureSeinou, p.KyoyouSiatuSeinou, p.SiatuSeinou};
}

}  // namespace

report::SectionTexts SiatuTexts(Rendering rendering) {
  const CDataPlate& p = CurNori().DataPlate();
  const int16_t boxOut = CurNori().DataNoriwaku().Hakonuki;
  // Value and symbol are fetched as a pair, so the number in Label2 and the sign in Label40 belong
  // to the same strength.
  const DesignStrength strength = StrengthOfReport();
  report::SectionTexts s;
  s.Add(QStringLiteral("Label27"), PrintModule::ChapterTitle("支圧応力度の検討"))
      .Add(QStringLiteral("Label13"), PrintModule::SectionTitle("許容支圧応力度"))
      .Add(QStringLiteral("bTitle"), RTFrame() ? "枠幅(上面)" : "枠幅")
      .Add(QStringLiteral("bLabelSoeji"), WidthSubscript())
      .Add(QStringLiteral("Label2"), DecK(strength.value, 3, 0, 4))
      .Add(QStringLiteral("Label40"), strength.symbol)
      .Add(QStringLiteral("Label3"), Dec(p.Haba, 4, 0))
      .Add(QStringLiteral("Label5"), Dec(boxOut, rendering == Rendering::Word ? 3 : 4, 0))
      .Add(QStringLiteral("Label6"), Dec(p.WakuHaba, 4, 0));
  return s;
}

// The rendering is left unnamed because print and Word get identical texts here; the same holds
// for the next two builders.
report::SectionTexts Siatu1_1Texts(Rendering) {
  const CDataPlate& p = CurNori().DataPlate();
  report::SectionTexts s;
  s.Add(QStringLiteral("bLabelSoeji"), WidthSubscript())
      .Add(QStringLiteral("Label10"), Dec(p.WakuHaba, 4, 0))
      .Add(QStringLiteral("Label8"), Dec(p.Menseki, 6, 0));
  return s;
}

// The same page as Siatu1_1Texts with the box-out size added in Label2. The area is the stored
// Menseki in both; it is not recalculated from the sizes shown.
report::SectionTexts Siatu1_2Texts(Rendering) {
  const CDataPlate& p = CurNori().DataPlate();
  report::SectionTexts s;
  s.Add(QStringLiteral("bLabelSoeji"), WidthSubscript())
      .Add(QStringLiteral("Label10"), Dec(p.WakuHaba, 4, 0))
      .Add(QStringLiteral("Label2"), Dec(CurNori().DataNoriwaku().Hakonuki, 4, 0))
      .Add(QStringLiteral("Label8"), Dec(p.Menseki, 6, 0));
  return s;
}

report::SectionTexts Siatu2Texts(Rendering) {
  const CDataPlate& p = CurNori().DataPlate();
  const DesignStrength strength = StrengthOfReport();
  const Stresses st = StressesOfReport();
  // The comparison uses the full values, not the two decimals on the page. A stress of 1.004
  // against a limit of 1.001 can therefore read as equal in print and still be judged OUT.
  const Judgement j = Judge(ThroughText(st.stress), ThroughText(st.allowable));
  // One colour serves the stress in Label30 and the verdict in Label31, so they turn red together.
  // A check that was not made has out false and keeps colour 0.
  const uint32_t colour = j.out ? kRed : 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label23"), PrintModule::SectionTitle("支圧応力度"))
      .Add(QStringLiteral("Label18"), Dec(strength.value, 3, 0))
      .Add(QStringLiteral("Label21"), Dec(strength.value, 3, 0))
      .Add(QStringLiteral("Label41"), strength.symbol)
      .Add(QStringLiteral("Label42"), strength.symbol)
      .Add(QStringLiteral("Label12"), Dec(p.Haba, 4, 0))
      .Add(QStringLiteral("Label14"), Dec(CurNori().DataNoriwaku().Hakonuki, 4, 0))
      .Add(QStringLiteral("Label9"), Dec(p.YuukouMenseki, 6, 0))
      .Add(QStringLiteral("Label16"), Dec(p.Menseki, 6, 0))
      .Add(QStringLiteral("Label17"), Dec(p.YuukouMenseki, 6, 0))
      .Add(QStringLiteral("Label28"), DecK(CurNori().DataKajyu().Pt, 4, 1, 3))
      .Add(QStringLiteral("Label25"), Dec(p.YuukouMenseki, 6, 0))
      .Add(QStringLiteral("Label19"), Dec(st.allowable1, 2, 2))
      .Add(QStringLiteral("Label20"), Dec(st.allowable2, 2, 2))
      .Add(QStringLiteral("Label22"), Dec(st.allowable, 2, 2))
      .Add(QStringLiteral("Label29"), Dec(st.allowable, 2, 2))
      .Add(QStringLiteral("Label30"), Dec(st.stress, 2, 2), colour)
      .Add(QStringLiteral("Label32"), j.sign)
      .Add(QStringLiteral("Label31"), j.verdict, colour);
  return s;
}

}  // namespace member

namespace PrintModule {

void PrnSiatu() { report::FillForm("InsSiatu", member::SiatuTexts(member::Rendering::Printed)); }
void PrnSiatu1_1() { report::FillForm("InsSiatu1_1", member::Siatu1_1Texts(member::Rendering::Printed)); }
void PrnSiatu1_2() { report::FillForm("InsSiatu1_2", member::Siatu1_2Texts(member::Rendering::Printed)); }
void PrnSiatu2() { report::FillForm("InsSiatu2", member::Siatu2Texts(member::Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

void WrdSiatu(docout::WordPrintOut& WordPrnOut) {
  // A false return leaves before the two extra placeholders are set.
  if (!WordWriter::WriteSection(WordPrnOut, "InsSiatu", [] { return member::SiatuTexts(member::Rendering::Word); })) return;
  const CDataPlate& p = CurNori().DataPlate();
  WordWriter::Set(WordPrnOut, "#L10#", notation::Dec(p.WakuHaba, 4, 0));
  WordWriter::Set(WordPrnOut, "#L8#", notation::Dec(p.Menseki, 6, 0));
}

void WrdSiatu1_1(docout::WordPrintOut& WordPrnOut) {
  // The result is not needed, since nothing else is written after this section.
  WordWriter::WriteSection(WordPrnOut, "InsSiatu1_1", [] { return member::Siatu1_1Texts(member::Rendering::Word); });
}

void WrdSiatu1_2(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsSiatu1_2", [] { return member::Siatu1_2Texts(member::Rendering::Word); });
}

void WrdSiatu2(docout::WordPrintOut& WordPrnOut) {
  if (!WordWriter::WriteSection(WordPrnOut, "InsSiatu2", [] { return member::Siatu2Texts(member::Rendering::Word); })) return;
  // The format is that of Label2 in SiatuTexts, so the strength reads the same in both sections.
  WordWriter::Set(WordPrnOut, "#L2#", notation::DecK(member::StrengthOfReport().value, 3, 0, 4));
}

}  // namespace PrintWordModule
