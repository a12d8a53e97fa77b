#include "platform/ui/image_list.h"

#include <QFile>
#include <QHash>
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

QSize ImageListPictureSize(const QString& list, int index) {
  static QHash<QString, QSize> sizes;
  const QString key = list + QLatin1Char('/') + QString::number(index);
  if (const auto found = sizes.constFind(key); found != sizes.constEnd()) return *found;
  QSize size;
  const QString svg = PicturePath(list, index, "svg");
  if (QFile::exists(svg)) {
    QSvgRenderer renderer(svg);
    if (renderer.isValid()) size = renderer.defaultSize();
  } else {
    const QPixmap png(PicturePath(list, index, "png"));
    if (!png.isNull()) size = png.size();
  }
  sizes.insert(key, size);
  return size;
}

QPixmap ImageListPicture(const QString& list, int index) { return ImageListPicture(list, index, QSize()); }

QPixmap ImageListPicture(const QString& list, int index, const QSize& size) {
  const QString svg = PicturePath(list, index, "svg");
  if (QFile::exists(svg)) return RenderSvg(svg, size);
  QPixmap png(PicturePath(list, index, "png"));
  if (png.isNull() || !size.isValid()) return png;
  return png.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace ui
