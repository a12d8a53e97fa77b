// A label of the pages: a QLabel whose size hints are measured once per
// text, font and look in the whole program. A page is built again each
// time its step is entered; its captions, symbols and units are the same
// each time, and measuring them (shaping the text, laying out rich text)
// was most of what building a page cost. A rich-text caption is drawn from
// a text document laid out once per text, font, width and alignment, as
// the label would lay out its own.
#pragma once

#include <QLabel>

namespace ui {

struct CaptionMeasure;

class Caption : public QLabel {
 public:
  explicit Caption(QWidget* parent = nullptr) : QLabel(parent) {}
  explicit Caption(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CaptionMeasure* Measured() const;
};

}  // namespace ui
