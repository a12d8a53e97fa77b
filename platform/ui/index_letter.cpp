/*
 * Keeps two labels laid out in twips as their texts change. Each setter stores its text, measures
 * its label again and ends in Resize, which takes the control's size from both labels. SetText1
 * alone also moves the second label, so the two setters may run in either order.
 */
#include "platform/ui/index_letter.h"

#include <algorithm>
#include <utility>

namespace ui {

IndexLetter::IndexLetter(QWidget* parent, const QRect& text1Twips, const QRect& text2Twips, std::vector<Tuck> tucks)
    : LetterControl(parent), tucks_(std::move(tucks)) {
  Parts() = {
      {LetterPart::Kind::Label, QStringLiteral("Text1Label"), QString(), text1Twips, kLetterBasePoints},
      {LetterPart::Kind::Label, QStringLiteral("Text2Label"), QString(), text2Twips, kLetterSmallPoints},
  };
}

void IndexLetter::SetText1(const QString& text) {
  // A fresh text is null yet equals an empty one, so the null test lets a first empty text through
  // to be measured. It is then stored as non-null, and a repeat returns here.
  if (text == text1_ && !text1_.isNull()) return;
  text1_ = text.isNull() ? QLatin1String("") : text;
  LetterPart& label1 = Part(QStringLiteral("Text1Label"));
  label1.caption = text1_;
  label1.twips.setSize(AutoSizeTwips(text1_, label1.points));
  int left = label1.twips.width();
  for (const Tuck& tuck : tucks_) {
    // The first matching tuck wins: a first label 150 wide with a tuck of 20 puts the second at
    // 130.
    if (text1_.endsWith(tuck.last)) {
      left -= tuck.twips;
      break;
    }
  }
  Part(QStringLiteral("Text2Label")).twips.moveLeft(left);
  Resize();
}

void IndexLetter::SetText2(const QString& text) {
  if (text == text2_ && !text2_.isNull()) return;
  text2_ = text.isNull() ? QLatin1String("") : text;
  LetterPart& label2 = Part(QStringLiteral("Text2Label"));
  label2.caption = text2_;
  label2.twips.setSize(AutoSizeTwips(text2_, label2.points));
  Resize();
}

// As wide as the second label reaches, as high as the lower label reaches.
void IndexLetter::Resize() {
  // Labels at (0, 0, 90, 165) and (120, 60, 60, 120) give a size of 180 by 180.
  const QRect& label1 = Part(QStringLiteral("Text1Label")).twips;
  const QRect& label2 = Part(QStringLiteral("Text2Label")).twips;
  SetOwnSize({label2.left() + label2.width(),
              std::max(label1.top() + label1.height(), label2.top() + label2.height())});
}

bool IndexLetter::SetStoredProperty(const QString& name, const QString& value) {
  if (name == QLatin1String("Text1")) SetText1(value);
  else if (name == QLatin1String("Text2")) SetText2(value);
  else return false;
  return true;
}

QString IndexLetter::StoredProperty(const QString& name) const {
  if (name == QLatin1String("Text1")) return text1_;
  if (name == QLatin1String("Text2")) return text2_;
  return QString();
}

}  // namespace ui
