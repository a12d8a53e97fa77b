/*
 * Turns a parsed Section into controls with places in twips, and turns such models into text and
 * back. LayOut runs one Layouter over the section's blocks: Run carries y downward, PlaceLine and
 * PlaceTable place a block and return the next y, and Place puts single items from left to right.
 * Controls enter the model through Add, which checks the right side and records how far the
 * content reaches; Run checks the bottom at the end. In the model text, forms and Word blocks
 * stand side by side and both close with "end", so ReadModelText and ReadWordModelText each skip
 * the other's blocks.
 */
#include "report/sections/compiler/section_layout.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/print/picture.h"
#include "platform/ui/inferior_letter.h"
#include "platform/ui/letter_control.h"
#include "platform/ui/superior_letter.h"
#include "platform/ui/unit_label.h"

namespace sections {

namespace {

// Letters are printed at 1.07 × CharRatio against positions at WidthRatio:
// on A4 a text takes 1.05 times its design width.
constexpr double kPrintWidening = 1.05;
// The size of lowered and raised runs and of a root's index; it does not follow the style's own
// size.
constexpr double kScriptPoints = 6.0;
constexpr int kScriptShift = 60;    // as the letter controls lower or raise their index
constexpr int kCellPadding = 90;    // text from the rule of its cell
constexpr int kFractionPadding = 45;
// A line with a fraction moves y on by this fixed amount in place of the style's line height, so a
// larger style size needs it looked at again.
constexpr int kFractionLineAdvance = 600;
constexpr int kFractionTextDrop = 105;  // from the line's top to the text beside a fraction
constexpr int kRootSign = 190;          // the radical's strokes before the radicand
constexpr int kRootOver = 30;           // the bar over the radicand, above the text's top

// Null for a name outside this list. LetterSize uses the result unchecked, so a class that
// UnitClass or Place can name has to be listed here too.
std::unique_ptr<ui::LetterControl> MakeLetter(const QString& kind) {
  if (kind == QLatin1String("InferiorLetter")) return std::make_unique<ui::InferiorLetter>();
  if (kind == QLatin1String("SuperiorLetter")) return std::make_unique<ui::SuperiorLetter>();
  if (kind == QLatin1String("NperMM2UnitLabel")) return std::make_unique<ui::NperMM2UnitLabel>();
  if (kind == QLatin1String("MM2UnitLabel")) return std::make_unique<ui::MM2UnitLabel>();
  if (kind == QLatin1String("kNperM3UnitLabel")) return std::make_unique<ui::kNperM3UnitLabel>();
  if (kind == QLatin1String("M3UnitLabel")) return std::make_unique<ui::M3UnitLabel>();
  return nullptr;
}

// The names serve twice: MakeLetter looks them up to measure the unit, and Place writes them into
// the model as the control's face.
QString UnitClass(Unit unit) {
  switch (unit) {
    case Unit::NperMM2: return QStringLiteral("NperMM2UnitLabel");
    case Unit::MM2: return QStringLiteral("MM2UnitLabel");
    case Unit::kNperM3: return QStringLiteral("kNperM3UnitLabel");
    case Unit::M3: return QStringLiteral("M3UnitLabel");
  }
  return QString();
}

// Builds the real control only to ask its size. A null text leaves the control's own text in
// place, which is how units are measured: they pass none.
QSize LetterSize(const QString& kind, const QString& text1 = QString(), const QString& text2 = QString()) {
  std::unique_ptr<ui::LetterControl> letter = MakeLetter(kind);
  if (!text1.isNull()) letter->SetStoredProperty(QStringLiteral("Text1"), text1);
  if (!text2.isNull()) letter->SetStoredProperty(QStringLiteral("Text2"), text2);
  return letter->SizeTwips();
}

// The figure's own size: its SVG's width and height must be in mm.
QSize FigureSize(const Item& item, const QString& figures) {
  // The size is read from the file on each call, so Width and Place come to the same figure.
  const QString file = figures + QLatin1Char('/') + item.file + QStringLiteral(".svg");
  QFile svg(file);
  if (!svg.open(QIODevice::ReadOnly)) throw CompileError(item.pos, QStringLiteral("no figure %1").arg(file));
  static const QRegularExpression mm(QStringLiteral("<svg[^>]*\\bwidth=\"[0-9.]+mm\"[^>]*\\bheight=\"[0-9.]+mm\""));
  static const QRegularExpression mm2(QStringLiteral("<svg[^>]*\\bheight=\"[0-9.]+mm\"[^>]*\\bwidth=\"[0-9.]+mm\""));
  // The head is tested before the picture is loaded, so a missing unit is reported at the item's
  // place in the source. The svg tag with its width and height must lie within the first 4096
  // bytes; the two patterns allow the attributes in either order.
  const QString head = QString::fromUtf8(svg.read(4096));
  if (!mm.match(head).hasMatch() && !mm2.match(head).hasMatch())
    throw CompileError(item.pos, QStringLiteral("figure %1 has no width and height in mm").arg(file));
  const QSizeF twips = print::Picture::Load(file)->SizeTwips();
  return {static_cast<int>(std::lround(twips.width())), static_cast<int>(std::lround(twips.height()))};
}

// Good for one section: the counters and the model start fresh with each object. It keeps
// references to the section, the styles and the figures folder, so these must outlive it.
class Layouter {
 public:
  Layouter(const Section& section, const Styles& styles, const QString& figures)
      : section_(section), styles_(styles), figures_(figures) {
    model_.name = section.name;
    model_.rpt = section.rpt;
    model_.height = section.height;
  }

  // Goes through the blocks in source order. A block for Word only is passed over before anything
  // is counted, so its dy does not move the printed content.
  PrintModel Run() {
    int y = 0;
    for (const Block& block : section_.blocks) {
      if (block.rendering == Rendering::Word) continue;
      // One number for each printed block, from 1; a whole table shares a single number.
      ++line_;
      y += block.dy;
      y = block.kind == Block::Kind::Line ? PlaceLine(block, y) : PlaceTable(block, y);
    }
    // A budget takes the place of the height when both are given. With neither above 0 the section
    // may grow downward without a check.
    const int limit = section_.budget > 0 ? section_.budget : section_.height;
    if (limit > 0 && model_.bottom > limit)
      throw CompileError(section_.pos, QStringLiteral("the content reaches %1 twips, past the %2 of %3")
                                           .arg(model_.bottom)
                                           .arg(section_.budget > 0 ? QStringLiteral("budget") : QStringLiteral("height"))
                                           .arg(limit));
    return model_;
  }

 private:
  // Lowered and raised runs share the one small size; the direction matters only to Shift.
  double Points(const Item& item) const { return item.script == Script::Normal ? styles_.size : kScriptPoints; }
  // The width of a "0" without the print widening; Width adds that for slots after multiplying, so
  // rounding happens once.
  int Half(double points) const { return ui::AutoSizeTwips(QStringLiteral("0"), points).width(); }
  int TextHeight(double points) const { return ui::AutoSizeTwips(QStringLiteral("0"), points).height(); }
  // Rounds to the nearest twip: a design width of 401 becomes 421.05 and so 421.
  static int Widened(double twips) { return static_cast<int>(std::lround(twips * kPrintWidening)); }
  // y grows downward, so a lowered text gets a positive shift and a raised one a negative.
  int Shift(const Item& item) const {
    return item.script == Script::Lowered ? kScriptShift : item.script == Script::Raised ? -kScriptShift : 0;
  }

  // Must agree with what Place draws: Place advances x by this width, and fractions and table
  // cells are centred by it. A new item kind needs a case in both.
  int Width(const Item& item) const {
    switch (item.kind) {
      case Item::Kind::Text: return Widened(ui::AutoSizeTwips(item.text, Points(item)).width());
      // A slot has no text yet, so its room is counted in zeros: with a "0" of 100 twips, w=6
      // takes 600 × 1.05 = 630.
      case Item::Kind::Slot: return Widened(item.width * Half(Points(item)));
      case Item::Kind::Fraction:
        // The wider part decides, with 45 twips on both sides: parts of 400 and 600 give 690.
        return std::max(Width(*item.numerator), Width(*item.denominator)) + 2 * kFractionPadding;
      case Item::Kind::Unit: return LetterSize(UnitClass(item.unit)).width();
      case Item::Kind::Ell: return Half(Points(item));
      case Item::Kind::Root:
        // Room for the index only from 3 up, then the strokes, the radicand and a padding under
        // the end of the bar. A plain root over 500 twips takes 190 + 500 + 45 = 735.
        return (item.rootIndex > 2 ? Half(kScriptPoints) : 0) + kRootSign + Width(*item.radicand) + kFractionPadding;
      case Item::Kind::Letter:
        return LetterSize(item.inferior ? QStringLiteral("InferiorLetter") : QStringLiteral("SuperiorLetter"),
                          item.text1, item.text2)
            .width();
      case Item::Kind::Image: return FigureSize(item, figures_).width();
    }
    return 0;
  }
  int Width(const Items& items) const {
    int w = 0;
    for (const Item& i : items) w += Width(i);
    return w;
  }

  // The one way into the model's list. It stamps the current line and the source place, and
  // refuses a control past the body before recording anything of it. The returned reference holds
  // only until the next call, since the vector may move its elements.
  ModelControl& Add(ModelControl c, const SourcePos& pos) {
    c.line = line_;
    c.pos = pos;
    // A line keeps its second end in width and height, so the farther end counts and not the sum.
    const int right = c.kind == ModelControl::Kind::Line ? std::max(c.left, c.width) : c.left + c.width;
    const int bottom = c.kind == ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height;
    if (right > styles_.body)
      throw CompileError(pos, QStringLiteral("reaches %1 twips, past the body of %2").arg(right).arg(styles_.body));
    model_.right = std::max(model_.right, right);
    model_.bottom = std::max(model_.bottom, bottom);
    model_.controls.push_back(std::move(c));
    return model_.controls.back();
  }
  // Builds a label without adding it, and uses up the next _T index in doing so. A caller that
  // gives the label a name of its own has to set texts_ back by one.
  ModelControl Label(const QString& caption, int left, int top, int width, double points) {
    ModelControl c;
    c.kind = ModelControl::Kind::Label;
    c.name = QStringLiteral("_T");
    c.index = texts_++;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = TextHeight(points);
    c.face = styles_.font;
    c.size = points;
    c.caption = caption;
    return c;
  }
  // The second end goes into the width and height fields as coordinates, the form that Add and the
  // model text expect for a line.
  void Rule(int x1, int y1, int x2, int y2, const SourcePos& pos) {
    ModelControl c;
    c.kind = ModelControl::Kind::Line;
    c.name = QStringLiteral("_L");
    c.index = lines_++;
    c.left = x1;
    c.top = y1;
    c.width = x2;
    c.height = y2;
    Add(c, pos);
  }

  // Places items from x with their text's top at y; the x they end at.
  int Place(const Items& items, int x, int y) {
    // The end of one item is the start of the next; blanks between items in the source add no
    // room.
    for (const Item& item : items) x = Place(item, x, y);
    return x;
  }
  // Adds the item's controls and returns x plus the width measured beforehand. For fractions and
  // roots it calls itself through the list form, so they may hold each other.
  int Place(const Item& item, int x, int y) {
    const int width = Width(item);
    switch (item.kind) {
      case Item::Kind::Text: {
        ModelControl c = Label(item.text, x, y + Shift(item), width, Points(item));
        if (!item.name.isEmpty()) {
          c.name = item.name;
          c.index = item.index;
          c.designed = true;
          c.color = item.color;
          // Gives back the index Label took, so static texts stay numbered without gaps: _T(0), a
          // named text, _T(1).
          --texts_;
        }
        Add(c, item.pos);
        break;
      }
      case Item::Kind::Slot: {
        // The caption stays empty because the value comes later; the name and index are the
        // section's own. The tag carries the alignment, and PlaceTable finds wrapping slots again
        // by their "w".
        ModelControl c = Label(QString(), x, y + Shift(item), width, Points(item));
        --texts_;
        c.name = item.name;
        c.index = item.index;
        c.designed = true;
        c.tag = item.align == Align::Center  ? QStringLiteral("c")
                : item.align == Align::Right ? QStringLiteral("r")
                : item.align == Align::Wrap  ? QStringLiteral("w")
                                             : QString();
        Add(c, item.pos);
        break;
      }
      case Item::Kind::Fraction: {
        // The bar lies half a text height below y, with 15 twips to each part. The numerator
        // therefore begins above y: at a text height of 180 its top is y + 90 - 15 - 180 = y -
        // 105, as much as PlaceLine's drop for such lines.
        const int mid = y + TextHeight(styles_.size) / 2;
        const int num = Width(*item.numerator), den = Width(*item.denominator);
        Place(*item.numerator, x + (width - num) / 2, mid - 15 - TextHeight(styles_.size));
        // The bar is inset by a third of the padding, 15 twips a side, so the bars of neighbouring
        // fractions do not touch.
        Rule(x + kFractionPadding / 3, mid, x + width - kFractionPadding / 3, mid, item.pos);
        Place(*item.denominator, x + (width - den) / 2, mid + 15);
        break;
      }
      case Item::Kind::Root: {
        // The index small at the upper left, a tick down, the long stroke up
        // and the bar over the radicand.
        int sign = x;
        // An index of 2 or less is not written. A written one stands 30 twips above the text's top
        // and pushes the strokes right by its width.
        if (item.rootIndex > 2) {
          const int w = Half(kScriptPoints);
          Add(Label(QString::number(item.rootIndex), x, y - kScriptShift / 2, w, kScriptPoints), item.pos);
          sign += w;
        }
        // Strokes take the normal text height whatever the radicand holds. For sign 0, y 100 and
        // height 200 they run (-40,220) to (20,200), (20,200) to (90,300) and (90,300) to
        // (150,70), and the bar goes on at 70.
        const int h = TextHeight(styles_.size);
        const int top = y - kRootOver;
        Rule(sign - 40, y + h * 6 / 10, sign + 20, y + h / 2, item.pos);
        Rule(sign + 20, y + h / 2, sign + 90, y + h, item.pos);
        Rule(sign + 90, y + h, sign + kRootSign - 40, top, item.pos);
        // The width ends 45 twips after the radicand and the bar 15 before that, so the bar
        // overhangs the radicand by 30.
        Rule(sign + kRootSign - 40, top, x + width - kFractionPadding / 3, top, item.pos);
        Place(*item.radicand, sign + kRootSign, y);
        break;
      }
      case Item::Kind::Unit:
      case Item::Kind::Letter: {
        ModelControl c;
        c.kind = ModelControl::Kind::Letter;
        c.face = item.kind == Item::Kind::Unit ? UnitClass(item.unit)
                 : item.inferior              ? QStringLiteral("InferiorLetter")
                                              : QStringLiteral("SuperiorLetter");
        // Units are measured with their class's own text, letters with the two texts of the
        // source; the order must match the arguments Width passes, or the following items would
        // shift.
        const QSize size = item.kind == Item::Kind::Unit ? LetterSize(c.face) : LetterSize(c.face, item.text1, item.text2);
        c.left = x;
        // Only a superior letter moves up. The script of a surrounding group has no effect on
        // letters and units, since Shift is not asked here.
        c.top = y + (c.face == QLatin1String("SuperiorLetter") ? -kScriptShift : 0);
        c.width = size.width();
        c.height = size.height();
        if (item.kind == Item::Kind::Letter) {
          c.name = item.name;
          c.index = item.index;
          c.designed = true;
          c.caption = item.text1;
          c.caption2 = item.text2;
        } else {
          // Units have no name in the source, so they get a made-up one with a counter of its own
          // and stay without the designed mark.
          c.name = QStringLiteral("_U");
          c.index = units_++;
        }
        Add(c, item.pos);
        break;
      }
      case Item::Kind::Ell: {
        // Drawn from a picture file and not as text. The width follows the script's size, while
        // the height is that of normal text.
        ModelControl c;
        c.kind = ModelControl::Kind::PictureBox;
        c.name = QStringLiteral("Pic_l");
        c.index = ells_++;
        c.left = x;
        c.top = y;
        c.width = width;
        c.height = TextHeight(styles_.size);
        c.caption = QStringLiteral("Font/L-prn.svg");
        Add(c, item.pos);
        break;
      }
      case Item::Kind::Image: {
        // The name identifies the control and the file its picture; they differ when the source
        // gives file=.
        const QSize size = FigureSize(item, figures_);
        ModelControl c;
        c.kind = ModelControl::Kind::Image;
        c.name = item.name;
        c.index = item.index;
        c.designed = true;
        c.left = x;
        c.top = y;
        c.width = size.width();
        c.height = size.height();
        c.caption = QStringLiteral("Report/") + item.file + QStringLiteral(".svg");
        Add(c, item.pos);
        break;
      }
    }
    return x + width;
  }

  static bool HasFraction(const Items& items) {
    return std::any_of(items.begin(), items.end(), [](const Item& i) { return i.kind == Item::Kind::Fraction; });
  }

  // Places the items on one base and returns the top of the next line. With a fraction the whole
  // line drops by 105 twips, so the plain text stands level with the fraction's bar.
  int PlaceLine(const Block& block, int y) {
    const bool fraction = HasFraction(block.items);
    const int top = fraction ? y + kFractionTextDrop : y;
    Place(block.items, block.x, top);
    // An image can only enlarge the advance: one 2000 twips high moves y by 2000 plus one line,
    // also beside a fraction.
    int advance = fraction ? kFractionLineAdvance : styles_.line;
    for (const Item& i : block.items)
      if (i.kind == Item::Kind::Image) advance = std::max(advance, FigureSize(i, figures_).height() + styles_.line);
    return y + advance;
  }

  // Draws the title, then row by row the rules and cells, then the group names, and returns the y
  // after the table. It relies on the checks made while parsing: each row fills the columns
  // exactly and groups nest.
  int PlaceTable(const Block& block, int y) {
    const Table& t = block.table;
    const int x0 = block.x;
    if (!t.title.isEmpty()) {
      const int w = Widened(ui::AutoSizeTwips(t.title, styles_.size).width());
      Add(Label(t.title, x0 + kCellPadding, y + 60, w, styles_.size), block.pos);
      if (t.titleBox) {
        // The box leaves the same padding right of the title as left of it. Its bottom is 30 twips
        // short of a row while y moves on by a row and 60, so 90 twips stay free above the grid.
        const int l = x0, r = x0 + w + 2 * kCellPadding, top = y, bottom = y + styles_.row - 30;
        Rule(l, top, r, top, block.pos);
        Rule(l, bottom, r, bottom, block.pos);
        Rule(l, top, l, bottom, block.pos);
        Rule(r, top, r, bottom, block.pos);
      }
      y += styles_.row + 60;
    }
    // One edge more than columns: from x0 = 0, columns of 600 and 900 give 0, 600 and 1500. A cell
    // in column c with span s lies between edges c and c + s.
    std::vector<int> edges{x0};
    for (int w : t.cols) edges.push_back(edges.back() + w);
    const int rows = static_cast<int>(t.rows.size());
    const int rowHeight = t.rowHeight > 0 ? t.rowHeight : styles_.row;
    // The groups holding a row, outermost first: they fill its first columns.
    auto groupsOf = [&](int row) {  // row 1-based
      std::vector<const VGroup*> out;
      for (const VGroup& g : t.vgroups)
        if (row >= g.first && row <= g.last) out.push_back(&g);
      // Groups holding the same row are nested, so their columns are 0, 1, 2 and so on; after
      // sorting, the position in the list equals the column.
      std::sort(out.begin(), out.end(), [](const VGroup* a, const VGroup* b) { return a->column < b->column; });
      return out;
    };
    const int top = y;
    // Rules: the frame, each row's top, the cells' sides.
    Rule(edges.front(), top, edges.back(), top, block.pos);
    for (int r = 0; r < rows; ++r) {
      const int rowTop = top + r * rowHeight, rowBottom = rowTop + rowHeight;
      const std::vector<const VGroup*> groups = groupsOf(r + 1);
      // A group's column has no rule between its rows.
      size_t continuing = 0;
      while (continuing < groups.size() && r + 1 < groups[continuing]->last) ++continuing;
      // The rule under a row starts right of the groups that go on. In row 2 with groups over rows
      // 1-4 and 1-2 only the first goes on, so it starts at edge 1. A joined next row gets no
      // rule, and the last row is closed over the full width.
      if (r + 1 == rows || !t.rows[r + 1].joined) Rule(edges[continuing], rowBottom, edges.back(), rowBottom, t.rows[r].pos);
      // Groups take the leading columns, so the row's first cell stands in the column after them.
      const int first = static_cast<int>(groups.size());
      int column = first;
      Rule(edges.front(), rowTop, edges.front(), rowBottom, t.rows[r].pos);
      for (const Cell& cell : t.rows[r].cells) {
        const int left = edges[column], right = edges[column + cell.span];
        const int w = Width(cell.items);
        const bool firstColumn = column == first;
        // Named texts and slots do not count as static text: a first cell with one of them is
        // centred like the others. An empty cell passes the test too, as nothing in it fails.
        const bool onlyText = std::all_of(cell.items.begin(), cell.items.end(),
                                          [](const Item& i) { return i.kind == Item::Kind::Text && i.name.isEmpty(); });
        // In a cell from 0 to 1000, 400 twips of content start at 300; a static text in the first
        // column starts at 90. The lower limit of 0 keeps content that is too wide at the left
        // side, where the next check catches it.
        const int x = firstColumn && onlyText ? left + kCellPadding : left + std::max(0, (right - left - w) / 2);
        if (x + w > right)
          throw CompileError(cell.pos, QStringLiteral("the cell's %1 twips do not fit its %2").arg(w).arg(right - left));
        // Remembers where the cell's controls begin in the model, as an index and not a pointer,
        // because Add may move the vector.
        const std::size_t placed = model_.controls.size();
        Place(cell.items, x, rowTop + (rowHeight - TextHeight(styles_.size)) / 2);
        // A wrapping slot has the cell's room, to the cell's right side.
        for (std::size_t k = placed; k < model_.controls.size(); ++k) {
          ModelControl& c = model_.controls[k];
          if (c.tag != QLatin1String("w")) continue;
          // Changed after Add has measured the control. The reach recorded for the model still
          // holds, because the new box ends inside the cell and the cell's right rule reaches its
          // side and bottom.
          c.top = rowTop;
          c.height = rowHeight;
          c.width = right - kCellPadding - c.left;
        }
        Rule(right, rowTop, right, rowBottom, cell.pos);
        column += cell.span;
      }
      // The right side of each group column, drawn row by row so that it spans just the rows the
      // group holds.
      for (int g = 1; g <= first; ++g) Rule(edges[g], rowTop, edges[g], rowBottom, t.rows[r].pos);
    }
    // A group's name, one character under the other, in the middle of its rows.
    for (const VGroup& g : t.vgroups) {
      // The step is a text height and 40, or less when the characters would not fit. At height 200
      // over two rows of 300, two characters step by 240 and start 60 + 20 = 80 below the group's
      // top; three step by 200 and start at the top. The test on count avoids dividing by zero for
      // an empty name.
      const int h = TextHeight(styles_.size);
      const int count = static_cast<int>(g.text.size());
      const int span = (g.last - g.first + 1) * rowHeight;
      const int step = std::min(h + 40, count > 0 ? span / count : h);
      int cy = top + (g.first - 1) * rowHeight + (span - step * count) / 2 + (step - h) / 2;
      for (const QChar c : g.text) {
        const int w = Widened(ui::AutoSizeTwips(QString(c), styles_.size).width());
        Add(Label(QString(c), edges[g.column] + (t.cols[g.column] - w) / 2, cy, w, styles_.size), g.pos);
        cy += step;
      }
    }
    // The last row counts as a text line and not as a row: three rows of 300 with a line of 280
    // give 900 + 280 - 300 + 60 = 940 below the grid's top.
    return top + rows * rowHeight + styles_.line - rowHeight + 60;
  }

  const Section& section_;
  const Styles& styles_;
  const QString& figures_;
  PrintModel model_;
  // Running indexes of the made-up names, one series for each kind, and the number of the current
  // printed block.
  int texts_ = 0, lines_ = 0, units_ = 0, ells_ = 0, line_ = 0;
};

// Backslashes are doubled first; the other way round, those added before the quotes would be
// doubled as well. Words undoes both.
QString Quote(const QString& s) {
  QString out = s;
  out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + out + QLatin1Char('"');
}

// These words are the file format: the kinds list in ReadModelText must hold the same ones in the
// enum's order.
const char* KindWord(ModelControl::Kind k) {
  switch (k) {
    case ModelControl::Kind::Label: return "label";
    case ModelControl::Kind::Line: return "line";
    case ModelControl::Kind::PictureBox: return "picture";
    case ModelControl::Kind::Image: return "image";
    case ModelControl::Kind::Letter: return "letter";
  }
  return "";
}

// Splits a model line into words, quoted texts as one.
QStringList Words(const QString& line) {
  // An empty pair of quotes still yields a word. Without that an empty tag would vanish and the
  // caption would be read in its place.
  QStringList words;
  for (qsizetype i = 0; i < line.size();) {
    if (line[i].isSpace()) {
      ++i;
      continue;
    }
    QString w;
    if (line[i] == QLatin1Char('"')) {
      for (++i; i < line.size() && line[i] != QLatin1Char('"'); ++i) {
        // A backslash is dropped and the next character taken as it is, so an escaped quote does
        // not end the text.
        if (line[i] == QLatin1Char('\\') && i + 1 < line.size()) ++i;
        w += line[i];
      }
      if (i >= line.size()) throw std::runtime_error("model: unterminated quote");
      ++i;
    } else {
      while (i < line.size() && !line[i].isSpace()) w += line[i++];
    }
    words << w;
  }
  return words;
}

}  // namespace

PrintModel LayOut(const Section& section, const Styles& styles, const QString& figures) {
  return Layouter(section, styles, figures).Run();
}

// Writes what a form needs at run time; the source place, the printed line, the designed mark and
// the reach are left out and come back as defaults.
QString ModelText(const std::vector<PrintModel>& models) {
  QString out;
  for (const PrintModel& m : models) {
    out += QStringLiteral("form %1 rpt=%2 height=%3\n").arg(m.name).arg(m.rpt ? 1 : 0).arg(m.height);
    for (const ModelControl& c : m.controls) {
      // The quoted texts go in last and in a single call, so a caption that holds something like
      // %1 is not taken for a place marker.
      out += QStringLiteral("%1 %2 %3 %4,%5,%6,%7 %8 %9 %10 %11")
                 .arg(QLatin1String(KindWord(c.kind)), c.name)
                 .arg(c.index)
                 .arg(c.left)
                 .arg(c.top)
                 .arg(c.width)
                 .arg(c.height)
                 .arg(Quote(c.face), QString::number(c.size), Quote(c.tag), Quote(c.caption));
      // The ninth word depends on the kind: the second text for letters, the colour for labels and
      // only when it is not 0. The reader tells them apart by the kind.
      if (c.kind == ModelControl::Kind::Letter) out += QLatin1Char(' ') + Quote(c.caption2);
      if (c.kind == ModelControl::Kind::Label && c.color != 0) out += QStringLiteral(" color=%1").arg(c.color);
      out += QLatin1Char('\n');
    }
    out += QStringLiteral("end\n");
  }
  return out;
}

// Reads line by line; form points to the block being filled and is null between blocks, which is
// how a stray control is noticed.
std::vector<PrintModel> ReadModelText(const QString& text) {
  std::vector<PrintModel> models;
  PrintModel* form = nullptr;
  bool inWord = false;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList w = Words(line);
    // From a "word" line up to its "end" nothing is read; that "end" is used up here and does not
    // reach the form's own test.
    if (inWord || w[0] == QLatin1String("word")) {
      inWord = w[0] != QLatin1String("end");
      continue;
    }
    if (w[0] == QLatin1String("form")) {
      if (w.size() != 4) throw std::runtime_error("model: a damaged form line");
      models.emplace_back();
      // The pointer into the vector is taken anew after each growth, as an earlier one may no
      // longer be valid.
      form = &models.back();
      form->name = w[1];
      form->rpt = w[2] == QLatin1String("rpt=1");
      // Drops the seven characters of "height=" before the number.
      form->height = w[3].mid(7).toInt();
      continue;
    }
    if (w[0] == QLatin1String("end")) {
      form = nullptr;
      continue;
    }
    // Kind, name, index, box, face, size, tag and caption make the eight words a control has at
    // least.
    if (!form || w.size() < 8) throw std::runtime_error("model: a control outside a form, or damaged");
    ModelControl c;
    // The position in this list is cast straight to the enum, so the order has to stay that of
    // ModelControl::Kind.
    static const QStringList kinds = {QStringLiteral("label"), QStringLiteral("line"), QStringLiteral("picture"),
                                      QStringLiteral("image"), QStringLiteral("letter")};
    const qsizetype kind = kinds.indexOf(w[0]);
    const QStringList box = w[3].split(QLatin1Char(','));
    if (kind < 0 || box.size() != 4) throw std::runtime_error("model: a damaged control");
    c.kind = static_cast<ModelControl::Kind>(kind);
    c.name = w[1];
    c.index = w[2].toInt();
    c.left = box[0].toInt();
    c.top = box[1].toInt();
    c.width = box[2].toInt();
    c.height = box[3].toInt();
    c.face = w[4];
    c.size = w[5].toDouble();
    c.tag = w[6];
    c.caption = w[7];
    if (c.kind == ModelControl::Kind::Letter && w.size() > 8) c.caption2 = w[8];
    if (c.kind == ModelControl::Kind::Label && w.size() > 8 && w[8].startsWith(QLatin1String("color=")))
      c.color = w[8].mid(6).toUInt();
    form->controls.push_back(c);
  }
  return models;
}

}  // namespace sections

namespace sections {

// Names are written bare and must hold no blanks; the placeholder is quoted, as its text may come
// from an override in the source.
QString WordModelText(const std::vector<WordSlots>& models) {
  QString out;
  for (const WordSlots& m : models) {
    out += QStringLiteral("word %1 %2\n").arg(m.section, m.wordName);
    for (const QString& part : m.parts) out += QStringLiteral("part %1\n").arg(part);
    for (const auto& [name, placeholder] : m.pairs) out += QStringLiteral("slot %1 %2\n").arg(name, Quote(placeholder));
    out += QStringLiteral("end\n");
  }
  return out;
}

std::vector<WordSlots> ReadWordModelText(const QString& text) {
  std::vector<WordSlots> models;
  WordSlots* word = nullptr;
  bool inForm = false;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList w = Words(line);
    // The counterpart of the skipping in ReadModelText: printed forms are passed over up to and
    // with their "end".
    if (inForm || w[0] == QLatin1String("form")) {
      inForm = w[0] != QLatin1String("end");
      continue;
    }
    if (w[0] == QLatin1String("word")) {
      if (w.size() != 3) throw std::runtime_error("model: a damaged word line");
      models.push_back({w[1], w[2], {}, {}});
      // Taken after the new block is in the vector, since adding may move the earlier ones.
      word = &models.back();
    } else if (w[0] == QLatin1String("end")) {
      word = nullptr;
    } else if (w[0] == QLatin1String("part") && word && w.size() == 2) {
      word->parts << w[1];
    } else if (w[0] == QLatin1String("slot") && word && w.size() == 3) {
      word->pairs.emplace_back(w[1], w[2]);
    } else {
      // Unlike the controls of a form, lines here are matched by their exact word count, so one
      // word too many is an error as well.
      throw std::runtime_error("model: a slot outside a word block, or damaged");
    }
  }
  return models;
}

}  // namespace sections
