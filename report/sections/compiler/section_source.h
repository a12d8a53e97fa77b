// Report sections written once, as text: the source a section file holds,
// read into sections of lines and tables that the print layout and the Word
// template are both made from.
//
//   section NAME [word=WrdX|none] [print=none] [rpt] [height=N] [budget=N]
//     line [x=N] [dy=N] items          (print: or word: before it for one rendering)
//     img Name [file=Base] [fixed] [word=#P#]
//     table [title="…" box] cols=w1,… [word-cols=w1,…] [row=N]
//       row cell | cell | …            (a cell may carry span=n)
//       vgroup "配置計画" rows=i-j     (one inside another: the next column)
//     end
//   end
//   template T(p, q) … end            section X = T(a, q=b)   [?p …]   $p
//   word WrdX = A B C                  one Word template of the sections' Word outlines in order
//
// Items: "text" (with _{…} lowered and ^{…} raised, "－"@Lab11(0) a designed
// label), {Name[(i)] [w=n] [c|r] [h1-3] [word=#P#|none]}, frac{… / …},
// unit(N/mm2|mm2|kN/m3|m3), ℓ, {Name letter=inferior|superior "L" "e"},
// _{items}, ^{items}, img, root{…} root3{…} root4{…}, "text"@Name color=N.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sections {

struct SourcePos {
  QString file;
  int line = 0;
  int column = 0;
  QString Text() const;  // "file:line:column"
};

// Every mistake in a source, with the place it was found.
class CompileError : public std::runtime_error {
 public:
  CompileError(SourcePos pos, const QString& message);
  const SourcePos& Pos() const { return pos_; }
  const QString& Message() const { return message_; }

 private:
  SourcePos pos_;
  QString message_;
};

enum class Script { Normal, Lowered, Raised };
// Wrap: a user's text that may be longer than its slot, broken into lines
// inside the slot's cell (printed; the tag "w").
enum class Align { Left, Center, Right, Wrap };
enum class Rendering { Both, Print, Word };
enum class Unit { NperMM2, MM2, kNperM3, M3 };

struct Item;
using Items = std::vector<Item>;

struct Item {
  enum class Kind { Text, Slot, Fraction, Unit, Ell, Letter, Image, Root };
  Kind kind = Kind::Text;
  SourcePos pos;
  Script script = Script::Normal;

  // Text: the text of one run; a designed label when name is set, with
  // its fore colour (0x00BBGGRR).
  QString text;
  uint32_t color = 0;
  // Slot, designed text, letter and image: the control's name and index.
  QString name;
  int index = -1;
  // Slot: width in half-width characters, alignment, heading level 1-3
  // (0: none), the Word placeholder ("" the derived one; wordNone: none).
  int width = 6;
  Align align = Align::Left;
  int heading = 0;
  QString wordPlaceholder;
  bool wordNone = false;
  // Root: the index (2 square, 3, 4) and the radicand.
  int rootIndex = 2;
  std::shared_ptr<Items> radicand;
  // Fraction.
  std::shared_ptr<Items> numerator;
  std::shared_ptr<Items> denominator;
  // Unit.
  sections::Unit unit = sections::Unit::NperMM2;
  // Letter: inferior (true) or superior, its two texts.
  bool inferior = true;
  QString text1, text2;
  // Image: the figure's base name and whether Word embeds it.
  QString file;
  bool fixed = false;

  // "Lab11(1)", or "Lab1" for a single control.
  QString FullName() const;
};

struct Cell {
  Items items;
  int span = 1;
  SourcePos pos;
};

struct Row {
  std::vector<Cell> cells;
  SourcePos pos;
  // Printed: the row goes on from the one above it, no rule between them
  // (an item written on two lines).
  bool joined = false;
};

struct VGroup {
  QString text;
  int first = 0, last = 0;  // rows, 1-based
  // The table column it stands in: how many groups hold its rows (a group
  // inside another stands right of it).
  int column = 0;
  SourcePos pos;
};

struct Table {
  QString title;
  bool titleBox = false;
  std::vector<int> cols;  // twips
  int rowHeight = 0;      // twips; 0: the styles' row
  // The Word table's widths, for a table whose texts need more room at
  // Word's larger size and wider page; empty: cols.
  std::vector<int> wordCols;
  std::vector<Row> rows;
  std::vector<VGroup> vgroups;
};

struct Block {
  enum class Kind { Line, Table };
  Kind kind = Kind::Line;
  Rendering rendering = Rendering::Both;
  SourcePos pos;
  // Line.
  int x = 0;
  int dy = 0;
  Items items;
  // Table.
  Table table;
};

// A part of a composed Word template: a section by name.
struct Part {
  QString name;
  SourcePos pos;
};

struct Section {
  QString name;
  SourcePos pos;
  QString wordName;  // "WrdAnchorBSSA"; empty: no Word template
  bool print = true;
  bool rpt = false;
  int height = 0;
  int budget = 0;
  std::vector<Block> blocks;
  // A Word template composed of other sections (word WrdX = A B C): no
  // blocks of its own, name and wordName both WrdX, no printed form.
  std::vector<Part> parts;

  bool HasWord() const { return !wordName.isEmpty(); }
  bool Composed() const { return !parts.empty(); }
};

// The layout settings of styles.sec.
struct Styles {
  QString font = QStringLiteral("ＭＳ 明朝");
  double size = 9;
  int line = 300;
  int row = 330;
  int body = 8400;
  QString wordFont = QStringLiteral("ＭＳ 明朝");
  double wordSize = 10;
};

// Reads one source text; file names the places in errors. CompileError for
// any mistake (an unterminated quote, an unknown item, a missing end, a
// byte that is not UTF-8 …).
std::vector<Section> ParseSource(const QByteArray& source, const QString& file);
Styles ParseStyles(const QByteArray& source, const QString& file);

// The Word placeholder of a slot name: LabN and LabelN give "#LN#", fooLabel
// "#foo#", any other name "#Name#" (the index never counts).
QString PlaceholderOf(const QString& name);

}  // namespace sections
