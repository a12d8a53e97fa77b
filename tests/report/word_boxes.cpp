#include "tests/report/word_boxes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/word/document.h"
#include "platform/word/text.h"

namespace word_boxes {

namespace {

// Words closer than this part of their height touch: no space between.
constexpr double kTouch = 0.15;

Box BoxOf(const QXmlStreamAttributes& a) {
  return {a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("yMin")).toDouble(),
          a.value(QStringLiteral("xMax")).toDouble(), a.value(QStringLiteral("yMax")).toDouble()};
}

// A space stands between a and b, the word after it.
bool Apart(const Word& a, const Word& b) {
  return b.box.left - a.box.right > kTouch * std::min(a.box.Height(), b.box.Height());
}

// b goes on where a ends, on its band.
bool GoesOn(const Word& a, const Word& b) {
  const double least = std::min(a.box.Height(), b.box.Height());
  const double over = std::min(a.box.bottom, b.box.bottom) - std::max(a.box.top, b.box.top);
  return std::abs(b.box.left - a.box.right) < kTouch * least && over >= 0.5 * least;
}

std::string Number(double v) { return QString::number(v, 'f', 1).toStdString(); }

std::string Quoted(const QString& s) { return "\"" + s.toStdString() + "\""; }

// Letters, digits and signs of numbers, units and symbols: what stays
// together on a line, as against Japanese text, which breaks anywhere.
bool InPiece(QChar c) {
  const char16_t u = c.unicode();
  if (c.isSpace()) return false;
  return u < 0x2E80 || u == 0x30FB || u == 0xFF0D || u == 0xFF65;
}

bool HasLetterOrDigit(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The pieces of a text, a number joined to the unit after it: "12.5 kN".
// With `parts` the number and the unit count alone as well: a line of the
// pages runs on through the cells beside, where a number's neighbour may
// be another cell's.
std::vector<QString> Pieces(const QString& text, bool parts = false) {
  static const QRegularExpression number(QStringLiteral("^[-－+±≦≧<>＜＞]?\\d+(\\.\\d+)?$"));
  std::vector<QString> pieces;
  QString piece, before;  // before: the number just before, a space between
  auto flush = [&](bool spaced) {
    if (!piece.isEmpty() && HasLetterOrDigit(piece)) {
      if (!before.isEmpty() && piece.front().isLetter()) {
        if (!parts) pieces.pop_back();
        pieces.push_back(before + QLatin1Char(' ') + piece);
      }
      if (parts || before.isEmpty() || !piece.front().isLetter()) pieces.push_back(piece);
      before = spaced && number.match(piece).hasMatch() ? piece : QString();
    } else if (!piece.isEmpty() || !spaced) {
      before.clear();
    }
    piece.clear();
  };
  for (const QChar c : text) {
    if (InPiece(c))
      piece += c;
    else
      // A line break of the cell's own parts a number from its unit.
      flush(c == QLatin1Char(' '));
  }
  flush(false);
  return pieces;
}

QString WithoutSpaces(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

// A line's runs of touching words, each with its box.
std::vector<Word> Glued(const Line& line) {
  std::vector<Word> runs;
  for (std::size_t i = 0; i < line.words.size(); ++i) {
    const Word& w = line.words[i];
    if (i > 0 && !Apart(line.words[i - 1], w)) {
      Word& run = runs.back();
      run.text += w.text;
      run.box = {std::min(run.box.left, w.box.left), std::min(run.box.top, w.box.top), std::max(run.box.right, w.box.right),
                 std::max(run.box.bottom, w.box.bottom)};
    } else {
      runs.push_back(w);
    }
  }
  return runs;
}

// Where a piece shows broken: the end of a run of words and the start of
// one on the line under it, the nearest across (a centred cell's lines
// need not overlap).
std::string WhereBroken(const std::vector<Page>& pages, const QString& piece) {
  const QString whole = WithoutSpaces(piece);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::vector<Word> runs;
    for (const Line& l : TextLines(pages[p]))
      for (Word& w : Glued(l)) runs.push_back(std::move(w));
    double nearest = 0;
    std::string found;
    for (const Word& a : runs)
      for (const Word& b : runs) {
        const double height = a.box.Height();
        if (b.box.top < a.box.top + 0.5 * height || b.box.top > a.box.bottom + height) continue;
        const double across = std::max({0.0, b.box.left - a.box.right, a.box.left - b.box.right});
        if (!found.empty() && across >= nearest) continue;
        for (qsizetype k = 1; k < whole.size(); ++k)
          if (a.text.endsWith(whole.left(k)) && b.text.startsWith(whole.mid(k))) {
            found = "page " + std::to_string(p + 1) + ": " + Quoted(piece) + " broken as " + Quoted(whole.left(k)) +
                    " / " + Quoted(whole.mid(k));
            nearest = across;
            break;
          }
      }
    if (!found.empty()) return found;
  }
  return Quoted(piece) + " on no line whole";
}

}  // namespace

std::vector<Page> ReadListing(const QString& xhtml) {
  std::vector<Page> pages;
  QXmlStreamReader xml(xhtml);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    const QXmlStreamAttributes a = xml.attributes();
    if (name == QLatin1String("page")) {
      pages.push_back({a.value(QStringLiteral("width")).toDouble(), a.value(QStringLiteral("height")).toDouble(), {}});
    } else if (pages.empty()) {
      continue;
    } else if (name == QLatin1String("block")) {
      pages.back().blocks.push_back({BoxOf(a), {}});
    } else if (name == QLatin1String("line") && !pages.back().blocks.empty()) {
      pages.back().blocks.back().lines.push_back({BoxOf(a), {}});
    } else if (name == QLatin1String("word") && !pages.back().blocks.empty() &&
               !pages.back().blocks.back().lines.empty()) {
      // The line's box is its words'.
      const Box box = BoxOf(a);
      Line& line = pages.back().blocks.back().lines.back();
      line.box = line.words.empty() ? box
                                    : Box{std::min(line.box.left, box.left), std::min(line.box.top, box.top),
                                          std::max(line.box.right, box.right), std::max(line.box.bottom, box.bottom)};
      line.words.push_back({box, xml.readElementText()});
    }
  }
  if (xml.hasError()) return {};
  return pages;
}

std::vector<Page> PdfPages(const QString& pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           pdf, QStringLiteral("-")});
  if (!text.waitForFinished(60000) || text.exitCode() != 0) return {};
  return ReadListing(QString::fromUtf8(text.readAllStandardOutput()));
}

std::vector<Line> TextLines(const Page& page) {
  std::vector<Line> lines;
  for (const Block& b : page.blocks)
    for (const Line& l : b.lines)
      if (!l.words.empty()) lines.push_back(l);
  // A line that starts where a word of another ends, on its band, goes in
  // after that word, until none is left.
  std::vector<bool> gone(lines.size(), false);
  for (bool moved = true; moved;) {
    moved = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (gone[i]) continue;
      for (std::size_t k = 0; k < lines.size() && !gone[i]; ++k) {
        if (k == i || gone[k]) continue;
        std::vector<Word>& host = lines[k].words;
        const auto at = std::find_if(host.begin(), host.end(), [&](const Word& w) { return GoesOn(w, lines[i].words.front()); });
        if (at == host.end()) continue;
        host.insert(at + 1, lines[i].words.begin(), lines[i].words.end());
        const Box& more = lines[i].box;
        Box& box = lines[k].box;
        box = {std::min(box.left, more.left), std::min(box.top, more.top), std::max(box.right, more.right),
               std::max(box.bottom, more.bottom)};
        gone[i] = true;
        moved = true;
      }
    }
  }
  std::vector<Line> out;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!gone[i]) out.push_back(std::move(lines[i]));
  return out;
}

QString LineText(const Line& line) {
  QString s;
  for (std::size_t i = 0; i < line.words.size(); ++i) {
    const Word& w = line.words[i];
    if (i > 0) {
      // A raised or lowered letter touches its base; a space leaves a gap.
      if (Apart(line.words[i - 1], w)) s += QLatin1Char(' ');
    }
    s += w.text;
  }
  return s;
}

Body DocumentBody(const std::string& docx) {
  const std::unique_ptr<word::Document> document = word::Document::Open(docx);
  const word::PageSetup p = document->Page();
  return {p.width, p.height, p.left, p.top, p.right, p.bottom, p.header, p.footer};
}

std::vector<std::string> PageFaults(const std::vector<Page>& pages, const Body& body) {
  // Glyph boxes reach a little past their line: this much of a point.
  constexpr double kEdge = 1.0;
  std::vector<std::string> faults;
  const double left = body.left / 20.0 - kEdge, right = (body.width - body.right) / 20.0 + kEdge;
  const double top = body.top / 20.0 - kEdge, bottom = (body.height - body.bottom) / 20.0 + kEdge;
  static const QRegularExpression digits(QStringLiteral("^\\d+$"));
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string page = "page " + std::to_string(p + 1) + ": ";
    struct Placed {
      const Word* word;
      bool number;  // the page number, in the header or footer
    };
    std::vector<Placed> words;
    for (const Block& b : pages[p].blocks)
      for (const Line& l : b.lines)
        for (const Word& w : l.words) {
          // The header's or footer's paragraph: from the header distance
          // down, up to the footer distance.
          const bool margin = (w.box.top >= body.header / 20.0 - kEdge && w.box.bottom <= top) ||
                              (w.box.top >= bottom && w.box.bottom <= (body.height - body.footer) / 20.0 + kEdge);
          words.push_back({&w, margin && digits.match(w.text).hasMatch()});
          if (words.back().number) continue;
          if (w.box.left < left || w.box.right > right || w.box.top < top || w.box.bottom > bottom)
            faults.push_back(page + Quoted(w.text) + " past the body at " + Number(w.box.left) + ", " +
                             Number(w.box.top) + " .. " + Number(w.box.right) + ", " + Number(w.box.bottom));
        }
    // A word's box is its font's, leading included: neighbouring lines
    // and a raised or lowered letter reach into each other's. What counts
    // is the glyphs' band, the middle three fifths, and a cover of a fifth
    // of its height each way (more than the sliver where a line's glyphs
    // touch).
    const auto band = [](const Box& b) { return Box{b.left, b.top + 0.2 * b.Height(), b.right, b.bottom - 0.2 * b.Height()}; };
    for (std::size_t i = 0; i < words.size(); ++i)
      for (std::size_t k = i + 1; k < words.size(); ++k) {
        const Box a = band(words[i].word->box), b = band(words[k].word->box);
        const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
        const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        const double least = 0.2 * std::min(a.Height(), b.Height());
        if (w <= least || h <= least) continue;
        const bool number = words[i].number || words[k].number;
        faults.push_back(page + Quoted(words[i].word->text) + (number ? " over the page number " : " over ") +
                         Quoted(words[k].word->text) + " at " + Number(std::max(a.left, b.left)) + ", " +
                         Number(std::max(a.top, b.top)));
        break;  // the first word it covers names the place
      }
  }
  return faults;
}

std::vector<QString> CellTexts(const std::string& docx) {
  const std::unique_ptr<word::Document> document = word::Document::Open(docx);
  std::vector<QString> texts;
  for (pugi::xpath_node cell : document->Body().select_nodes(".//w:tc"))
    for (pugi::xml_node p : cell.node().children("w:p")) {
      QString text;
      for (pugi::xml_node run : word::text::Runs(p))
        for (pugi::xml_node c : run.children()) {
          const std::string name = c.name();
          if (name == "w:t") text += QString::fromUtf8(c.text().get());
          if (name == "w:tab" || name == "w:br" || name == "w:cr") text += QLatin1Char('\n');
        }
      texts.push_back(text);
    }
  return texts;
}

std::vector<std::string> BrokenInCells(const std::vector<Page>& pages, const std::vector<QString>& cells) {
  std::map<QString, int> wanted, shown;
  for (const QString& c : cells)
    for (const QString& piece : Pieces(c)) ++wanted[piece];
  for (const Page& p : pages)
    for (const Line& l : TextLines(p))
      for (const QString& piece : Pieces(LineText(l), true)) ++shown[piece];
  // Counted over the whole document, as the PDF does not say which cell a
  // line is in: a piece that stands whole elsewhere as often as the cells
  // hold it hides a break of its own text, and no whole piece ever fails.
  std::vector<std::string> faults;
  for (const auto& [piece, count] : wanted) {
    const auto s = shown.find(piece);
    if (s == shown.end() || s->second < count) faults.push_back(WhereBroken(pages, piece));
  }
  return faults;
}

}  // namespace word_boxes
