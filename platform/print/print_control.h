// The print-and-preview control: the report is drawn onto its recording
// surface; the control shows the recorded pages (whole page, page width, two
// pages, thumbnails or a percentage), prints all of them or one on the
// printer chosen in the printer set-up, and writes them as PDF. Preview,
// printer and PDF replay the same recording.
#pragma once

#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/print/pages_view.h"
#include "platform/print/recording_surface.h"

namespace print {

// A PDF has no unprintable border, so every rendering lays the recorded page
// into the paper less the border a printer keeps (about 5 mm a side), scaled
// evenly and centred: the report body then stays clear of every edge.
inline constexpr double kPaperInset = 300;

// The page number: 9 pt Mincho, centred, 350 twips above the paper's bottom edge.
inline constexpr double kPageNumberPoints = 9;
inline constexpr double kPageNumberBottom = 350;

enum class PrintResult { Printed, NoPrinter, Failed };

// Draws recorded page `index` (from 0) on paper of paperTwips; the painter's
// unit is the twip from the paper's top-left corner. numberFormat ("%d")
// puts the page number under a recorded page; empty for none.
void PaintPaper(QPainter& painter, const RecordingSurface& surface, int index, const QSizeF& paperTwips,
                const QString& numberFormat);

// true when the printer can take a job: a named, installed printer, or a
// PDF file.
bool HasPrinter(const QPrinter& printer);

class PrintControl : public QWidget {
 public:
  explicit PrintControl(QWidget* parent = nullptr);
  ~PrintControl() override;

  // What the report draws on. Ending its document refreshes the preview.
  RecordingSurface& Surface();
  const RecordingSurface& Surface() const;

  // 0 portrait, 1 landscape: of the document and of the printer.
  int16_t Orientation() const;
  void SetOrientation(int16_t orientation);

  // "%d" numbers the pages; empty for none.
  const QString& PageNumberFormat() const { return numberFormat_; }
  void SetPageNumberFormat(const QString& format);

  // Recorded pages; a document without pages shows one empty page.
  int PageCount() const;
  // The page shown, from 1.
  int PreviewPage() const { return view_->CurrentPage(); }
  void SetPreviewPage(int page);

  ZoomMode Mode() const { return mode_; }
  void SetZoomMode(ZoomMode mode);
  // The percentage the pages are shown at, in every mode.
  int Zoom() const;
  // Shows the pages at a percentage (mode Percent).
  void SetZoom(int percent);

  // The printer set-up dialog on the control's printer; true when accepted.
  // The orientation chosen there becomes the control's.
  bool PrinterSetup(QWidget* owner);
  // Every page (page 0) or one page, on the control's printer, no dialog.
  PrintResult PrintDoc(int page);
  // The document from page firstPage on as a PDF file, fonts embedded;
  // false when it cannot be written, and then a file already there is left
  // as it was and `reason` (when given) says why, or stays empty.
  bool SavePdf(const QString& path, int firstPage = 1, QString* reason = nullptr) const;

  // The printer chosen in the set-up: the default printer until then.
  QPrinter& Printer() { return *printer_; }

  // Shows the recorded pages again from page 1 (the end of a document does).
  void Refresh();

  // Raised with the page number when the user scrolls to another page.
  std::function<void(int page)> OnPage;
  // Raised with the page number when the user clicks a page.
  std::function<void(int page)> OnPageClick;

 private:
  class Recording;

  std::unique_ptr<Recording> surface_;
  std::unique_ptr<QPrinter> printer_;
  PagesView* view_ = nullptr;
  QString numberFormat_;
  ZoomMode mode_ = ZoomMode::WholePage;
  int percent_ = 100;
};

}  // namespace print
