/*
 * Turns the current case's frame layout into slot and text pairs and sends them to a printed form
 * or a Word section. The frame builders read CurNori() at the moment they are called, so the case
 * must be selected beforehand. HoukaiHyouTexts reuses HyouFrameTexts for its upper part and
 * appends the lower blocks after it. The Prn functions build their texts at once, while the Wrd
 * functions hand WriteSection a lambda that builds them.
 */
#include "report/summary/frame_outline_tables.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/summary/section_weight_tables.h"
#include "report/word/frame/word_writer.h"

namespace summary {

report::SectionTexts HeiyouHyouDaiTexts(Rendering) {
  report::SectionTexts s;
  AddSite(s);
  return s;
}

report::SectionTexts HyouFrameTexts(Rendering rendering) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  // The dash for ly follows the span count, so SpanY 0 hides ly in both renderings even when it
  // holds a number. lx is tested by its own value.
  s.Add(QStringLiteral("Lab1"), Count(w.SpanY))
      .Add(QStringLiteral("Lab2"), w.SpanY == 0 ? Dash() : Number(w.ly, 3, 3))
      .Add(QStringLiteral("Lab3"), NumberOrDash(w.lc, 2, 3))
      .Add(QStringLiteral("Lab4"), NumberOrDash(w.ld, 2, 3))
      .Add(QStringLiteral("Lab5"), Number(w.totalLy, 2, 3))
      .Add(QStringLiteral("Lab6"), Count(w.SpanX))
      .Add(QStringLiteral("Lab7"), w.lx == 0 && !word ? Dash() : Number(w.lx, 2, 3))
      .Add(QStringLiteral("Lab8"), NumberOrDash(w.la, 2, 3))
      .Add(QStringLiteral("Lab9"), NumberOrDash(w.lb, 2, 3))
      .Add(QStringLiteral("Lab10"), Number(w.TotalLx, 3, 3));
  return s;
}

report::SectionTexts HyouFrameRTTexts(Rendering rendering) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  // Here the dash for SpanY 0 is for print alone, unlike in HyouFrameTexts. Lab1 holds ly here but
  // the span count there, so the two lists cannot be swapped.
  s.Add(QStringLiteral("Lab1"), w.SpanY == 0 && !word ? Dash() : Number(w.ly, 3, 3))
      .Add(QStringLiteral("Lab2"), w.lx == 0 && !word ? Dash() : Number(w.lx, 2, 3));
  return s;
}

report::SectionTexts HoukaiHyouTexts(Rendering rendering) {
  report::SectionTexts s;
  AddSite(s);
  const report::SectionTexts outline = HyouFrameTexts(rendering);
  // The slot names are copied unchanged, so Lab1 to Lab10 mean the same in both tables. No colour
  // is passed on; HyouFrameTexts sets none.
  for (const report::SectionText& t : outline.Items()) s.Add(t.slot, t.text);
  AddSections(s);
  WeightRows rows;
  rows.soil = WeightRows::Soil::Among;
  // soilDashed and soilNamed are opposites: case 0 gives true and false, case 3 false and true.
  // Change both conditions together.
  rows.soilDashed = CurNoriNo == 0;
  rows.soilNamed = CurNoriNo != 0;
  rows.frameAlways = true;
  rows.fullWidth = true;
  AddWeights(s, rows);
  AddMaterial(s, rendering);
  AddStresses(s);
  return s;
}

}  // namespace summary

namespace PrintModule {

void PrnHeiyouHyouDai() { summary::FillForm("InsHeiyouHyouDai", summary::HeiyouHyouDaiTexts(summary::Rendering::Printed)); }
void PrnHyouFrame() { summary::FillForm("InsHyouFrame", summary::HyouFrameTexts(summary::Rendering::Printed)); }
void PrnHyouFrameRT() { summary::FillForm("InsHyouFrameRT", summary::HyouFrameRTTexts(summary::Rendering::Printed)); }
void PrnHoukaiHyou() { summary::FillForm("InsHoukaiHyou", summary::HoukaiHyouTexts(summary::Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

void WrdHeiyouHyouDai(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHeiyouHyouDai", [] { return summary::HeiyouHyouDaiTexts(summary::Rendering::Word); });
}
void WrdHyouFrame(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouFrame", [] { return summary::HyouFrameTexts(summary::Rendering::Word); });
}
void WrdHyouFrameRT(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouFrameRT", [] { return summary::HyouFrameRTTexts(summary::Rendering::Word); });
}

void WrdHoukaiHyou(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHoukaiHyou", [] { return summary::HoukaiHyouTexts(summary::Rendering::Word); });
}

}  // namespace PrintWordModule
