/*
 * Records what a report draws as a list of operations per page, each holding its own copy of the
 * font, colour or pen state it needs, so later state changes leave earlier operations alone.
 * StartDoc opens the first page, NewPage adds the next, and the drawing calls append to the last
 * page through Current. Outside a document they record nothing, while finished pages stay for
 * replay until the next StartDoc.
 */
#include "platform/print/recording_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <stdexcept>

#include "platform/print/page_replay.h"

namespace print {

RecordingSurface::RecordingSurface() : face_(QStringLiteral("ＭＳ 明朝")) {}

// The paper is stored as it lies in portrait, so landscape only swaps the sides: A4 becomes 16838
// wide and 11906 high.
double RecordingSurface::PageWidth() const { return orientation_ == kPortrait ? paperWidth_ : paperHeight_; }
double RecordingSurface::PageHeight() const { return orientation_ == kPortrait ? paperHeight_ : paperWidth_; }

void RecordingSurface::SetPaperSize(double width, double height) {
  paperWidth_ = width;
  paperHeight_ = height;
  ++revision_;
}

void RecordingSurface::SetMargins(double left, double top) {
  marginLeft_ = left;
  marginTop_ = top;
}

void RecordingSurface::StartDoc() {
  pages_.assign(1, RecordedPage{});
  docStarted_ = true;
  ++revision_;
}

void RecordingSurface::NewPage() {
  if (docStarted_) pages_.emplace_back();
  ++revision_;
}

// The pointer goes into pages_, so it holds only until the next StartDoc or NewPage.
RecordedPage* RecordingSurface::Current() {
  ++revision_;  // asked for only to draw
  return docStarted_ && !pages_.empty() ? &pages_.back() : nullptr;
}

void RecordingSurface::Text(const QString& text) {
  if (RecordedPage* page = Current()) page->ops.emplace_back(TextOp{x_, y_, text, face_, points_, bold_, italic_, color_});
}

double RecordingSurface::TextWidth(const QString& text) const {
  return QFontMetricsF(TwipsFont(face_, points_, bold_, italic_)).horizontalAdvance(text);
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2) {
  if (RecordedPage* page = Current()) page->ops.emplace_back(LineOp{x1, y1, x2, y2, penStyle_, penWidth_});
}

void RecordingSurface::DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y) {
  if (!picture) throw std::invalid_argument("no picture");
  const QSizeF size = picture->SizeTwips();
  if (RecordedPage* page = Current()) page->ops.emplace_back(PictureOp{x, y, size.width(), size.height(), false, picture});
}

void RecordingSurface::DrawPicture(const std::shared_ptr<const Picture>& picture, double x, double y, double width,
                                   double height) {
  if (!picture) throw std::invalid_argument("no picture");
  if (RecordedPage* page = Current()) page->ops.emplace_back(PictureOp{x, y, width, height, true, picture});
}

QStringList RecordingSurface::FontNames() const {
  // A list put in place counts even when it is empty.
  return fontNames_ ? *fontNames_ : QFontDatabase::families();
}

}  // namespace print
