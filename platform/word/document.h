// A word-processing document held as its package: the main part, styles,
// numbering, relationships, media, headers and footers. Templates
// (.dotx, or OOXML under a ".doc" name) open as documents. Text is found
// across runs, in table cells and in text boxes, and replaced in the format
// of the run where the match starts.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/word/package.h"

namespace word {

// Lengths of the page in twips.
struct PageSetup {
  int32_t top = 0, bottom = 0, left = 0, right = 0, header = 0, footer = 0, width = 0, height = 0;
};

enum class Align { Left, Center, Right };
enum class Script { Normal, Superscript, Subscript };
enum class Merge { None, Restart, Continue };  // vertical merge of table cells

// A picture ready to be placed: PNG bytes and its size in EMU. A figure
// still being rendered has its bytes to come in `later` (png empty); a
// document waits for them when it needs them, at the latest when written.
struct Picture {
  std::string png;
  int64_t cx = 0;
  int64_t cy = 0;
  std::shared_future<std::string> later = {};
};

// A PNG or JPEG file as it is (its size from its resolution, 96 dpi when it
// names none), or an SVG rendered at 300 dpi and sized by its own lengths.
// No value when the file is missing or unreadable.
std::optional<Picture> LoadPicture(const std::string& path);
// The same, an SVG rendered on another thread: read, checked and sized
// now, its bytes in `later` (empty should the rendering fail).
std::optional<Picture> LoadPictureSoon(const std::string& path);

struct Run {
  Run() = default;
  Run(std::string text_, Script script_ = Script::Normal) : text(std::move(text_)), script(script_) {}
  Run(const char* text_, Script script_ = Script::Normal) : text(text_), script(script_) {}

  std::string text;  // CR, LF and CR LF become line breaks
  Script script = Script::Normal;
  bool bold = false;
  std::string font;    // all scripts; empty: the style's
  int halfPoints = 0;  // 0: the style's
  std::string color;   // "RRGGBB"; empty: automatic
};

struct Cell {
  Cell() = default;
  Cell(std::vector<Run> runs_, int span_ = 1, Merge merge_ = Merge::None, Align align_ = Align::Left)
      : runs(std::move(runs_)), span(span_), merge(merge_), align(align_) {}

  std::vector<Run> runs;
  int span = 1;  // grid columns
  Merge merge = Merge::None;
  Align align = Align::Left;
};

// What a match is replaced with: text in the format of the run where the
// match starts, optionally in a colour ("RRGGBB").
struct Replacement {
  std::string text;
  std::string color;
};

class Document;

// A table of a document, addressed as Word does: rows and cells 1-based,
// a cell by its place in its row.
class Table {
 public:
  Table() = default;
  Table(Document* document, pugi::xml_node table) : document_(document), table_(table) {}
  explicit operator bool() const { return document_ && table_; }
  pugi::xml_node Node() const;

  int Rows() const;
  int Columns() const;  // grid columns
  // Throws Error for a row or cell that does not exist.
  pugi::xml_node Row(int row) const;
  pugi::xml_node CellAt(int row, int cell) const;
  std::string CellText(int row, int cell) const;

  void DeleteRow(int row);
  // `count` empty copies of row `row`, put before it.
  void InsertRows(int row, int count);
  // Text after the cell's last text, in the format of its last run.
  void AppendText(int row, int cell, const std::string& text, Script script = Script::Normal);
  // Border types as Word numbers them: -1 top, -2 left, -3 bottom, -4 right,
  // -5 inside horizontal, -6 inside vertical; widths in eighths of a point.
  // The row's cells whose border of that type shows get the width.
  void SetRowBorderWidth(int row, int borderType, int width);
  // The table's border of that type: a single line of the width.
  void SetBorder(int borderType, int width);

 private:
  Document* document_ = nullptr;
  pugi::xml_node table_;
};

class Document {
 public:
  // Throws Error for a missing, empty, non-zip or non-OOXML file or broken
  // XML in the parts we read.
  static std::unique_ptr<Document> Open(const std::string& path);
  // A new document from the base: styles 標準 and 見出し 1-3, ＭＳ 明朝
  // 10.5 pt, A4 with margins 20/20/25/25 mm, one empty paragraph.
  static std::unique_ptr<Document> NewFromBase();
  // An independent copy: a template opened once serves every section made
  // from it.
  std::unique_ptr<Document> Clone() const;

  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  // Writes the package at once (temporary file and rename). Tidies first:
  // the body and every table cell end with a paragraph.
  void Save(const std::string& path);
  std::vector<PackageEntry> Entries();

  pugi::xml_document& Xml(const std::string& part);
  pugi::xml_node Body();
  pugi::xml_node FinalSectPr();
  // Blocks of the body (paragraphs, tables, ...) without the final sectPr.
  std::vector<pugi::xml_node> Blocks();
  // Text of the body's paragraphs, one line each (tests, tools).
  std::string PlainText();

  // --- finding and replacing
  // Every match of `pattern` (letters without regard to case; with
  // `wildcards` "?" one character, "*" the shortest run of any) in the
  // body, in cells and text boxes. The number of replacements.
  // A section is searched once for each of its placeholders: its
  // paragraphs and their texts are read at the first search and kept while
  // only these searches change it. Every member that hands out or changes
  // the document's nodes forgets them; a node kept from before a search
  // and changed after it must be followed by ForgetSearchIndex().
  int ReplaceAll(const std::string& pattern, bool wildcards, const Replacement& with);
  // Placeholders "#name#" whose name is letters, digits, "_" and "-".
  int RemovePlaceholders();
  // The first match of `placeholder` gives way to the picture. False when
  // there is none.
  bool ReplaceWithPicture(const std::string& placeholder, const Picture& picture);
  // Every text box whose text holds `placeholder` (case and all) gets
  // `text` as its whole text. The number of boxes.
  int SetTextBoxText(const std::string& placeholder, const std::string& text);

  // --- assembly
  // The other document's body at the end of this one: its styles this
  // document lacks, its numbering, media and relationships renumbered.
  // A table that follows a table straight joins it. `resetIndents`: the
  // appended paragraphs' first-line character indent and the first one's
  // left character indent become 0.
  void AppendBody(Document& other, bool resetIndents);
  void AppendPageBreak();
  // A next-page section break: a paragraph carrying a copy of the final
  // section properties.
  void AppendSectionBreak();
  // Deleting "a character" at the end of the body: an empty last paragraph
  // after another block goes. False when nothing was deleted.
  bool DeleteLast();
  bool EndsWithSectionBreak();
  int PageBreakCount();

  std::vector<Table> Tables();  // of the body, not nested
  Table LastTable();

  // --- page and finishing
  PageSetup Page();
  void SetPage(const PageSetup& page);
  // A PAGE field, in `font`, as the whole primary header or footer of every
  // section.
  void SetPageNumbers(bool footer, Align align, const std::string& font);
  void SetSnapToGridOff();
  // The style named `name` ("標準" and "見出し n" find the built-in ones):
  // every font name and the size, no automatic update, based on and
  // followed by `baseName`. False when there is no such style.
  bool SetStyleFont(const std::string& name, const std::string& font, int halfPoints, const std::string& baseName);
  std::string StyleId(const std::string& name);
  void SetZoom(int percent);

  // --- building (templates, new documents)
  // A paragraph at the end of `container` (the body when empty) holding
  // the runs.
  pugi::xml_node AddParagraph(const std::vector<Run>& runs, const std::string& styleName = "",
                              Align align = Align::Left, pugi::xml_node container = {});
  void AddRun(pugi::xml_node paragraph, const Run& run);
  void AddPicture(pugi::xml_node paragraph, const Picture& picture);
  // A table with the column widths (twips) at the end of the body, single
  // borders all round.
  Table AddTable(const std::vector<int32_t>& widths, pugi::xml_node container = {});
  void AddRow(Table& table, const std::vector<Cell>& cells);

  // --- package level (used by the parts above)
  std::string MainPart() const { return mainPart_; }
  bool HasPart(const std::string& part) const;
  const std::string& RawPart(const std::string& part);
  void AddPart(const std::string& part, std::string data, const std::string& contentType);
  // A part whose bytes are still being made (a figure rendered).
  void AddPartLater(const std::string& part, std::shared_future<std::string> data, const std::string& contentType);
  std::string UniquePartName(const std::string& stem, const std::string& extension);
  // Relationships of a part: the target part of an id ("" for an external
  // or unknown one), and a new relationship.
  pugi::xml_node Relationship(const std::string& part, const std::string& id);
  std::string AddRelationship(const std::string& part, const std::string& type, const std::string& target,
                              bool external = false);
  void EnsureNamespace(const char* prefix, const char* uri);
  int NextDrawingId();
  void ForgetSearchIndex() const;

 private:
  friend class Table;

  Document() = default;
  pugi::xml_document& Rels(const std::string& part);
  // An inline drawing of the picture with the drawing id, its part and
  // relationship added.
  std::string DrawingXml(const Picture& picture, int id);
  // A drawing id now used in the main part.
  void CountDrawing(int id);
  int NextBookmarkId();
  // After a change that may remove drawings or bookmarks: the next ids are
  // found again when next asked for.
  void ForgetCounters();
  // The last block of the body, and the one before it; null when none.
  pugi::xml_node LastBlock(pugi::xml_node before = {});
  pugi::xml_document& ContentTypes();
  void TidyForSave();

  std::vector<std::string> order_;               // parts in package order
  std::map<std::string, std::string> raw_;       // unparsed parts
  std::map<std::string, std::shared_future<std::string>> later_;  // unparsed parts still being made
  // A part still being made is waited for and becomes an unparsed one.
  void Settle(const std::string& part);
  std::map<std::string, std::unique_ptr<pugi::xml_document>> xml_;
  std::string mainPart_;
  // The base's one empty paragraph, until the first content takes its place.
  bool baseParagraph_ = false;
  // Appending a section must not search the whole document: the next
  // drawing id of the main part and the next bookmark id of the body are
  // kept as content goes in; -1 until first asked for.
  int nextDrawingId_ = -1;
  int nextBookmarkId_ = -1;
  // The body's paragraphs in document order and the bytes of each one's
  // texts; null until a search asks for them.
  struct SearchIndex {
    std::vector<pugi::xml_node> paragraphs;
    std::vector<std::string> texts;
  };
  mutable std::unique_ptr<SearchIndex> index_;
  SearchIndex& Index();

 public:
  // Removes the base's empty paragraph before the first content goes in.
  void TakeBaseParagraph();
};

// Part name helpers: "word/document.xml" + "media/a.png" -> "word/media/a.png".
std::string ResolveTarget(const std::string& sourcePart, const std::string& target);
std::string RelativeTarget(const std::string& sourcePart, const std::string& part);
std::string RelsPartOf(const std::string& part);

}  // namespace word
