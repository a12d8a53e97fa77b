// An exponent written as the fraction 1/n: Label1, the bar Line4 and
// denominatorLabel.
#pragma once

#include <cstdint>

#include "platform/ui/letter_control.h"

namespace ui {

class PowerFraction : public LetterControl {
 public:
  explicit PowerFraction(QWidget* parent = nullptr);

  int16_t Denominator() const { return denominator_; }
  // Only a single digit, 0 to 9, is taken; anything else is ignored.
  void SetDenominator(int16_t value);

  bool SetStoredProperty(const QString& name, const QString& value) override;
  QString StoredProperty(const QString& name) const override;

 private:
  int16_t denominator_ = 2;
};

}  // namespace ui
