#include "platform/ui/superior_letter.h"

namespace ui {

SuperiorLetter::SuperiorLetter(QWidget* parent) : LetterControl(parent) {
  Parts() = {
      {LetterPart::Kind::Label, QStringLiteral("Text1Label"), QString(), QRect(0, 60, 180, 165), kLetterBasePoints},
      {LetterPart::Kind::Label, QStringLiteral("Text2Label"), QString(), QRect(180, 0, 120, 120), kLetterSmallPoints},
  };
  SetText1(QStringLiteral("10"));
  SetText2(QStringLiteral("-3"));
}

void SuperiorLetter::SetText1(const QString& text) {
  if (text == text1_ && !text1_.isNull()) return;
  text1_ = text.isNull() ? QLatin1String("") : text;
  LetterPart& label1 = Part(QStringLiteral("Text1Label"));
  label1.caption = text1_;
  label1.twips.setSize(AutoSizeTwips(text1_, label1.points));
  const int width = label1.twips.width();
  int left = width;
  if (text1_.endsWith(QChar(0x2019))) left = width - 120;
  else if (text1_.endsWith(QChar(0x03B3))) left = width - 60;
  Part(QStringLiteral("Text2Label")).twips.moveLeft(left);
  Resize();
}

void SuperiorLetter::SetText2(const QString& text) {
  if (text == text2_ && !text2_.isNull()) return;
  text2_ = text.isNull() ? QLatin1String("") : text;
  LetterPart& label2 = Part(QStringLiteral("Text2Label"));
  label2.caption = text2_;
  label2.twips.setSize(AutoSizeTwips(text2_, label2.points));
  Resize();
}

void SuperiorLetter::Resize() {
  const QRect& label1 = Part(QStringLiteral("Text1Label")).twips;
  const QRect& label2 = Part(QStringLiteral("Text2Label")).twips;
  SetOwnSize({label2.left() + label2.width(), label1.top() + label1.height()});
}

bool SuperiorLetter::SetStoredProperty(const QString& name, const QString& value) {
  if (name == QLatin1String("Text1")) SetText1(value);
  else if (name == QLatin1String("Text2")) SetText2(value);
  else return false;
  return true;
}

QString SuperiorLetter::StoredProperty(const QString& name) const {
  if (name == QLatin1String("Text1")) return text1_;
  if (name == QLatin1String("Text2")) return text2_;
  return QString();
}

}  // namespace ui
