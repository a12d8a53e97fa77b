/*
 * Fills the present-terrain stability pages: the slice tables for all shapes, then the result
 * pages for a computed Fs or a back-calculated C or tanφ. The builders only place stored results
 * of the current case into labels, so the calculation must have run before any entry point is
 * called. Three back-calculation pages share AddBackCalculationHead for their opening lines and
 * add their own closing lines. Printed entries use the Printed rendering and Word entries the Word
 * one, which changes pads but not which labels appear.
 */
#include "report/stability/present_terrain.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/print_module.h"
#include "report/stability/slice_rows.h"

namespace stability {

// The figure depends on the shape and on whether the two surcharge options put the added load into
// the present state. The planned-slope pages call this too, so they show the same figure as the
// present-terrain pages.
std::string SlidingMassFigureOfCase(Shape shape) {
  const CDataTikei& t = CurNori().DataTikei();
  return SlidingMassFigure(shape, SurchargeInPresentState(t.JyousaiOption, t.JyousaiFsOption));
}

// Builds the titles, the remark and the slice table of one shape; the label names of the titles
// and the row layout follow the number of slices.
report::SectionTexts PresentSliceTexts(Shape shape, Rendering rendering) {
  const bool fourSlices = FourSlices(shape);
  // Both conditions are needed to drop the pad: Word with Straight gives 0, while Word with WedgeA
  // and print with Straight both keep 6.
  const bool unpadded = rendering == Rendering::Word && (shape == Shape::Straight || shape == Shape::UpperSlope);
  report::SectionTexts s;
  s.Add(QString::fromLatin1(fourSlices ? "Lab16" : "Lab14"), PrintModule::SectionTitle("斜面の安定計算"))
      .Add(QString::fromLatin1(fourSlices ? "Lab17" : "Lab15"), PrintModule::SubSectionTitle("現地形の安定計算"));
  AddRemark(s, PresentRemarkSlot(shape));
  AddSliceRows(s, fourSlices, unpadded ? 0 : 6);
  return s;
}

// Takes no rendering because the printed and Word pages use identical pads. The same sums and
// constants fill two groups of labels, first the given values and then the formula with numbers
// put in, ending with Fs in Lab8.
report::SectionTexts KekkaOFFTexts() {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab10"), Num(y.TotalN, 5, 2, 4))
      .Add(QStringLiteral("Lab11"), Num(y.TotalL, 5, 2, 2))
      .Add(QStringLiteral("Lab12"), Num(y.TotalT, 5, 2, 2))
      .Add(QStringLiteral("Lab1"), Num(y.C, 3, 1, 2))
      .Add(QStringLiteral("Lab2"), Num(y.TanFai, 1, 5, 1))
      .Add(QStringLiteral("Lab3"), Num(y.TotalN, 5, 2, 4))
      .Add(QStringLiteral("Lab4"), Num(y.TanFai, 1, 5, 1))
      .Add(QStringLiteral("Lab5"), Num(y.C, 3, 1, 2))
      .Add(QStringLiteral("Lab6"), Num(y.TotalL, 5, 2, 2))
      .Add(QStringLiteral("Lab7"), Num(y.TotalT, 5, 2, 2))
      .Add(QStringLiteral("Lab8"), Num(y.fs, 2, 2, 0));
  return s;
}

namespace {

// The first lines of the three back-calculation pages: the formula, the
// assumed Fs and Fs·ΣW・sinα = ΣW・cosα·tanφ + C·ΣL. Word pads ΣN to 4 and
// ΣL, ΣT to 2 in the first two formula lines, which the printed pages trim
// but for the opening ΣN of the tanφ pages (printedOpeningN 4); the third
// line's pad is the page's own (thirdLinePad: Word's ON_C 2, else 0).
void AddBackCalculationHead(report::SectionTexts& s, Rendering rendering, int16_t printedOpeningN, int16_t thirdLinePad) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const bool word = rendering == Rendering::Word;
  // Traced: Word gives n4 = 4, n = 4, p2 = 2 on all three pages, whatever printedOpeningN is.
  // Print gives n = 0 and p2 = 0, with n4 = 0 on the C page and 4 on the tanφ pages.
  const int16_t n4 = word ? 4 : printedOpeningN, n = word ? 4 : 0, p2 = word ? 2 : 0;
  // The head takes Lab1 to Lab4, Lab10 to Lab13 and Lab20 to Lab26, so the pages that call it must
  // put their own values under other labels. A quantity is repeated because each formula line has
  // its own labels. FsT is the stored product, not multiplied here from the displayed Fs and ΣT,
  // so it may differ in the last digit from a check by hand.
  s.Add(QStringLiteral("Lab10"), Num(y.TotalN, 5, 2, n4))
      .Add(QStringLiteral("Lab11"), Num(y.TotalL, 5, 2, p2))
      .Add(QStringLiteral("Lab12"), Num(y.TotalT, 5, 2, p2))
      .Add(QStringLiteral("Lab13"), Num(y.fs, 2, 2, 0))
      .Add(QStringLiteral("Lab20"), Num(y.fs, 2, 2, 0))
      .Add(QStringLiteral("Lab21"), Num(y.TotalN, 5, 2, n))
      .Add(QStringLiteral("Lab22"), Num(y.TotalL, 5, 2, p2))
      .Add(QStringLiteral("Lab23"), Num(y.TotalT, 5, 2, p2))
      .Add(QStringLiteral("Lab1"), Num(y.fs, 2, 2, 0))
      .Add(QStringLiteral("Lab2"), Num(y.TotalT, 5, 2, thirdLinePad))
      .Add(QStringLiteral("Lab3"), Num(y.TotalN, 5, 2, thirdLinePad))
      .Add(QStringLiteral("Lab4"), Num(y.TotalL, 5, 2, thirdLinePad))
      .Add(QStringLiteral("Lab24"), Num(y.FsT, 5, 2, 0))
      .Add(QStringLiteral("Lab25"), Num(y.TotalN, 5, 2, 0))
      .Add(QStringLiteral("Lab26"), Num(y.TotalL, 5, 2, 0));
}

}  // namespace

// The page that solves for C: the shared head, then the given tanφ and φ, the equation with
// numbers put in, and the resulting C with tanφ beside it.
report::SectionTexts KekkaONCTexts(Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  // The 0 for the opening ΣN counts in print alone, as Word overrides it with 4.
  AddBackCalculationHead(s, rendering, 0, rendering == Rendering::Word ? 2 : 0);
  s.Add(QStringLiteral("Lab5"), Num(y.TanFai, 1, 5, 0))
      .Add(QStringLiteral("Lab15"), Num(y.Fai, 2, 2, 0))
      .Add(QStringLiteral("Lab27"), Num(y.FsT, 5, 2, 0))
      .Add(QStringLiteral("Lab28"), Num(y.TotalN, 5, 2, 0))
      .Add(QStringLiteral("Lab29"), Num(y.TanFai, 1, 5, 1))
      .Add(QStringLiteral("Lab30"), Num(y.TotalL, 5, 2, 0))
      .Add(QStringLiteral("Lab31"), Num(y.C, 3, 1, 0))
      .Add(QStringLiteral("Lab32"), Num(y.C, 3, 1, 0))
      .Add(QStringLiteral("Lab33"), Num(y.TanFai, 1, 5, 1));
  return s;
}

// The page that solves for tanφ. C comes from the stored data with or without thickness; the flag
// merely decides whether the thickness itself is stated.
report::SectionTexts KekkaONFaiTexts(Rendering rendering, bool thickness) {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  // The third formula line stays unpadded in both renderings, unlike the Word page that solves for
  // C.
  AddBackCalculationHead(s, rendering, 4, 0);
  // The thickness comes from a call on the terrain data with the current case number, so CurNoriNo
  // and CurNori() must refer to the same case.
  if (thickness) s.Add(QStringLiteral("Lab19"), Num(CurNori().DataTikei().Cal_Ch(CurNoriNo), 3, 1, 3));
  // Label numbers do not carry over from the C page: Lab5 is C here and tanφ there. Lab15 is φ on
  // both, but here it belongs to the result.
  s.Add(QStringLiteral("Lab5"), Num(y.C, 3, 1, 0))
      .Add(QStringLiteral("Lab6"), Num(y.FsT, 5, 2, 0))
      .Add(QStringLiteral("Lab8"), Num(y.C, 3, 1, 2))
      .Add(QStringLiteral("Lab18"), Num(y.TotalL, 5, 2, 0))
      .Add(QStringLiteral("Lab9"), Num(y.TotalN, 5, 2, 0))
      .Add(QStringLiteral("Lab14"), Num(y.TanFai, 1, 5, 0))
      .Add(QStringLiteral("Lab15"), Num(y.Fai, 2, 2, 0))
      .Add(QStringLiteral("Lab16"), Num(y.C, 3, 1, 0))
      .Add(QStringLiteral("Lab17"), Num(y.TanFai, 1, 5, 0));
  return s;
}

namespace {

void FillSlices(const char* section, Shape shape) {
  FillForm(section, PresentSliceTexts(shape, Rendering::Printed), SlidingMassFigureOfCase(shape));
}

// The shape is captured by value, so the callable does not depend on this function's parameter
// staying alive.
void WriteSlices(docout::WordPrintOut& out, const char* section, Shape shape) {
  WriteSection(out, section, [shape] { return PresentSliceTexts(shape, Rendering::Word); }, SlidingMassFigureOfCase(shape));
}

}  // namespace

}  // namespace stability

namespace PrintModule2 {

using stability::Shape;

void PrnAnchorSSSAKekka() { stability::FillSlices("InsAnchorSSSAKekka", Shape::Straight); }
void PrnAnchorASSAKekka() { stability::FillSlices("InsAnchorASSAKekka", Shape::WedgeA); }
void PrnAnchorBSSAKekka() { stability::FillSlices("InsAnchorBSSAKekka", Shape::WedgeB); }
void PrnAnchorJyobuSSAKekka() { stability::FillSlices("InsAnchorJyobuSSAKekka", Shape::UpperSlope); }
// The result pages pass no figure; the slice pages do.
void PrnAnchorBSSAKekkaOFF() { stability::FillForm("InsAnchorBSSAKekkaOFF", stability::KekkaOFFTexts()); }
void PrnAnchorBSSAKekkaON_C() {
  stability::FillForm("InsAnchorBSSAKekkaON_C", stability::KekkaONCTexts(stability::Rendering::Printed));
}
// Fai1 states the thickness in Lab19 and Fai2 goes without it; otherwise the two pages receive the
// same labels.
void PrnAnchorBSSAKekkaON_Fai1() {
  stability::FillForm("InsAnchorBSSAKekkaON_Fai1", stability::KekkaONFaiTexts(stability::Rendering::Printed, true));
}
void PrnAnchorBSSAKekkaON_Fai2() {
  stability::FillForm("InsAnchorBSSAKekkaON_Fai2", stability::KekkaONFaiTexts(stability::Rendering::Printed, false));
}

}  // namespace PrintModule2

namespace PrintModule4 {

void PrnAnchor2ASSAKekka() { stability::FillSlices("InsAnchor2ASSAKekka", stability::Shape::TwoStageA); }
void PrnAnchor2BSSAKekka() { stability::FillSlices("InsAnchor2BSSAKekka", stability::Shape::TwoStageB); }

}  // namespace PrintModule4

namespace PrintWordModule2 {

using stability::Shape;

// Straight here and UpperSlope below are the Word tables written without padding; the wedge and
// two-stage shapes keep theirs.
void WrdAnchorSSSAKekka(docout::WordPrintOut& WordPrnOut) { stability::WriteSlices(WordPrnOut, "InsAnchorSSSAKekka", Shape::Straight); }
void WrdAnchorASSAKekka(docout::WordPrintOut& WordPrnOut) { stability::WriteSlices(WordPrnOut, "InsAnchorASSAKekka", Shape::WedgeA); }
void WrdAnchorBSSAKekka(docout::WordPrintOut& WordPrnOut) { stability::WriteSlices(WordPrnOut, "InsAnchorBSSAKekka", Shape::WedgeB); }
void WrdAnchorJyobuSSAKekka(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSlices(WordPrnOut, "InsAnchorJyobuSSAKekka", Shape::UpperSlope);
}
void WrdAnchorBSSAKekkaOFF(docout::WordPrintOut& WordPrnOut) {
  // This builder needs no arguments and can be passed by name. The other result builders take a
  // rendering, so they are wrapped in lambdas that fix it.
  stability::WriteSection(WordPrnOut, "InsAnchorBSSAKekkaOFF", stability::KekkaOFFTexts);
}
void WrdAnchorBSSAKekkaON_C(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBSSAKekkaON_C", [] { return stability::KekkaONCTexts(stability::Rendering::Word); });
}
void WrdAnchorBSSAKekkaON_Fai1(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBSSAKekkaON_Fai1",
                          [] { return stability::KekkaONFaiTexts(stability::Rendering::Word, true); });
}
void WrdAnchorBSSAKekkaON_Fai2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsAnchorBSSAKekkaON_Fai2",
                          [] { return stability::KekkaONFaiTexts(stability::Rendering::Word, false); });
}

}  // namespace PrintWordModule2

namespace PrintWordModule4 {

void WrdAnchor2ASSAKekka(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSlices(WordPrnOut, "InsAnchor2ASSAKekka", stability::Shape::TwoStageA);
}
void WrdAnchor2BSSAKekka(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSlices(WordPrnOut, "InsAnchor2BSSAKekka", stability::Shape::TwoStageB);
}

}  // namespace PrintWordModule4
