// The base of the letters with a smaller second text beside the first, a
// lowered index or a raised exponent: Text1Label and Text2Label.
#pragma once

#include <QChar>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/ui/letter_control.h"

namespace ui {

class IndexLetter : public LetterControl {
 public:
  QString Text1() const { return text1_; }
  void SetText1(const QString& text);
  QString Text2() const { return text2_; }
  void SetText2(const QString& text);

  bool SetStoredProperty(const QString& name, const QString& value) override;
  QString StoredProperty(const QString& name) const override;

 protected:
  // How far the second text moves back under a first text ending in
  // `last`, so that it sits in the room that letter leaves.
  struct Tuck {
    QChar last;
    int twips;
  };

  // The two labels at their starting places; the derived control then sets
  // its first texts.
  IndexLetter(QWidget* parent, const QRect& text1Twips, const QRect& text2Twips, std::vector<Tuck> tucks);

 private:
  void Resize();

  std::vector<Tuck> tucks_;
  QString text1_;
  QString text2_;
};

}  // namespace ui
