// A line control: a straight line across the widget's area whose colour
// and width change at run time (the lines of a figure or a layout sketch
// that a page recolours to show a state).
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

class Line : public QWidget {
 public:
  // Which way the line runs through the widget's rectangle.
  enum class Direction { Horizontal, Vertical, DownRight, UpRight };

  explicit Line(Direction direction = Direction::Horizontal, QWidget* parent = nullptr);

  void SetDirection(Direction direction);
  Direction GetDirection() const { return direction_; }
  void SetBorderColor(const QColor& color);
  QColor BorderColor() const { return color_; }
  void SetBorderWidth(int pixels);  // at least 1
  int BorderWidth() const { return width_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Direction direction_;
  QColor color_;
  int width_ = 1;
};

}  // namespace ui
