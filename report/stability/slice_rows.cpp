/*
 * Writes a slice table's numbers and its remark into the caller's texts, reading the current case
 * through CurNori() at the moment of the call. The shape settles both the number of slices and the
 * remark's label, so a page must pass the same shape to both choices.
 */
#include "report/stability/slice_rows.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/stability/stability_texts.h"

namespace stability {

bool FourSlices(Shape shape) { return shape == Shape::TwoStageA || shape == Shape::TwoStageB; }

const char* PresentRemarkSlot(Shape shape) {
  switch (shape) {
    case Shape::Straight: return "Lab18";
    case Shape::UpperSlope: return "Lab10";
    case Shape::TwoStageA:
    case Shape::TwoStageB: return "Lab21";
    default: return "Lab20";
  }
}

const char* PlannedRemarkSlot(Shape shape) {
  switch (shape) {
    case Shape::Straight:
    case Shape::UpperSlope: return "Lab18";
    case Shape::TwoStageA:
    case Shape::TwoStageB: return "Lab21";
    default: return "Lab20";
  }
}

void AddRemark(report::SectionTexts& s, const char* slot) {
  const CDataTikei& t = CurNori().DataTikei();
  s.Add(QString::fromLatin1(slot), SurchargeInPresentState(t.JyousaiOption, t.JyousaiFsOption) ? kSurchargeRemark : "");
}

void AddSliceRows(report::SectionTexts& s, bool fourSlices, int16_t pad) {
  const CDataYokusi& y = CurNori().DataYokusi();
  // One counter numbers slices and sums alike, so the order of the add calls is the label mapping:
  // two slices fill Lab1 to Lab6 and the sums Lab7 to Lab9, four push the sums to Lab13.
  int label = 1;
  auto add = [&](double value) { s.Add(QStringLiteral("Lab%1").arg(label++), Num(value, 5, 2, pad)); };
  for (int i = 0; i < (fourSlices ? 4 : 2); ++i) {
    add(y.nn[i]);
    add(y.ll[i]);
    add(y.TT[i]);
  }
  add(y.TotalN);
  add(y.TotalL);
  add(y.TotalT);
}

}  // namespace stability
