/*
 * Turns the stored results of the main anchor bar into label texts for two sections, the table
 * among the design conditions and the check chapter, and hands them to the printed form or to
 * Word. Nothing is calculated here: the shear stress, the allowable and the area are read from the
 * current case, so they must be set before a section is filled. One builder per section serves
 * both renderings, and the thin Prn and Wrd functions only pick the template and the rendering.
 */
#include "report/member/bearing_anchor_bar.h"

#include <QString>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/bearing_texts.h"
#include "report/member/member_choices.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

using notation::Dec;
using notation::DecK;

// The bar area by the picture "0.##"; printed read back as a number.
std::string AreaText(Rendering rendering, double area) {
  // Word keeps the picture's own text, so a whole area keeps its decimal point.
  if (rendering == Rendering::Word) return notation::FmtK(area, "0.##", 4);
  // Reading the text back drops a trailing point: 380 is formatted as "380." and aligned to 4 as
  // the number 380. An empty text would convert to 0, so it is replaced by kNoValue first.
  const std::string formatted = notation::Fmt(area, "0.##");
  return notation::AlignDbl(formatted.empty() ? kNoValue : QString::fromStdString(formatted).toDouble(), 4);
}

}  // namespace

// The rendering is left unnamed because both renderings show the same texts here.
report::SectionTexts AncBarKentoTexts(Rendering) {
  const CDataAncBar& b = CurNori().DataAncBar();
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab1"), notation::FmtK(std::string_view(b.Kouzai), 6))
      .Add(QStringLiteral("Lab2"), DecK(b.Menseki, 4, 1, 6))
      .Add(QStringLiteral("Lab3"), DecK(b.Anzen, 3, 1, 6))
      .Add(QStringLiteral("Lab4"), DecK(b.KyoyouSendan, 3, 0, 6))
      .Add(QStringLiteral("Lab5"), DecK(b.Sendan, 3, 1, 6));
  return s;
}

report::SectionTexts SyuAncBarTexts(Rendering rendering) {
  const CDataAncBar& b = CurNori().DataAncBar();
  const double q = CurNori().DataKajyu().YokoQ;
  const bool word = rendering == Rendering::Word;
  const std::string area = AreaText(rendering, b.Menseki);
  // Judges the stored stress and allowable themselves, not their printed texts, so rounding on the
  // page cannot change the verdict.
  const Judgement j = Judge(b.Sendan, b.KyoyouSendan);
  // Only the stress and the verdict take this colour; the comparison sign between them stays
  // uncoloured. 0 stands for no special colour.
  const uint32_t colour = j.out ? kRed : 0;
  report::SectionTexts s;
  s.Add(QStringLiteral("Label2"), PrintModule::ChapterTitle("主アンカーの検討"))
      .Add(QStringLiteral("Label34"), DecK(q, 4, 2, word ? 3 : 4))
      .Add(QStringLiteral("Label30"), DecK(q, 4, 2, 3))
      .Add(QStringLiteral("Label21"), notation::FmtK(std::string_view(b.Kouzai), 3))
      .Add(QStringLiteral("Label24"), area)
      .Add(QStringLiteral("Label13"), area)
      .Add(QStringLiteral("Label6"), word ? Dec(b.Anzen, 3, 1) : DecK(b.Anzen, 3, 1, 4))
      .Add(QStringLiteral("Label27"), DecK(b.Anzen, 3, 1, 1))
      .Add(QStringLiteral("Label14"), Dec(b.KyoyouSendan, 3, 0))
      .Add(QStringLiteral("Label29"), word ? Dec(b.KyoyouSendan, 3, 0) : DecK(b.KyoyouSendan, 3, 0, 4))
      .Add(QStringLiteral("Label19"), Dec(b.Sendan, 3, 1), colour)
      .Add(QStringLiteral("Label16"), j.sign)
      .Add(QStringLiteral("Label11"), j.verdict, colour);
  return s;
}

}  // namespace member

namespace PrintModule {

void PrnAncBarKento() { report::FillForm("InsAncBarKento", member::AncBarKentoTexts(member::Rendering::Printed)); }
void PrnSyuAncBar() { report::FillForm("InsSyuAncBar", member::SyuAncBarTexts(member::Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

void WrdAncBarKento(docout::WordPrintOut& WordPrnOut) {
  // Tested before WriteSection because that call works on the template. PrnAncBarKento has no such
  // test, so its caller decides whether the table is drawn.
  if (!member::DrawsMainAnchorBar(CurNori().DataAncBar().IsAncBar, CurNori().DataAncBar().Sendan)) return;
  WordWriter::WriteSection(WordPrnOut, "InsAncBarKento", [] { return member::AncBarKentoTexts(member::Rendering::Word); });
}

void WrdSyuAncBar(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsSyuAncBar", [] { return member::SyuAncBarTexts(member::Rendering::Word); });
}

}  // namespace PrintWordModule
