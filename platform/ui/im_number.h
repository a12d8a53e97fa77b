// The number input box: an input box that takes only what its input pattern
// admits (digits, one point, a sign when the minimum is negative), knows its
// minimum and maximum value, shows its value in its display format and is
// empty when it has no value. Leaving it rewrites a number in the display
// format before the page's LostFocus handler runs; an entry outside the
// limits stays as typed, and reads as no value.
#pragma once

#include <optional>

#include "platform/ui/im_text.h"

namespace ui {

class ImNumber : public ImText {
 public:
  explicit ImNumber(QWidget* parent = nullptr);

  // "##0.00": as many integer digits as placeholders before the point and
  // the decimals after it. Empty: any number of digits.
  void SetInputPattern(const QString& pattern);
  QString InputPattern() const { return inputPattern_; }
  void SetMinValue(double value);
  double MinValue() const { return minValue_; }
  void SetMaxValue(double value);
  double MaxValue() const { return maxValue_; }

  // The value within the limits; none for an empty box, a text that is no
  // number, or a number outside the limits.
  std::optional<double> Value() const;
  // Shows the value in the display format; none empties the box.
  void SetValue(std::optional<double> value) { SetNumber(value); }

 protected:
  void Leaving() override;

 private:
  void UpdateRules();

  QString inputPattern_;
  double minValue_ = -99999999.0;
  double maxValue_ = 99999999.0;
};

}  // namespace ui
