/*
 * Draws a framed, filled shape with a caption and turns a left press and release on it into one
 * click. The setters store a value and ask for a repaint, and paintEvent hands the whole widget to
 * Draw, which paints from the stored state alone. Measuring and drawing share DisplayText and
 * TextMargin, so CaptionFits judges the same text and room that Draw uses.
 */
#include "platform/ui/shape_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/vb_color.h"

namespace ui {

ShapeLabel::ShapeLabel(QWidget* parent) : ShapeLabel(QString(), parent) {}

ShapeLabel::ShapeLabel(const QString& caption, QWidget* parent)
    : QWidget(parent),
      caption_(caption),
      backColor_(VbColor(kButtonFace)),
      foreColor_(VbColor(kButtonText)),
      borderColor_(VbColor(kWindowText)) {
  setFocusPolicy(Qt::NoFocus);
  // The corners outside a rounded shape or ellipse are not painted here, so the widget must not
  // claim to cover its whole area.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ShapeLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // The size hint is computed from the caption, so the layout has to ask again.
  updateGeometry();
  update();
}

void ShapeLabel::SetBackColor(const QColor& color) {
  if (color == backColor_) return;
  backColor_ = color;
  update();
}

void ShapeLabel::SetForeColor(const QColor& color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  update();
}

void ShapeLabel::SetBorderColor(const QColor& color) {
  if (color == borderColor_) return;
  borderColor_ = color;
  update();
}

void ShapeLabel::SetBorderWidth(int pixels) {
  borderWidth_ = pixels < 0 ? 0 : pixels;
  update();
}

void ShapeLabel::SetShape(Shape shape) {
  shape_ = shape;
  update();
}

void ShapeLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void ShapeLabel::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void ShapeLabel::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  update();
}

namespace {

int TextMargin(int borderWidth) { return borderWidth + 2; }

}  // namespace

bool ShapeLabel::CaptionFits(const QSize& size) const {
  const int margin = TextMargin(borderWidth_);
  const QRect room(0, 0, size.width() - 2 * margin, size.height() - 2 * margin);
  // Without room only an empty caption fits: a 6 pixel wide label with a border of 1 has 6 - 2 * 3
  // = 0 left.
  if (room.width() <= 0 || room.height() <= 0) return DisplayText().isEmpty();
  const QFontMetrics metrics(font());
  const int flags = wordWrap_ ? Qt::TextWordWrap : 0;
  const QRect needed = metrics.boundingRect(room, flags, DisplayText());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

QString ShapeLabel::DisplayText() const {
  QString text = caption_;
  // The pair goes first; otherwise "\r\n" would turn into two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QSize ShapeLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  const QSize text = metrics.size(0, DisplayText().isEmpty() ? QStringLiteral("M") : DisplayText());
  // With a font height of 16 and a border of 1 the pad is 9, so a text 60 by 16 asks for 78 by 25;
  // an ellipse adds a third of the text width for its curved ends.
  const int pad = metrics.height() / 2 + borderWidth_;
  return {text.width() + 2 * pad + (shape_ == Shape::Ellipse ? text.width() / 3 : 0), text.height() + pad};
}

QSize ShapeLabel::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.height(), metrics.height()};
}

void ShapeLabel::Draw(QPainter& painter, const QRect& rect) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, shape_ != Shape::Rectangle);
  // A pen is centred on its path, so moving the path in by half the border keeps the whole line
  // inside rect.
  const qreal inset = borderWidth_ / 2.0;
  const QRectF box = QRectF(rect).adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  switch (shape_) {
    case Shape::Rectangle: path.addRect(box); break;
    case Shape::RoundedRectangle: {
      const qreal radius = std::min(box.width(), box.height()) / 4.0;
      path.addRoundedRect(box, radius, radius);
      break;
    }
    case Shape::Ellipse: path.addEllipse(box); break;
  }
  if (!transparent_) painter.fillPath(path, backColor_);
  if (borderWidth_ > 0) {
    QPen pen(borderColor_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(path, pen);
  }
  painter.setPen(foreColor_);
  painter.setFont(font());
  const int margin = TextMargin(borderWidth_);
  painter.drawText(QRectF(rect).adjusted(margin, margin, -margin, -margin),
                   static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0), DisplayText());
  painter.restore();
}

void ShapeLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, rect());
}

void ShapeLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QWidget::mousePressEvent(event);
}

void ShapeLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the handler runs, so one press gives at most one click.
  pressed_ = false;
  if (click && isEnabled() && onClick) onClick();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace ui
