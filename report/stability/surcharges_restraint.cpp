/*
 * Supplies the numbers of the restraint-force page, for print and Word from one builder. All of
 * them are stored results of the current case, so the calculation must have run before either
 * function is called.
 */
#include "report/stability/surcharges_restraint.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/word/frame/word_writer.h"

namespace surcharges {

namespace {

using notation::Dec;
using notation::DecK;

}  // namespace

report::SectionTexts AnchorBWakuKeikakuTexts(Rendering rendering) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const bool word = rendering == Rendering::Word;
  report::SectionTexts s;
  // PFs and Pr each fill two labels, and a change to one must reach its twin. T and N are read
  // from the Dash totals, but L from the plain TotalL. The last argument of DecK is the alignment,
  // which for some labels is smaller in Word: Lab9 uses 0 there and 4 in print.
  s.Add(QStringLiteral("Lab1"), Dec(y.PFs, 1, 2))
      .Add(QStringLiteral("Lab2"), Dec(y.PFs, 1, 2))
      .Add(QStringLiteral("Lab3"), DecK(y.TotalT_Dash, 5, 2, word ? 1 : 3))
      .Add(QStringLiteral("Lab4"), DecK(y.TotalN_Dash, 5, 2, word ? 1 : 3))
      .Add(QStringLiteral("Lab5"), DecK(y.TanFai, 1, 5, 0))
      .Add(QStringLiteral("Lab6"), DecK(y.C, 3, 1, 2))
      .Add(QStringLiteral("Lab7"), DecK(y.TotalL, 5, 2, word ? 0 : 2))
      .Add(QStringLiteral("Lab8"), DecK(y.Pr, 4, 1, 0))
      .Add(QStringLiteral("Lab9"), DecK(y.Pr, 4, 1, word ? 0 : 4));
  return s;
}

}  // namespace surcharges

namespace PrintModule2 {

void PrnAnchorBWakuKeikaku() {
  report::FillForm("InsAnchorBWakuKeikaku", surcharges::AnchorBWakuKeikakuTexts(surcharges::Rendering::Printed));
}

}  // namespace PrintModule2

namespace PrintWordModule2 {

void WrdAnchorBWakuKeikaku(docout::WordPrintOut& WordPrnOut) {
  WordWriter::WriteSection(WordPrnOut, "InsAnchorBWakuKeikaku", [] { return surcharges::AnchorBWakuKeikakuTexts(surcharges::Rendering::Word); });
}

}  // namespace PrintWordModule2
