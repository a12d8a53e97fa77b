/*
 * Builds the texts of the section table, its RT variant and the unit-weight table from the current
 * case's data, and sends them to a printed form or a Word section. The printed path fills the form
 * at once through FillForm, while the Word path hands WriteSection a callback that builds the same
 * texts. AddWeights is the shared row builder, steered by a WeightRows value, and both unit-weight
 * paths take their form name from HyouJyuryoSection.
 */
#include "report/summary/section_weight_tables.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/word/frame/word_writer.h"

namespace summary {

report::SectionTexts HyouWakudanmenTexts(Rendering) {
  report::SectionTexts s;
  AddSections(s);
  return s;
}

report::SectionTexts HyouWakudanmenRTTexts(Rendering) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab11"), notation::FmtK(std::string_view(w.GetRTFrameName()), 6))
      .Add(QStringLiteral("Lab12"), Number(w.RTFrameb1(), 4, 0))
      .Add(QStringLiteral("Lab13"), Number(w.RTFrameb2(), 4, 0))
      .Add(QStringLiteral("Lab14"), Number(w.RTFrameb0(), 4, 0))
      .Add(QStringLiteral("Lab15"), Number(w.RTFrameb(), 4, 0))
      .Add(QStringLiteral("Lab16"), Number(w.Get_hx(), 4, 0))
      .Add(QStringLiteral("Lab17"), Number(w.Get_dx(), 4, 0));
  return s;
}

// The order of the Add calls is the order Word receives the rows, so the soil rows are placed by
// position and not merely switched on. With Soil::None, Lab20 and Lab29 are not added at all,
// rather than added blank.
void AddWeights(report::SectionTexts& s, const WeightRows& rows) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  // A weight appears for a nonzero switch, but its name below needs exactly 1: a switch of 2 gives
  // the number with an empty name.
  auto weight = [](double w, int16_t sen) { return sen != 0 ? Number(w, 2, 1) : Dash(); };
  // soilDashed replaces the value alone. The name follows soilNamed, so kind 2 in case 0 shows the
  // dash beside the bracketed name.
  auto soilValue = [&] { s.Add(QStringLiteral("Lab20"), rows.soilDashed ? Dash() : Number(j.DokaiW, 2, 1)); };
  auto soilName = [&] { s.Add(QStringLiteral("Lab29"), Name(j.DokaiName, rows.soilNamed, rows.fullWidth)); };
  using Soil = WeightRows::Soil;
  if (rows.soil == Soil::First) {
    soilValue();
    soilName();
  }
  s.Add(QStringLiteral("Lab17"), rows.frameAlways ? Number(j.WakuW, 2, 1) : weight(j.WakuW, j.senWaku))
      .Add(QStringLiteral("Lab18"), weight(j.TumeW, j.senTume))
      .Add(QStringLiteral("Lab19"), weight(j.YukiW, j.senYuki));
  if (rows.soil == Soil::Among) soilValue();
  s.Add(QStringLiteral("Lab26"), Name(j.WakuName, rows.frameAlways || j.senWaku == 1, rows.fullWidth))
      .Add(QStringLiteral("Lab27"), Name(j.TumeName, j.senTume == 1, rows.fullWidth))
      .Add(QStringLiteral("Lab28"), Name(j.YukiName, j.senYuki == 1, rows.fullWidth));
  if (rows.soil == Soil::Among) soilName();
}

bool HasNoMovingSoil(int16_t caseNo) { return caseNo == 0 || caseNo == 15 || caseNo == 16; }

report::SectionTexts HyouJyuryoTexts(Rendering, int16_t kind) {
  report::SectionTexts s;
  WeightRows rows;
  // Other kinds keep the defaults: no soil rows, and a frame row that follows its own switch.
  if (kind == 2) {
    rows.soil = WeightRows::Soil::First;
    rows.soilDashed = HasNoMovingSoil(CurNoriNo);
  }
  AddWeights(s, rows);
  return s;
}

const char* HyouJyuryoSection(int16_t kind) {
  if (kind == 1) return "InsHyouJyuryo1";
  if (kind == 2) return "InsHyouJyuryo2";
  return "";
}

}  // namespace summary

namespace PrintModule {

void PrnHyouWakudanmen() { summary::FillForm("InsHyouWakudanmen", summary::HyouWakudanmenTexts(summary::Rendering::Printed)); }
void PrnHyouWakudanmenRT() {
  summary::FillForm("InsHyouWakudanmenRT", summary::HyouWakudanmenRTTexts(summary::Rendering::Printed));
}
void PrnHyouJyuryo(int16_t kind) {
  const char* section = summary::HyouJyuryoSection(kind);
  // The empty name stands for an unknown kind, so no form is looked up for it.
  if (*section) summary::FillForm(section, summary::HyouJyuryoTexts(summary::Rendering::Printed, kind));
}

}  // namespace PrintModule

namespace PrintWordModule {

void WrdHyouWakudanmen(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouWakudanmen", [] { return summary::HyouWakudanmenTexts(summary::Rendering::Word); });
}
void WrdHyouWakudanmenRT(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouWakudanmenRT", [] { return summary::HyouWakudanmenRTTexts(summary::Rendering::Word); });
}
void WrdHyouJyuryo(docout::WordPrintOut& WordPrnOut, int16_t variant) {
  const char* section = summary::HyouJyuryoSection(variant);
  if (*section)
    WordWriter::WriteSection(WordPrnOut, section, [variant] { return summary::HyouJyuryoTexts(summary::Rendering::Word, variant); });
}

}  // namespace PrintWordModule
