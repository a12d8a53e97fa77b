#include "platform/ui/inferior_letter.h"

namespace ui {

InferiorLetter::InferiorLetter(QWidget* parent) : LetterControl(parent) {
  Parts() = {
      {LetterPart::Kind::Label, QStringLiteral("Text1Label"), QString(), QRect(0, 0, 90, 165), kLetterBasePoints},
      {LetterPart::Kind::Label, QStringLiteral("Text2Label"), QString(), QRect(120, 60, 60, 120), kLetterSmallPoints},
  };
  SetText1(QStringLiteral("V"));
  SetText2(QStringLiteral("x"));
}

void InferiorLetter::SetText1(const QString& text) {
  if (text == text1_ && !text1_.isNull()) return;
  text1_ = text.isNull() ? QLatin1String("") : text;
  LetterPart& label1 = Part(QStringLiteral("Text1Label"));
  label1.caption = text1_;
  label1.twips.setSize(AutoSizeTwips(text1_, label1.points));
  // The index tucks under a letter that leaves room at its foot.
  const int width = label1.twips.width();
  int left = width;
  if (text1_.endsWith(QChar(0x2019))) left = width - 120;
  else if (text1_.endsWith(QChar(0x03B3)) || text1_.endsWith(QChar(0x03C3)) || text1_.endsWith(QChar(0x03B2)))
    left = width - 20;
  Part(QStringLiteral("Text2Label")).twips.moveLeft(left);
  Resize();
}

void InferiorLetter::SetText2(const QString& text) {
  if (text == text2_ && !text2_.isNull()) return;
  text2_ = text.isNull() ? QLatin1String("") : text;
  LetterPart& label2 = Part(QStringLiteral("Text2Label"));
  label2.caption = text2_;
  label2.twips.setSize(AutoSizeTwips(text2_, label2.points));
  Resize();
}

void InferiorLetter::Resize() {
  const QRect& label2 = Part(QStringLiteral("Text2Label")).twips;
  SetOwnSize({label2.left() + label2.width(), label2.top() + label2.height()});
}

bool InferiorLetter::SetStoredProperty(const QString& name, const QString& value) {
  if (name == QLatin1String("Text1")) SetText1(value);
  else if (name == QLatin1String("Text2")) SetText2(value);
  else return false;
  return true;
}

QString InferiorLetter::StoredProperty(const QString& name) const {
  if (name == QLatin1String("Text1")) return text1_;
  if (name == QLatin1String("Text2")) return text2_;
  return QString();
}

}  // namespace ui
