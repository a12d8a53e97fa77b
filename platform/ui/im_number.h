// The number input box: an input box that takes only what its input pattern
// admits (digits, one point, a sign when the minimum is negative), knows its
// minimum and maximum value, shows its value in its display format and is
// empty when it has no value. Leaving it rewrites a number in the display
// format before the page's LostFocus handler runs; an entry outside the
// limits stays as typed, and reads as no value, unless the box is told to
// empty such an entry on leaving.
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

  // On: leaving the box empties a text that reads as no value (a number
  // outside the limits, a pasted text that is no number), so that the box
  // never shows a number it does not hold. Off by default.
  void SetClearOutOfRange(bool on) { clearOutOfRange_ = on; }
  bool ClearOutOfRange() const { return clearOutOfRange_; }

 protected:
  void Leaving() override;

 private:
  void UpdateRules();

  QString inputPattern_;
  double minValue_ = -99999999.0;
  double maxValue_ = 99999999.0;
  bool clearOutOfRange_ = false;
};

}  // namespace ui
