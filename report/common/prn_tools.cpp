/*
 * Resolves a field name to its controls on a form and writes a text or a picture into each. The
 * lookups go through Field, which turns an unknown name into an exception. The text setter checks
 * and writes control by control, while the picture setter checks every control before it changes
 * the first.
 */
#include "report/common/prn_tools.h"

#include <stdexcept>

#include "core/common/no_value.h"
#include "platform/ui/inferior_letter.h"
#include "report/common/prn_common_tools.h"
#include "report/print/engine/report_picture.h"

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::vector<report::FormControl*> Field(report::Form& frm, const QString& name) {
  std::vector<report::FormControl*> elements = frm.Elements(name);
  if (elements.empty())
    throw std::out_of_range(QStringLiteral("form %1 has no field %2").arg(frm.Name, name).toStdString());
  return elements;
}

}  // namespace

void CPrnTools::SetFieldText(report::Form& frm, std::string_view labelName, std::string_view value, bool isReplace,
                             std::string_view replaceText) {
  const QString text = Q(value);
  const QString search = QLatin1Char('#') + Q(replaceText) + QLatin1Char('#');
  // QString::replace works in place, hence the copy of the old text.
  auto write = [&](const QString& old) { return isReplace ? QString(old).replace(search, text, Qt::CaseInsensitive) : text; };
  for (report::FormControl* control : Field(frm, Q(labelName) + QStringLiteral("Label"))) {
    // A label holds its text in Caption; another control needs an InferiorLetter. A null Letter or
    // another letter class fails the cast and throws, and the elements before it keep their new
    // text.
    if (control->kind == report::ControlKind::Label) {
      control->Caption = write(control->Caption);
    } else if (auto* letter = dynamic_cast<ui::InferiorLetter*>(control->Letter.get())) {
      letter->SetText1(write(letter->Text1()));
    } else {
      throw std::invalid_argument(
          QStringLiteral("%1 of form %2 has no text").arg(control->FullName(), frm.Name).toStdString());
    }
  }
}

void CPrnTools::SetFieldPicture(report::Form& frm, std::string_view labelName, std::string_view picturePath) {
  const std::vector<report::FormControl*> elements = Field(frm, Q(labelName) + QStringLiteral("PictureBox"));
  const auto picture = report::LoadReportPicture(Q(picturePath));
  // A pass of its own for the checks: one element of the wrong kind leaves the whole array as it
  // was.
  for (report::FormControl* control : elements) {
    if (control->kind != report::ControlKind::PictureBox && control->kind != report::ControlKind::Image)
      throw std::invalid_argument(
          QStringLiteral("%1 of form %2 holds no picture").arg(control->FullName(), frm.Name).toStdString());
  }
  for (report::FormControl* control : elements) control->Picture = picture;
}

void CPrnTools::SetFieldFormatText(report::Form& frm, std::string_view labelName, double value,
                                   int16_t spacesIntDigits, int16_t decimalDigits, int16_t leftSpaces, bool isReplace,
                                   std::string_view replaceText) {
  // With isReplace the no-value's empty text removes the "#...#" mark from the caption.
  SetFieldText(frm, labelName, CPrnCommonTools::FieldFormatText(value, spacesIntDigits, decimalDigits, leftSpaces),
               isReplace, replaceText);
}
