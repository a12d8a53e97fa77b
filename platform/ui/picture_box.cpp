/*
 * Shows one picture, centred and fitted, from either of two sources: a pixmap given directly, or
 * an image-list entry drawn to fit the box. A non-empty list_ selects the second, so the setters
 * change list_, index_, source_ and naturalSize_ together. Render fills rendered_ when painting or
 * Picture() needs it and keeps it until the wanted pixel size changes. A left press and release
 * inside the box ends in Click.
 */
#include "platform/ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/image_list.h"

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PictureBox::SetImageListPicture(const QString& list, int index) {
  if (!list_.isEmpty() && list == list_ && index == index_) return;
  const QSize natural = ImageListPictureSize(list, index);
  source_ = QPixmap();
  // Render compares sizes alone, so without this a new picture of the same size would show as the
  // old one.
  rendered_ = QPixmap();
  if (!natural.isValid()) {
    list_.clear();
    index_ = 0;
    naturalSize_ = QSize();
  } else {
    list_ = list;
    index_ = index;
    naturalSize_ = natural;
  }
  updateGeometry();
  update();
}

void PictureBox::SetPicture(const QPixmap& picture) {
  list_.clear();
  index_ = 0;
  source_ = picture;
  rendered_ = QPixmap();
  naturalSize_ = picture.size();
  updateGeometry();
  update();
}

void PictureBox::ClearPicture() { SetPicture(QPixmap()); }

QPixmap PictureBox::Picture() const {
  if (list_.isEmpty()) return source_;
  Render();
  return rendered_;
}

void PictureBox::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void PictureBox::SetBorder(bool border) {
  border_ = border;
  update();
}

void PictureBox::SetPreferredSize(const QSize& size) {
  preferred_ = size;
  updateGeometry();
}

QSize PictureBox::sizeHint() const {
  if (naturalSize_.isValid() && !naturalSize_.isEmpty()) return naturalSize_;
  return preferred_;
}

QRect PictureBox::PictureRect(const QSize& pictureSize) const {
  const QRect area = rect().adjusted(border_ ? 1 : 0, border_ ? 1 : 0, border_ ? -1 : 0, border_ ? -1 : 0);
  if (pictureSize.isEmpty() || area.isEmpty()) return {};
  // A 100 × 50 picture in a 200 × 200 area becomes 200 × 100, set 50 down from the top.
  const QSize fitted = pictureSize.scaled(area.size(), Qt::KeepAspectRatio);
  return QRect(area.x() + (area.width() - fitted.width()) / 2, area.y() + (area.height() - fitted.height()) / 2,
               fitted.width(), fitted.height());
}

void PictureBox::Render() const {
  if (list_.isEmpty()) return;
  const QRect target = PictureRect(naturalSize_);
  if (target.isEmpty()) {
    rendered_ = QPixmap();
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // Device pixels, not widget units: 200 × 100 at ratio 1.5 is drawn as 300 × 150, and the ratio
  // set below brings it back to its size in the widget.
  const QSize pixels = target.size() * ratio;
  if (!rendered_.isNull() && rendered_.size() == pixels) return;
  rendered_ = ImageListPicture(list_, index_, pixels);
  rendered_.setDevicePixelRatio(ratio);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backColor_.isValid()) painter.fillRect(rect(), backColor_);
  Render();
  const QPixmap& picture = list_.isEmpty() ? source_ : rendered_;
  if (!picture.isNull()) {
    // The list picture is placed by its natural size, as in Render, so both arrive at the same
    // rectangle.
    const QRect target = PictureRect(list_.isEmpty() ? picture.size() : naturalSize_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
  }
  if (border_) {
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one past the rectangle's width and height, hence the shrinking.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void PictureBox::Click() {
  if (isEnabled() && onClick) onClick();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the box and let go outside is no click.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  // Comes last, so the handler runs with pressed_ already reset.
  if (click) Click();
}

}  // namespace ui
