#include "platform/ui/image_list.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace ui {

namespace {

QString PicturePath(const QString& list, int index, const char* extension) {
  return QStringLiteral(":/images/%1/%2.%3").arg(list).arg(index).arg(QString::fromLatin1(extension));
}

// Pages and dialogs are built again on every entry; their figures are
// drawn once per file and size and shared. A file that does not render is
// not remembered, so a repaired one shows at the next try.
QCache<QString, QPixmap>& RenderedSvgs() {
  static QCache<QString, QPixmap> rendered(64 * 1024);  // kilobytes
  static const bool cleared = [] {
    qAddPostRoutine([] { RenderedSvgs().clear(); });  // no pixmap outlives the application
    return true;
  }();
  (void)cleared;
  return rendered;
}

QPixmap RenderSvg(const QString& path, QSize size) {
  QCache<QString, QPixmap>& rendered = RenderedSvgs();
  const QString key = path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                      QString::number(size.height());
  if (const QPixmap* found = rendered.object(key)) return *found;
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  if (!size.isValid()) size = renderer.defaultSize();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    renderer.render(&painter);
  }
  const qsizetype kilobytes = std::max<qsizetype>(1, static_cast<qsizetype>(pixmap.width()) * pixmap.height() * 4 / 1024);
  if (!pixmap.isNull()) rendered.insert(key, new QPixmap(pixmap), kilobytes);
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
  if (size.isValid()) sizes.insert(key, size);  // a missing picture may come later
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
