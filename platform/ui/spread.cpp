/*
 * Runs a grid of typed cells with header rows and columns on top of a QTableView. Header and data
 * cells share one array, headers first; the model shows the view the data part, while the header
 * views and the corner paint the rest through PaintHeaderCell. Setters change cells, then repaint
 * or lay out again. User input goes from view and delegate through KeyDown, FireLeave, CommitEdit,
 * CommitCombo and ToggleCheck, which call the handlers. A handler may move the cell or rebuild the
 * grid, so dropped editors are marked and moves by code are counted.
 */
#include "platform/ui/spread.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCache>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/text/vb_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/spread_scroll.h"
#include "platform/ui/vb_color.h"

namespace ui {

namespace {

// The rows a grid shows at least when its layout is short of room.
constexpr int kLeastRows = 6;
// The most a grid asks for; a larger one scrolls.
constexpr int kMostWidth = 1200;
constexpr int kMostHeight = 800;

constexpr int kComboButtonWidth = 16;
constexpr int kCheckSize = 13;

// One shared type for the cells that were given none. Reshape puts it into each new cell, which is
// why cell.type can be dereferenced without a null check.
const std::shared_ptr<const CellType>& DefaultType() {
  static const auto type = std::make_shared<const CellType>();
  return type;
}

// A grid line: the pixels a one-pixel line from `from` to `to` (across or
// down) covers, both ends included, filled as a rectangle. Stroking each
// line of each cell was an eighth of painting a grid.
void GridLine(QPainter& painter, const QPoint& from, const QPoint& to, const QColor& color) {
  // The ends may come in either order, hence the min and max. A QRect made from two points holds
  // both, so (0, 5) to (9, 5) fills ten pixels by one.
  painter.fillRect(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                   color);
}

// A text cell as drawn (face, lines and text), kept as a picture per
// everything that shapes it. Shaping and laying out each cell's text on
// every paint was a third of entering a result page; the grids of a page
// built again draw the same cells.
struct CellPictureKey {
  QString text;
  QFont font;
  // Filled in by DrawCellPicture, like the format; the callers set the other fields.
  QSize size;
  // Alignment and word wrap together, exactly as drawText takes them.
  int flags = 0;
  // line is the grid line of a data cell or the light edge of a header cell; line2 is a header's
  // dark edge and stays 0 for data cells.
  QRgb back = 0, fore = 0, line = 0, line2 = 0;
  // Header and data cells have different margins and lines, so the same text in the same colours
  // must not share a picture.
  bool header = false;
  QImage::Format format = QImage::Format_Invalid;

  // The cheap fields are compared first; text and font come last because they cost the most.
  bool operator==(const CellPictureKey& o) const {
    return size == o.size && flags == o.flags && back == o.back && fore == o.fore && line == o.line &&
           line2 == o.line2 && header == o.header && format == o.format && text == o.text && font == o.font;
  }
};

// A field added to the key belongs here and in operator== both, or cells that look different will
// share a picture.
size_t qHash(const CellPictureKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.flags, k.back, k.fore, k.line, k.line2,
                    k.header, static_cast<int>(k.format));
}

// Enough for the grids of a few pages; the cost is in bytes.
constexpr qsizetype kCellPictureBytes = 8 * 1024 * 1024;

// The cache owns its images and deletes the ones used longest ago once their bytes pass the limit.
// It is shared by the grids of the program, so a pointer from it is good only until the next
// insert.
QCache<CellPictureKey, QImage>& CellPictures() {
  static QCache<CellPictureKey, QImage> pictures(kCellPictureBytes);
  return pictures;
}

// The image a painter draws on, when a picture drawn there at whole pixels
// gives the same pixels as drawing directly: no scaling, opaque, plain
// blending, the resolution a new image has.
const QImage* PictureTarget(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  // While a widget paints, the painter's own device can be the widget; the engine's device is the
  // surface that receives the pixels.
  const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  const auto* image = static_cast<const QImage*>(device);
  const QTransform& t = painter.deviceTransform();
  // A shift by (10, 3) passes, one by (10.5, 3) does not: the picture would land between pixels
  // and come out blurred.
  if (image->devicePixelRatio() != 1.0 || t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
      t.dy() != std::floor(t.dy()) || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return nullptr;
  // The resolution of a fresh image is read once. Text laid out at another resolution has another
  // size, so such a painter is drawn on directly.
  static const int dpiX = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiX();
  static const int dpiY = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
  if (painter.device()->logicalDpiX() != dpiX || painter.device()->logicalDpiY() != dpiY) return nullptr;
  // The picture is made in the target's format, and these two are the formats it is made in; with
  // others the cell is drawn directly.
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied: return image;
    default: return nullptr;
  }
}

// Draws a cell through its picture: `draw` paints it into a rectangle.
template <typename Draw>
void DrawCellPicture(QPainter& painter, const QRect& rect, CellPictureKey key, Draw&& draw) {
  // A see-through face shows what lies below it: no picture holds that.
  const QImage* target = qAlpha(key.back) == 255 ? PictureTarget(painter) : nullptr;
  // An empty rectangle would give a null image, which cannot be painted on.
  if (!target || rect.isEmpty()) {
    draw(painter, rect);
    return;
  }
  // Size and format complete the key here, so the same text in a wider column gets a picture of
  // its own.
  key.size = rect.size();
  key.format = target->format();
  auto& pictures = CellPictures();
  if (const QImage* picture = pictures.object(key)) {
    painter.drawImage(rect.topLeft(), *picture);
    return;
  }
  // A new image holds undefined pixels. That does not show, because draw starts by filling its
  // whole rectangle with an opaque face.
  auto* picture = new QImage(rect.size(), target->format());
  {
    // The inner block ends this painter before the image is drawn and stored.
    QPainter p(picture);
    // Alignment follows the layout direction and smoothing follows the hints, so both are taken
    // over from the real painter.
    p.setLayoutDirection(painter.layoutDirection());
    p.setRenderHints(painter.renderHints());
    // The picture has its own origin: draw must place everything by the rectangle it is given and
    // not by the cell's place in the grid.
    draw(p, QRect(QPoint(0, 0), rect.size()));
  }
  // Drawn before the insert, since the cache takes the image over and deletes it at once if it
  // costs more than the whole limit.
  painter.drawImage(rect.topLeft(), *picture);
  pictures.insert(std::move(key), picture, picture->sizeInBytes());
}

// The width of a line of text in a grid's font. A grid's header columns
// are fitted to their widest text again after each header text set, and a
// page built again sets the same texts: shaping each line each time was a
// tenth of entering a page with a tall grid.
struct LineWidthKey {
  QString line;
  QFont font;
  // The same font is wider in pixels on a screen with a higher resolution.
  int dpi = 0;
  bool operator==(const LineWidthKey& o) const { return dpi == o.dpi && line == o.line && font == o.font; }
};

size_t qHash(const LineWidthKey& k, size_t seed = 0) { return qHashMulti(seed, k.line, k.font, k.dpi); }

// Enough for the header texts of every grid; texts that change all the
// time must not grow it without end.
constexpr qsizetype kMaxLineWidths = 8192;

// The width in pixels of one line, without margins. The table is shared by the grids; a text must
// be split into lines before it comes here.
int LineWidth(const QWidget& grid, const QString& line) {
  static QHash<LineWidthKey, int> widths;
  LineWidthKey key{line, grid.font(), grid.logicalDpiX()};
  if (const auto it = widths.constFind(key); it != widths.constEnd()) return it.value();
  const int width = QFontMetrics(key.font).horizontalAdvance(line);
  // The table is emptied as a whole when full. Nothing is lost but time, as a missing width is
  // measured again.
  if (widths.size() >= kMaxLineWidths) widths.clear();
  widths.insert(std::move(key), width);
  return width;
}

QString Lines(const QString& text) {
  QString result = text;
  // The pair must go before the lone "\r", or "a\r\nb" would become three lines instead of two.
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

// 2 gives "0.00"; 0 and negative counts give "0", which also keeps a negative count away from the
// cast to size_t.
std::string DecimalsPattern(int decimals) {
  return decimals <= 0 ? std::string("0") : "0." + std::string(static_cast<size_t>(decimals), '0');
}

// Digits, one point within the decimals, a sign when the range has negatives.
class CellNumberValidator : public QValidator {
 public:
  CellNumberValidator(QObject* parent, bool negative, int decimals)
      : QValidator(parent), negative_(negative), decimals_(decimals) {}
  // Judges the characters, not the value: the range is checked by CommitEdit. An empty text, a
  // lone "-" or a lone "." counts as acceptable, so a number can be typed from its first key on.
  // With two decimals "1.25" passes and "1.255" does not.
  State validate(QString& input, int&) const override {
    NarrowNumericInput(input);
    int i = 0;
    if (i < input.size() && input[i] == QLatin1Char('-')) {
      if (!negative_) return Invalid;
      ++i;
    }
    bool point = false;
    int fraction = 0;
    for (; i < input.size(); ++i) {
      // isDigit also accepts the digits of other scripts; the bound of 128 narrows it to 0 to 9.
      const QChar c = input[i];
      if (c == QLatin1Char('.')) {
        if (point || decimals_ <= 0) return Invalid;
        point = true;
      } else if (c.isDigit() && c.unicode() < 128) {
        // Digits count only once the point was seen, so the whole part may be of any length.
        if (point && ++fraction > decimals_) return Invalid;
      } else {
        return Invalid;
      }
    }
    return Acceptable;
  }

 private:
  bool negative_;
  int decimals_;
};

}  // namespace

// A maxLength of 0 or less sets no limit, as both createEditor and CommitEdit test for a value
// above 0.
CellType CellType::Edit(int maxLength) {
  CellType t;
  t.kind = CellKind::Edit;
  t.maxLength = maxLength;
  return t;
}

// The range binds what the user enters; text set by code is formatted to the decimals but not
// checked against it. A minimum below 0 is also what lets the editor take a minus sign.
CellType CellType::Number(double minimum, double maximum, int decimals) {
  CellType t;
  t.kind = CellKind::Number;
  t.minimum = minimum;
  t.maximum = maximum;
  t.decimals = decimals;
  return t;
}

// Shown like an edit cell, but Editable leaves this kind out, so no editor opens on it.
CellType CellType::Static(bool wordWrap) {
  CellType t;
  t.kind = CellKind::StaticText;
  t.wordWrap = wordWrap;
  return t;
}

// The items stand in one string with tabs between them. With editable set the cell also keeps a
// text that is not in the list.
CellType CellType::Combo(const QString& list, bool editable) {
  CellType t;
  t.kind = CellKind::ComboBox;
  t.list = list;
  t.editable = editable;
  return t;
}

// The caption belongs to the type; whether the box is ticked is the cell's own text, "1" or "0".
CellType CellType::Check(const QString& caption) {
  CellType t;
  t.kind = CellKind::CheckBox;
  t.caption = caption;
  return t;
}

// The caption is drawn from the type, and the cell's text is not shown at all.
CellType CellType::Button(const QString& caption) {
  CellType t;
  t.kind = CellKind::Button;
  t.caption = caption;
  return t;
}

// Just one empty item is dropped at the end: "A\tB\t" gives A and B, "A\tB\t\t" gives A, B and an
// empty item. Empty items in the middle stay, so the indices of those after them do not shift.
QStringList CellType::Items() const {
  if (list.isEmpty()) return {};
  QStringList items = list.split(QLatin1Char('\t'));
  // A list written with a closing tab has no empty last item.
  if (!items.isEmpty() && items.back().isEmpty()) items.pop_back();
  return items;
}

// ---------------------------------------------------------------------------
// The model: the data cells only; headers are painted by the header views.

class SpreadModel : public QAbstractTableModel {
 public:
  explicit SpreadModel(Spread* spread) : QAbstractTableModel(spread), s_(spread) {}

  // A table has no child rows, so a valid parent gets 0.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : s_->maxRows_;
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : s_->maxCols_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The model counts from the first data cell: with two header columns its column 0 is index 2
    // in the grid's array.
    return s_->DisplayText(s_->At(s_->headerCols_ + index.column(), s_->headerRows_ + index.row()));
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Asked anew on each call, so a changed lock or mode needs no notice to the view.
    if (s_->Editable(s_->headerCols_ + index.column(), s_->headerRows_ + index.row())) f |= Qt::ItemIsEditable;
    return f;
  }
  // The header views paint from the grid's cells, so there is nothing to hand out here.
  QVariant headerData(int, Qt::Orientation, int) const override { return {}; }

  template <typename F>
  void Reset(F&& change) {
    // The counts have to change between begin and end, since the views read them again at the end.
    // A reset also loses the current cell, which ApplyViewState puts back.
    beginResetModel();
    change();
    endResetModel();
  }

 private:
  Spread* s_;
};

// ---------------------------------------------------------------------------
// Header rows (horizontal) and header columns (vertical), with their spans.

class SpreadHeader : public QHeaderView {
 public:
  SpreadHeader(Qt::Orientation orientation, Spread* spread, QWidget* parent)
      : QHeaderView(orientation, parent), s_(spread) {
    // Clicks are reported by mousePressEvent below, with the header row or column that was hit,
    // which Qt's own section click does not tell.
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(4);
    setSectionResizeMode(QHeaderView::Interactive);
    // A column the user narrows (a drag or a double-click on its border)
    // keeps the width its header text needs.
    if (orientation == Qt::Horizontal)
      connect(this, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // Widths set by code pass unchecked, and 0 is what a column being hidden reports.
        if (!userSizing_ || size == 0) return;
        const int need = s_->HeaderTextWidth(s_->headerCols_ + logical);
        // This fires the signal once more with size equal to need, and there it stops.
        if (size < need) resizeSection(logical, need);
      });
  }

  // The grid decides the header's thickness, from all its header rows or columns; the other
  // dimension stays Qt's.
  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) size.setHeight(s_->TotalHeaderHeight());
    else size.setWidth(s_->TotalHeaderWidth());
    return size;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The fonts in this list hold for one paint only, because they depend on the painter.
    s_->paintedFonts_.clear();
    QHeaderView::paintEvent(event);
  }

  // Qt calls this once per section, while a section may hold several header cells, one per header
  // row or column. A cell in a span is painted whole by whichever of its sections is drawn, so a
  // spanned heading stays right when its first column is scrolled out of view.
  void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
    const bool horizontal = orientation() == Qt::Horizontal;
    const int count = horizontal ? s_->headerRows_ : s_->headerCols_;
    // The number of header cells that come before the data along this header, which turns a
    // section number into an array index.
    const int offset = horizontal ? s_->headerCols_ : s_->headerRows_;
    for (int k = 0; k < count; ++k) {
      const int ic = horizontal ? offset + logical : k;
      const int ir = horizontal ? k : offset + logical;
      const Spread::Span* span = s_->SpanAt(ic, ir);
      int anchorIc = ic, anchorIr = ir;
      QRect cell;
      if (horizontal) {
        // right and bottom point one past the last pixel, because QRect::right() is the last pixel
        // itself. Widths are then plain differences.
        int left = rect.left(), right = rect.right() + 1;
        int top = s_->HeaderRowTop(k), bottom = top + s_->HeaderRowHeight(k);
        if (span) {
          anchorIc = span->ic;
          anchorIr = span->ir;
          // With one header column and a span of three from index 2, first is 1 and last is 3.
          // Painting section 2 then moves left back by section 1 and right on by section 3; hidden
          // sections have size 0 and add nothing.
          const int first = std::max(span->ic, offset) - offset;
          const int last = span->ic + span->cols - 1 - offset;
          for (int l = logical - 1; l >= first; --l) left -= sectionSize(l);
          for (int l = logical + 1; l <= last; ++l) right += sectionSize(l);
          // Across the header a span reaches from the top of its first row to the bottom of its
          // last, not just over row k.
          top = s_->HeaderRowTop(span->ir);
          bottom = s_->HeaderRowTop(span->ir + span->rows - 1) + s_->HeaderRowHeight(span->ir + span->rows - 1);
        }
        cell = QRect(left, top, right - left, bottom - top);
      } else {
        int top = rect.top(), bottom = rect.bottom() + 1;
        int left = s_->HeaderColLeft(k), right = left + s_->HeaderColWidth(k);
        if (span) {
          anchorIc = span->ic;
          anchorIr = span->ir;
          const int first = std::max(span->ir, offset) - offset;
          const int last = span->ir + span->rows - 1 - offset;
          for (int l = logical - 1; l >= first; --l) top -= sectionSize(l);
          for (int l = logical + 1; l <= last; ++l) bottom += sectionSize(l);
          left = s_->HeaderColLeft(span->ic);
          right = s_->HeaderColLeft(span->ic + span->cols - 1) + s_->HeaderColWidth(span->ic + span->cols - 1);
        }
        cell = QRect(left, top, right - left, bottom - top);
      }
      // The anchor, the span's top left cell, supplies the text and colours for the whole span.
      s_->PaintHeaderCell(*painter, cell, anchorIc, anchorIr);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    const bool horizontal = orientation() == Qt::Horizontal;
    // Negative when the press is beyond the last section; no click is reported then.
    const int logical = logicalIndexAt(pos);
    if (logical >= 0 && s_->onClick) {
      // k stops at the last header cell that starts at or before the pointer: with tops 0, 20 and
      // 40, a press at 25 gives 1.
      int k = 0;
      if (horizontal) {
        while (k + 1 < s_->headerRows_ && pos.y() >= s_->HeaderRowTop(k + 1)) ++k;
        // Data addresses count from 1, header addresses from kSpreadHeader.
        s_->onClick(logical + 1, kSpreadHeader + k);
      } else {
        while (k + 1 < s_->headerCols_ && pos.x() >= s_->HeaderColLeft(k + 1)) ++k;
        s_->onClick(kSpreadHeader + k, logical + 1);
      }
    }
    // Set before the base class sees the press, so that a drag that starts with it counts as the
    // user's sizing.
    userSizing_ = true;
    QHeaderView::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The base class finishes the drag first, while its resizes still count as the user's.
    QHeaderView::mouseReleaseEvent(event);
    userSizing_ = false;
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // A double-click on a border makes the view fit the column during the base call, and that
    // resize has to respect the header text as well.
    userSizing_ = true;
    QHeaderView::mouseDoubleClickEvent(event);
    userSizing_ = false;
  }

 private:
  Spread* s_;
  // True while the user may be sizing a section; it tells the user's resizes from those the grid
  // makes.
  bool userSizing_ = false;
};

// The corner: header columns by header rows.
class SpreadCorner : public QWidget {
 public:
  SpreadCorner(Spread* spread, QWidget* parent) : QWidget(parent), s_(spread) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    s_->paintedFonts_.clear();
    QPainter painter(this);
    for (int ir = 0; ir < s_->headerRows_; ++ir) {
      for (int ic = 0; ic < s_->headerCols_; ++ic) {
        const Spread::Span* span = s_->SpanAt(ic, ir);
        // A covered cell is skipped because its anchor paints the whole span. The corner does not
        // scroll, so the anchor is always among the cells drawn.
        if (span && (span->ic != ic || span->ir != ir)) continue;
        // Cut to the corner, so that the sums below stay inside the header columns and rows.
        const int cols = span ? std::min(span->cols, s_->headerCols_ - ic) : 1;
        const int rows = span ? std::min(span->rows, s_->headerRows_ - ir) : 1;
        const int left = s_->HeaderColLeft(ic);
        const int top = s_->HeaderRowTop(ir);
        // The left edge of the last column covered plus its width, so the columns between are
        // included.
        const int right = s_->HeaderColLeft(ic + cols - 1) + s_->HeaderColWidth(ic + cols - 1);
        const int bottom = s_->HeaderRowTop(ir + rows - 1) + s_->HeaderRowHeight(ir + rows - 1);
        s_->PaintHeaderCell(painter, QRect(left, top, right - left, bottom - top), ic, ir);
      }
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (!s_->onClick) return;
    const QPoint pos = event->position().toPoint();
    // Found as in the header views, but in both directions, since both parts of the address are
    // header addresses here.
    int kc = 0, kr = 0;
    while (kc + 1 < s_->headerCols_ && pos.x() >= s_->HeaderColLeft(kc + 1)) ++kc;
    while (kr + 1 < s_->headerRows_ && pos.y() >= s_->HeaderRowTop(kr + 1)) ++kr;
    s_->onClick(kSpreadHeader + kc, kSpreadHeader + kr);
  }

 private:
  Spread* s_;
};

// ---------------------------------------------------------------------------
// The data area.

class SpreadView : public QTableView {
 public:
  explicit SpreadView(Spread* spread) : QTableView(spread), s_(spread) {
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    // PaintCell draws the lines itself, so Qt's grid would double them.
    setShowGrid(false);
    // SpreadCorner lies over that place instead.
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Across, a wide column can be scrolled through pixel by pixel; down, the view moves by rows,
    // so the top row is not cut.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  }
  ~SpreadView() override { DropPendingShow(*this); }

  // Lets the grid call a layout step that is protected in Qt.
  void Relayout() { updateGeometries(); }

  // Ends the edit in progress, keeping its text.
  void CommitEditor() {
    if (!editor_) return;
    QPointer<QWidget> editor = editor_;
    // Cleared before the commit. Handlers run by the commit may call SetActiveCell or Reshape,
    // which come back here and must find no edit to end.
    editor_ = nullptr;
    commitData(editor);
    // Qt's version is called directly, with no hint, so that closing moves to no other cell.
    if (!Dropped(editor)) QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  }

  // A handler of the commit may rebuild the grid, which drops the editor;
  // closing it then would close an editor the view no longer has.
  static constexpr const char* kDropped = "spreadDropped";
  // Qt deletes an editor later, not at once, so the pointer stays valid for a while after the view
  // let go of it. The property set by destroyEditor tells that state.
  static bool Dropped(const QWidget* editor) { return !editor || editor->property(kDropped).toBool(); }

  // Moves the active cell as the user would (with the leave events).
  void UserMove(const QModelIndex& index) {
    // EnterTarget gives an invalid index at the edge of the grid, and then the cell stays where it
    // is.
    if (!index.isValid() || index == currentIndex()) return;
    // currentChanged sends the leave events only while this is set.
    userMove_ = true;
    setCurrentIndex(index);
    userMove_ = false;
  }

  // The cell that Enter leads to, or an invalid index when there is none in that direction. Hidden
  // rows and columns are stepped over.
  QModelIndex EnterTarget() const {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return {};
    int row = cur.row(), col = cur.column();
    const int rows = model()->rowCount(), cols = model()->columnCount();
    auto next = [&](int& r, int& c) {
      switch (s_->enterAction_) {
        case EnterAction::Down: ++r; break;
        case EnterAction::Right: ++c; break;
        case EnterAction::Next:
          // Past the last column it goes on at the start of the next row: with three columns, from
          // row 0, column 2 to row 1, column 0.
          if (++c >= cols) {
            c = 0;
            ++r;
          }
          break;
        // Jumping past the last row ends the walk below with an invalid index.
        case EnterAction::None: r = rows; break;
      }
    };
    // The step is taken at least once, and the bounds are tested before the hidden state is asked.
    do next(row, col);
    while (row < rows && col < cols && (isRowHidden(row) || isColumnHidden(col)));
    if (row >= rows || col >= cols) return {};
    return model()->index(row, col);
  }

  // Keys reaching an editor: the grid's key events first, unless the view
  // already fired them before it opened the editor with this key. Enter
  // ends the edit at once.
  bool EditorKey(QKeyEvent* event) {
    // True means the key is used up and must not reach the editor.
    if (event != fromView_ && s_->KeyDown(event)) return true;
    // A number cell takes no letter; it says so rather than drop it unseen.
    const auto* edit = qobject_cast<QLineEdit*>(editor_.data());
    // Shortcuts such as Ctrl+V are no typed letters and go on to the editor.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The validator is what marks the editor as one of a number cell.
    if (edit && dynamic_cast<const CellNumberValidator*>(edit->validator()) && !command && !event->text().isEmpty() &&
        HasNotNumeric(event->text())) {
      ReportNotNumeric(s_->ColItemName(currentIndex().column() + 1), event->text());
      return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      // Worked out before the commit, from the cell being edited, because a handler run by the
      // commit may make another cell current.
      const QModelIndex target = EnterTarget();
      CommitEditor();
      UserMove(target);
      return true;
    }
    return false;
  }

  // An editor's key on its way through the editor and on to the view.
  const QKeyEvent* forwarded_ = nullptr;
  // The key press the view is handling now. Opening an editor by typing passes it this same event,
  // so comparing addresses is enough to know it.
  const QKeyEvent* fromView_ = nullptr;

  // Set by createEditor and cleared when the editor is committed, closed or destroyed; null means
  // that nothing is being edited.
  QPointer<QWidget> editor_;
  // True only while a mouse press opens a combo box cell, and tells createEditor to drop the list
  // down as well.
  bool popupOnOpen_ = false;

 protected:
  void paintEvent(QPaintEvent* event) override {
    s_->paintedFonts_.clear();
    QTableView::paintEvent(event);
  }

  void updateGeometries() override {
    // The base class places both headers first; the corner is then fitted to where they ended up.
    QTableView::updateGeometries();
    SpreadCorner* corner = s_->corner_;
    // Null while the grid is being destroyed, when the view may still lay itself out.
    if (!corner) return;
    // Without either header there is no gap between them to cover.
    const bool show = !horizontalHeader()->isHidden() && !verticalHeader()->isHidden();
    corner->setVisible(show);
    if (show) {
      corner->setGeometry(verticalHeader()->geometry().left(), horizontalHeader()->geometry().top(),
                          verticalHeader()->width(), horizontalHeader()->height());
      corner->raise();
    }
  }

  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    QTableView::currentChanged(current, previous);
    // The active address follows moves by code and by the user alike. When nothing is current, the
    // last address stands, and ApplyViewState can return to it.
    if (current.isValid()) {
      s_->activeCol_ = current.column() + 1;
      s_->activeRow_ = current.row() + 1;
    }
    viewport()->update();
    // Leave events are for moves by the user between two real cells. They are left out for the
    // move back after a refusal and for a click, where mousePressEvent has already asked.
    if (reverting_ || leaveDone_ || !userMove_ || !previous.isValid() || !current.isValid()) return;
    if (s_->FireLeave(previous.column() + 1, previous.row() + 1, current.column() + 1, current.row() + 1) ==
        Spread::Leave::Cancel) {
      // The move has already happened, so a refusal is carried out by moving back; the flag keeps
      // that from asking again. Leave::Moved needs nothing here, because the handler has chosen
      // the cell.
      reverting_ = true;
      QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
      // In the row modes the whole row has to be selected again, not just the cell.
      if (selectionBehavior() == QAbstractItemView::SelectRows) flags |= QItemSelectionModel::Rows;
      selectionModel()->setCurrentIndex(previous, flags);
      reverting_ = false;
    }
  }

  void commitData(QWidget* editor) override {
    // Qt commits by itself too, for example when the editor loses the focus, and may do so with an
    // editor already dropped.
    if (!Dropped(editor)) QTableView::commitData(editor);
  }

  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // Done before the test below, so that the edit counts as over even when the editor was
    // dropped.
    if (editor == editor_) editor_ = nullptr;
    if (Dropped(editor)) return;
    // Closed on the way to another cell (an arrow key while editing), the
    // move stays the user's.
    const bool moving = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    // The old value is put back afterwards rather than false, since a key press in progress may
    // have set the flag for itself.
    const bool userMove = userMove_;
    userMove_ = userMove || moving;
    QTableView::closeEditor(editor, hint);
    userMove_ = userMove;
  }

  // Every way of starting an edit that Qt knows ends here. The mouse press on a combo box calls
  // the base version and tests Editable on its own.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    if (!index.isValid()) return false;
    const int ic = s_->headerCols_ + index.column(), ir = s_->headerRows_ + index.row();
    if (!s_->Editable(ic, ir)) return false;
    // Typing does not open a list.
    const CellType& type = *s_->At(ic, ir).type;
    if (type.kind == CellKind::ComboBox && !type.editable && trigger == AnyKeyPressed) return false;
    return QTableView::edit(index, trigger, event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton) {
      QTableView::mousePressEvent(event);
      return;
    }
    // The edit ends before the leave events, so their handlers read the text just entered.
    CommitEditor();
    // Read after the commit, whose handlers may have moved the current cell.
    const QModelIndex current = currentIndex();
    if (current.isValid() && index != current) {
      // Asked before Qt moves, so a refused click never shows another cell as current. On Moved
      // the click is dropped too, and the handler's choice stands.
      if (s_->FireLeave(current.column() + 1, current.row() + 1, index.column() + 1, index.row() + 1) !=
          Spread::Leave::Proceed) {
        event->accept();
        return;
      }
    }
    // The base press changes the current cell, and currentChanged must not send the same leave
    // events a second time.
    leaveDone_ = true;
    userMove_ = true;
    QTableView::mousePressEvent(event);
    userMove_ = false;
    leaveDone_ = false;

    const int col = index.column() + 1, row = index.row() + 1;
    const int ic = s_->headerCols_ + index.column(), ir = s_->headerRows_ + index.row();
    if (s_->onClick) s_->onClick(col, row);
    const Spread::Cell& cell = s_->At(ic, ir);
    // Check boxes and buttons have no editor, so Editable does not speak for them. They work in
    // every mode but ReadOnly as long as the cell is not locked.
    const bool usable = !cell.locked && s_->mode_ != SpreadMode::ReadOnly;
    switch (cell.type->kind) {
      case CellKind::CheckBox:
        if (usable) s_->ToggleCheck(col, row);
        break;
      case CellKind::Button:
        if (usable) {
          // The press only shows the button sunken; the click is reported on release.
          pressed_ = index;
          viewport()->update();
        }
        break;
      case CellKind::ComboBox:
        if (s_->Editable(ic, ir)) {
          // The flag holds just for this call, in which createEditor runs.
          popupOnOpen_ = true;
          // AllEditTriggers forces the editor open, whatever triggers the view is set to.
          QTableView::edit(index, AllEditTriggers, event);
          popupOnOpen_ = false;
        }
        break;
      default: break;
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // Taken over and cleared before the handler runs, so the button is up again by then.
    const QModelIndex pressed = pressed_;
    pressed_ = QModelIndex();
    if (pressed.isValid()) {
      viewport()->update();
      // Letting go anywhere but on the same cell cancels the click. The last argument is 0 for a
      // button; a check box reports its new state there.
      if (indexAt(event->position().toPoint()) == pressed && s_->onButtonClicked)
        s_->onButtonClicked(pressed.column() + 1, pressed.row() + 1, 0);
    }
    QTableView::mouseReleaseEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Reported before the base class, which may open an editor on the cell.
    if (index.isValid() && s_->onDblClick) s_->onDblClick(index.column() + 1, index.row() + 1);
    QTableView::mouseDoubleClickEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event != forwarded_ && s_->KeyDown(event)) return;
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
      const Spread::Cell& cell = s_->At(s_->headerCols_ + current.column(), s_->headerRows_ + current.row());
      const bool usable = !cell.locked && s_->mode_ != SpreadMode::ReadOnly;
      // Space is used up on a check box even when the cell cannot be changed, so that it does not
      // fall through to Qt's key handling. The same holds for a button below.
      if (event->key() == Qt::Key_Space && cell.type->kind == CellKind::CheckBox) {
        if (usable) s_->ToggleCheck(current.column() + 1, current.row() + 1);
        return;
      }
      if (event->key() == Qt::Key_Space && cell.type->kind == CellKind::Button) {
        if (usable && s_->onButtonClicked) s_->onButtonClicked(current.column() + 1, current.row() + 1, 0);
        return;
      }
      // With EnterAction::None the key goes on to Qt instead.
      if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && s_->enterAction_ != EnterAction::None) {
        UserMove(EnterTarget());
        return;
      }
    }
    // Arrow and Tab keys move the current cell inside the base call, and these moves count as the
    // user's.
    userMove_ = true;
    fromView_ = event;  // typing into a cell opens its editor with this key
    QTableView::keyPressEvent(event);
    fromView_ = nullptr;
    userMove_ = false;
  }

  // The frame of the current cell is drawn only while the view has the focus or an editor is open,
  // so both gaining and losing the focus need a repaint.
  void focusInEvent(QFocusEvent* event) override {
    QTableView::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QTableView::focusOutEvent(event);
    viewport()->update();
  }

 public:
  // The button cell held down by the mouse, in model coordinates; invalid when there is none.
  // PaintCell reads it to draw the button sunken.
  QModelIndex pressed_;

 private:
  Spread* s_;
  // Set around each step in which a change of cell is the user's doing.
  bool userMove_ = false;
  // The leave events for the click being handled were already sent.
  bool leaveDone_ = false;
  // The view is moving back after a refused move.
  bool reverting_ = false;
};

// Keys typed into an editor go through the grid's key events. The key is
// then delivered here, so that while it travels on from the editor to the
// view the view knows not to fire the events a second time.
class EditorKeyFilter : public QObject {
 public:
  EditorKeyFilter(SpreadView* view, QObject* parent) : QObject(parent), view_(view) {}
  bool eventFilter(QObject* target, QEvent* event) override {
    // busy_ lets the key pass when it is sent again below; without it the filter would catch its
    // own event without end.
    if (event->type() != QEvent::KeyPress || busy_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!view_->EditorKey(key)) {
      busy_ = true;
      view_->forwarded_ = key;
      // The editor gets the key now, during this call. What it does not use travels on to the
      // view, which knows the key by forwarded_.
      QCoreApplication::sendEvent(target, event);
      view_->forwarded_ = nullptr;
      busy_ = false;
    }
    // Used up in both cases: the grid took the key, or the editor has just had it. Passing it on
    // would type it twice.
    key->accept();
    return true;
  }

 private:
  SpreadView* view_;
  bool busy_ = false;
};

class SpreadDelegate : public QStyledItemDelegate {
 public:
  explicit SpreadDelegate(Spread* spread) : QStyledItemDelegate(spread), s_(spread) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int ic = s_->headerCols_ + index.column(), ir = s_->headerRows_ + index.row();
    // In Normal mode a lone selected cell keeps its colours and gets a frame if it is current;
    // selection colours appear from two cells on. The other modes show any selection in colour.
    const bool rows = s_->mode_ != SpreadMode::Normal;
    const bool selected = (option.state & QStyle::State_Selected) && (rows || s_->IsBlockSelected());
    // The open editor holds the focus itself, so it is asked for besides the view's own.
    const bool current = s_->mode_ == SpreadMode::Normal && index == s_->view_->currentIndex() &&
                         (s_->view_->hasFocus() || s_->view_->editor_);
    s_->PaintCell(*painter, option.rect, ic, ir, selected, current);
  }

  // Creates the editor for the cell's kind and notes it in the view. Kinds without an editor
  // return null, and no edit begins.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const Spread::Cell& cell = s_->At(s_->headerCols_ + index.column(), s_->headerRows_ + index.row());
    const CellType& type = *cell.type;
    QWidget* editor = nullptr;
    switch (type.kind) {
      case CellKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (type.maxLength > 0) edit->setMaxLength(type.maxLength);
        editor = edit;
        break;
      }
      case CellKind::Number: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The line edit owns the validator. It allows a minus sign only when the range reaches
        // below 0.
        edit->setValidator(new CellNumberValidator(edit, type.minimum < 0, type.decimals));
        editor = edit;
        break;
      }
      case CellKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(type.Items());
        combo->setEditable(type.editable);
        combo->setFrame(false);
        // activated comes from the user's choice alone, so filling in the current item in
        // setEditorData does not commit anything.
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
          // The choice counts at once, not when the cell is left.
          auto* self = const_cast<SpreadDelegate*>(this);
          // The text must be stored before the close, which drops the editor.
          emit self->commitData(combo);
          emit self->closeEditor(combo);
        });
        // Waits for the event loop, because the editor has no place and is not shown yet. With
        // combo as the context the call is dropped if the editor is gone by then.
        if (s_->view_->popupOnOpen_) QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        editor = combo;
        break;
      }
      default: return nullptr;
    }
    editor->setFont(s_->view_->font());
    s_->view_->editor_ = editor;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const Spread::Cell& cell = s_->At(s_->headerCols_ + index.column(), s_->headerRows_ + index.row());
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      combo->setCurrentIndex(cell.comboIndex);
      // A typed text that is not in the list has index -1, so setting the index alone would show
      // nothing.
      if (combo->isEditable() && cell.comboIndex < 0) combo->setEditText(cell.text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      edit->setText(cell.text);
    }
    // Installed after the delegate's own filter, so it sees keys first.
    if (!editor->property("spreadKeys").toBool()) {
      // Qt can fill an open editor again when the data changes; a second filter would send the key
      // events twice.
      editor->setProperty("spreadKeys", true);
      editor->installEventFilter(new EditorKeyFilter(s_->view_, editor));
    }
  }

  // Writes to the grid rather than to the model, so that the range check and the change events of
  // the Commit methods apply.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const int col = index.column() + 1, row = index.row() + 1;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      const int chosen = combo->currentIndex();
      // In an editable box the current item can lag behind the text: with "A" chosen and "AB"
      // typed, the text counts. If both agree, the choice is stored by its index.
      if (combo->isEditable() && (chosen < 0 || combo->currentText() != combo->itemText(chosen)))
        s_->CommitEdit(col, row, combo->currentText());
      else s_->CommitCombo(col, row, chosen);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      s_->CommitEdit(col, row, edit->text());
    }
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // One pixel on each side stays free, so the editor leaves the cell's lines in view.
    editor->setGeometry(option.rect.adjusted(1, 1, -1, -1));
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (s_->view_->editor_ == editor) s_->view_->editor_ = nullptr;
    // Marked before the base call, which only arranges the deletion; until then other code may
    // still hold the pointer.
    editor->setProperty(SpreadView::kDropped, true);
    QStyledItemDelegate::destroyEditor(editor, index);
  }

 private:
  Spread* s_;
};

// ---------------------------------------------------------------------------

Spread::Spread(QWidget* parent)
    : QWidget(parent),
      shadowColor_(VbColor(kButtonFace)),
      shadowText_(VbColor(kButtonText)),
      shadowDark_(VbColor(kButtonShadow)),
      gridColor_(VbColor(Rgb(192, 192, 192))),
      selBack_(VbColor(kHighlight)),
      selFore_(VbColor(kHighlightText)) {
  model_ = new SpreadModel(this);
  view_ = new SpreadView(this);
  colHeader_ = new SpreadHeader(Qt::Horizontal, this, view_);
  rowHeader_ = new SpreadHeader(Qt::Vertical, this, view_);
  // Both headers are in place before the model, so the sections are built in them when the model
  // arrives.
  view_->setHorizontalHeader(colHeader_);
  view_->setVerticalHeader(rowHeader_);
  view_->setModel(model_);
  delegate_ = new SpreadDelegate(this);
  view_->setItemDelegate(delegate_);
  corner_ = new SpreadCorner(this, view_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  // Focus given to the grid goes on to the view, which handles the keys.
  setFocusProxy(view_);

  // Rows that come to scroll take the width of the bar beside them, so the
  // columns keep theirs.
  connect(view_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });

  const QFontMetrics metrics(font());
  // These sizes hold for rows and columns that were given none. A digit 7 pixels wide gives
  // columns of 8 * 7 + 10 = 66.
  rowHeader_->setDefaultSectionSize(metrics.height() + 8);
  colHeader_->setDefaultSectionSize(metrics.horizontalAdvance(QLatin1Char('0')) * 8 + 10);
  // Starts with one header column, one header row and no data cells. It comes last because it uses
  // the view, the headers and the corner.
  Reshape(1, 1, 0, 0);
}

Spread::~Spread() {
  // The view asks the grid for header sizes while it goes away; it must go
  // before the cells do.
  corner_ = nullptr;
  delete view_;
}

QTableView* Spread::View() const { return view_; }

// --- addressing ---------------------------------------------------------------

bool Spread::ColIndex(int col, int& ic) const {
  // With two header columns and five data columns, 1 gives index 2, 0 and kSpreadHeader give 0,
  // and kSpreadHeader + 1 gives 1. Column 6 fails and leaves ic unset, so the result must be
  // tested first.
  if (col >= 1 && col <= maxCols_) ic = headerCols_ + col - 1;
  else if (col == 0 && headerCols_ > 0) ic = 0;
  else if (col >= kSpreadHeader && col < kSpreadHeader + headerCols_) ic = col - kSpreadHeader;
  else return false;
  return true;
}

bool Spread::RowIndex(int row, int& ir) const {
  // The same rule as for columns: data rows from 1, and 0 as a short form for the first header
  // row.
  if (row >= 1 && row <= maxRows_) ir = headerRows_ + row - 1;
  else if (row == 0 && headerRows_ > 0) ir = 0;
  else if (row >= kSpreadHeader && row < kSpreadHeader + headerRows_) ir = row - kSpreadHeader;
  else return false;
  return true;
}

// The way back from ColIndex, except that the first header column comes out as kSpreadHeader even
// if it was asked for as 0.
int Spread::ColAddress(int ic) const { return ic >= headerCols_ ? ic - headerCols_ + 1 : kSpreadHeader + ic; }
int Spread::RowAddress(int ir) const { return ir >= headerRows_ ? ir - headerRows_ + 1 : kSpreadHeader + ir; }

// Null when either part of the address is outside the grid. The pointer holds until the next
// Reshape, which replaces the whole array.
Spread::Cell* Spread::CellAt(int col, int row) {
  int ic, ir;
  if (!ColIndex(col, ic) || !RowIndex(row, ir)) return nullptr;
  return &At(ic, ir);
}

const Spread::Cell* Spread::CellAt(int col, int row) const {
  int ic, ir;
  if (!ColIndex(col, ic) || !RowIndex(row, ir)) return nullptr;
  return &At(ic, ir);
}

// Turns a range of addresses into array indices, both ends included. kSpreadAll at either end
// stands for the data cells without the headers, and fails when there are none.
bool Spread::Expand(const CellRange& range, int& ic1, int& ir1, int& ic2, int& ir2) const {
  if (range.col == kSpreadAll || range.col2 == kSpreadAll) {
    if (maxCols_ == 0) return false;
    ic1 = headerCols_;
    ic2 = TotalCols() - 1;
  } else if (!ColIndex(range.col, ic1) || !ColIndex(range.col2, ic2)) {
    return false;
  }
  if (range.row == kSpreadAll || range.row2 == kSpreadAll) {
    if (maxRows_ == 0) return false;
    ir1 = headerRows_;
    ir2 = TotalRows() - 1;
  } else if (!RowIndex(range.row, ir1) || !RowIndex(range.row2, ir2)) {
    return false;
  }
  // A range may be given from either corner. The ends are ordered as indices, in which headers
  // come before data whatever their addresses are.
  if (ic1 > ic2) std::swap(ic1, ic2);
  if (ir1 > ir2) std::swap(ir1, ir2);
  return true;
}

// Calls f for each cell of the range, row by row and including cells hidden under a span, then
// repaints once. A range that does not fit the grid changes nothing.
template <typename F>
void Spread::ForRange(const CellRange& range, F&& f) {
  int ic1, ir1, ic2, ir2;
  if (!Expand(range, ic1, ir1, ic2, ir2)) return;
  for (int ir = ir1; ir <= ir2; ++ir)
    for (int ic = ic1; ic <= ic2; ++ic) f(ic, ir, At(ic, ir));
  Changed();
}

// Null for a cell in no span. Spans do not overlap, as AddCellSpan removes those it meets, so the
// first hit is the only one. The pointer is good until the list of spans changes.
const Spread::Span* Spread::SpanAt(int ic, int ir) const {
  for (const Span& s : spans_)
    if (ic >= s.ic && ic < s.ic + s.cols && ir >= s.ir && ir < s.ir + s.rows) return &s;
  return nullptr;
}

// --- shape ------------------------------------------------------------------

void Spread::Reshape(int headerCols, int headerRows, int maxCols, int maxRows) {
  // An open edit is stored first, while its address still means the same cell.
  view_->CommitEditor();
  std::vector<Cell> cells(static_cast<size_t>(headerCols + maxCols) * (headerRows + maxRows));
  for (Cell& c : cells) c.type = DefaultType();
  const int newTotalCols = headerCols + maxCols;
  // Header and data columns keep their places counted from the start of their own part. Going from
  // one header column to two moves the first data column from index 1 to 2 and leaves header 0
  // where it is. False means the new shape has no such column.
  auto mapCol = [&](int ic, int& out) {
    if (ic < headerCols_) {
      if (ic >= headerCols) return false;
      out = ic;
    } else {
      const int col = ic - headerCols_;
      if (col >= maxCols) return false;
      out = headerCols + col;
    }
    return true;
  };
  auto mapRow = [&](int ir, int& out) {
    if (ir < headerRows_) {
      if (ir >= headerRows) return false;
      out = ir;
    } else {
      const int row = ir - headerRows_;
      if (row >= maxRows) return false;
      out = headerRows + row;
    }
    return true;
  };
  for (int ir = 0; ir < TotalRows(); ++ir) {
    int nr;
    if (!mapRow(ir, nr)) continue;
    for (int ic = 0; ic < TotalCols(); ++ic) {
      int nc;
      // Cells are moved, not copied, so the old array is only fit to be replaced from here on.
      if (mapCol(ic, nc)) cells[static_cast<size_t>(nr) * newTotalCols + nc] = std::move(At(ic, ir));
    }
  }
  std::vector<Span> spans;
  // A span survives only if both of its corners do. Cutting five columns to three drops a span
  // over columns 3 and 4 instead of shortening it.
  for (const Span& s : spans_) {
    int c1, r1, c2, r2;
    if (mapCol(s.ic, c1) && mapRow(s.ir, r1) && mapCol(s.ic + s.cols - 1, c2) && mapRow(s.ir + s.rows - 1, r2))
      spans.push_back({c1, r1, c2 - c1 + 1, r2 - r1 + 1});
  }
  // Counts, cells and sizes change together inside one reset, so the view never sees counts that
  // do not match the array.
  model_->Reset([&] {
    cells_ = std::move(cells);
    spans_ = std::move(spans);
    headerCols_ = headerCols;
    headerRows_ = headerRows;
    maxCols_ = maxCols;
    maxRows_ = maxRows;
    // Sizes already set are kept for what remains. 0 stands for no size set: a header is then
    // fitted to its text, and a data row or column has the view's default.
    headerColWidths_.resize(static_cast<size_t>(headerCols), 0);
    headerRowHeights_.resize(static_cast<size_t>(headerRows), 0);
    // Must follow the new header counts, by which it sizes its lists.
    ForgetFittedSizes();
    colWidths_.resize(static_cast<size_t>(maxCols), 0);
    rowHeights_.resize(static_cast<size_t>(maxRows), 0);
    colHidden_.resize(static_cast<size_t>(maxCols), false);
    rowHidden_.resize(static_cast<size_t>(maxRows), false);
  });
  // The lower bound of the maximum is 1, since clamp needs its limits in order; an empty grid
  // keeps the address 1.
  activeCol_ = std::clamp(activeCol_, 1, std::max(1, maxCols_));
  activeRow_ = std::clamp(activeRow_, 1, std::max(1, maxRows_));
  ApplyViewState();
}

void Spread::ApplySpans() {
  // The view's list is rebuilt from spans_ each time, which also brings back spans left out while
  // they were hidden.
  view_->clearSpans();
  // A span whose rows or columns are all hidden is left out: the view would
  // still paint it, a strip below or beside the cells shown.
  auto allHidden = [](const std::vector<bool>& hidden, int first, int count) {
    // One visible row or column is enough to keep a span, and an index outside the list counts as
    // visible.
    for (int i = first; i < first + count; ++i)
      if (i < 0 || i >= static_cast<int>(hidden.size()) || !hidden[static_cast<std::size_t>(i)]) return false;
    return true;
  };
  // Header spans are painted by the header views, so only data spans go to the view. setSpan takes
  // the row first, unlike the grid's own methods.
  for (const Span& s : spans_)
    if (s.ic >= headerCols_ && s.ir >= headerRows_ && !allHidden(rowHidden_, s.ir - headerRows_, s.rows) &&
        !allHidden(colHidden_, s.ic - headerCols_, s.cols))
      view_->setSpan(s.ir - headerRows_, s.ic - headerCols_, s.rows, s.cols);
}

// Puts the grid's own record of sizes, hidden parts and spans onto the view, which may have lost
// them in a model reset.
void Spread::ApplyViewState() {
  for (int c = 0; c < maxCols_; ++c) {
    if (colWidths_[c] > 0) view_->setColumnWidth(c, colWidths_[c]);
    view_->setColumnHidden(c, colHidden_[c]);
  }
  for (int r = 0; r < maxRows_; ++r) {
    if (rowHeights_[r] > 0) view_->setRowHeight(r, rowHeights_[r]);
    view_->setRowHidden(r, rowHidden_[r]);
  }
  ApplySpans();
  // Makes the active cell current again after a reset. NoUpdate leaves the selection alone, and no
  // leave event goes out because the move is not the user's.
  if (maxCols_ > 0 && maxRows_ > 0 && !view_->currentIndex().isValid())
    view_->selectionModel()->setCurrentIndex(model_->index(activeRow_ - 1, activeCol_ - 1),
                                             QItemSelectionModel::NoUpdate);
  HeaderChanged();
}

// Each of these four changes one count and passes the others as they stand. A negative count is
// taken as 0.
void Spread::SetMaxCols(int count) { Reshape(headerCols_, headerRows_, std::max(0, count), maxRows_); }
void Spread::SetMaxRows(int count) { Reshape(headerCols_, headerRows_, maxCols_, std::max(0, count)); }
void Spread::SetColHeaderRows(int count) { Reshape(headerCols_, std::max(0, count), maxCols_, maxRows_); }
void Spread::SetRowHeaderCols(int count) { Reshape(std::max(0, count), headerRows_, maxCols_, maxRows_); }

void Spread::SetColHeadersShow(bool show) {
  colHeadersShow_ = show;
  HeaderChanged();
}

void Spread::SetRowHeadersShow(bool show) {
  rowHeadersShow_ = show;
  HeaderChanged();
}

void Spread::Changed() {
  // Skipping this loses nothing: SetReDraw repaints everything when the redraw comes back on.
  if (!redraw_) return;
  // Painting takes place in the viewports, so these are updated and not the views around them.
  view_->viewport()->update();
  colHeader_->viewport()->update();
  rowHeader_->viewport()->update();
  corner_->update();
}

// To be called when a header's size or visibility may have changed; for colours and data texts
// Changed is enough.
void Spread::HeaderChanged() {
  // A header without rows or columns of its own stays hidden even when it is meant to show.
  colHeader_->setVisible(colHeadersShow_ && headerRows_ > 0);
  rowHeader_->setVisible(rowHeadersShow_ && headerCols_ > 0);
  colHeader_->updateGeometry();
  rowHeader_->updateGeometry();
  // A grid being filled with its redraw off is laid out once, when the
  // redraw comes back on.
  if (redraw_) view_->Relayout();
  updateGeometry();
  Changed();
}

// --- sizes ------------------------------------------------------------------

void Spread::ForgetFittedSizes() {
  // -1 marks a size not measured yet; HeaderRowHeight and HeaderColWidth measure it when next
  // asked. Needed whenever the shape, the spans or the font change, while a single text is handled
  // by HeaderTextChanged.
  fittedRowHeights_.assign(static_cast<size_t>(headerRows_), -1);
  fittedColWidths_.assign(static_cast<size_t>(headerCols_), -1);
}

void Spread::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) ForgetFittedSizes();
  QWidget::changeEvent(event);
}

int Spread::HeaderRowHeight(int k) const {
  if (k < 0 || k >= headerRows_) return 0;
  // A height set by the caller wins over the fitted one, until it is set back to 0.
  if (headerRowHeights_[k] > 0) return headerRowHeights_[k];
  int& fitted = fittedRowHeights_[static_cast<size_t>(k)];
  // Measured at the first request and then kept, because painting asks for these sizes many times
  // over.
  if (fitted < 0) fitted = FittedRowHeight(k);
  return fitted;
}

// Room for the header cell with the most lines in row k, plus 8 pixels: two lines of 15 pixels
// give 38.
int Spread::FittedRowHeight(int k) const {
  const QFontMetrics metrics(font());
  int lines = 1;
  for (int ic = 0; ic < TotalCols(); ++ic) {
    const Span* span = SpanAt(ic, k);
    // Only a span that begins in this cell counts; the texts it covers are not shown.
    if (span && (span->ic != ic || span->ir != k)) continue;
    const int n = static_cast<int>(Lines(At(ic, k).text).count(QLatin1Char('\n'))) + 1;
    const int rows = span ? span->rows : 1;
    // A text over several rows shares its lines among them, rounded up: three lines over two rows
    // need (3 + 2 - 1) / 2 = 2 in each.
    lines = std::max(lines, (n + rows - 1) / rows);
  }
  return lines * metrics.lineSpacing() + 8;
}

int Spread::HeaderColWidth(int k) const {
  if (k < 0 || k >= headerCols_) return 0;
  if (headerColWidths_[k] > 0) return headerColWidths_[k];
  int& fitted = fittedColWidths_[static_cast<size_t>(k)];
  if (fitted < 0) fitted = FittedColWidth(k);
  return fitted;
}

// Room for the widest text in header column k, over header and data rows alike, and at least for
// four digits.
int Spread::FittedColWidth(int k) const {
  const QFontMetrics metrics(font());
  int width = metrics.horizontalAdvance(QLatin1Char('0')) * 4;
  for (int ir = 0; ir < TotalRows(); ++ir) {
    const Span* span = SpanAt(k, ir);
    // A text that spreads over several columns does not widen any single one.
    if (span && (span->cols > 1 || span->ic != k)) continue;
    width = std::max(width, WidestLine(At(k, ir).text));
  }
  // HeaderTextChanged adds the same 12 pixels of margin; the two must agree, or its comparison
  // goes wrong.
  return width + 12;
}

// Measured in pixels, not characters, and without margins. An empty text gives 0.
int Spread::WidestLine(const QString& text) const {
  int width = 0;
  for (const QString& line : Lines(text).split(QLatin1Char('\n'))) width = std::max(width, LineWidth(*this, line));
  return width;
}

// Corrects the kept sizes after one header text changed, without measuring the whole column. The
// cell must hold the new text already; before is the old one.
void Spread::HeaderTextChanged(int ic, int ir, const QString& before) {
  if (ir < headerRows_) fittedRowHeights_[static_cast<size_t>(ir)] = -1;
  if (ic >= headerCols_) return;
  int& fitted = fittedColWidths_[static_cast<size_t>(ic)];
  // Not measured yet, so the new text will be counted when it is.
  if (fitted < 0) return;
  const Span* span = SpanAt(ic, ir);
  if (span && (span->cols > 1 || span->ic != ic)) return;
  const int now = WidestLine(At(ic, ir).text) + 12;
  // From a fitted width of 80, a text needing 90 raises it to 90. If a text needing 80 gives way
  // to one needing 50, the column is measured again; if the old one needed just 60, 80 still
  // stands.
  if (now >= fitted) fitted = now;
  else if (WidestLine(before) + 12 >= fitted) fitted = -1;  // the widest text may be gone
}

// Where header row k begins. With k equal to the number of header rows it gives the total height,
// which TotalHeaderHeight relies on.
int Spread::HeaderRowTop(int k) const {
  int top = 0;
  for (int i = 0; i < k; ++i) top += HeaderRowHeight(i);
  return top;
}

int Spread::HeaderColLeft(int k) const {
  int left = 0;
  for (int i = 0; i < k; ++i) left += HeaderColWidth(i);
  return left;
}

int Spread::TotalHeaderHeight() const { return HeaderRowTop(headerRows_); }
int Spread::TotalHeaderWidth() const { return HeaderColLeft(headerCols_); }

// kSpreadAll means the data columns; header columns have to be named one by one.
void Spread::SetColWidth(int col, int pixels) {
  if (col == kSpreadAll) {
    for (int c = 1; c <= maxCols_; ++c) SetColWidth(c, pixels);
    return;
  }
  int ic;
  if (!ColIndex(col, ic)) return;
  if (ic < headerCols_) {
    // 0 returns the column to the width fitted to its text.
    headerColWidths_[ic] = std::max(0, pixels);
    HeaderChanged();
  } else {
    // Kept besides the view's own width so that ApplyViewState can set it again.
    colWidths_[ic - headerCols_] = std::max(0, pixels);
    view_->setColumnWidth(ic - headerCols_, pixels);
    updateGeometry();
  }
}

int Spread::ColWidth(int col) const {
  int ic;
  if (!ColIndex(col, ic)) return 0;
  if (ic < headerCols_) return HeaderColWidth(ic);
  // Asked from the view, so a width the user dragged is the one returned. A hidden column gives 0.
  return view_->columnWidth(ic - headerCols_);
}

void Spread::SetRowHeight(int row, int pixels) {
  // Rows follow the rules of SetColWidth: data rows for kSpreadAll, and 0 to fit a header row to
  // its text again.
  if (row == kSpreadAll) {
    for (int r = 1; r <= maxRows_; ++r) SetRowHeight(r, pixels);
    return;
  }
  int ir;
  if (!RowIndex(row, ir)) return;
  if (ir < headerRows_) {
    headerRowHeights_[ir] = std::max(0, pixels);
    HeaderChanged();
  } else {
    rowHeights_[ir - headerRows_] = std::max(0, pixels);
    view_->setRowHeight(ir - headerRows_, pixels);
    updateGeometry();
  }
}

int Spread::RowHeight(int row) const {
  int ir;
  if (!RowIndex(row, ir)) return 0;
  if (ir < headerRows_) return HeaderRowHeight(ir);
  return view_->rowHeight(ir - headerRows_);
}

// Measures in two passes: first the cells that stand in a single column, then the spans over
// several columns, which need the widths of the first pass.
void Spread::FitColWidths() {
  const QFontMetrics metrics(font());
  auto textWidth = [&](const Cell& cell) {
    // A button's text is its caption, as DisplayText gives none for it. The extras below are for
    // what is drawn beside the text: the arrow button, the tick box, the button's edge.
    const QString text = cell.type->kind == CellKind::Button ? cell.type->caption : DisplayText(cell);
    int width = WidestLine(text);
    if (cell.type->kind == CellKind::ComboBox) width += kComboButtonWidth + 4;
    if (cell.type->kind == CellKind::CheckBox) width += kCheckSize + 6;
    if (cell.type->kind == CellKind::Button) width += 12;
    return width + 12;
  };
  std::vector<int> widths(static_cast<size_t>(TotalCols()), 0);
  for (int ic = 0; ic < TotalCols(); ++ic) {
    widths[ic] = ic < headerCols_ ? metrics.horizontalAdvance(QLatin1Char('0')) * 4 + 12
                                  : metrics.horizontalAdvance(QLatin1Char('0')) * 4 + 12;
    for (int ir = 0; ir < TotalRows(); ++ir) {
      const Span* span = SpanAt(ic, ir);
      // Left for the second pass.
      if (span && span->cols > 1) continue;
      if (span && (span->ic != ic || span->ir != ir)) continue;
      widths[ic] = std::max(widths[ic], textWidth(At(ic, ir)));
    }
  }
  // A spanned text wider than its columns widens them evenly.
  for (const Span& s : spans_) {
    if (s.cols <= 1) continue;
    const int need = textWidth(At(s.ic, s.ir));
    int have = 0;
    for (int ic = s.ic; ic < s.ic + s.cols; ++ic) have += widths[ic];
    if (need > have) {
      // Rounded up, so the text is sure to fit: 100 needed over two columns that have 85 gives (15
      // + 1) / 2 = 8 more for each, 101 in all.
      const int extra = (need - have + s.cols - 1) / s.cols;
      for (int ic = s.ic; ic < s.ic + s.cols; ++ic) widths[ic] += extra;
    }
  }
  for (int ic = 0; ic < TotalCols(); ++ic) {
    if (ic < headerCols_) {
      // From now on this is a set width, so the header column no longer follows its texts until it
      // is set to 0.
      headerColWidths_[ic] = widths[ic];
    } else {
      colWidths_[ic - headerCols_] = widths[ic];
      view_->setColumnWidth(ic - headerCols_, widths[ic]);
    }
  }
  HeaderChanged();
}

void Spread::SetColItemName(int col, const QString& name) { colItemNames_[col] = name; }

QString Spread::ColItemName(int col) const {
  // A name given by SetColItemName wins over the header text.
  if (const auto it = colItemNames_.find(col); it != colItemNames_.end()) return it->second;
  const int ic = headerCols_ + col - 1;
  if (ic < headerCols_ || ic >= headerCols_ + maxCols_) return QString();
  // Searched from the header row next to the data upwards, as the lowest text describes the column
  // most closely.
  for (int ir = headerRows_ - 1; ir >= 0; --ir) {
    const Span* span = SpanAt(ic, ir);
    const Cell& cell = span ? At(span->ic, span->ir) : At(ic, ir);
    // The line breaks are taken out without a space: "Unit\nprice" becomes "Unitprice".
    if (!cell.text.isEmpty()) return Lines(cell.text).remove(QLatin1Char('\n'));
  }
  return QString();
}

// The least width a user may give a column. 0 when there are no header rows or each of the texts
// spreads over several columns, and then nothing holds the user back.
int Spread::HeaderTextWidth(int ic) const {
  int width = 0;
  for (int ir = 0; ir < headerRows_; ++ir) {
    const Span* span = SpanAt(ic, ir);
    if (span && span->cols > 1) continue;  // shared with its neighbours
    const Cell& cell = span ? At(span->ic, span->ir) : At(ic, ir);
    width = std::max(width, WidestLine(cell.text) + 12);
  }
  return width;
}

void Spread::SetColHidden(int col, bool hidden) {
  if (col == kSpreadAll) {
    for (int c = 1; c <= maxCols_; ++c) SetColHidden(c, hidden);
    return;
  }
  if (col < 1 || col > maxCols_) return;
  colHidden_[col - 1] = hidden;
  view_->setColumnHidden(col - 1, hidden);
  // Hiding can take away the last visible column of a span, and showing can bring the first one
  // back.
  ApplySpans();
  updateGeometry();
}

bool Spread::ColHidden(int col) const { return col >= 1 && col <= maxCols_ && colHidden_[col - 1]; }

void Spread::SetRowHidden(int row, bool hidden) {
  if (row == kSpreadAll) {
    for (int r = 1; r <= maxRows_; ++r) SetRowHidden(r, hidden);
    return;
  }
  // Header rows cannot be hidden this way; SetColHeadersShow hides them together.
  if (row < 1 || row > maxRows_) return;
  rowHidden_[row - 1] = hidden;
  view_->setRowHidden(row - 1, hidden);
  ApplySpans();
  updateGeometry();
}

bool Spread::RowHidden(int row) const { return row >= 1 && row <= maxRows_ && rowHidden_[row - 1]; }

QSize Spread::sizeHint() const {
  // Adds up the frame, the headers that show and the rows and columns not hidden, then cuts the
  // sum to the most a grid may ask for.
  const int frame = view_->frameWidth() * 2;
  int width = frame + (rowHeadersShow_ ? TotalHeaderWidth() : 0);
  for (int c = 0; c < maxCols_; ++c)
    if (!colHidden_[c]) width += view_->columnWidth(c);
  int height = frame + (colHeadersShow_ ? TotalHeaderHeight() : 0);
  for (int r = 0; r < maxRows_; ++r)
    if (!rowHidden_[r]) height += view_->rowHeight(r);
  height += 2;
  // At its hinted height every row shows, so the vertical bar takes room
  // only where the hint is cut to the most a grid gets, or a layout holds
  // the grid lower than its rows. A grid fixed at its size never scrolls,
  // and before it is first sized its view has no height to judge by.
  const QScrollBar* bar = view_->verticalScrollBar();
  const bool held = testAttribute(Qt::WA_Resized) && minimumHeight() != maximumHeight() && this->height() < height;
  if (view_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
      (view_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && (height > kMostHeight || (held && bar->maximum() > 0))))
    width += view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  return {std::min(width + 2, kMostWidth), std::min(height, kMostHeight)};
}

// The full width, but only as many visible rows as kLeastRows. A grid with three rows asks for
// those three, and never for more than its size hint.
QSize Spread::minimumSizeHint() const {
  const QSize whole = sizeHint();
  int rows = 0, height = view_->frameWidth() * 2 + (colHeadersShow_ ? TotalHeaderHeight() : 0) + 2;
  for (int r = 0; r < maxRows_ && rows < kLeastRows; ++r)
    if (!rowHidden_[r]) {
      height += view_->rowHeight(r);
      ++rows;
    }
  return {whole.width(), std::min(whole.height(), height)};
}

// --- content ----------------------------------------------------------------

QString Spread::DisplayText(const Cell& cell) const {
  // The text of a check box is its state, "0" or "1", which must not appear as text in the view.
  switch (cell.type->kind) {
    case CellKind::CheckBox:
    case CellKind::Button: return QString();
    default: return cell.text;
  }
}

// Takes array indices, not addresses, and says whether an editor may open. Check boxes and buttons
// are left out because they act on a click or the space bar.
bool Spread::Editable(int ic, int ir) const {
  if (ic < headerCols_ || ir < headerRows_) return false;
  // RowMode differs from SingleSelect here: both select one row, but only RowMode allows editing.
  if (mode_ != SpreadMode::Normal && mode_ != SpreadMode::RowMode) return false;
  const Cell& cell = At(ic, ir);
  if (cell.locked) return false;
  const CellKind kind = cell.type->kind;
  return kind == CellKind::Edit || kind == CellKind::Number || kind == CellKind::ComboBox;
}

void Spread::SetTextAt(int ic, int ir, const QString& text) {
  // Brings the text into the form its cell type stores. It neither repaints nor calls a handler;
  // that is left to the callers.
  Cell& cell = At(ic, ir);
  const bool header = ic < headerCols_ || ir < headerRows_;
  const QString before = header ? cell.text : QString();
  const CellType& type = *cell.type;
  switch (type.kind) {
    case CellKind::CheckBox:
      // Anything but an empty text or "0" counts as ticked, so "yes" is stored as "1".
      cell.text = (!text.isEmpty() && text != QLatin1String("0")) ? QStringLiteral("1") : QStringLiteral("0");
      break;
    case CellKind::ComboBox: {
      const QStringList items = type.Items();
      // -1 when the text is not an item. If an item occurs twice, the first one is taken.
      cell.comboIndex = static_cast<int>(items.indexOf(text));
      // A fixed list keeps no text from outside it; an editable one does, with index -1.
      cell.text = cell.comboIndex >= 0 || type.editable ? text : QString();
      break;
    }
    case CellKind::Number: {
      const std::optional<double> value = text.isEmpty() ? std::nullopt : vb::ParseNumber(text.toStdString());
      // With two decimals "3.5" is stored as "3.50". A text that is no number leaves the cell
      // empty, and the range is not checked here.
      cell.text = value ? QString::fromStdString(vb::Format(*value, DecimalsPattern(type.decimals))) : QString();
      break;
    }
    default: cell.text = text; break;
  }
  // The fitted sizes depend on header texts only, and an unchanged text saves the measuring.
  if (header && cell.text != before) HeaderTextChanged(ic, ir, before);
}

void Spread::SetText(int col, int row, const QString& text) {
  int ic, ir;
  if (!ColIndex(col, ic) || !RowIndex(row, ir)) return;
  SetTextAt(ic, ir, text);
  // A header text can change the header's size, so a new layout is needed; a data text needs just
  // a repaint. Neither calls onChange, which is for entries by the user.
  if (ic < headerCols_ || ir < headerRows_) HeaderChanged();
  else Changed();
}

QString Spread::GetText(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  return cell ? cell->text : QString();
}

void Spread::SetValue(int col, int row, const QString& value) {
  const Cell* cell = CellAt(col, row);
  if (!cell) return;
  // A combo box cell takes its value as the index of the item, not as its text. What is no number
  // clears the choice, by way of -1.
  if (cell->type->kind == CellKind::ComboBox) {
    bool ok = false;
    const int index = value.trimmed().toInt(&ok);
    SetComboIndex(col, row, ok ? index : -1);
  } else {
    SetText(col, row, value);
  }
}

QString Spread::Value(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  if (!cell) return QString();
  // Matches SetValue: the index as text, "-1" for no choice.
  if (cell->type->kind == CellKind::ComboBox) return QString::number(cell->comboIndex);
  return cell->text;
}

int Spread::ComboIndex(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  return cell && cell->type->kind == CellKind::ComboBox ? cell->comboIndex : -1;
}

// An index outside the list clears both choice and text, so the two always agree afterwards. Cells
// of other kinds are left alone.
void Spread::SetComboIndex(int col, int row, int index) {
  Cell* cell = CellAt(col, row);
  if (!cell || cell->type->kind != CellKind::ComboBox) return;
  const QStringList items = cell->type->Items();
  if (index >= 0 && index < items.size()) {
    cell->comboIndex = index;
    cell->text = items[index];
  } else {
    cell->comboIndex = -1;
    cell->text.clear();
  }
  Changed();
}

bool Spread::Checked(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  // Relies on SetTextAt, SetChecked and ToggleCheck all writing exactly "1" for a ticked box.
  return cell && cell->type->kind == CellKind::CheckBox && cell->text == QLatin1String("1");
}

void Spread::SetChecked(int col, int row, bool checked) {
  Cell* cell = CellAt(col, row);
  if (!cell || cell->type->kind != CellKind::CheckBox) return;
  cell->text = checked ? QStringLiteral("1") : QStringLiteral("0");
  Changed();
}

void Spread::ClearRange(const CellRange& range) {
  // Passing an empty text through SetTextAt gives each kind its own empty state, such as "0" for a
  // check box. Locked cells are cleared as well.
  ForRange(range, [this](int ic, int ir, Cell&) { SetTextAt(ic, ir, QString()); });
}

// --- cell properties ----------------------------------------------------------

void Spread::SetCellType(const CellRange& range, const CellType& type) {
  // The cells of the range share one copy of the type, which is never changed in place.
  const auto shared = std::make_shared<const CellType>(type);
  ForRange(range, [&](int ic, int ir, Cell& cell) {
    // A copy is needed, because SetTextAt writes to the very text it would be reading. Setting it
    // again fits the old content to the new type: "abc" in a cell turned into a number cell
    // becomes empty.
    const QString text = cell.text;
    cell.type = shared;
    SetTextAt(ic, ir, text);
  });
}

// An address outside the grid gets the default type. The reference is good as long as the cell
// keeps its type.
const CellType& Spread::GetCellType(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  return cell ? *cell->type : *DefaultType();
}

void Spread::SetLock(const CellRange& range, bool locked) {
  // The lock holds for the user; setters called by code do not ask for it.
  ForRange(range, [&](int, int, Cell& cell) { cell.locked = locked; });
}

bool Spread::Locked(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  return cell && cell->locked;
}

void Spread::SetBackColor(const CellRange& range, const QColor& color) {
  // An invalid colour takes the cell back to the lock colour or the window colour, which PaintCell
  // picks.
  ForRange(range, [&](int, int, Cell& cell) { cell.back = color; });
}

QColor Spread::BackColor(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  return cell ? cell->back : QColor();
}

void Spread::SetForeColor(const CellRange& range, const QColor& color) {
  ForRange(range, [&](int, int, Cell& cell) { cell.fore = color; });
}

QColor Spread::ForeColor(int col, int row) const {
  const Cell* cell = CellAt(col, row);
  return cell ? cell->fore : QColor();
}

void Spread::SetAlignment(const CellRange& range, Qt::Alignment alignment) {
  // An alignment of 0 means the default of the cell's kind.
  ForRange(range, [&](int, int, Cell& cell) { cell.alignment = alignment; });
}

void Spread::SetFontBold(const CellRange& range, bool bold) {
  ForRange(range, [&](int, int, Cell& cell) { cell.bold = bold; });
}

// --- spans ------------------------------------------------------------------

void Spread::AddCellSpan(int col, int row, int numCols, int numRows) {
  int ic, ir;
  if (!ColIndex(col, ic) || !RowIndex(row, ir) || numCols < 1 || numRows < 1) return;
  // A span stays inside its part of the grid: headers, corner or data.
  const int colLimit = ic < headerCols_ ? headerCols_ : TotalCols();
  const int rowLimit = ir < headerRows_ ? headerRows_ : TotalRows();
  // With one header column and five data columns, a span of four from column 3 starts at index 3
  // and is cut to 6 - 3 = 3 columns.
  const int cols = std::min(numCols, colLimit - ic);
  const int rows = std::min(numRows, rowLimit - ir);
  // Spans must not overlap, so any that shares a cell with the new one goes. Two spans meet when
  // each begins before the other ends, across and down.
  spans_.erase(std::remove_if(spans_.begin(), spans_.end(),
                              [&](const Span& s) {
                                return s.ic < ic + cols && ic < s.ic + s.cols && s.ir < ir + rows && ir < s.ir + s.rows;
                              }),
               spans_.end());
  // A span of a single cell is none; asking for one just removes what was there.
  if (cols * rows > 1) spans_.push_back({ic, ir, cols, rows});
  // A text that now spreads over several columns no longer counts for the width of one.
  ForgetFittedSizes();
  ApplyViewState();
}

void Spread::RemoveCellSpan(int col, int row) {
  int ic, ir;
  if (!ColIndex(col, ic) || !RowIndex(row, ir)) return;
  // Only the address of the top left cell removes a span; any other cell in it leaves it standing.
  spans_.erase(std::remove_if(spans_.begin(), spans_.end(), [&](const Span& s) { return s.ic == ic && s.ir == ir; }),
               spans_.end());
  ForgetFittedSizes();
  ApplyViewState();
}

// The cell itself when it is in no span or outside the grid, so the answer can be used as a range
// without a test.
CellRange Spread::SpanOf(int col, int row) const {
  int ic, ir;
  if (!ColIndex(col, ic) || !RowIndex(row, ir)) return {col, row};
  const Span* s = SpanAt(ic, ir);
  if (!s) return {col, row};
  return {ColAddress(s->ic), RowAddress(s->ir), ColAddress(s->ic + s->cols - 1), RowAddress(s->ir + s->rows - 1)};
}

// --- look -------------------------------------------------------------------

void Spread::SetShadowColor(const QColor& color) {
  shadowColor_ = color;
  Changed();
}
void Spread::SetShadowText(const QColor& color) {
  shadowText_ = color;
  Changed();
}
void Spread::SetShadowDark(const QColor& color) {
  shadowDark_ = color;
  Changed();
}
void Spread::SetGridColor(const QColor& color) {
  gridColor_ = color;
  Changed();
}
void Spread::SetSelBackColor(const QColor& color) {
  selBack_ = color;
  Changed();
}
void Spread::SetSelForeColor(const QColor& color) {
  selFore_ = color;
  Changed();
}
void Spread::SetLockBackColor(const QColor& color) {
  lockBack_ = color;
  Changed();
}
void Spread::SetLockForeColor(const QColor& color) {
  lockFore_ = color;
  Changed();
}

const QFont& Spread::PaintedFont(QPainter& painter, const QFont& font) const {
  // A plain search will do, as one paint uses few fonts, mostly the normal and the bold one.
  for (const auto& [asked, painted] : paintedFonts_)
    if (asked == font) return painted;
  // The painter is asked because it fills in what the font leaves open from the device it paints
  // on. Save and restore keep its own font as it was.
  painter.save();
  painter.setFont(font);
  QFont painted = painter.font();
  painter.restore();
  // Marked as complete, so that the painter of a cell picture, which works on an image, adds
  // nothing of its own and draws the same text.
  painted.setResolveMask(QFont::AllPropertiesResolved);
  return paintedFonts_.emplace_back(font, std::move(painted)).second;
}

void Spread::PaintHeaderCell(QPainter& painter, const QRect& rect, int ic, int ir) const {
  const Cell& cell = At(ic, ir);
  CellPictureKey key;
  key.text = Lines(cell.text);
  // Starts from the painter's font rather than the view's, so headers follow the font of the
  // header being painted.
  key.font = PaintedFont(painter, [&] {
    QFont font = painter.font();
    font.setBold(cell.bold);
    return font;
  }());
  // Header texts are centred unless aligned otherwise, and they always wrap.
  key.flags = static_cast<int>((cell.alignment ? cell.alignment : Qt::AlignCenter) | Qt::TextWordWrap);
  key.back = (cell.back.isValid() ? cell.back : shadowColor_).rgba();
  key.fore = (cell.fore.isValid() ? cell.fore : shadowText_).rgba();
  key.line = VbColor(k3DHighlight).rgba();
  key.line2 = shadowDark_.rgba();
  key.header = true;
  // The drawing uses nothing but the key and the rectangle. Anything else it depended on would be
  // missing from the comparison, and a stored picture would be shown where it is wrong.
  DrawCellPicture(painter, rect, key, [&key](QPainter& p, const QRect& at) {
    p.save();
    p.fillRect(at, QColor::fromRgba(key.back));
    const QRect r = at.adjusted(0, 0, -1, -1);
    const QColor highlight = QColor::fromRgba(key.line), dark = QColor::fromRgba(key.line2);
    GridLine(p, r.topLeft(), r.topRight(), highlight);
    GridLine(p, r.topLeft(), r.bottomLeft(), highlight);
    // The dark edges come after the light ones and so win the two corners they share.
    GridLine(p, r.bottomLeft(), r.bottomRight(), dark);
    GridLine(p, r.topRight(), r.bottomRight(), dark);
    p.setFont(key.font);
    p.setPen(QColor::fromRgba(key.fore));
    p.drawText(at.adjusted(3, 2, -3, -2), key.flags, key.text);
    p.restore();
  });
}

void Spread::PaintCell(QPainter& painter, const QRect& rect, int ic, int ir, bool selected, bool current) const {
  const Cell& cell = At(ic, ir);
  const CellType& type = *cell.type;
  // The cell's own colour comes first, then the lock colour if the cell is locked and one is set,
  // then the window's.
  QColor back = cell.back.isValid() ? cell.back
                : cell.locked && lockBack_.isValid() ? lockBack_
                                                     : VbColor(kWindowBackground);
  QColor fore = cell.fore.isValid() ? cell.fore : cell.locked && lockFore_.isValid() ? lockFore_ : VbColor(kWindowText);
  // A selection covers even colours set for the cell.
  if (selected) {
    back = selBack_;
    fore = selFore_;
  }
  QFont font = view_->font();
  font.setBold(cell.bold);
  // A text cell draws its face, lines and text with its picture and leaves
  // the painter as it found it.
  if (type.kind == CellKind::Edit || type.kind == CellKind::Number || type.kind == CellKind::StaticText) {
    Qt::Alignment alignment = cell.alignment;
    // Unless set, numbers stand on the right and other texts on the left.
    if (!alignment)
      alignment = type.kind == CellKind::Number ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
    // An alignment that only says left or right would otherwise put the text at the top.
    if (!(alignment & Qt::AlignVertical_Mask)) alignment |= Qt::AlignVCenter;
    CellPictureKey key;
    key.text = Lines(cell.text);
    key.font = PaintedFont(painter, font);
    key.flags = static_cast<int>(alignment) | (type.wordWrap ? Qt::TextWordWrap : 0);
    key.back = back.rgba();
    key.fore = fore.rgba();
    key.line = gridColor_.rgba();
    // As for headers, everything that shapes the picture goes through the key.
    DrawCellPicture(painter, rect, key, [&key](QPainter& p, const QRect& at) {
      p.save();
      p.fillRect(at, QColor::fromRgba(key.back));
      const QColor grid = QColor::fromRgba(key.line);
      GridLine(p, at.topRight(), at.bottomRight(), grid);
      GridLine(p, at.bottomLeft(), at.bottomRight(), grid);
      p.setFont(key.font);
      p.setPen(QColor::fromRgba(key.fore));
      p.drawText(at.adjusted(3, 1, -4, -2), key.flags, key.text);
      p.restore();
    });
    // The frame is drawn over the picture and not into it, so moving the current cell makes no new
    // pictures.
    if (current) {
      painter.save();
      painter.setPen(QPen(VbColor(kWindowText), 2));
      painter.drawRect(rect.adjusted(1, 1, -1, -1));
      painter.restore();
    }
    return;
  }

  // The other kinds are drawn directly: their look comes from the widget style and depends on
  // states the picture key does not hold.
  painter.save();
  painter.fillRect(rect, back);
  GridLine(painter, rect.topRight(), rect.bottomRight(), gridColor_);
  GridLine(painter, rect.bottomLeft(), rect.bottomRight(), gridColor_);
  painter.setFont(font);
  // The room for text: inside the lines, with a small margin on each side.
  QRect content = rect.adjusted(3, 1, -4, -2);
  QStyle* style = view_->style();
  const bool usable = !cell.locked && mode_ != SpreadMode::ReadOnly;

  switch (type.kind) {
    case CellKind::CheckBox: {
      QStyleOptionButton option;
      option.initFrom(view_);
      // Without a caption the box stands in the middle: a centre at 50 puts its 13 pixels at 44 to
      // 56. With one it stands on the left, and the caption follows it.
      const int x = type.caption.isEmpty() ? rect.center().x() - kCheckSize / 2 : content.left();
      option.rect = QRect(x, rect.center().y() - kCheckSize / 2, kCheckSize, kCheckSize);
      option.state = (cell.text == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
      // A box the user cannot change is drawn disabled, by the same rule the mouse and key
      // handling use.
      if (usable) option.state |= QStyle::State_Enabled;
      else option.palette.setCurrentColorGroup(QPalette::Disabled);
      style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, view_);
      if (!type.caption.isEmpty()) {
        painter.setPen(fore);
        painter.drawText(content.adjusted(kCheckSize + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, type.caption);
      }
      break;
    }
    case CellKind::Button: {
      QStyleOptionButton option;
      option.initFrom(view_);
      option.rect = rect.adjusted(1, 1, -2, -2);
      option.text = type.caption;
      option.state = QStyle::State_Raised;
      if (usable) option.state |= QStyle::State_Enabled;
      else option.palette.setCurrentColorGroup(QPalette::Disabled);
      // pressed_ counts from the first data cell, so the header counts are taken off before
      // comparing.
      if (view_->pressed_.isValid() && view_->pressed_.column() == ic - headerCols_ &&
          view_->pressed_.row() == ir - headerRows_)
        option.state = (option.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
      style->drawControl(QStyle::CE_PushButton, &option, &painter, view_);
      break;
    }
    case CellKind::ComboBox: {
      // The arrow button is left out where the cell is locked or the grid read-only, and the text
      // then gets the whole width.
      if (usable) {
        const QRect button(rect.right() - kComboButtonWidth, rect.top() + 1, kComboButtonWidth, rect.height() - 3);
        painter.fillRect(button, VbColor(kButtonFace));
        painter.setPen(VbColor(kButtonShadow));
        painter.drawRect(button.adjusted(0, 0, -1, -1));
        QStyleOption arrow;
        arrow.initFrom(view_);
        arrow.rect = button.adjusted(3, 3, -3, -3);
        arrow.palette.setColor(QPalette::ButtonText, VbColor(kButtonText));
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, view_);
        // The text ends two pixels before the button instead of running under it.
        content.setRight(button.left() - 2);
      }
      painter.setPen(fore);
      const Qt::Alignment alignment = cell.alignment ? cell.alignment : (Qt::AlignLeft | Qt::AlignVCenter);
      painter.drawText(content, static_cast<int>(alignment), cell.text);
      break;
    }
    default: break;
  }
  if (current) {
    painter.setPen(QPen(VbColor(kWindowText), 2));
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
  }
  painter.restore();
}

// --- operation ----------------------------------------------------------------

void Spread::SetOperationMode(SpreadMode mode) {
  // An open edit is stored first, as the new mode may not allow editing at all.
  view_->CommitEditor();
  mode_ = mode;
  switch (mode) {
    case SpreadMode::Normal:
      view_->setSelectionBehavior(QAbstractItemView::SelectItems);
      view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
      break;
    case SpreadMode::ReadOnly:
      view_->setSelectionBehavior(QAbstractItemView::SelectItems);
      view_->setSelectionMode(QAbstractItemView::NoSelection);
      break;
    // These two look the same in the view; the difference lies in Editable, which lets RowMode
    // cells be edited.
    case SpreadMode::RowMode:
    case SpreadMode::SingleSelect:
      view_->setSelectionBehavior(QAbstractItemView::SelectRows);
      view_->setSelectionMode(QAbstractItemView::SingleSelection);
      break;
    case SpreadMode::MultiSelect:
      view_->setSelectionBehavior(QAbstractItemView::SelectRows);
      view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
      break;
  }
  // The row modes show the active row as selected from the start, not only after the first move.
  if (mode != SpreadMode::Normal && mode != SpreadMode::ReadOnly && view_->currentIndex().isValid())
    view_->selectRow(view_->currentIndex().row());
  Changed();
}

int Spread::ActiveCol() const { return activeCol_; }
int Spread::ActiveRow() const { return activeRow_; }

void Spread::SetActiveCell(int col, int row) {
  if (col < 1 || col > maxCols_ || row < 1 || row > maxRows_) return;
  // Counted before the early return below, so FireLeave notices a handler that names a cell even
  // if that cell is already current.
  ++codeMoves_;
  activeCol_ = col;
  activeRow_ = row;
  const QModelIndex index = model_->index(row - 1, col - 1);
  if (index == view_->currentIndex()) return;
  // The edit belongs to the old cell and is stored before the view moves away from it.
  view_->CommitEditor();
  const bool rows = mode_ != SpreadMode::Normal && mode_ != SpreadMode::ReadOnly;
  // In the row modes the whole row is selected along with the move.
  view_->selectionModel()->setCurrentIndex(
      index, rows ? (QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows) : QItemSelectionModel::ClearAndSelect);
}

CellRange Spread::Selection() const {
  const QItemSelection selection = view_->selectionModel()->selection();
  // With nothing selected the active cell stands in for the selection.
  if (selection.isEmpty()) return {activeCol_, activeRow_};
  // The start values lie beyond any real range, so the first one sets all four. Separate blocks
  // give the rectangle around them: columns 1 to 2 and column 4 give 1 to 4.
  int top = maxRows_, left = maxCols_, bottom = -1, right = -1;
  for (const QItemSelectionRange& r : selection) {
    top = std::min(top, r.top());
    left = std::min(left, r.left());
    bottom = std::max(bottom, r.bottom());
    right = std::max(right, r.right());
  }
  return {left + 1, top + 1, right + 1, bottom + 1};
}

// Stops at the second cell, since it is asked for each selected cell being painted in Normal mode.
bool Spread::IsBlockSelected() const {
  int cells = 0;
  for (const QItemSelectionRange& r : view_->selectionModel()->selection()) {
    cells += r.width() * r.height();
    if (cells > 1) return true;
  }
  return false;
}

void Spread::SetSelection(const CellRange& range) {
  int ic1, ir1, ic2, ir2;
  // Header cells are not in the model and cannot be selected. Testing the lower ends is enough, as
  // Expand has put them in order.
  if (!Expand(range, ic1, ir1, ic2, ir2) || ic1 < headerCols_ || ir1 < headerRows_) return;
  const QItemSelection selection(model_->index(ir1 - headerRows_, ic1 - headerCols_),
                                 model_->index(ir2 - headerRows_, ic2 - headerCols_));
  // Changes the selection only; the active cell stays where it is.
  view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  Changed();
}

void Spread::ClearSelection() {
  view_->selectionModel()->clearSelection();
  Changed();
}

void Spread::EndEdit() { view_->CommitEditor(); }
bool Spread::IsEditing() const { return view_->editor_ != nullptr; }

void Spread::SetReDraw(bool redraw) {
  if (redraw == redraw_) return;
  redraw_ = redraw;
  // Switched before HeaderChanged, so that the repaint it asks for is not lost.
  setUpdatesEnabled(redraw);
  // Catches up on the layout and the repaints that were skipped while the redraw was off.
  if (redraw) HeaderChanged();
}

// --- user actions ---------------------------------------------------------------

Spread::Leave Spread::FireLeave(int col, int row, int newCol, int newRow) {
  // A handler that moves the cell itself comes back here; its move goes through without asking
  // again.
  if (inLeave_) return Leave::Proceed;
  inLeave_ = true;
  // SetActiveCell raises this count, so comparing it afterwards shows whether a handler has moved
  // the cell.
  const int moves = codeMoves_;
  bool cancel = false;
  if (onLeaveCell) onLeaveCell(col, row, newCol, newRow, cancel);
  // The row event follows only if the row changes and the cell event neither refused nor moved.
  if (!cancel && row != newRow && codeMoves_ == moves && onLeaveRow) onLeaveRow(row, newRow, cancel);
  inLeave_ = false;
  // A move by the handler outweighs its refusal: going back would undo the cell it chose.
  if (codeMoves_ != moves) return Leave::Moved;
  return cancel ? Leave::Cancel : Leave::Proceed;
}

void Spread::CommitEdit(int col, int row, const QString& text) {
  // Stores what the user typed. Unlike SetTextAt it checks the number range and calls the change
  // handlers.
  Cell* cell = CellAt(col, row);
  if (!cell) return;
  const CellType& type = *cell->type;
  QString newText = text;
  if (type.kind == CellKind::Number && !text.isEmpty()) {
    // A number outside the cell's range is refused; the cell keeps its text.
    const std::optional<double> value = vb::ParseNumber(text.toStdString());
    // With a range of 0 to 10 an entry of 12 ends here. An empty entry does not come this far and
    // clears the cell.
    if (!value || *value < type.minimum || *value > type.maximum) return;
    newText = QString::fromStdString(vb::Format(*value, DecimalsPattern(type.decimals)));
  }
  // The editor has the same limit; it is applied here once more to whatever text arrives.
  if (type.kind == CellKind::Edit && type.maxLength > 0) newText = newText.left(type.maxLength);
  if (type.kind == CellKind::ComboBox) {
    int ic, ir;
    // These cannot fail, because CellAt has just found the same address.
    ColIndex(col, ic);
    RowIndex(row, ir);
    // Text and index are kept to compare afterwards: typing a text from outside the list can
    // change the one without the other, and each has its own handler.
    const int before = cell->comboIndex;
    const QString beforeText = cell->text;
    SetTextAt(ic, ir, newText);
    Changed();
    if (cell->text != beforeText && onChange) onChange(col, row);
    if (cell->comboIndex != before && onComboSelChange) onComboSelChange(col, row);
    return;
  }
  // Leaving an editor with the same text is no change and calls nothing.
  if (newText == cell->text) return;
  cell->text = newText;
  Changed();
  // Called last, when the cell holds its new text, so that the handler reads the new state.
  if (onChange) onChange(col, row);
}

void Spread::CommitCombo(int col, int row, int index) {
  Cell* cell = CellAt(col, row);
  // Choosing the same item again calls nothing.
  if (!cell || index == cell->comboIndex) return;
  SetComboIndex(col, row, index);
  // A choice from the list reports onComboSelChange alone, while typed text can also report
  // onChange.
  if (onComboSelChange) onComboSelChange(col, row);
}

// The callers have tested lock and mode; this does not. The handler gets 1 when the box is now
// ticked and 0 when it is not.
void Spread::ToggleCheck(int col, int row) {
  Cell* cell = CellAt(col, row);
  if (!cell) return;
  const bool checked = cell->text != QLatin1String("1");
  cell->text = checked ? QStringLiteral("1") : QStringLiteral("0");
  Changed();
  if (onButtonClicked) onButtonClicked(col, row, checked ? 1 : 0);
}

bool Spread::KeyDown(QKeyEvent* event) {
  // The handlers get the code by reference. Setting it to 0 swallows the key, and true tells the
  // caller to go no further. A code that is 0 from the start calls no handler.
  int16_t keyCode = WindowsKeyCode(*event);
  if (keyCode != 0 && onKeyDown) {
    onKeyDown(keyCode, ShiftState(event->modifiers()));
    if (keyCode == 0) return true;
  }
  // The character event comes second and only if the key event let the key pass.
  int keyAscii = KeyAscii(*event);
  if (keyAscii != 0 && onKeyPress) {
    onKeyPress(keyAscii);
    if (keyAscii == 0) return true;
  }
  return false;
}

}  // namespace ui
