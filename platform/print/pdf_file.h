// The PDF of the printed pages, written by the program: each text one run of
// glyph codes in the font it was drawn in (each font embedded once, cut to
// the glyphs used), each figure drawn once into the file and placed on every
// page that shows it. A painter paints into Device() as into any paged
// device of `resolution` dots per inch.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPaintDevice;

namespace print {

class Picture;

class PdfFile {
 public:
  PdfFile(const QSizeF& paperPoints, int resolution, const QString& creator);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // The first page is begun; paint, then NewPage() for each further page.
  QPaintDevice* Device();
  void NewPage();
  // The whole file, once the painter has ended.
  QByteArray Finish();

  // The file a painter paints into, or null when it paints elsewhere.
  static PdfFile* Of(QPainter& painter);
  // A text of one line, its baseline starting at `origin` in the painter's
  // units, as QPainter::drawText draws it.
  void DrawText(QPainter& painter, const QPointF& origin, const QString& text, const QFont& font, const QColor& color);
  // A picture stretched into a rectangle of the painter's units.
  void DrawPicture(QPainter& painter, const Picture& picture, const QRectF& target);

  class Document;

 private:
  std::unique_ptr<Document> d_;
};

}  // namespace print
