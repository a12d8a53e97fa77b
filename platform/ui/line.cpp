/*
 * Paints one straight line across a widget, level, upright or diagonal, in a colour and width that
 * can change while it is shown. The setters store the new value and ask for a repaint; direction
 * and width also tell the layout, since both enter into sizeHint. The widget takes neither mouse
 * nor focus, so clicks reach what lies beneath.
 */
#include "platform/ui/line.h"

#include <QPainter>

#include "platform/ui/vb_color.h"

namespace ui {

Line::Line(Direction direction, QWidget* parent) : QWidget(parent), direction_(direction), color_(VbColor(kWindowText)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  SetDirection(direction);
}

void Line::SetDirection(Direction direction) {
  direction_ = direction;
  // A level or upright line stretches along its length and stays fixed at its width across it.
  if (direction_ == Direction::Horizontal) setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  else if (direction_ == Direction::Vertical) setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  else setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  updateGeometry();
  update();
}

void Line::SetBorderColor(const QColor& color) {
  color_ = color;
  update();
}

void Line::SetBorderWidth(int pixels) {
  width_ = pixels < 1 ? 1 : pixels;
  updateGeometry();
  update();
}

QSize Line::sizeHint() const {
  switch (direction_) {
    case Direction::Horizontal: return {40, width_};
    case Direction::Vertical: return {width_, 40};
    default: return {40, 40};
  }
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, direction_ == Direction::DownRight || direction_ == Direction::UpRight);
  painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
  // Half the width is taken off each side so that a diagonal's ends stay inside: at width 4 it
  // starts at (2, 2). Level and upright lines use just the centre of this rectangle and run the
  // full length.
  const QRectF r = QRectF(rect()).adjusted(width_ / 2.0, width_ / 2.0, -width_ / 2.0, -width_ / 2.0);
  switch (direction_) {
    case Direction::Horizontal: painter.drawLine(QPointF(0, r.center().y()), QPointF(width(), r.center().y())); break;
    case Direction::Vertical: painter.drawLine(QPointF(r.center().x(), 0), QPointF(r.center().x(), height())); break;
    case Direction::DownRight: painter.drawLine(r.topLeft(), r.bottomRight()); break;
    case Direction::UpRight: painter.drawLine(r.bottomLeft(), r.topRight()); break;
  }
}

}  // namespace ui
