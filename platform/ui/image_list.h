// Pictures of image lists: SVG or PNG files addressed by the list's name
// and a 1-based index (":/images/<list>/<index>.svg" or ".png").
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The picture at its own size (SVGs at their view box), or a null pixmap
// when the list has no such picture.
QPixmap ImageListPicture(const QString& list, int index);
// The picture's own size without drawing it (remembered per picture); an
// invalid size when the list has no such picture.
QSize ImageListPictureSize(const QString& list, int index);
// The same, drawn at the given size.
QPixmap ImageListPicture(const QString& list, int index, const QSize& size);

}  // namespace ui
