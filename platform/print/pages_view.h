// The preview of recorded pages: one column of pages (whole page, page
// width or a percentage), two pages side by side, or every page as a
// thumbnail, on grey with white paper. The page shown is the one at the top
// of the view; scrolling changes it.
#pragma once

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <functional>

#include "platform/print/recording_surface.h"

namespace print {

enum class ZoomMode : int16_t { Percent = 0, Thumbnails = 1, TwoPages = 2, WholePage = 3, PageWidth = 4 };

class PagesView : public QAbstractScrollArea {
 public:
  // pageCount: the pages to show (at least 1); numberFormat: as PaintPaper.
  PagesView(const RecordingSurface& surface, std::function<int()> pageCount, std::function<QString()> numberFormat,
            QWidget* parent = nullptr);

  void SetMode(ZoomMode mode, int percent);
  // 1 is the paper's own size on the screen.
  double Zoom() const { return zoom_; }
  // From 1.
  int CurrentPage() const { return current_; }
  void ShowPage(int page);
  // After the pages changed.
  void Relayout();
  // The page (from 1) under a point of the viewport; 0 for none.
  int PageAt(const QPoint& point) const;
  // Pages drawn since the document or the zoom last changed (tests).
  int DrawnPages() const { return drawnPages_; }

  // The user scrolled to another page.
  std::function<void(int page)> OnPageScrolled;
  // The user clicked a page; it is the current page now.
  std::function<void(int page)> OnPageClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QSizeF PaperPixels() const;  // at zoom 1
  QRectF PageRect(int index) const;
  int PageAtTop() const;

  // Page `index` with its paper and shadow on the grey, covering the whole
  // pixels the page touches; drawn when first needed after a change.
  const QImage& PageImage(int index);

  const RecordingSurface& surface_;
  std::function<int()> pageCount_;
  std::function<QString()> numberFormat_;
  ZoomMode mode_ = ZoomMode::WholePage;
  int percent_ = 100;
  double zoom_ = 1;
  int columns_ = 1;
  double offsetX_ = 0;
  int current_ = 1;
  bool showing_ = false;  // ShowPage's own scrolling

  // What the cached pages were drawn for; any change draws them again.
  struct DrawnFor {
    uint64_t revision = 0;
    double zoom = 0;
    double offsetX = 0;
    int columns = 0;
    int dpiX = 0;
    qreal pixelRatio = 0;
    QString numberFormat;
    bool operator==(const DrawnFor&) const = default;
  };
  DrawnFor drawnFor_;
  QCache<int, QImage> pages_{256 * 1024};  // kilobytes
  QImage oversized_;
  int drawnPages_ = 0;
};

}  // namespace print
