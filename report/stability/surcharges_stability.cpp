/*
 * Builds the label texts of the slice tables after the surcharges, one for the single slope and
 * one for the two-stage slope, and sends each to its printed form or Word section. The builders
 * calculate nothing: they format the results stored for the current slope, so those must be up to
 * date first. The last slice of each table comes from the planned arrays and the slices above it
 * from the plain ones. The rendering argument is ignored, which keeps print and Word alike.
 */
#include "report/stability/surcharges_stability.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/word/frame/word_writer.h"

namespace surcharges {

namespace {

using notation::Dec;
using notation::DecK;

// A cell of the slice tables.
std::string Cell(double v) { return DecK(v, 5, 2, 6); }

}  // namespace

// Any non-zero option yields the remark. With zero the text is empty, and the builders still add
// the label with it.
std::string SurchargeRemark() { return CurNori().DataTikei().JyousaiOption != 0 ? "上載荷重q'を含む" : ""; }

// Slice 1 reads nn[0] and TT[0], slice 2 reads NN_Plan[1] and TT_Plan[1], while the lengths of
// both come from ll. The totals appear twice, in Lab7 to Lab9 as table cells and in Lab16 to Lab18
// in another format, so a change of source has to reach both sets.
report::SectionTexts AnchorBYokushiryokuTexts(Rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  s.Add(QStringLiteral("Lab1"), Cell(y.nn[0]))
      .Add(QStringLiteral("Lab2"), Cell(y.ll[0]))
      .Add(QStringLiteral("Lab3"), Cell(y.TT[0]))
      .Add(QStringLiteral("Lab4"), Cell(y.NN_Plan[1]))
      .Add(QStringLiteral("Lab5"), Cell(y.ll[1]))
      .Add(QStringLiteral("Lab6"), Cell(y.TT_Plan[1]))
      .Add(QStringLiteral("Lab22"), SurchargeRemark())
      .Add(QStringLiteral("Lab10"), Cell(y.NN_Dash[0]))
      .Add(QStringLiteral("Lab12"), Cell(y.TT_Dash[0]))
      .Add(QStringLiteral("Lab13"), Cell(y.NN_Dash[1]))
      .Add(QStringLiteral("Lab15"), Cell(y.TT_Dash[1]))
      .Add(QStringLiteral("Lab7"), Cell(y.TotalN_Dash))
      .Add(QStringLiteral("Lab8"), Cell(y.TotalL))
      .Add(QStringLiteral("Lab9"), Cell(y.TotalT_Dash))
      .Add(QStringLiteral("Lab16"), DecK(y.TotalN_Dash, 5, 2, 1))
      .Add(QStringLiteral("Lab17"), DecK(y.TotalL, 5, 2, 1))
      .Add(QStringLiteral("Lab18"), DecK(y.TotalT_Dash, 5, 2, 1))
      .Add(QStringLiteral("Lab19"), DecK(y.Fs_Dash, 5, 2, 1))
      .Add(QStringLiteral("Lab20"), DecK(y.TanFai, 1, 5, 0))
      .Add(QStringLiteral("Lab21"), DecK(y.C, 3, 1, 2));
  return s;
}

// The label numbers do not carry over from the single-slope table: Lab20 to Lab22 are tanφ, C and
// the remark there, but the third slice here, where tanφ moves to Lab50, C to Lab51 and the remark
// to Lab32.
report::SectionTexts Anchor2BYokushiryokuTexts(Rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  // Slices 1 to 3 read indices 0 to 2 of nn and TT; slice 4 reads index 3 of the planned arrays.
  // The loaded values run through all four indices of NN_Dash and TT_Dash.
  s.Add(QStringLiteral("Lab1"), Cell(y.nn[0]))
      .Add(QStringLiteral("Lab2"), Cell(y.ll[0]))
      .Add(QStringLiteral("Lab3"), Cell(y.TT[0]))
      .Add(QStringLiteral("Lab4"), Cell(y.nn[1]))
      .Add(QStringLiteral("Lab5"), Cell(y.ll[1]))
      .Add(QStringLiteral("Lab6"), Cell(y.TT[1]))
      .Add(QStringLiteral("Lab20"), Cell(y.nn[2]))
      .Add(QStringLiteral("Lab21"), Cell(y.ll[2]))
      .Add(QStringLiteral("Lab22"), Cell(y.TT[2]))
      .Add(QStringLiteral("Lab23"), Cell(y.NN_Plan[3]))
      .Add(QStringLiteral("Lab24"), Cell(y.ll[3]))
      .Add(QStringLiteral("Lab25"), Cell(y.TT_Plan[3]))
      .Add(QStringLiteral("Lab32"), SurchargeRemark())
      .Add(QStringLiteral("Lab10"), Cell(y.NN_Dash[0]))
      .Add(QStringLiteral("Lab12"), Cell(y.TT_Dash[0]))
      .Add(QStringLiteral("Lab13"), Cell(y.NN_Dash[1]))
      .Add(QStringLiteral("Lab15"), Cell(y.TT_Dash[1]))
      .Add(QStringLiteral("Lab26"), Cell(y.NN_Dash[2]))
      .Add(QStringLiteral("Lab28"), Cell(y.TT_Dash[2]))
      .Add(QStringLiteral("Lab29"), Cell(y.NN_Dash[3]))
      .Add(QStringLiteral("lab31"), Cell(y.TT_Dash[3]))
      .Add(QStringLiteral("Lab7"), Cell(y.TotalN_Dash))
      .Add(QStringLiteral("Lab8"), Cell(y.TotalL))
      .Add(QStringLiteral("Lab9"), Cell(y.TotalT_Dash))
      .Add(QStringLiteral("Lab16"), DecK(y.TotalN_Dash, 5, 2, 1))
      .Add(QStringLiteral("Lab17"), DecK(y.TotalL, 5, 2, 1))
      .Add(QStringLiteral("Lab18"), DecK(y.TotalT_Dash, 5, 2, 1))
      .Add(QStringLiteral("Lab19"), DecK(y.Fs_Dash, 5, 2, 1))
      .Add(QStringLiteral("Lab51"), DecK(y.C, 3, 1, 0))
      .Add(QStringLiteral("Lab50"), Dec(y.TanFai, 1, 5));
  return s;
}

}  // namespace surcharges

namespace PrintModule2 {

void PrnAnchorBYokushiryoku() {
  report::FillForm("InsAnchorBYokushiryoku", surcharges::AnchorBYokushiryokuTexts(surcharges::Rendering::Printed));
}

}  // namespace PrintModule2

namespace PrintModule4 {

void PrnAnchor2BYokushiryoku() {
  report::FillForm("InsAnchor2BYokushiryoku", surcharges::Anchor2BYokushiryokuTexts(surcharges::Rendering::Printed));
}

}  // namespace PrintModule4

namespace PrintWordModule2 {

void WrdAnchorBYokushiryoku(docout::WordPrintOut& WordPrnOut) {
  // The lambda captures nothing. The slope that is current when the builder runs is the one
  // written.
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBYokushiryoku", [] { return surcharges::AnchorBYokushiryokuTexts(surcharges::Rendering::Word); });
}

}  // namespace PrintWordModule2

namespace PrintWordModule4 {

void WrdAnchor2BYokushiryoku(docout::WordPrintOut& WordPrnOut) {
  // As with the single slope, the data is fetched inside the builder and not at this call.
  WordWriter::WriteSection(WordPrnOut, "InsAnchor2BYokushiryoku", [] { return surcharges::Anchor2BYokushiryokuTexts(surcharges::Rendering::Word); });
}

}  // namespace PrintWordModule4
