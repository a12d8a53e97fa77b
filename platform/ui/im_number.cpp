/*
 * Turns the input pattern and the sign of the minimum into typing rules for the base class, while
 * the limits themselves are checked only when the value is read or the box is left.
 */
#include "platform/ui/im_number.h"

namespace ui {

ImNumber::ImNumber(QWidget* parent) : ImText(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  UpdateRules();
}

void ImNumber::SetInputPattern(const QString& pattern) {
  inputPattern_ = pattern;
  UpdateRules();
}

void ImNumber::SetMinValue(double value) {
  minValue_ = value;
  UpdateRules();
}

void ImNumber::SetMaxValue(double value) {
  maxValue_ = value;
  UpdateRules();
}

void ImNumber::UpdateRules() {
  int integerDigits = -1;
  int decimals = -1;
  if (!inputPattern_.isEmpty()) {
    // "##0.00" gives three integer digits and two decimals; "##0" has no point and gives 0
    // decimals, which bars the point. Without a pattern both stay -1, meaning no limit.
    const qsizetype point = inputPattern_.lastIndexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? inputPattern_ : inputPattern_.left(point);
    integerDigits = static_cast<int>(whole.count(QLatin1Char('#')) + whole.count(QLatin1Char('0')));
    decimals = point < 0 ? 0 : static_cast<int>(inputPattern_.size() - point - 1);
  }
  SetNumberRules(minValue_ < 0, integerDigits, decimals);
}

std::optional<double> ImNumber::Value() const {
  const std::optional<double> number = Number();
  // Both limits are inclusive.
  if (!number || *number < minValue_ || *number > maxValue_) return std::nullopt;
  return number;
}

void ImNumber::Leaving() {
  if (clearOutOfRange_ && !Text().isEmpty() && !Value()) {
    Clear();
    return;
  }
  if (const std::optional<double> number = Number(); number && !DisplayFormat().isEmpty()) SetNumber(number);
}

}  // namespace ui
