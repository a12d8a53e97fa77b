/*
 * Shows recorded pages in a preview widget and paints the same recording to a printer or into a
 * PDF. Drawing goes into surface_, and the end of a document calls Refresh(). PrintDoc() and
 * SavePdf() both go through PaintPages(), which sets the painter to twips, and PaintPaper(), which
 * fits a page onto the paper and adds its number. Orientation is held by both the recording and
 * printer_, so code that changes one must carry it to the other.
 */
#include "platform/print/print_control.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>

#include "platform/print/page_replay.h"
#include "platform/print/pdf_file.h"
#include "platform/ui/fonts.h"
#include "platform/ui/forms.h"

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kDeviceDpi = 1200;

QPageLayout PaperLayout(const QSizeF& paperTwips) {
  // Given as the paper lies; A4 in twips matches the named size.
  const QSizeF points = paperTwips / kTwipsPerPoint;
  // Page sizes are named upright, so a wide paper is turned for the match and turned back by the
  // orientation: 842 x 595 points becomes 595 x 842, landscape. The fuzzy match lets sizes rounded
  // in twips still find their name.
  const bool landscape = points.width() > points.height();
  const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
                       QPageSize::FuzzyMatch);
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point);
}

// The full sheet, not the printable area, since the pages are placed relative to the paper's
// edges.
QSizeF DevicePaperTwips(const QPagedPaintDevice& device) {
  return device.pageLayout().fullRect(QPageLayout::Point).size() * kTwipsPerPoint;
}

// Paints the pages in [first, last] on paper of `paper` twips onto a device
// the painter has begun on, newPage() between them.
void PaintPages(QPainter& painter, const QSizeF& paper, double dpi, const std::function<void()>& newPage,
                const RecordingSurface& surface, int first, int last, const QString& numberFormat) {
  for (int i = first; i <= last; ++i) {
    // begin() has already opened the first page, so printing indexes 2 to 4 calls newPage() twice;
    // a call before the first would leave a blank sheet.
    if (i > first) newPage();
    painter.save();
    // One painter unit becomes one twip: at 1200 dpi that is 1200 / 1440 dots. Save and restore
    // keep the scale from multiplying up from page to page.
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    PaintPaper(painter, surface, i, paper, numberFormat);
    painter.restore();
  }
}

}  // namespace

// The recording whose document end refreshes the preview.
class PrintControl::Recording : public RecordingSurface {
 public:
  // Only stores the reference, as the control is still being constructed at this point; the
  // control owns the recording, so the reference stays valid.
  explicit Recording(PrintControl& control) : control_(control) {}
  void EndDoc() override {
    // The recording is closed first, so that the refresh sees the finished document.
    RecordingSurface::EndDoc();
    control_.Refresh();
  }

 private:
  PrintControl& control_;
};

void PaintPaper(QPainter& painter, const RecordingSurface& surface, int index, const QSizeF& paperTwips,
                const QString& numberFormat) {
  // PageCount() says 1 even for an empty recording, so index 0 can be asked for without a page
  // behind it; the paper then stays blank, without a number.
  if (index < 0 || index >= static_cast<int>(surface.Pages().size())) return;
  const QSizeF page = surface.PageSizeTwips();
  // The smaller ratio fits the page inside the inset on both axes without distorting it. It may
  // also enlarge a page smaller than the paper.
  const double scale = std::min((paperTwips.width() - 2 * kPaperInset) / page.width(),
                                (paperTwips.height() - 2 * kPaperInset) / page.height());
  painter.save();
  // Translated before scaling, so the centring offset is in twips of the paper rather than of the
  // scaled page.
  painter.translate((paperTwips.width() - page.width() * scale) / 2, (paperTwips.height() - page.height() * scale) / 2);
  painter.scale(scale, scale);
  ReplayPage(surface.Pages()[static_cast<std::size_t>(index)], painter);
  painter.restore();

  if (numberFormat.isEmpty()) return;
  // Pages are counted from 0 inside and from 1 on paper: "- %d -" at index 0 prints "- 1 -". An
  // empty format turns numbering off.
  const QString number = QString(numberFormat).replace(QStringLiteral("%d"), QString::number(index + 1));
  const QFont font = TwipsFont(ui::kMinchoFace, kPageNumberPoints, false, false);
  const QFontMetricsF metrics(font);
  // Drawn after the restore, so its size and place do not depend on the page's scale. The baseline
  // is raised by the descent, which puts the bottom of the letters kPageNumberBottom above the
  // paper's edge.
  DrawTextLine(painter,
               QPointF((paperTwips.width() - metrics.horizontalAdvance(number)) / 2,
                       paperTwips.height() - kPageNumberBottom - metrics.descent()),
               number, font, Qt::black);
}

// A PDF printer needs only a file to write to; any other must have a name the system still knows,
// as a printer can be removed after it was chosen.
bool HasPrinter(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  return !printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

PrintControl::PrintControl(QWidget* parent)
    : QWidget(parent),
      surface_(std::make_unique<Recording>(*this)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("vsPrint"));
  printer_->setFullPage(true);
  // The view gets functions rather than values, so page count and number format are read as they
  // are when it asks.
  view_ = new PagesView(*surface_, [this] { return PageCount(); }, [this] { return numberFormat_; }, this);
  // OnPage is looked up at the time of the event, so it may be set or replaced after construction.
  view_->OnPageScrolled = [this](int page) {
    if (OnPage) OnPage(page);
  };
  view_->OnPageClicked = [this](int page) {
    if (OnPageClick) OnPageClick(page);
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->SetMode(mode_, percent_);
}

PrintControl::~PrintControl() = default;

RecordingSurface& PrintControl::Surface() { return *surface_; }
const RecordingSurface& PrintControl::Surface() const { return *surface_; }

int16_t PrintControl::Orientation() const { return surface_->Orientation(); }

void PrintControl::SetOrientation(int16_t orientation) {
  // Any value other than kPortrait counts as landscape, for the recording and the printer alike.
  surface_->SetOrientation(orientation == kPortrait ? kPortrait : kLandscape);
  printer_->setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void PrintControl::SetPageNumberFormat(const QString& format) {
  numberFormat_ = format;
  view_->viewport()->update();
}

// At least 1, so that page ranges and clamps built on it are never empty.
int PrintControl::PageCount() const { return std::max<int>(1, static_cast<int>(surface_->Pages().size())); }

void PrintControl::SetPreviewPage(int page) { view_->ShowPage(page); }

void PrintControl::SetZoomMode(ZoomMode mode) {
  mode_ = mode;
  view_->SetMode(mode_, percent_);
}

int PrintControl::Zoom() const {
  // In the other modes the factor comes from the view, so percent_ may hold an older value; a
  // factor of 0.756 is reported as 76.
  if (mode_ == ZoomMode::Percent) return percent_;
  return static_cast<int>(std::lround(view_->Zoom() * 100));
}

void PrintControl::SetZoom(int percent) {
  percent_ = std::max(1, percent);
  mode_ = ZoomMode::Percent;
  view_->SetMode(mode_, percent_);
}

void PrintControl::Refresh() {
  view_->ShowPage(1);
  view_->Relayout();
}

bool PrintControl::PrinterSetup(QWidget* owner) {
  QPrintDialog dialog(printer_.get(), owner);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  if (ui::ShowModal(dialog, owner) != -1) return false;
  // The dialog can turn the paper, so the recording takes over its orientation; a dialog not
  // accepted leaves the recording as it was.
  surface_->SetOrientation(printer_->pageLayout().orientation() == QPageLayout::Portrait ? kPortrait : kLandscape);
  return true;
}

PrintResult PrintControl::PrintDoc(int page) {
  if (!HasPrinter(*printer_)) return PrintResult::NoPrinter;
  printer_->setFullPage(true);
  // Taken from the recording again, since it can be set through Surface() without reaching the
  // printer, and before begin() so that the first sheet has it.
  printer_->setPageOrientation(Orientation() == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  // `page` counts from 1; 0 or less prints all, and a number past the end prints the last. With 5
  // pages, 9 gives index 4 alone and 0 gives 0 to 4.
  const int first = page > 0 ? std::min(page, PageCount()) - 1 : 0;
  const int last = page > 0 ? first : PageCount() - 1;
  QPainter painter;
  if (!painter.begin(printer_.get())) return PrintResult::Failed;
  PaintPages(painter, DevicePaperTwips(*printer_), printer_->resolution(), [this] { printer_->newPage(); }, *surface_,
             first, last, numberFormat_);
  return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

// Composed in memory, then written beside the target and put in its place
// only when whole: a full disk never leaves a cut PDF where a good one was.
bool PrintControl::SavePdf(const QString& path, int firstPage, QString* reason) const {
  // Cleared first, so an empty reason after a false result means a failure not recognised as lack
  // of space.
  if (reason) reason->clear();
  // The matched paper size, not the raw one, goes to both the PDF and the painting, so the
  // centring agrees with the sheet.
  const QSizeF paper = PaperLayout(surface_->PageSizeTwips()).fullRect(QPageLayout::Point).size();
  PdfFile pdf(paper, kDeviceDpi, QCoreApplication::applicationName());
  QPainter painter;
  if (!painter.begin(pdf.Device())) return false;
  PaintPages(painter, paper * kTwipsPerPoint, kDeviceDpi, [&pdf] { pdf.NewPage(); }, *surface_,
             std::clamp(firstPage - 1, 0, PageCount() - 1), PageCount() - 1, numberFormat_);
  if (!painter.end()) return false;
  const QByteArray bytes = pdf.Finish();
  QSaveFile file(path);
  // A short write is no error of the file's own: the count tells it. The
  // commit overlooks a failure of its own last write, so flush first.
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
  if (written && file.commit()) return true;
  // Looked at before cancelWriting(), whose own system calls could change errno.
  if (reason && (file.error() == QFileDevice::ResourceError || errno == ENOSPC || errno == EFBIG))
    *reason = QStringLiteral("ディスクの空き容量が不足しています。");
  file.cancelWriting();
  return false;
}

}  // namespace print
