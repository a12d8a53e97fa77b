// A number with a raised exponent, such as 10⁻³: Text1Label and Text2Label.
#pragma once

#include "platform/ui/letter_control.h"

namespace ui {

class SuperiorLetter : public LetterControl {
 public:
  explicit SuperiorLetter(QWidget* parent = nullptr);

  QString Text1() const { return text1_; }
  void SetText1(const QString& text);
  QString Text2() const { return text2_; }
  void SetText2(const QString& text);

  bool SetStoredProperty(const QString& name, const QString& value) override;
  QString StoredProperty(const QString& name) const override;

 private:
  void Resize();

  QString text1_;
  QString text2_;
};

}  // namespace ui
