// A fraction written as a numerator over a bar over a denominator, as the
// formulas of the pages show Smax / (b·j·d). Either part reports a click,
// so a formula can be chosen by clicking it.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class Label;

class FractionLabel : public QWidget {
 public:
  FractionLabel(const QString& numerator, const QString& denominator, QWidget* parent = nullptr);

  ui::Label* Numerator() const { return numerator_; }
  ui::Label* Denominator() const { return denominator_; }

  // Fired by a left click on either part of an enabled fraction.
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui::Label* numerator_;
  ui::Label* denominator_;
};

}  // namespace ui
