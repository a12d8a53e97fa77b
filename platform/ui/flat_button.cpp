/*
 * A push button painted by hand, with an optional picture left of its caption. Qt's button base
 * tracks pressing and checking, and its clicked signal is passed on to onClick. The enter and
 * leave handlers keep hovered_, which paintEvent reads with the base state to pick the face and
 * frame.
 */
#include "platform/ui/flat_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/vb_color.h"

namespace ui {

FlatButton::FlatButton(QWidget* parent) : FlatButton(QString(), parent) {}

FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : QAbstractButton(parent), backColor_(VbColor(kButtonFace)), foreColor_(VbColor(kButtonText)) {
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (onClick) onClick();
  });
}

void FlatButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // The size hint depends on the picture, so the layout must ask for it again.
  updateGeometry();
  update();
}

void FlatButton::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void FlatButton::SetForeColor(const QColor& color) {
  foreColor_ = color;
  update();
}

// With a caption 40 wide and a font height of 16 the hint is 56 by 26; a 32 by 32 picture makes it
// 92 by 38. The width is never less than the height, so a button with neither is square.
QSize FlatButton::sizeHint() const {
  const QFontMetrics metrics(font());
  int width = metrics.horizontalAdvance(text()) + metrics.height();
  int height = metrics.height() + metrics.height() / 2 + 2;
  if (!picture_.isNull()) {
    width += picture_.width() + (text().isEmpty() ? 0 : 4);
    height = std::max(height, picture_.height() + 6);
  }
  return {std::max(width, height), height};
}

QSize FlatButton::minimumSizeHint() const { return sizeHint(); }

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool down = isDown() || isChecked();
  const bool enabled = isEnabled();
  QColor face = backColor_;
  // A disabled button keeps its plain face, even when checked.
  if (enabled && down) face = face.darker(115);
  else if (enabled && hovered_) face = face.lighter(108);
  painter.fillRect(rect(), face);

  // A thin frame, raised under the mouse and sunken while pressed.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  const QColor light = VbColor(k3DHighlight);
  const QColor shadow = VbColor(kButtonShadow);
  if (enabled && down) {
    painter.setPen(shadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  } else if (enabled && hovered_) {
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(shadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  } else {
    painter.setPen(shadow);
    // drawRect reaches one pixel past the rectangle's width and height, which is why r is one
    // smaller than the widget.
    painter.drawRect(r);
  }
  if (hasFocus()) {
    painter.setPen(QPen(VbColor(kWindowFrame), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }

  const QFontMetrics metrics(font());
  const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
  const int gap = picture_.isNull() || text().isEmpty() ? 0 : 4;
  const int contentWidth = (picture_.isNull() ? 0 : picture_.width()) + gap + textWidth;
  // Picture, gap and caption are centred as one: in 100 pixels, a 16 wide picture and a 40 wide
  // caption take 60 and start at 20, or 21 when down; the caption then follows 20 further on.
  int x = (width() - contentWidth) / 2 + (down ? 1 : 0);
  const int shift = down ? 1 : 0;
  if (!picture_.isNull()) {
    const int y = (height() - picture_.height()) / 2 + shift;
    if (enabled) painter.drawPixmap(x, y, picture_);
    else {
      painter.setOpacity(0.4);
      painter.drawPixmap(x, y, picture_);
      // Full opacity has to return before the caption is drawn.
      painter.setOpacity(1.0);
    }
    x += picture_.width() + gap;
  }
  painter.setPen(enabled ? foreColor_ : VbColor(kGrayText));
  painter.drawText(QRect(x, shift, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void FlatButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void FlatButton::keyPressEvent(QKeyEvent* event) {
  // Handled here so that both Enter keys click the focused button; other keys go to the base.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace ui
