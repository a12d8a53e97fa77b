/*
 * Blends one picture over a copy of another, leaving the target untouched; if either is null the
 * copy comes back as it is.
 */
#include "platform/ui/pic_gray.h"

#include <QPainter>

namespace basPicGray {

QPixmap DrawPicGray(const QPixmap& target, const QPixmap& source, int16_t flag) {
  QPixmap result = target.copy();
  if (result.isNull() || source.isNull()) return result;
  const int level = flag == -1 ? 255 : 100;
  QPainter painter(&result);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setOpacity((255 - level) / 255.0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The painter counts in logical units: 200 pixels at ratio 2 span 100.
  painter.drawPixmap(QRect(QPoint(0, 0), result.size() / result.devicePixelRatio()), source);
  return result;
}

}  // namespace basPicGray
