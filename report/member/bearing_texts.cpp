/*
 * Holds the small steps the bearing chapters share: choosing the design strength, judging a value
 * against its limit and placing a figure on either output. A caller passes both sides through
 * ThroughText before Judge, so that they are compared in the same form.
 */
#include "report/member/bearing_texts.h"

#include <QString>
#include <stdexcept>
#include <vector>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/prn_common_tools.h"
#include "report/print/engine/form.h"
#include "report/print/engine/report_picture.h"
#include "report/word/frame/word_writer.h"

namespace member {

DesignStrength StrengthOfReport() {
  if (ReportSyousaType != 0) return {CurNori().DataKyodo().Kyodo, "σ"};
  return {CurNori().DataSeinouKeisuu().fck, "f'"};
}

Judgement Judge(double value, double limit) {
  // This test must come first, as kNoValue would otherwise be compared like a real number.
  if (value == kNoValue || limit == kNoValue) return {CPrnCommonTools::kNotJudgedSign, CPrnCommonTools::kNotJudged, false};
  // Only a larger value fails: 5.0 against 5.0 gives OK.
  if (value > limit) return {"＞", "OUT", true};
  return {"≦", "OK", false};
}

double ThroughText(double value) {
  if (value == kNoValue) return kNoValue;
  return QString::fromStdString(notation::Str(value)).toDouble();
}

std::string MemberWord(int16_t caseKind) {
  switch (caseKind) {
    case 1: return "ロックボルト";
    case 2: return "アンカー";
    default: return {};
  }
}

void SetFigure(report::Form& form, const char* slot, const std::string& file) {
  // Stays null for an empty file name, and assigning null below clears the slot.
  std::shared_ptr<const print::Picture> picture;
  if (!file.empty()) picture = report::LoadReportPicture(QStringLiteral("\\Report\\") + QString::fromStdString(file));
  const std::vector<report::FormControl*> controls = form.Elements(QString::fromLatin1(slot));
  if (controls.empty()) throw std::out_of_range("form " + form.Name.toStdString() + " has no picture " + slot);
  // Every control with the slot's name shares the one loaded picture.
  for (report::FormControl* c : controls) c->Picture = picture;
}

void WriteFigure(docout::WordPrintOut& out, const char* placeholder, const std::string& file) {
  if (WordWriter::Picture(out, placeholder, file) == -1) WordWriter::Set(out, placeholder, "");
}

}  // namespace member
