/*
 * Builds the tables of calculation conditions that open with the frame outline and the layout, for
 * print and for Word. Small helpers each add one group of rows to a shared text list, and the
 * public builders combine them. The limit-state tables stop after the outline and, except in the
 * RT frame, the shoulder and toe, while the allowable-stress tables go on with sections, weights,
 * material and stresses. The vertical rows follow the slope part; the horizontal ones are the same
 * for each part.
 */
#include "report/summary/frame_layout_tables.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/summary/section_weight_tables.h"
#include "report/word/frame/word_writer.h"

namespace summary {

namespace {

// Steers the few differences inside the shared helpers: the heading's spacing, the dashed
// overhangs, the width of the span count and the shoulder and toe. Anc and Rock take the same way
// through all of these tests.
enum class Table { Anc, Rock, RockRT, Heiyou2, Heiyou };

// The heading and the subscripts of the slope part.
void AddHeading(report::SectionTexts& s, Rendering rendering, Table table, int16_t slopePart) {
  // The part decides before the rendering does: lower and upper slopes have one heading in print
  // and Word, and only the single slope's varies in its blanks, with a further variant for the
  // printed RT table.
  const int16_t part = SlopePartOf(slopePart);
  std::string heading;
  if (part == 1) heading = "下位のり面計算条件";
  else if (part == 2) heading = "上位のり面計算条件";
  else if (rendering == Rendering::Word) heading = "計　算　条　件";
  else heading = table == Table::RockRT ? "   計　算　条　件" : "計　　算　　条　　件";
  // The suffix of the part is appended to each symbol, so the vertical labels and the L4 labels
  // change together.
  const std::string n = SlopeSuffix(part);
  s.Add(QStringLiteral("Label70"), heading)
      .Add(QStringLiteral("Label71"), "y" + n)
      .Add(QStringLiteral("Label72"), "c" + n)
      .Add(QStringLiteral("Label73"), "pc" + n)
      .Add(QStringLiteral("Label74"), "d" + n)
      .Add(QStringLiteral("Label75"), "pd" + n)
      .Add(QStringLiteral("L4_3"), "y" + n)
      .Add(QStringLiteral("L4_23"), "b" + n)
      .Add(QStringLiteral("L4_24"), "a" + n)
      .Add(QStringLiteral("L4_26"), "pb" + n)
      .Add(QStringLiteral("L4_27"), "pa" + n);
}

// The outline and the layout, vertical rows of the slope part, horizontal
// ones of the first layout; the shoulder and toe but in the RT frame.
void AddOutline(report::SectionTexts& s, Rendering rendering, Table table, int16_t slopePart) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  const CDataHaiti& h = CurNori().DataHaiti();
  const VerticalRows v = VerticalRowsOf(slopePart);
  const bool rt = table == Table::RockRT;
  // The RT table dashes out all eight overhangs, whatever values are stored; the other tables
  // leave the choice to NumberOrDash.
  auto overhang = [rt](double value) { return rt ? Dash() : NumberOrDash(value, 2, 3); };
  // The narrower count applies in Word to the tables other than Heiyou. Printed tables and Heiyou
  // in Word use 6.
  const int16_t spanXWidth = rendering == Rendering::Word && table != Table::Heiyou ? 3 : 6;
  // A length is dashed where there is nothing to measure: ly without any span, and the pitch lpy
  // with fewer than two rows. One row gives a dash, two rows give the pitch between them.
  s.Add(QStringLiteral("Lab1"), Count(v.spanY))
      .Add(QStringLiteral("Lab2"), v.spanY == 0 ? Dash() : Number(v.ly, 2, 3))
      .Add(QStringLiteral("Lab3"), overhang(v.lc))
      .Add(QStringLiteral("Lab4"), overhang(v.ld))
      .Add(QStringLiteral("Lab5"), Number(v.totalLy, 2, 3))
      .Add(QStringLiteral("Lab31"), Count(v.ny))
      .Add(QStringLiteral("Lab32"), v.ny <= 1 ? Dash() : Number(v.lpy, 2, 3))
      .Add(QStringLiteral("Lab33"), overhang(v.lpc))
      .Add(QStringLiteral("Lab34"), overhang(v.lpd))
      .Add(QStringLiteral("Lab6"), Count(w.SpanX, spanXWidth))
      .Add(QStringLiteral("Lab7"), Number(w.lx, 2, 3))
      .Add(QStringLiteral("Lab8"), overhang(w.la))
      .Add(QStringLiteral("Lab9"), overhang(w.lb))
      .Add(QStringLiteral("Lab10"), Number(w.TotalLx, 3, 3))
      .Add(QStringLiteral("Lab36"), Count(h.nx))
      .Add(QStringLiteral("Lab37"), Number(h.lpx, 2, 3))
      .Add(QStringLiteral("Lab38"), overhang(h.lpa))
      .Add(QStringLiteral("Lab39"), overhang(h.lpb));
}

// Kept apart from the outline because the RT table leaves these two rows out.
void AddShoulderAndToe(report::SectionTexts& s) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  s.Add(QStringLiteral("Lab41"), FrameAtEnd(w.senWakuUp)).Add(QStringLiteral("Lab42"), FrameAtEnd(w.senWakuDown));
}

// The rows below the outline of the allowable-stress tables: the count
// captions, sections, shoulder and toe, unit weights, material and
// stresses, in the order Word sets them.
void AddConditions(report::SectionTexts& s, Rendering rendering, bool movingSoil) {
  const std::string caption = LayoutCountCaption(MainModule2::CaseKind(CurNoriNo));
  // For a case kind without a caption neither key is added, so this function leaves both labels
  // untouched.
  if (!caption.empty()) s.Add(QStringLiteral("Lab35(0)"), caption).Add(QStringLiteral("Lab40(0)"), caption);
  AddSections(s);
  AddShoulderAndToe(s);
  WeightRows rows;
  // Without moving soil the rows keep the defaults of WeightRows. With it the soil row stands
  // among the others, dashed when the current case has none.
  if (movingSoil) {
    rows.soil = WeightRows::Soil::Among;
    rows.soilDashed = HasNoMovingSoil(CurNoriNo);
  }
  AddWeights(s, rows);
  AddMaterial(s, rendering);
  AddStresses(s);
}

// Common body of the three limit-state tables, which differ only in the table value they pass.
report::SectionTexts LimitStateOutline(Rendering rendering, Table table, int16_t slopePart) {
  report::SectionTexts s;
  AddHeading(s, rendering, table, slopePart);
  AddOutline(s, rendering, table, slopePart);
  if (table != Table::RockRT) AddShoulderAndToe(s);
  return s;
}

}  // namespace

// Other kinds return an empty string and not null, because AddConditions builds a std::string from
// the result.
const char* LayoutCountCaption(int16_t caseKind) {
  if (caseKind == 1) return "ロックボルト数";
  if (caseKind == 2) return "アンカー数";
  return "";
}

report::SectionTexts HyouAncTexts(Rendering rendering, int16_t slopePart) {
  return LimitStateOutline(rendering, Table::Anc, slopePart);
}

report::SectionTexts HyouRockTexts(Rendering rendering, int16_t slopePart) {
  return LimitStateOutline(rendering, Table::Rock, slopePart);
}

report::SectionTexts HyouRockRTTexts(Rendering rendering, int16_t slopePart) {
  return LimitStateOutline(rendering, Table::RockRT, slopePart);
}

// The allowable-stress table that takes a slope part: it has the heading of that part and the
// moving-soil row.
report::SectionTexts HeiyouHyou2Texts(Rendering rendering, int16_t slopePart) {
  report::SectionTexts s;
  AddHeading(s, rendering, Table::Heiyou2, slopePart);
  AddOutline(s, rendering, Table::Heiyou2, slopePart);
  AddConditions(s, rendering, true);
  return s;
}

// Takes no slope part: the site rows stand in place of the heading, and the outline is read with
// part 0. The moving-soil row is not requested.
report::SectionTexts HeiyouHyouTexts(Rendering rendering) {
  report::SectionTexts s;
  AddSite(s);
  AddOutline(s, rendering, Table::Heiyou, 0);
  AddConditions(s, rendering, false);
  return s;
}

}  // namespace summary

namespace PrintModule {

using summary::Rendering;

// Each printed entry pairs one form name with the builder of the same table; the builder must stay
// matched to the form, as its keys name that form's labels.
void PrnHyouAnc(int16_t slopePart) { summary::FillForm("InsHyouAnc", summary::HyouAncTexts(Rendering::Printed, slopePart)); }
void PrnHyouRock(int16_t slopePart) { summary::FillForm("InsHyouRock", summary::HyouRockTexts(Rendering::Printed, slopePart)); }
void PrnHyouRockRT(int16_t slopePart) {
  summary::FillForm("InsHyouRockRT", summary::HyouRockRTTexts(Rendering::Printed, slopePart));
}
void PrnHeiyouHyou2(int16_t slopePart) {
  summary::FillForm("InsHeiyouHyou2", summary::HeiyouHyou2Texts(Rendering::Printed, slopePart));
}
void PrnHeiyouHyou() { summary::FillForm("InsHeiyouHyou", summary::HeiyouHyouTexts(Rendering::Printed)); }

}  // namespace PrintModule

namespace PrintWordModule {

using summary::Rendering;

// The part comes by value here, so the lambda can capture it directly. The figures themselves are
// read from the shared state when the lambda runs.
void WrdHyouAnc(docout::WordPrintOut& WordPrnOut, int16_t slopePart) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouAnc", [slopePart] { return summary::HyouAncTexts(Rendering::Word, slopePart); });
}
void WrdHyouRock(docout::WordPrintOut& WordPrnOut, int16_t slopePart) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouRock", [slopePart] { return summary::HyouRockTexts(Rendering::Word, slopePart); });
}
void WrdHyouRockRT(docout::WordPrintOut& WordPrnOut, int16_t slopePart) {
  WordWriter::WriteSection(WordPrnOut, "InsHyouRockRT", [slopePart] { return summary::HyouRockRTTexts(Rendering::Word, slopePart); });
}
void WrdHeiyouHyou2(docout::WordPrintOut& WordPrnOut, int16_t slopePart) {
  WordWriter::WriteSection(WordPrnOut, "InsHeiyouHyou2", [slopePart] { return summary::HeiyouHyou2Texts(Rendering::Word, slopePart); });
}
// No part to capture, as this table is always built for part 0.
void WrdHeiyouHyou(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsHeiyouHyou", [] { return summary::HeiyouHyouTexts(Rendering::Word); });
}

}  // namespace PrintWordModule
