#include "report/sections/compiler/section_word.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <numeric>

#include "platform/word/ooxml.h"

namespace sections {

QStringList WordTemplate::Placeholders() const {
  QStringList out;
  for (const PlaceholderUse& u : uses)
    if (!out.contains(u.placeholder)) out << u.placeholder;
  return out;
}

namespace {

std::string Std(const QString& s) { return s.toStdString(); }

word::Script WordScript(Script s) {
  return s == Script::Lowered ? word::Script::Subscript : s == Script::Raised ? word::Script::Superscript : word::Script::Normal;
}

// A letter control's base placeholder: "IL_L" stands for "L_L".
QString LetterBase(const Item& item) {
  if (!item.wordPlaceholder.isEmpty()) return item.wordPlaceholder.mid(1).chopped(1);
  const QString& n = item.name;
  if (n.startsWith(QLatin1String("IL_")) || n.startsWith(QLatin1String("SL_"))) return n.mid(1);
  return n;
}

// How a fraction's part is joined outside any bracket of its own: by a
// sign between terms, or by a mark between factors (a fraction within is
// one such join). Sub- and superscripts are parts of their letter.
struct Joins {
  bool terms = false;
  bool factors = false;
};

Joins TopLevelJoins(const Items& items) {
  static const QString signs = QStringLiteral("＋－+-±");
  static const QString marks = QStringLiteral("・･×*·⋅/／÷");
  static const QString opening = QStringLiteral("([{（［｛");
  static const QString closing = QStringLiteral(")]}）］｝");
  Joins j;
  int depth = 0;
  bool operand = false;  // before the first operand a sign is the number's own
  for (const Item& i : items) {
    if (i.kind == Item::Kind::Fraction) {
      if (depth == 0) j.factors = true;
      operand = true;
      continue;
    }
    if (i.kind != Item::Kind::Text || i.script != Script::Normal) {
      operand = true;
      continue;
    }
    for (const QChar c : i.text) {
      if (opening.contains(c)) {
        ++depth;
      } else if (closing.contains(c)) {
        depth = std::max(0, depth - 1);
      } else if (signs.contains(c)) {
        if (depth == 0 && operand) j.terms = true;
        continue;
      } else if (marks.contains(c)) {
        if (depth == 0) j.factors = true;
        continue;
      }
      if (!c.isSpace()) operand = true;
    }
  }
  return j;
}

// Word writes a fraction on one line, "num / den": the denominator keeps
// its meaning in brackets when it is more than one factor or term, the
// numerator when it is more than one term.
bool Bracketed(const Items& part, bool denominator) {
  const Joins j = TopLevelJoins(part);
  return j.terms || (denominator && j.factors);
}

// Word sets a table in a font whose full-width characters are one em and
// the rest half an em (the document's Mincho and its substitutes alike), so
// widths follow from the characters.
constexpr int kEm = 200;              // twips of a full-width character at 10 pt
constexpr int kCellMargin = 99;       // each side of a cell's text, as the base document's tables have it
constexpr int kNarrowestMargin = 40;  // what a crowded table keeps
constexpr int kRounding = 20;         // kept over a text's width for the border and rounding

bool FullWidth(QChar c) {
  const ushort u = c.unicode();
  if (u >= 0xFF61 && u <= 0xFFDC) return false;  // half-width katakana and hangul
  if (u >= 0x0391 && u <= 0x0451) return true;   // Greek and Cyrillic: full-width in the Mincho
  switch (u) {
    case 0x00A7: case 0x00A8: case 0x00B0: case 0x00B1: case 0x00B4: case 0x00B6: case 0x00D7: case 0x00F7:
      return true;  // § ¨ ° ± ´ ¶ × ÷, the Mincho's own full-width signs
    default:
      return u >= 0x2010;
  }
}

int TextTwips(const QString& text, int halfPoints) {
  int halves = 0;
  for (const QChar c : text) halves += FullWidth(c) ? 2 : 1;
  return (halves * kEm / 2) * halfPoints / 20;
}

// Where a heading's words meet: at a space, before a bracket, between
// kana and kanji or katakana ("曲げ|モーメント", "ロックボルト|数").
enum class Kind { Space, Open, Hiragana, Katakana, Kanji, Other };
Kind KindOf(QChar c) {
  const ushort u = c.unicode();
  if (c.isSpace() || u == 0x3000) return Kind::Space;
  if (u == '(' || u == 0xFF08 || u == 0x300C) return Kind::Open;
  if (u >= 0x3041 && u <= 0x309F) return Kind::Hiragana;
  if ((u >= 0x30A0 && u <= 0x30FF && u != 0x30FB) || u == 0x30FC) return Kind::Katakana;
  if ((u >= 0x4E00 && u <= 0x9FFF) || u == 0x3005) return Kind::Kanji;
  return Kind::Other;
}

// The words of a text, each with the spaces after it.
QStringList Words(const QString& text) {
  QStringList words;
  QString word;
  Kind previous = Kind::Space;
  for (const QChar c : text) {
    const Kind k = KindOf(c);
    const bool breaks = !word.isEmpty() && k != Kind::Space &&
                        (previous == Kind::Space || k == Kind::Open ||
                         (previous == Kind::Hiragana && (k == Kind::Katakana || k == Kind::Kanji)) ||
                         (previous == Kind::Kanji && k == Kind::Katakana) || (previous == Kind::Katakana && k == Kind::Kanji));
    if (breaks) {
      words << word;
      word.clear();
    }
    word += c;
    previous = k;
  }
  if (!word.isEmpty()) words << word;
  return words;
}

// What a cell holds, as Word sets it: its one line, the widest piece no
// break may divide, and the text alone when the cell is nothing but text
// (which alone may be set on more lines at its words).
struct CellMeasure {
  int line = 0;
  int piece = 0;
  QString text;
  bool textOnly = true;
};

void Measure(const Items& items, int halfPoints, CellMeasure& m) {
  for (const Item& item : items) {
    switch (item.kind) {
      case Item::Kind::Text: {
        m.text += item.text;
        m.line += TextTwips(item.text, halfPoints);
        for (const QString& w : Words(item.text)) m.piece = std::max(m.piece, TextTwips(w.trimmed(), halfPoints));
        // A heading spaced out closes up rather than break ("記　　号").
        if (item.text.contains(QChar(0x3000)))
          m.piece = std::max(m.piece, TextTwips(QString(item.text).remove(QChar(0x3000)), halfPoints));
        break;
      }
      case Item::Kind::Slot: {
        if (item.wordNone) break;
        const int w = item.width * kEm / 2 * halfPoints / 20;  // a value of its printed width
        m.line += w;
        m.piece = std::max(m.piece, w);
        m.textOnly = false;
        break;
      }
      case Item::Kind::Fraction:
        Measure(*item.numerator, halfPoints, m);
        m.line += TextTwips(QStringLiteral(" / () ()"), halfPoints);
        Measure(*item.denominator, halfPoints, m);
        m.textOnly = false;
        break;
      case Item::Kind::Root:
        m.line += TextTwips(QStringLiteral("√()"), halfPoints);
        Measure(*item.radicand, halfPoints, m);
        m.textOnly = false;
        break;
      case Item::Kind::Unit: {
        const int w = TextTwips(QStringLiteral("(kN/m3)"), halfPoints);
        m.line += w;
        m.piece = std::max(m.piece, w);
        m.textOnly = false;
        break;
      }
      case Item::Kind::Ell:
        m.line += kEm * halfPoints / 20;
        m.textOnly = false;
        break;
      case Item::Kind::Letter: {
        const int w = TextTwips(QStringLiteral("MM"), halfPoints);
        m.line += w;
        m.piece = std::max(m.piece, w);
        m.textOnly = false;
        break;
      }
      case Item::Kind::Image:
        break;
    }
    if (item.script != Script::Normal) m.textOnly = false;
  }
}

// A text set on lines of at most width twips: a heading spaced out
// ("記　　号") closes up, else the text breaks between words.
QString BreakAtWords(const QString& text, int width, int halfPoints) {
  QString closed = text;
  closed.remove(QChar(0x3000));
  if (closed != text && !closed.isEmpty() && TextTwips(closed, halfPoints) <= width) return closed;
  QString out, line;
  for (const QString& w : Words(text)) {
    if (!line.isEmpty() && TextTwips((line + w).trimmed(), halfPoints) > width) {
      out += line.trimmed() + QLatin1Char('\n');
      line = w;
    } else {
      line += w;
    }
  }
  return out + line.trimmed();
}

// How a vertical group's characters stand: one a line while they keep a
// readable pitch within its rows, else as many a line as keep them there
// at the full pitch.
constexpr int kRowPitch = 220;       // twips of a one-line row
constexpr int kReadablePitch = 200;  // a 9 pt letter
int GroupCharactersPerLine(const VGroup& g) {
  const int characters = static_cast<int>(g.text.size());
  const int rows = g.last - g.first + 1;
  if (characters == 0 || rows * kRowPitch / characters >= kReadablePitch) return 1;
  return (characters + rows - 1) / rows;
}

// Set across, the vertical long-vowel stroke "|" is the long-vowel mark.
QString GroupText(const VGroup& g) {
  const int perLine = GroupCharactersPerLine(g);
  QString out;
  for (int i = 0; i < g.text.size(); ++i) {
    if (i > 0 && i % perLine == 0) out += QLatin1Char('\n');
    const QChar c = g.text[i];
    out += perLine > 1 && (c == QLatin1Char('|') || c == QChar(0xFF5C)) ? QChar(0x30FC) : c;
  }
  return out;
}

class WordBuilder {
 public:
  WordBuilder(const Section& section, const Styles& styles, const QString& figures)
      : section_(section), styles_(styles), figures_(figures) {
    t_.name = section.wordName;
    t_.document = word::Document::NewFromBase();
  }

  WordTemplate Run() {
    for (const Block& block : section_.blocks) {
      if (block.rendering == Rendering::Print) continue;
      if (block.kind == Block::Kind::Line) AddLine(block);
      else AddTable(block);
    }
    t_.document->AddParagraph({});  // every template ends with one empty paragraph
    t_.outline += QStringLiteral("p\n");
    return std::move(t_);
  }

 private:
  word::Run Text(const QString& text, Script script) const {
    word::Run r(Std(text), WordScript(script));
    r.font = Std(styles_.wordFont);
    r.halfPoints = static_cast<int>(styles_.wordSize * 2);
    return r;
  }
  void Use(const QString& placeholder, const QString& name, bool array, const SourcePos& pos, bool given = false,
           int index = -1) {
    t_.uses.push_back({placeholder, name, array, pos, given, index});
  }

  // The runs of items; an image becomes its own paragraph in images.
  void Runs(const Items& items, std::vector<word::Run>& runs, QString& outline, std::vector<const Item*>& images) {
    for (const Item& item : items) {
      switch (item.kind) {
        case Item::Kind::Text:
          runs.push_back(Text(item.text, item.script));
          outline += QLatin1Char('"') + item.text + QLatin1Char('"') +
                     (item.script == Script::Lowered ? QStringLiteral("_ ") : item.script == Script::Raised ? QStringLiteral("^ ") : QStringLiteral(" "));
          break;
        case Item::Kind::Slot: {
          if (item.wordNone) break;
          const QString p = item.wordPlaceholder.isEmpty() ? PlaceholderOf(item.name) : item.wordPlaceholder;
          Use(p, item.name, item.index >= 0, item.pos, !item.wordPlaceholder.isEmpty(), item.index);
          runs.push_back(Text(p, item.script));
          outline += p + (item.script == Script::Lowered ? QStringLiteral("_ ") : item.script == Script::Raised ? QStringLiteral("^ ") : QStringLiteral(" "));
          break;
        }
        case Item::Kind::Fraction: {
          for (const auto* part : {item.numerator.get(), item.denominator.get()}) {
            const bool brackets = Bracketed(*part, part == item.denominator.get());
            if (brackets) {
              runs.push_back(Text(QStringLiteral("("), item.script));
              outline += QStringLiteral("( ");
            }
            Runs(*part, runs, outline, images);
            if (brackets) {
              runs.push_back(Text(QStringLiteral(")"), item.script));
              outline += QStringLiteral(") ");
            }
            if (part == item.numerator.get()) {
              runs.push_back(Text(QStringLiteral(" / "), item.script));
              outline += QStringLiteral("/ ");
            }
          }
          break;
        }
        case Item::Kind::Root: {
          const QString sign = item.rootIndex == 3 ? QStringLiteral("³√(") : item.rootIndex == 4 ? QStringLiteral("⁴√(") : QStringLiteral("√(");
          runs.push_back(Text(sign, item.script));
          outline += sign + QLatin1Char(' ');
          Runs(*item.radicand, runs, outline, images);
          runs.push_back(Text(QStringLiteral(")"), item.script));
          outline += QStringLiteral(") ");
          break;
        }
        case Item::Kind::Unit: {
          static const std::map<Unit, std::pair<const char*, const char*>> units = {
              {Unit::NperMM2, {"(N/mm", "2"}}, {Unit::MM2, {"(mm", "2"}}, {Unit::kNperM3, {"(kN/m", "3"}}, {Unit::M3, {"(m", "3"}}};
          const auto& [base, exponent] = units.at(item.unit);
          runs.push_back(Text(QString::fromUtf8(base), Script::Normal));
          runs.push_back(Text(QString::fromUtf8(exponent), Script::Raised));
          runs.push_back(Text(QStringLiteral(")"), Script::Normal));
          outline += QStringLiteral("%1^%2) ").arg(QString::fromUtf8(base), QString::fromUtf8(exponent));
          break;
        }
        case Item::Kind::Ell:
          runs.push_back(Text(QString(QChar(0x2113)), item.script));
          outline += QStringLiteral("ℓ ");
          break;
        case Item::Kind::Letter: {
          if (item.wordNone) break;
          const QString base = LetterBase(item);
          const QString p = QLatin1Char('#') + base + QLatin1Char('#');
          const QString s = QLatin1Char('#') + base + QStringLiteral("Soeji#");
          // Keyed by the control's name, as the texts of both renderings name it.
          Use(p, item.name, false, item.pos);
          Use(s, item.name + QStringLiteral("Soeji"), false, item.pos);
          runs.push_back(Text(p, Script::Normal));
          runs.push_back(Text(s, item.inferior ? Script::Lowered : Script::Raised));
          outline += p + QLatin1Char(' ') + s + (item.inferior ? QStringLiteral("_ ") : QStringLiteral("^ "));
          break;
        }
        case Item::Kind::Image:
          images.push_back(&item);
          break;
      }
    }
  }

  void AddImage(const Item& item) {
    if (item.fixed) {
      const QString file = figures_ + QLatin1Char('/') + item.file + QStringLiteral(".svg");
      const std::optional<word::Picture> picture = word::LoadPicture(Std(file));
      if (!picture) throw CompileError(item.pos, QStringLiteral("the figure %1 cannot be drawn").arg(file));
      pugi::xml_node p = t_.document->AddParagraph({});
      t_.document->AddPicture(p, *picture);
      t_.outline += QStringLiteral("p picture %1\n").arg(item.file);
      return;
    }
    const QString named = QLatin1Char('#') + (item.name.startsWith(QLatin1String("Img")) ? item.name : QStringLiteral("Img") + item.name) +
                          QLatin1Char('#');
    const QString p = item.wordPlaceholder.isEmpty() ? named : item.wordPlaceholder;
    Use(p, item.name, item.index >= 0, item.pos, !item.wordPlaceholder.isEmpty());
    t_.document->AddParagraph({Text(p, Script::Normal)});
    t_.outline += QStringLiteral("p %1\n").arg(p);
  }

  void AddLine(const Block& block) {
    std::vector<word::Run> runs;
    QString outline;
    std::vector<const Item*> images;
    Runs(block.items, runs, outline, images);
    int heading = 0;
    for (const Item& i : block.items) heading = std::max(heading, i.heading);
    if (!runs.empty() || images.empty()) {
      const std::string style = heading > 0 ? Std(QStringLiteral("見出し %1").arg(heading)) : std::string();
      pugi::xml_node p = t_.document->AddParagraph(runs, style);
      if (block.x > 0) {
        pugi::xml_node ind = word::ooxml::Child(word::ooxml::Props(p, "w:pPr"), "w:ind", word::ooxml::kPPrOrder);
        word::ooxml::Set(ind, "w:left", std::to_string(block.x));
      }
      t_.outline += (heading > 0 ? QStringLiteral("h%1 ").arg(heading) : QStringLiteral("p ")) +
                    (block.x > 0 ? QStringLiteral("x=%1 ").arg(block.x) : QString()) + outline.trimmed() + QLatin1Char('\n');
    }
    for (const Item* image : images) AddImage(*image);
  }

  void AddTable(const Block& block) {
    const Table& t = block.table;
    if (!t.title.isEmpty()) {
      t_.document->AddParagraph({Text(t.title, Script::Normal)});
      t_.outline += QStringLiteral("p \"%1\"%2\n").arg(t.title, t.titleBox ? QStringLiteral(" box") : QString());
    }
    const Fit fit = FitColumns(block);
    const std::vector<int>& cols = fit.cols;
    const int cellMargins = 2 * fit.margin + kRounding;
    word::Table table = t_.document->AddTable(std::vector<int32_t>(cols.begin(), cols.end()));
    if (fit.margin != kCellMargin) SetCellMargins(table, fit.margin);
    QStringList widths;
    for (int w : cols) widths << QString::number(w);
    t_.outline += QStringLiteral("table cols=%1%2\n")
                      .arg(widths.join(QLatin1Char(',')),
                           fit.margin != kCellMargin ? QStringLiteral(" margins=%1").arg(fit.margin) : QString());
    for (size_t r = 0; r < t.rows.size(); ++r) {
      std::vector<word::Cell> cells;
      QStringList outlineCells;
      const int row = static_cast<int>(r) + 1;
      // The groups holding the row, outermost first.
      std::vector<const VGroup*> groups;
      for (const VGroup& g : t.vgroups)
        if (row >= g.first && row <= g.last) groups.push_back(&g);
      std::sort(groups.begin(), groups.end(), [](const VGroup* a, const VGroup* b) { return a->column < b->column; });
      for (const VGroup* gp : groups) {
        const VGroup& g = *gp;
        if (row == g.first) {
          cells.emplace_back(std::vector<word::Run>{Text(GroupText(g), Script::Normal)}, 1, word::Merge::Restart,
                             word::Align::Center);
          outlineCells << QStringLiteral("vgroup \"%1\"").arg(g.text);
        } else {
          cells.emplace_back(std::vector<word::Run>{}, 1, word::Merge::Continue);
          outlineCells << QStringLiteral("^");
        }
      }
      // Item names stand at the left of their column, as on paper.
      const int firstColumn = static_cast<int>(cells.size());
      int column = firstColumn;
      for (const Cell& cell : t.rows[r].cells) {
        std::vector<word::Run> runs;
        QString outline;
        std::vector<const Item*> images;
        Runs(cell.items, runs, outline, images);
        if (!images.empty()) throw CompileError(cell.pos, QStringLiteral("a table cell holds no figure"));
        const bool first = column == firstColumn;
        // A text wider than its cell goes on more lines between its words.
        CellMeasure m;
        Measure(cell.items, HalfPoints(), m);
        int width = 0;
        for (int k = column; k < column + cell.span && k < static_cast<int>(cols.size()); ++k) width += cols[k];
        if (m.textOnly && !runs.empty() && m.line > width - cellMargins) {
          const QString lines = BreakAtWords(m.text, width - cellMargins, HalfPoints());
          runs = {Text(lines, Script::Normal)};
          outline = QLatin1Char('"') + QString(lines).replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('"');
        }
        column += cell.span;
        cells.emplace_back(runs, cell.span, word::Merge::None, first ? word::Align::Left : word::Align::Center);
        outlineCells << outline.trimmed() + (cell.span > 1 ? QStringLiteral(" span=%1").arg(cell.span) : QString());
      }
      t_.document->AddRow(table, cells);
      t_.outline += QStringLiteral("row ") + outlineCells.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    }
    for (const VGroup& g : t.vgroups) FitVerticalGroup(table, t, g);
  }

  static void SetCellMargins(word::Table& table, int twips) {
    static const std::initializer_list<const char*> kTblPrOrder = {
        "w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize", "w:tblStyleColBandSize",
        "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders", "w:shd", "w:tblLayout", "w:tblCellMar",
        "w:tblLook"};
    pugi::xml_node mar = word::ooxml::Child(table.Node().child("w:tblPr"), "w:tblCellMar", kTblPrOrder);
    for (const char* side : {"w:left", "w:right"}) {
      pugi::xml_node m = word::ooxml::Child(mar, side, {"w:top", "w:left", "w:start", "w:bottom", "w:right", "w:end"});
      word::ooxml::Set(m, "w:w", std::to_string(twips));
      word::ooxml::Set(m, "w:type", "dxa");
    }
  }

  int HalfPoints() const { return static_cast<int>(styles_.wordSize * 2); }

  // Word's widths: the given ones, widened until each column holds its
  // texts on one line and its values at their printed widths, then, where
  // the page's text width runs short, narrowed first where a column is
  // wider than its texts, then down to its widest word or value. A table
  // whose words and values alone are wider than the page takes narrower
  // cell margins; beyond that, the given widths.
  struct Fit {
    std::vector<int> cols;
    int margin = kCellMargin;  // twips each side of a cell's text
  };
  Fit FitColumns(const Block& block) const {
    const Table& t = block.table;
    const std::vector<int> given = t.wordCols.empty() ? t.cols : t.wordCols;
    const size_t n = given.size();
    // The texts' own widths, margins aside.
    std::vector<int> line(n, 0), piece(n, 0);
    struct Span {
      int first, count, line, piece;
    };
    std::vector<Span> spans;
    const int characterLine = kEm * HalfPoints() / 20;
    for (const VGroup& g : t.vgroups) {
      if (g.column < 0 || g.column >= static_cast<int>(n)) continue;
      const int w = GroupCharactersPerLine(g) * characterLine;
      line[g.column] = std::max(line[g.column], w);
      piece[g.column] = std::max(piece[g.column], w);
    }
    for (size_t r = 0; r < t.rows.size(); ++r) {
      const int row = static_cast<int>(r) + 1;
      int column = 0;
      for (const VGroup& g : t.vgroups)
        if (row >= g.first && row <= g.last) ++column;
      for (const Cell& cell : t.rows[r].cells) {
        if (column >= static_cast<int>(n)) break;
        CellMeasure m;
        Measure(cell.items, HalfPoints(), m);
        if (!m.textOnly) m.piece = m.line;  // a value with its letters or units stays on its line
        if (cell.span == 1) {
          line[column] = std::max(line[column], m.line);
          piece[column] = std::max(piece[column], m.piece);
        } else if (m.line > 0) {
          spans.push_back({column, std::min(cell.span, static_cast<int>(n) - column), m.line, m.piece});
        }
        column += cell.span;
      }
    }
    const word::PageSetup page = t_.document->Page();
    const int limit = page.width - page.left - page.right;
    const auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
    // Each column at least its need, and the spanned cells' own on the
    // columns they span.
    const auto atLeast = [&](std::vector<int> widths, const std::vector<int>& need, bool lines, int margins) {
      for (size_t c = 0; c < n; ++c)
        if (need[c] > 0) widths[c] = std::max(widths[c], need[c] + margins);
      for (const Span& s : spans) {
        int have = 0;
        for (int k = 0; k < s.count; ++k) have += widths[s.first + k];
        // What a spanned cell needs more goes to the widest column it spans.
        const int want = (lines ? s.line : s.piece) + margins;
        if (have < want) *std::max_element(widths.begin() + s.first, widths.begin() + s.first + s.count) += want - have;
      }
      return widths;
    };
    Fit fit;
    const auto margins = [&] { return 2 * fit.margin + kRounding; };
    std::vector<int> pieces = atLeast(std::vector<int>(n, 0), piece, false, margins());
    while (sum(pieces) > limit && fit.margin > kNarrowestMargin) {
      --fit.margin;
      pieces = atLeast(std::vector<int>(n, 0), piece, false, margins());
    }
    const std::vector<int> lines = atLeast(pieces, line, true, margins());
    // The columns' own lines: a spanned cell's text breaks first.
    std::vector<int> ownLines = pieces;
    for (size_t c = 0; c < n; ++c)
      if (line[c] > 0) ownLines[c] = std::max(ownLines[c], line[c] + margins());
    std::vector<int>& cols = fit.cols;
    cols = atLeast(given, lines, true, 0);
    // Narrows the columns wider than floor in proportion to what they have over it.
    const auto narrow = [&](const std::vector<int>& floor) {
      const int over = sum(cols) - limit;
      if (over <= 0) return;
      int slack = 0;
      for (size_t c = 0; c < n; ++c) slack += std::max(0, cols[c] - floor[c]);
      if (slack <= 0) return;
      const int take = std::min(over, slack);
      int taken = 0;
      for (size_t c = 0; c < n; ++c) {
        const int part = static_cast<int>(static_cast<long long>(std::max(0, cols[c] - floor[c])) * take / slack);
        cols[c] -= part;
        taken += part;
      }
      for (size_t c = 0; taken < take && c < n; ++c)
        if (cols[c] > floor[c]) --cols[c], ++taken;
    };
    narrow(lines);
    narrow(ownLines);
    narrow(pieces);
    std::vector<int> floor = given;
    for (size_t c = 0; c < n; ++c) floor[c] = std::min(given[c], pieces[c]);
    narrow(floor);
    if (sum(cols) > limit)
      throw CompileError(block.pos, QStringLiteral("the Word table needs %1 twips of the page's %2").arg(sum(cols)).arg(limit));
    return fit;
  }

  // A vertical group sets its characters one to a line, or as many a line
  // as keep them within its rows, at a pitch that keeps them there, as on
  // paper, where a taller group would stretch its last row.
  static void FitVerticalGroup(word::Table& table, const Table& t, const VGroup& g) {
    const int characters = static_cast<int>(g.text.size());
    if (characters == 0) return;
    const int perLine = GroupCharactersPerLine(g);
    const int lines = (characters + perLine - 1) / perLine;
    const int rows = g.last - g.first + 1;
    const int line = std::min(kRowPitch, rows * kRowPitch / lines);
    int position = 1;  // of the group's cell in its first row
    for (const VGroup& o : t.vgroups)
      if (o.first <= g.first && o.last >= g.first && o.column < g.column) ++position;
    const auto exactLines = [](pugi::xml_node p, int twips) {
      pugi::xml_node spacing = word::ooxml::Child(word::ooxml::Props(p, "w:pPr"), "w:spacing", word::ooxml::kPPrOrder);
      word::ooxml::Set(spacing, "w:line", std::to_string(twips));
      word::ooxml::Set(spacing, "w:lineRule", "exact");
    };
    // The merged rows' own empty paragraphs: Word leaves them out of the
    // group, LibreOffice adds them to it as lines of their own.
    for (int row = g.first + 1; row <= g.last; ++row) exactLines(table.CellAt(row, position).child("w:p"), 20);
    pugi::xml_node p = table.CellAt(g.first, position).child("w:p");
    exactLines(p, line);
    const int halfPoints = std::min(20, line * 90 / 1000);
    if (halfPoints >= 20) return;
    for (pugi::xml_node r = p.child("w:r"); r; r = r.next_sibling("w:r")) {
      pugi::xml_node rpr = word::ooxml::Props(r, "w:rPr");
      word::ooxml::Set(word::ooxml::Child(rpr, "w:sz", word::ooxml::kRPrOrder), "w:val", std::to_string(halfPoints));
      word::ooxml::Set(word::ooxml::Child(rpr, "w:szCs", word::ooxml::kRPrOrder), "w:val", std::to_string(halfPoints));
    }
  }

  const Section& section_;
  const Styles& styles_;
  const QString& figures_;
  WordTemplate t_;
};

void StaticTexts(const Items& items, std::vector<const Item*>& out) {
  for (const Item& i : items) {
    if (i.kind == Item::Kind::Text) out.push_back(&i);
    if (i.kind == Item::Kind::Fraction) {
      StaticTexts(*i.numerator, out);
      StaticTexts(*i.denominator, out);
    }
    if (i.kind == Item::Kind::Root) StaticTexts(*i.radicand, out);
  }
}

}  // namespace

WordTemplate BuildWord(const Section& section, const Styles& styles, const QString& figures) {
  return WordBuilder(section, styles, figures).Run();
}

void Lint(const Section& section, const PrintModel* print, const WordTemplate* word) {
  if (print) {
    // Each designed control once; an array from 0 without a gap.
    QHash<QString, const ModelControl*> seen;
    std::map<QString, std::vector<const ModelControl*>> byName;
    for (const ModelControl& c : print->controls) {
      if (!c.designed) continue;
      const QString key = c.FullName().toLower();
      if (seen.contains(key)) throw CompileError(c.pos, QStringLiteral("a second %1 in %2").arg(c.FullName(), section.name));
      seen.insert(key, &c);
      byName[c.name.toLower()].push_back(&c);
    }
    for (auto& [name, controls] : byName) {
      const bool array = controls.front()->index >= 0;
      std::vector<int> indices;
      for (const ModelControl* c : controls) {
        if ((c->index >= 0) != array)
          throw CompileError(c->pos, QStringLiteral("%1 is both a single control and an array").arg(c->name));
        indices.push_back(c->index);
      }
      if (!array) continue;
      std::sort(indices.begin(), indices.end());
      for (int k = 0; k < static_cast<int>(indices.size()); ++k)
        if (indices[k] != k)
          throw CompileError(controls.front()->pos,
                             QStringLiteral("the array %1 has no (%2)").arg(controls.front()->name).arg(k));
    }
  }
  if (word) {
    static const QRegularExpression shape(QStringLiteral("^#[A-Za-z0-9_-]+#$"));
    // placeholder -> the name that has it by derivation; a placeholder given
    // with word= may repeat another slot's, for one text at two places.
    QHash<QString, QString> nameOf;
    QHash<QString, QString> spellingOf;  // lower case -> the spelling in use
    for (const PlaceholderUse& u : word->uses) {
      if (!shape.match(u.placeholder).hasMatch())
        throw CompileError(u.pos, QStringLiteral("the placeholder \"%1\" is not #letters, digits, _ or -#").arg(u.placeholder));
      if (!u.given) {
        if (nameOf.contains(u.placeholder) && nameOf[u.placeholder] != u.name)
          throw CompileError(u.pos, QStringLiteral("%1 and %2 share the placeholder %3")
                                        .arg(nameOf[u.placeholder], u.name, u.placeholder));
        nameOf.insert(u.placeholder, u.name);
      }
      const QString lower = u.placeholder.toLower();
      if (spellingOf.contains(lower) && spellingOf[lower] != u.placeholder)
        throw CompileError(u.pos, QStringLiteral("the placeholders %1 and %2 differ only in case")
                                      .arg(spellingOf[lower], u.placeholder));
      spellingOf.insert(lower, u.placeholder);
    }
  }
  static const QRegularExpression held(QStringLiteral("#[A-Za-z0-9_-]+#"));
  for (const Block& b : section.blocks) {
    std::vector<const Item*> texts;
    if (b.kind == Block::Kind::Line) StaticTexts(b.items, texts);
    for (const Row& r : b.table.rows)
      for (const Cell& c : r.cells) StaticTexts(c.items, texts);
    for (const Item* t : texts)
      if (held.match(t->text).hasMatch())
        throw CompileError(t->pos, QStringLiteral("the text \"%1\" holds a placeholder").arg(t->text));
  }
}

}  // namespace sections
