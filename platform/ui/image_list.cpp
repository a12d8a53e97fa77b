#include "platform/ui/image_list.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

QString PicturePath(const QString& list, int index, const char* extension) {
  return QStringLiteral(":/images/%1/%2.%3").arg(list).arg(index).arg(QString::fromLatin1(extension));
}

QPixmap RenderSvg(const QString& path, QSize size) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  if (!size.isValid()) size = renderer.defaultSize();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace

QPixmap ImageListPicture(const QString& list, int index) { return ImageListPicture(list, index, QSize()); }

QPixmap ImageListPicture(const QString& list, int index, const QSize& size) {
  const QString svg = PicturePath(list, index, "svg");
  if (QFile::exists(svg)) return RenderSvg(svg, size);
  QPixmap png(PicturePath(list, index, "png"));
  if (png.isNull() || !size.isValid()) return png;
  return png.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace ui
