/*
 * Turns a text file of directives into a dialog. Build gathers each directive with its lines, and
 * AddItem makes the widget, adds it to the innermost open layout and registers it by name for the
 * later lookups. Qt parents own the widgets; the maps hold plain pointers to them. Faults in the
 * file are collected in problems_ while the build goes on. Arrange then fixes the sizes of frame
 * and window, and has to be called again after SetRows or SetFigure has changed the contents.
 */
#include "reference/explain/explain_window.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/combo_box.h"
#include "platform/ui/common_control.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"

namespace reference {

namespace {

// Space to the left, to the right and above the text frame.
constexpr int kMarginTwips = 120;

QFont TextFont() { return ui::DesignFont(ui::kGothicFace, 10); }

// A cell of a table line: "<" and "^" join, "\n" breaks the line.
QStringList TableCells(const QString& line) {
  // At most one bar is removed at each end, so an empty outer cell survives: "||a|" gives an empty
  // cell and "a".
  QString body = line.trimmed();
  if (body.startsWith(QLatin1Char('|'))) body.remove(0, 1);
  if (body.endsWith(QLatin1Char('|'))) body.chop(1);
  QStringList cells = body.split(QLatin1Char('|'));
  // Trimming comes before the replacement; otherwise a line break at the edge of a cell would be
  // trimmed away.
  for (QString& cell : cells) cell = cell.trimmed().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  return cells;
}

// Maps a table index counted from 0 to a spread address. With two headers, 0 and 1 become
// kSpreadHeader and kSpreadHeader + 1, and 2 becomes 1, the first data position.
int Address(int index, int headers) { return index < headers ? ui::kSpreadHeader + index : index - headers + 1; }

}  // namespace

ExplainWindow::ExplainWindow(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), name_(name) {
  setObjectName(name);
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  fraText = new QFrame(this);
  fraText->setObjectName(QStringLiteral("fraText"));
  fraText->setFrameShape(QFrame::Box);
  fraText->setFrameShadow(QFrame::Sunken);
  cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  // Enter closes the window through the default button, Esc through QDialog itself.
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  QFile file(QStringLiteral(":/explain/%1.txt").arg(name));
  if (!file.open(QIODevice::ReadOnly)) {
    // The window still opens, with an empty text frame and the close button.
    problems_ << QStringLiteral("no text file for %1").arg(name);
  } else {
    Build(QString::fromUtf8(file.readAll()));
  }
  Arrange();
}

QLabel* ExplainWindow::Row(const QString& name, int i) const {
  // An unknown name yields an empty list, so every index then ends in nullptr.
  const auto rows = rows_.value(name);
  return i >= 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : nullptr;
}

QStringList ExplainWindow::RowTexts(const QString& name) const {
  QStringList texts;
  for (const QLabel* row : rows_.value(name)) texts << row->text();
  return texts;
}

void ExplainWindow::SetRows(const QString& name, const QStringList& lines) {
  const auto rows = rows_.value(name);
  for (size_t i = 0; i < rows.size(); ++i) {
    QLabel* row = rows[i];
    row->setText(static_cast<qsizetype>(i) < lines.size() ? lines[static_cast<qsizetype>(i)] : QString());
    // A wrapped paragraph has the fixed height of its former text, so the height is worked out
    // again for the unchanged width.
    if (row->wordWrap()) row->setFixedHeight(row->heightForWidth(row->width()));
  }
  // Surplus lines are not shown: four lines for three rows lose the last one. An unknown name has
  // no rows and is reported here too, unless lines is empty.
  if (lines.size() > static_cast<qsizetype>(rows.size()))
    problems_ << QStringLiteral("%1 has fewer rows than lines").arg(name);
}

void ExplainWindow::SetFigure(int index, const QString& name) {
  ui::PictureBox* figure = figures_.value(name);
  if (!figure) return;
  figure->SetImageListPicture(name_, index);
  if (figure->ImageIndex() == 0) problems_ << QStringLiteral("no figure %1/%2").arg(name_).arg(index);
  // Pictures may differ in size. The window around the figure follows at the next Arrange.
  figure->setFixedSize(figure->sizeHint());
}

void ExplainWindow::Build(const QString& text) {
  auto* top = new QVBoxLayout(fraText);
  top->setContentsMargins(ui::TwipsToPixels(150), ui::TwipsToPixels(120), ui::TwipsToPixels(150), ui::TwipsToPixels(120));
  top->setSpacing(ui::TwipsToPixels(60));
  // The last layout receives new items. The first one, that of the text frame, is never popped.
  std::vector<QBoxLayout*> stack{top};

  // Lines before the first directive form an unnamed text item.
  QString kind = QStringLiteral("text");
  QStringList args;
  QStringList lines;
  // Builds the gathered item and returns to the unnamed text state. Text without lines creates
  // nothing, so a flush between two adjacent directives does no harm.
  auto flush = [&] {
    AddItem(kind, args, lines, stack);
    kind = QStringLiteral("text");
    args.clear();
    lines.clear();
  };
  for (QString line : text.split(QLatin1Char('\n'))) {
    // With CRLF line ends the CR would otherwise become part of names and texts.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // Tested before the single "@", which would match as well. A comment does not end the item it
    // stands in.
    if (line.startsWith(QStringLiteral("@@"))) continue;
    if (!line.startsWith(QLatin1Char('@'))) {
      lines << line;
      continue;
    }
    // A directive ends the item before it, which is built first so that the window keeps the order
    // of the file.
    flush();
    QStringList words = line.mid(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A lone "@" leaves the kind empty, and AddItem reports it as unknown.
    kind = words.isEmpty() ? QString() : words.takeFirst();
    args = words;
    // These directives change the layout stack and take no lines, so they act at once; lines that
    // follow them start a new text item.
    if (kind == QStringLiteral("row") || kind == QStringLiteral("frame") || kind == QStringLiteral("end")) {
      AddItem(kind, args, {}, stack);
      kind = QStringLiteral("text");
      args.clear();
    }
  }
  // No directive follows the last item, so it is built here.
  flush();
  if (stack.size() != 1) problems_ << QStringLiteral("%1: @row or @frame without @end").arg(name_);
  // Takes up the spare height when Arrange is given a fixed one, keeping the items at the top.
  top->addStretch();
}

void ExplainWindow::AddItem(const QString& kind, const QStringList& args, QStringList lines,
                            std::vector<QBoxLayout*>& stack) {
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  QBoxLayout* layout = stack.back();
  QWidget* host = fraText;
  const QString name = args.value(0);

  if (kind == QStringLiteral("text") || kind == QStringLiteral("unit") || kind == QStringLiteral("caption")) {
    // The count n reserves rows for texts set later: "@text LblRow 4" without lines makes four
    // empty labels. A missing or non-numeric n counts as 0.
    const int count = std::max<int>(static_cast<int>(lines.size()), args.value(1).toInt());
    if (count == 0) return;
    auto* column = new QVBoxLayout;
    column->setSpacing(ui::TwipsToPixels(30));
    std::vector<QLabel*> rows;
    for (int i = 0; i < count; ++i) {
      auto* label = new QLabel(lines.value(i), host);
      // Keeps Qt from reading a text with "<" in it as rich text.
      label->setTextFormat(Qt::PlainText);
      label->setFont(TextFont());
      // Blank lines keep the height of a text line and so show as gaps.
      label->setMinimumHeight(QFontMetrics(label->font()).height());
      if (kind == QStringLiteral("unit")) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (kind == QStringLiteral("caption")) label->setAlignment(Qt::AlignCenter);
      if (!name.isEmpty()) label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
      column->addWidget(label);
      rows.push_back(label);
    }
    column->addStretch();  // rows stay together beside a taller item
    layout->addLayout(column);
    // A repeated name replaces the earlier entry, whose labels stay visible but can no longer be
    // looked up.
    if (!name.isEmpty()) rows_.insert(name, rows);
  } else if (kind == QStringLiteral("wrap")) {
    // One paragraph broken to a width of n full-width characters.
    auto* label = new QLabel(lines.join(QString()), host);
    label->setTextFormat(Qt::PlainText);
    label->setFont(TextFont());
    label->setWordWrap(true);
    // The hiragana U+3042 serves as the measure of a full-width character. The width is at least
    // ten of them, so n = 5 or a missing n gives ten.
    const int width = QFontMetrics(label->font()).horizontalAdvance(QChar(0x3042)) * std::max(10, args.value(1).toInt());
    label->setFixedSize(width, label->heightForWidth(width));
    if (!name.isEmpty() && name != QStringLiteral("-")) {
      label->setObjectName(QStringLiteral("%1(0)").arg(name));
      rows_.insert(name, {label});
    }
    layout->addWidget(label);
  } else if (kind == QStringLiteral("heading")) {
    auto* heading = new ui::ShapeLabel(lines.join(QLatin1Char('\n')), host);
    heading->setObjectName(QStringLiteral("ShapeLabel1"));
    heading->SetBackColor(ui::VbColor(0xF7FEE0));
    heading->SetBorderColor(ui::VbColor(ui::kButtonShadow));
    heading->setMinimumHeight(heading->sizeHint().height() + ui::TwipsToPixels(120));
    layout->addWidget(heading);
    heading_ = heading;
  } else if (kind == QStringLiteral("figure")) {
    const int index = args.value(0).toInt();
    // The default matches that of Figure and SetFigure, so a single figure needs no name. Of
    // several unnamed figures the map finds the last; allFigures_ holds them all.
    const QString figureName = args.value(1, QStringLiteral("Picture"));
    auto* figure = new ui::PictureBox(host);
    figure->SetImageListPicture(name_, index);
    figure->setObjectName(figureName);
    if (figure->ImageIndex() == 0) problems_ << QStringLiteral("no figure %1/%2").arg(name_).arg(index);
    figure->setFixedSize(figure->sizeHint());
    layout->addWidget(figure, 0, Qt::AlignHCenter);
    figures_.insert(figureName, figure);
    allFigures_.push_back(figure);
  } else if (kind == QStringLiteral("grid")) {
    AddGrid(name, args.value(1).toInt(), args.value(2).toInt(), lines, layout);
  } else if (kind == QStringLiteral("combo")) {
    auto* combo = new ui::ComboBox(host);
    combo->setObjectName(name);
    combo->setFont(TextFont());
    for (const QString& item : lines) combo->AddItem(item);
    layout->addWidget(combo);
    combos_.insert(name, combo);
  } else if (kind == QStringLiteral("define")) {
    defines_.insert(name, lines);
  } else if (kind == QStringLiteral("row")) {
    auto* row = new QHBoxLayout;
    row->setSpacing(ui::TwipsToPixels(150));
    layout->addLayout(row);
    // Takes the items that follow until the matching "@end" pops it.
    stack.push_back(row);
  } else if (kind == QStringLiteral("frame")) {
    auto* frame = new QFrame(host);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(ui::TwipsToPixels(120), ui::TwipsToPixels(90), ui::TwipsToPixels(120), ui::TwipsToPixels(90));
    inner->setSpacing(ui::TwipsToPixels(60));
    layout->addWidget(frame);
    frames_.insert(name, frame);
    stack.push_back(inner);
  } else if (kind == QStringLiteral("end")) {
    if (stack.size() > 1) {
      // Side by side items keep to the left (the layout reparented the
      // widgets of a framed box into it).
      if (QBoxLayout* row = stack.back(); row->direction() == QBoxLayout::LeftToRight) row->addStretch();
      stack.pop_back();
    } else {
      problems_ << QStringLiteral("%1: @end without @row or @frame").arg(name_);
    }
  } else {
    problems_ << QStringLiteral("%1: unknown item @%2").arg(name_, kind);
  }
}

void ExplainWindow::AddGrid(const QString& name, int headerRows, int headerCols, const QStringList& lines,
                            QBoxLayout* layout) {
  std::vector<QStringList> table;
  int cols = 0;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    table.push_back(TableCells(line));
    // The widest line sets the column count; missing cells of shorter lines read as empty.
    cols = std::max(cols, static_cast<int>(table.back().size()));
  }
  const int rows = static_cast<int>(table.size());
  // At least one data row and one data column must remain: two lines with two header rows make no
  // grid.
  if (rows <= headerRows || cols <= headerCols) {
    problems_ << QStringLiteral("%1: grid %2 has no data cells").arg(name_, name);
    return;
  }
  auto* grid = new ui::Spread(fraText);
  grid->setObjectName(name);
  // The spread is given at least one header row and column; when the table has none, they are
  // hidden below.
  grid->SetColHeaderRows(std::max(headerRows, 1));
  grid->SetRowHeaderCols(std::max(headerCols, 1));
  grid->SetColHeadersShow(headerRows > 0);
  grid->SetRowHeadersShow(headerCols > 0);
  grid->SetMaxCols(cols - headerCols);
  grid->SetMaxRows(rows - headerRows);
  CommonControl::SetSpreadColor(*grid);
  grid->SetCellType({ui::kSpreadAll, ui::kSpreadAll}, ui::CellType::Static(false));
  grid->SetAlignment({ui::kSpreadAll, ui::kSpreadAll}, Qt::AlignCenter);
  const auto cell = [&](int r, int c) { return c < static_cast<int>(table[r].size()) ? table[r][c] : QString(); };
  const auto joined = [](const QString& t) { return t == QStringLiteral("<") || t == QStringLiteral("^"); };
  int maxLines = 1;
  std::vector<int> dataLines(static_cast<size_t>(rows), 1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const QString text = cell(r, c);
      // A mark is not written as text; the span of the cell it joins covers its place.
      if (joined(text)) continue;
      const int col = Address(c, headerCols), row = Address(r, headerRows);
      grid->SetText(col, row, text);
      const int n = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
      dataLines[static_cast<size_t>(r)] = std::max(dataLines[static_cast<size_t>(r)], n);
      maxLines = std::max(maxLines, n);
      // Counts the marks that follow to the right and below: "|a|<|<|b|" makes a three columns
      // wide and leaves b alone. For a block, the marks in its first row and first column decide.
      int spanCols = 1, spanRows = 1;
      while (c + spanCols < cols && cell(r, c + spanCols) == QStringLiteral("<")) ++spanCols;
      while (r + spanRows < rows && cell(r + spanRows, c) == QStringLiteral("^")) ++spanRows;
      if (spanCols > 1 || spanRows > 1) grid->AddCellSpan(col, row, spanCols, spanRows);
    }
  }
  const int lineHeight = QFontMetrics(grid->font()).lineSpacing();
  // The tallest cell sets the row height: two lines give two line spacings plus 90 twips. Header
  // rows are left out, and r = headerRows is spread row 1.
  for (int r = headerRows; r < rows; ++r)
    grid->SetRowHeight(r - headerRows + 1, lineHeight * dataLines[static_cast<size_t>(r)] + ui::TwipsToPixels(90));
  grid->SetOperationMode(ui::SpreadMode::ReadOnly);
  // Comes after the texts and spans, and before the size hint is taken for the fixed size.
  grid->FitColWidths();
  grid->setFixedSize(grid->sizeHint());
  layout->addWidget(grid, 0, Qt::AlignHCenter);
  grids_.insert(name, grid);
  allGrids_.push_back(grid);
}

namespace {

// Texts set before the window is shown leave the cached sizes of nested
// layouts stale.
void InvalidateLayouts(QLayout* layout) {
  if (!layout) return;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->layout()) InvalidateLayouts(item->layout());
    // The layout of a framed box belongs to its widget and is reached only this way. A widget
    // without a layout passes null, which ends the descent.
    if (QWidget* w = item->widget()) InvalidateLayouts(w->layout());
    item->invalidate();
  }
  layout->invalidate();
}

}  // namespace

void ExplainWindow::Arrange(int textHeightTwips, int bottomTwips) {
  // Has to come first, or the size hints below would answer from old contents.
  InvalidateLayouts(fraText->layout());
  const int margin = ui::TwipsToPixels(kMarginTwips);
  QSize text = fraText->sizeHint().expandedTo(fraText->minimumSizeHint());
  // A fixed height leaves the width to follow the contents.
  if (textHeightTwips > 0) text.setHeight(ui::TwipsToPixels(textHeightTwips));
  // Wide enough for the caption on the title bar as well.
  const int caption = QFontMetrics(font()).horizontalAdvance(windowTitle()) + ui::TwipsToPixels(1500);
  text.setWidth(std::max({text.width(), ui::TwipsToPixels(3000), caption}));
  fraText->setGeometry(margin, margin, text.width(), text.height());
  const QSize button = cmdClose->sizeHint().expandedTo(QSize(ui::TwipsToPixels(1200), ui::TwipsToPixels(375)));
  // QRect::bottom() is top + height - 1, so the added 1 gives the first pixel below: top 8 and
  // height 100 give bottom 107, and the gap starts at 108.
  const int buttonTop = fraText->geometry().bottom() + 1 + ui::TwipsToPixels(kButtonGapTwips);
  cmdClose->setGeometry(margin + text.width() - button.width(), buttonTop, button.width(), button.height());
  // The size is fixed because frame and button are placed by hand and would not follow a resize.
  setFixedSize(margin * 2 + text.width(), cmdClose->geometry().bottom() + 1 + ui::TwipsToPixels(bottomTwips));
}

}  // namespace reference
