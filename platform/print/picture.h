// A picture loaded from a file, as the print control draws it: an SVG
// drawing (the figures and symbols of the printed report) or a raster image.
// Loaded once and shared by every page that shows it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace print {

class Picture {
 public:
  // std::runtime_error when the file is missing or cannot be drawn.
  static std::shared_ptr<const Picture> Load(const QString& file);

  const QString& File() const { return file_; }
  // The picture's own size in twips: an SVG's width and height in mm (other
  // units at 96 dpi), an image's pixels at its stored resolution (96 dpi
  // when it has none).
  QSizeF SizeTwips() const { return sizeTwips_; }
  // Draws the picture stretched into a rectangle of the painter's units.
  void Draw(QPainter& painter, const QRectF& target) const;

 private:
  Picture() = default;

  QString file_;
  // An SVG drawing read once, every page that shows it drawn from it; null
  // for a raster image.
  std::shared_ptr<QSvgRenderer> renderer_;
  QImage image_;
  QSizeF sizeTwips_;
};

}  // namespace print
