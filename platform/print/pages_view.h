// The preview of recorded pages: one column of pages (whole page, page
// width or a percentage), two pages side by side, or every page as a
// thumbnail, on grey with white paper. The page shown is the one at the top
// of the view; scrolling changes it.
#pragma once

#include <QAbstractScrollArea>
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

  // The user scrolled to another page.
  std::function<void(int page)> OnPageScrolled;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  QSizeF PaperPixels() const;  // at zoom 1
  QRectF PageRect(int index) const;
  int PageAtTop() const;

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
};

}  // namespace print
