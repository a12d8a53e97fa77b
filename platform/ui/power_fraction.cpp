/*
 * Draws the exponent "1 over a digit" from two small labels and a line, and keeps the digit as the
 * stored property "Denominator".
 */
#include "platform/ui/power_fraction.h"

namespace ui {

PowerFraction::PowerFraction(QWidget* parent) : LetterControl(parent) {
  Parts() = {
      {LetterPart::Kind::Label, QStringLiteral("Label1"), QStringLiteral("1"), QRect(30, 0, 135, 135),
       kLetterSmallPoints},
      {LetterPart::Kind::Line, QStringLiteral("Line4"), QString(), QRect(0, 134, 120, 0), 0},
      {LetterPart::Kind::Label, QStringLiteral("denominatorLabel"), QStringLiteral("2"), QRect(30, 150, 75, 195),
       kLetterSmallPoints},
  };
  SetOwnSize({120, 300});
}

void PowerFraction::SetDenominator(int16_t value) {
  // Lets 0 to 9 through; 10 and -3 take two characters and are ignored without a report.
  if (QString::number(value).size() != 1) return;
  denominator_ = value;
  Part(QStringLiteral("denominatorLabel")).caption = QString::number(value);
  update();
  if (onPropertyChanged) onPropertyChanged(QStringLiteral("Denominator"));
}

bool PowerFraction::SetStoredProperty(const QString& name, const QString& value) {
  if (name != QLatin1String("Denominator")) return false;
  bool ok = false;
  const int number = value.trimmed().toInt(&ok);
  // The range is checked before the cast, which would turn 65539 into 3. A refused value still
  // returns true, since the name is known.
  if (ok && number >= -32768 && number <= 32767) SetDenominator(static_cast<int16_t>(number));
  return true;
}

QString PowerFraction::StoredProperty(const QString& name) const {
  return name == QLatin1String("Denominator") ? QString::number(denominator_) : QString();
}

}  // namespace ui
