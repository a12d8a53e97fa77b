/*
 * Draws the study's single page in one pass between StartDoc and EndDoc: each form is filled,
 * drawn and then followed by the next. The derived classes supply only Arc(), which chooses the
 * conditions' variant and the shape form.
 */
#include "report/sankou/sankou_scripts.h"

#include "report/print/engine/form.h"
#include "report/sankou/print_sankou_report.h"

namespace {

constexpr double kKekkaTop = 4500;
constexpr double kFigureTop = 9800;

}  // namespace

void CPrnSankouBase::DrawReport(print::PageSurface& ctlVs, int16_t, int16_t) {
  DrawCorrect(ctlVs);
  ctlVs.StartDoc();
  // One page, always drawn whole, counted as the first.
  SetPrintPage(0);
  SetCurPage(1);
  const CDataKentou& k = PrintSankouModule::ReportKentou();
  const int16_t left = *Left();
  const int16_t top = *Top();
  report::Form* frm = PrintSankouModule::FillJouken(k, Arc());
  DrawFrm(ctlVs, frm, left, top);
  frm = PrintSankouModule::FillKekka(k);
  // Template twips are scaled before rounding: at a WidthRatio of 0.5 the results start at 2250
  // and the shape at 4900.
  DrawFrm(ctlVs, frm, left, ToPrintInteger(WidthRatio() * kKekkaTop));
  frm = PrintSankouModule::FillKeijyou(Arc());
  DrawFrm(ctlVs, frm, left, ToPrintInteger(WidthRatio() * kFigureTop));
  ctlVs.EndDoc();
}
