/*
 * Replays recorded text, line and picture operations in their recorded order onto a painter scaled
 * to twips. ReplayPage asks once whether the painter belongs to a PdfFile and visits every
 * operation with a single Painter. With a PdfFile, texts and pictures are handed to it, while
 * lines go through the QPainter in both cases. RenderPage supplies the scaling and the white paper
 * for an image.
 */
#include "platform/print/page_replay.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/print/pdf_file.h"
#include "platform/ui/fonts.h"
#include "platform/ui/vb_color.h"

namespace print {

namespace {

Qt::PenStyle QtPenStyle(int16_t style) {
  switch (style) {
    case kPenDash: return Qt::DashLine;
    case kPenDot: return Qt::DotLine;
    case kPenDashDot: return Qt::DashDotLine;
    case kPenDashDotDot: return Qt::DashDotDotLine;
    case kPenTransparent: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

QColor TextColor(uint32_t value) {
  const QColor color = ui::VbColor(value);
  return color.isValid() ? color : QColor(Qt::black);
}

// A page sets the same few fonts again and again: each is made and
// measured once a page.
struct PageFont {
  QString face;
  double points;
  bool bold, italic;
  QFont font;
  double ascent;
};

// std::visit calls this as a const object, hence the mutable `current`. It starts at kNone, so the
// first text drawn by the painter itself sets its font.
struct Painter {
  QPainter& painter;
  std::vector<PageFont>& fonts;
  PdfFile* pdf;  // the program's own PDF, which takes texts and pictures whole
  // The font last set on the painter: setting a font resolves it anew and
  // drops the font engines it had found, so the same one is not set again.
  mutable std::size_t current = kNone;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Returns an index, not a reference, because a later push_back may move the entries.
  std::size_t FontOf(const TextOp& op) const {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      const PageFont& f = fonts[i];
      if (f.points == op.points && f.bold == op.bold && f.italic == op.italic && f.face == op.face) return i;
    }
    QFont font = TwipsFont(op.face, op.points, op.bold, op.italic);
    const double ascent = QFontMetricsF(font).ascent();
    fonts.push_back(PageFont{op.face, op.points, op.bold, op.italic, std::move(font), ascent});
    return fonts.size() - 1;
  }

  void operator()(const TextOp& op) const {
    const std::size_t i = FontOf(op);
    const PageFont& f = fonts[i];
    if (pdf) {
      // Recorded texts are placed by their top edge, but drawing starts at the baseline: with y at
      // 100 and an ascent of 150 the baseline is at 250.
      pdf->DrawText(painter, QPointF(op.x, op.y + f.ascent), op.text, f.font, TextColor(op.color));
      return;
    }
    if (current != i) {
      painter.setFont(f.font);
      current = i;
    }
    painter.setPen(TextColor(op.color));
    painter.drawText(QPointF(op.x, op.y + f.ascent), op.text);
  }
  void operator()(const LineOp& op) const {
    QPen pen(QtPenStyle(op.penStyle));
    pen.setColor(Qt::black);
    // A flat cap ends the line exactly at its end points; Qt's default square cap would add half
    // the pen width at each end.
    pen.setCapStyle(Qt::FlatCap);
    if (op.penWidth > 0) {
      pen.setWidthF(op.penWidth);
    } else {
      pen.setWidth(0);  // cosmetic: one device pixel
    }
    painter.setPen(pen);
    painter.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
  }
  void operator()(const PictureOp& op) const {
    if (!op.picture) return;
    const QRectF target(op.x, op.y, op.width, op.height);
    if (pdf) {
      pdf->DrawPicture(painter, *op.picture, target);
      return;
    }
    op.picture->Draw(painter, target);
    current = kNone;  // a drawing may set fonts of its own
  }
};

}  // namespace

QFont TwipsFont(const QString& face, double points, bool bold, bool italic) {
  QFont font = ui::DesignFont(face, points);
  // One unit of the painter is a twip, so 10.5 points become 210 pixels. The lower limit of 1 is
  // there because Qt does not accept a pixel size of 0.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void DrawTextLine(QPainter& painter, const QPointF& origin, const QString& text, const QFont& font,
                  const QColor& color) {
  if (PdfFile* pdf = PdfFile::Of(painter)) {
    pdf->DrawText(painter, origin, text, font, color);
    return;
  }
  // The caller's font and pen are restored afterwards.
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(origin, text);
  painter.restore();
}

void ReplayPage(const RecordedPage& page, QPainter& painter) {
  painter.save();
  std::vector<PageFont> fonts;
  const Painter draw{painter, fonts, PdfFile::Of(painter)};
  for (const PageOp& op : page.ops) std::visit(draw, op);
  painter.restore();
}

QImage RenderPage(const RecordingSurface& surface, int index, double dpi) {
  const QSizeF paper = surface.PageSizeTwips();
  // An inch has 1440 twips. At 96 dpi a twip is 1/15 pixel, so a width of 11906 twips gives 793.7,
  // rounded up to 794 so that the edge of the paper is not cut off.
  const double scale = dpi / 1440.0;
  QImage image(static_cast<int>(std::ceil(paper.width() * scale)), static_cast<int>(std::ceil(paper.height() * scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  // An index outside the recorded pages gives an empty sheet of the full size, not a null image.
  if (index < 0 || index >= static_cast<int>(surface.Pages().size())) return image;
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  ReplayPage(surface.Pages()[static_cast<std::size_t>(index)], painter);
  return image;
}

}  // namespace print
