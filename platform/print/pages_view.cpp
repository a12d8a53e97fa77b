/*
 * Lays sheets of paper out in a grid, scaled to the zoom mode, and paints those in sight from
 * cached images. Relayout derives the columns, zoom, left offset and scroll ranges; PageRect turns
 * them into a page's place in content pixels, which painting and hit testing share. current_
 * counts from 1, the index of PageRect and PageImage from 0. The scroll bars hold the position,
 * and showing_ marks scrolling done by the view itself. Painting does not lay out again, so
 * Relayout must follow a change of page count or paper size.
 */
#include "platform/print/pages_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/print/print_control.h"

namespace print {

namespace {

constexpr double kGap = 12;  // pixels around and between the pages

}  // namespace

PagesView::PagesView(const RecordingSurface& surface, std::function<int()> pageCount,
                     std::function<QString()> numberFormat, QWidget* parent)
    : QAbstractScrollArea(parent),
      surface_(surface),
      pageCount_(std::move(pageCount)),
      numberFormat_(std::move(numberFormat)) {
  // Always there, so fitting a page never shows or hides it.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setAutoFillBackground(false);
}

QSizeF PagesView::PaperPixels() const { return surface_.PageSizeTwips() / 1440.0 * logicalDpiX(); }

void PagesView::SetMode(ZoomMode mode, int percent) {
  mode_ = mode;
  percent_ = percent;
  Relayout();
}

void PagesView::Relayout() {
  // At least one sheet is laid out even for an empty document; a count of 0 would give no rows, or
  // no columns with two pages, and divide by zero below.
  const int count = std::max(1, pageCount_());
  const QSizeF paper = PaperPixels();
  const double width = viewport()->width();
  const double height = viewport()->height();
  // The largest zoom that fits all pages in this many columns, gaps taken off first. Five pages in
  // 2 columns make (5 + 1) / 2 = 3 rows, so four gaps come off the height.
  auto fit = [&](int columns) {
    const int rows = (count + columns - 1) / columns;
    return std::min((width - (columns + 1) * kGap) / (columns * paper.width()),
                    (height - (rows + 1) * kGap) / (rows * paper.height()));
  };
  switch (mode_) {
    case ZoomMode::Percent:
      columns_ = 1;
      zoom_ = percent_ / 100.0;
      break;
    case ZoomMode::WholePage:
      columns_ = 1;
      zoom_ = std::min((width - 2 * kGap) / paper.width(), (height - 2 * kGap) / paper.height());
      break;
    case ZoomMode::PageWidth:
      columns_ = 1;
      zoom_ = (width - 2 * kGap) / paper.width();
      break;
    case ZoomMode::TwoPages:
      columns_ = std::min(2, count);
      zoom_ = std::min((width - (columns_ + 1) * kGap) / (columns_ * paper.width()), (height - 2 * kGap) / paper.height());
      break;
    case ZoomMode::Thumbnails:
      columns_ = 1;
      zoom_ = fit(1);
      for (int c = 2; c <= count; ++c)
        if (fit(c) > zoom_) {
          zoom_ = fit(c);
          columns_ = c;
        }
      break;
  }
  // A viewport smaller than its gaps gives a zero or negative zoom, which would turn the page
  // rectangles inside out.
  zoom_ = std::max(zoom_, 0.01);
  const int rows = (count + columns_ - 1) / columns_;
  const double contentWidth = columns_ * paper.width() * zoom_ + (columns_ + 1) * kGap;
  const double contentHeight = rows * paper.height() * zoom_ + (rows + 1) * kGap;
  offsetX_ = std::max(0.0, (width - contentWidth) / 2);
  // New ranges move the bars; the page shown stays.
  showing_ = true;
  // The half pixel absorbs rounding: content 0.4 pixel too wide gives ceil(-0.1) = 0 and no
  // scrolling, 0.6 gives 1.
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(contentWidth - width - 0.5))));
  horizontalScrollBar()->setPageStep(static_cast<int>(width));
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(contentHeight - height - 0.5))));
  verticalScrollBar()->setPageStep(static_cast<int>(height));
  verticalScrollBar()->setSingleStep(static_cast<int>(paper.height() * zoom_ / 20) + 1);
  ShowPage(current_);
  viewport()->update();
}

// In content pixels, before scrolling is taken off. In two columns, index 3 is the right page of
// the second row.
QRectF PagesView::PageRect(int index) const {
  const QSizeF page = PaperPixels() * zoom_;
  const int column = index % columns_;
  const int row = index / columns_;
  return {offsetX_ + kGap + column * (page.width() + kGap), kGap + row * (page.height() + kGap), page.width(),
          page.height()};
}

// showing_ is up during setValue because that calls scrollContentsBy at once, which could choose
// another page and report it as the user's scrolling. Near the end the bar stops at its maximum
// while current_ stays the page asked for.
void PagesView::ShowPage(int page) {
  current_ = std::clamp(page, 1, std::max(1, pageCount_()));
  showing_ = true;
  verticalScrollBar()->setValue(static_cast<int>(PageRect(current_ - 1).top() - kGap));
  showing_ = false;
  viewport()->update();
}

// A row gives way to the next once two thirds of it have scrolled off: with rows 300 high, a
// scroll of 199 gives row 0 and 200 gives row 1. The result is the row's first page.
int PagesView::PageAtTop() const {
  const double top = verticalScrollBar()->value() + kGap;
  const double rowHeight = PaperPixels().height() * zoom_ + kGap;
  const int row = static_cast<int>((top - kGap + rowHeight / 3) / rowHeight);
  return std::clamp(row * columns_ + 1, 1, std::max(1, pageCount_()));
}

void PagesView::scrollContentsBy(int dx, int dy) {
  QAbstractScrollArea::scrollContentsBy(dx, dy);
  viewport()->update();
  if (showing_) return;
  const int page = PageAtTop();
  // Within the row shown the page stays (the right one of two pages).
  if ((page - 1) / columns_ == (current_ - 1) / columns_) return;
  current_ = page;
  if (OnPageScrolled) OnPageScrolled(current_);
}

int PagesView::PageAt(const QPoint& point) const {
  const QPointF at(point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value());
  const int count = std::max(1, pageCount_());
  for (int i = 0; i < count; ++i)
    if (PageRect(i).contains(at)) return i + 1;
  return 0;
}

void PagesView::mousePressEvent(QMouseEvent* event) {
  QAbstractScrollArea::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const int page = PageAt(event->position().toPoint());
  if (page == 0) return;
  current_ = page;
  viewport()->update();
  if (OnPageClicked) OnPageClicked(page);
}

void PagesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

namespace {

// The whole pixels an area touches.
QRect PixelsTouched(const QRectF& area) {
  // QRect's second corner lies inside the rectangle, hence the minus one: 0.5 to 10.2 touches
  // pixels 0 to 10.
  const int left = static_cast<int>(std::floor(area.left()));
  const int top = static_cast<int>(std::floor(area.top()));
  return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(area.right())) - 1,
                                         static_cast<int>(std::ceil(area.bottom())) - 1));
}

const QColor kDesk(160, 160, 164);
const QColor kShadow(64, 64, 64);
constexpr QPainter::RenderHints kHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

}  // namespace

// The reference points into the cache or at oversized_, so it must be used before another page is
// asked for.
const QImage& PagesView::PageImage(int index) {
  if (const QImage* found = pages_.object(index)) return *found;
  // The page is drawn at the same fraction of a pixel as on the view, so
  // the image put down at whole pixels gives the view's own pixels.
  const QRectF page = PageRect(index);
  const QRect pixels = PixelsTouched(page);
  const qreal ratio = devicePixelRatioF();
  auto* image = new QImage(pixels.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image->setDevicePixelRatio(ratio);
  {
    QPainter painter(image);
    painter.setRenderHints(kHints);
    painter.translate(-pixels.topLeft());
    // Edge pixels are only partly covered by the page and need the desk and shadow beneath them to
    // blend with.
    painter.fillRect(pixels, kDesk);
    painter.fillRect(page.translated(3, 3), kShadow);
    painter.fillRect(page, Qt::white);
    painter.setClipRect(page);
    painter.translate(page.topLeft());
    const double twipsScale = zoom_ * logicalDpiX() / 1440.0;
    painter.scale(twipsScale, twipsScale);
    PaintPaper(painter, surface_, index, surface_.PageSizeTwips(), numberFormat_());
  }
  ++drawnPages_;
  const qsizetype kilobytes = std::max<qsizetype>(1, image->sizeInBytes() / 1024);
  // insert would delete an image costing more than the cache holds, leaving the last return with a
  // dead pointer.
  if (kilobytes > pages_.maxCost()) {  // larger than the whole cache: kept for this paint only
    oversized_ = std::move(*image);
    delete image;
    return oversized_;
  }
  pages_.insert(index, image, kilobytes);
  return *image;
}

void PagesView::paintEvent(QPaintEvent*) {
  // offsetX_ and columns_ count too, since they set the fraction of a pixel at which a page
  // begins.
  const DrawnFor now{surface_.Revision(), zoom_,       offsetX_,         columns_,
                     logicalDpiX(),       devicePixelRatioF(), numberFormat_()};
  if (!(now == drawnFor_)) {
    pages_.clear();
    drawnPages_ = 0;
    drawnFor_ = now;
  }
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), kDesk);
  painter.setRenderHints(kHints);
  painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  const QRectF visible(horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
                       viewport()->height());
  const int count = std::max(1, pageCount_());
  for (int i = 0; i < count; ++i) {
    const QRectF page = PageRect(i);
    if (!page.intersects(visible)) continue;
    painter.fillRect(page.translated(3, 3), kShadow);
    painter.drawImage(PixelsTouched(page).topLeft(), PageImage(i));
  }
  // Where several pages show, the current one is framed.
  if (columns_ > 1 || mode_ == ZoomMode::Thumbnails) {
    const QRectF page = PageRect(current_ - 1);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    // The 3-pixel pen runs 3 pixels outside the page, so it covers 1.5 to 4.5 pixels from the
    // edge, clear of the paper and within the gap.
    painter.drawRect(page.adjusted(-3, -3, 3, 3));
  }
}

}  // namespace print
