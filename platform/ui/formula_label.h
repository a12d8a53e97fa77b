// A formula written as printed: a numerator over a line over a
// denominator, optionally under a root sign (√(6･M / (u･σpa))). The line,
// the sign and the texts are black while the control is enabled and take
// a given colour when it is not, as the check pages grey a formula whose
// check is switched off.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

namespace ui {

class FormulaLabel : public QWidget {
 public:
  FormulaLabel(const QString& numerator, const QString& denominator, QWidget* parent = nullptr);

  void SetRoot(bool root);
  bool Root() const { return root_; }
  // The colour (a stored value, 0x800000nn a system colour) of a disabled
  // formula; 0x80000011 (grey text) unless set.
  void SetDisabledColor(uint32_t color);
  // The colour the formula is drawn in now.
  QColor InkColor() const;

  QString Numerator() const { return numerator_; }
  QString Denominator() const { return denominator_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int RootWidth() const;

  QString numerator_;
  QString denominator_;
  bool root_ = false;
  uint32_t disabledColor_;
};

}  // namespace ui
