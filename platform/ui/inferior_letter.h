// A letter with a lowered index, such as Vx: Text1Label and Text2Label.
#pragma once

#include "platform/ui/letter_control.h"

namespace ui {

class InferiorLetter : public LetterControl {
 public:
  explicit InferiorLetter(QWidget* parent = nullptr);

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
