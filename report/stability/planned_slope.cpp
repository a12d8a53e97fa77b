/*
 * Fills the planned-slope stability pages, printed and Word, from one builder. The shape picks the
 * label set, and the rendering matters for a single pad. The slice rows and the figure come from
 * the same helpers as the present-terrain pages, so a change there shows here too. The sums, Fs, C
 * and tanφ are read from the current case as stored; nothing is calculated here.
 */
#include "report/stability/planned_slope.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/print_module.h"
#include "report/stability/present_terrain.h"
#include "report/stability/slice_rows.h"

namespace stability {

// The shape must be the one the target form was laid out for, because the label names differ
// between the two-slice and four-slice pages.
report::SectionTexts PlannedSlopeTexts(Shape shape, Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const bool fourSlices = FourSlices(shape);
  report::SectionTexts s;
  // The sub-section title sits in Lab20 on four-slice pages and in Lab15 on the others.
  s.Add(QString::fromLatin1(fourSlices ? "Lab20" : "Lab15"), PrintModule::SubSectionTitle("計画斜面の安定計算"));
  AddRemark(s, PlannedRemarkSlot(shape));
  // The present-terrain slices: the planned state shows after the added loads.
  AddSliceRows(s, fourSlices, 6);
  // The label sets overlap with different meanings: Lab16 is ΣN here but tanφ below, and Lab17 is
  // ΣL here but C below. The return inside this branch keeps the second set from being added as
  // well.
  if (fourSlices) {
    s.Add(QStringLiteral("Lab16"), Num(y.TotalN, 5, 2, 4))
        .Add(QStringLiteral("Lab17"), Num(y.TotalL, 5, 2, 0))
        .Add(QStringLiteral("Lab18"), Num(y.TotalT, 5, 2, 0))
        .Add(QStringLiteral("Lab19"), Num(y.fs, 2, 2, 0))
        .Add(QStringLiteral("Lab51"), Num(y.C, 3, 1, 0))
        .Add(QStringLiteral("Lab50"), Num(y.TanFai, 1, 5, 1));
    return s;
  }
  // The two-slice pages. C is the one value whose pad follows the rendering, 0 for Word and 2 for
  // print.
  s.Add(QStringLiteral("Lab10"), Num(y.TotalN, 5, 2, 4))
      .Add(QStringLiteral("Lab11"), Num(y.TotalL, 5, 2, 0))
      .Add(QStringLiteral("Lab12"), Num(y.TotalT, 5, 2, 0))
      .Add(QStringLiteral("Lab13"), Num(y.fs, 2, 2, 0))
      .Add(QStringLiteral("Lab16"), Num(y.TanFai, 1, 5, 1))
      .Add(QStringLiteral("Lab17"), Num(y.C, 3, 1, rendering == Rendering::Word ? 0 : 2));
  return s;
}

namespace {

void FillPlanned(const char* section, Shape shape) {
  FillForm(section, PlannedSlopeTexts(shape, Rendering::Printed), SlidingMassFigureOfCase(shape));
}

// The figure is worked out as an argument, before WriteSection starts, while the texts are built
// when WriteSection calls the lambda. Both depend on the current case, so it must not change in
// between.
void WritePlanned(docout::WordPrintOut& out, const char* section, Shape shape) {
  WriteSection(out, section, [shape] { return PlannedSlopeTexts(shape, Rendering::Word); }, SlidingMassFigureOfCase(shape));
}

}  // namespace

}  // namespace stability

namespace PrintModule2 {

using stability::Shape;

void PrnAnchorSSSACalc() { stability::FillPlanned("InsAnchorSSSACalc", Shape::Straight); }
void PrnAnchorASSACalc() { stability::FillPlanned("InsAnchorASSACalc", Shape::WedgeA); }
void PrnAnchorBSSACalc() { stability::FillPlanned("InsAnchorBSSACalc", Shape::WedgeB); }
void PrnAnchorJyobuSSACalc() { stability::FillPlanned("InsAnchorJyobuSSACalc", Shape::UpperSlope); }

}  // namespace PrintModule2

namespace PrintModule4 {

// The two-stage shapes take the four-slice branch of the builder.
void PrnAnchor2ASSACalc() { stability::FillPlanned("InsAnchor2ASSACalc", stability::Shape::TwoStageA); }
void PrnAnchor2BSSACalc() { stability::FillPlanned("InsAnchor2BSSACalc", stability::Shape::TwoStageB); }

}  // namespace PrintModule4

namespace PrintWordModule2 {

using stability::Shape;

void WrdAnchorSSSACalc(docout::WordPrintOut& WordPrnOut) { stability::WritePlanned(WordPrnOut, "InsAnchorSSSACalc", Shape::Straight); }
void WrdAnchorASSACalc(docout::WordPrintOut& WordPrnOut) { stability::WritePlanned(WordPrnOut, "InsAnchorASSACalc", Shape::WedgeA); }
void WrdAnchorBSSACalc(docout::WordPrintOut& WordPrnOut) { stability::WritePlanned(WordPrnOut, "InsAnchorBSSACalc", Shape::WedgeB); }
void WrdAnchorJyobuSSACalc(docout::WordPrintOut& WordPrnOut) {
  stability::WritePlanned(WordPrnOut, "InsAnchorJyobuSSACalc", Shape::UpperSlope);
}

}  // namespace PrintWordModule2

namespace PrintWordModule4 {

void WrdAnchor2ASSACalc(docout::WordPrintOut& WordPrnOut) {
  stability::WritePlanned(WordPrnOut, "InsAnchor2ASSACalc", stability::Shape::TwoStageA);
}
void WrdAnchor2BSSACalc(docout::WordPrintOut& WordPrnOut) {
  stability::WritePlanned(WordPrnOut, "InsAnchor2BSSACalc", stability::Shape::TwoStageB);
}

}  // namespace PrintWordModule4
