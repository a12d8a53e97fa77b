// Tables addressed as Word addresses them.
#include <cstring>

#include "platform/word/document.h"
#include "platform/word/ooxml.h"
#include "platform/word/text.h"

namespace word {

using namespace ooxml;

namespace {

// Takes direct children only, so the rows and cells of a table nested in a cell are not counted
// with the outer ones. The vector allows access by index.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent, const char* name) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node c : parent.children(name)) out.push_back(c);
  return out;
}

// Codes outside -8 to -1 give nullptr, which the callers turn into an Error before they touch the
// table.
const char* BorderName(int type) {
  switch (type) {
    case -1: return "w:top";
    case -2: return "w:left";
    case -3: return "w:bottom";
    case -4: return "w:right";
    case -5: return "w:insideH";
    case -6: return "w:insideV";
    case -7: return "w:tl2br";
    case -8: return "w:tr2bl";
    default: return nullptr;
  }
}

// A border element may be there just to say that no line is drawn, so being present is not enough.
bool Shows(pugi::xml_node border) {
  if (!border) return false;
  const std::string v = border.attribute("w:val").value();
  return !v.empty() && v != "nil" && v != "none";
}

}  // namespace

// Handing out or changing the table's nodes leaves the document's search
// index behind.
pugi::xml_node Table::Node() const {
  if (document_) document_->ForgetSearchIndex();
  return table_;
}

int Table::Rows() const { return static_cast<int>(Elements(table_, "w:tr").size()); }

// The grid decides when there is one. Otherwise the row with the most w:tc elements does, and
// there a cell spanning two columns counts as one.
int Table::Columns() const {
  const int grid = static_cast<int>(Elements(table_.child("w:tblGrid"), "w:gridCol").size());
  if (grid > 0) return grid;
  int most = 0;
  for (pugi::xml_node tr : table_.children("w:tr"))
    most = std::max(most, static_cast<int>(Elements(tr, "w:tc").size()));
  return most;
}

// Rows count from 1; 0 or a number past the end throws. Callers lean on this check and make no
// range test of their own.
pugi::xml_node Table::Row(int row) const {
  if (document_) document_->ForgetSearchIndex();
  const std::vector<pugi::xml_node> rows = Elements(table_, "w:tr");
  if (row < 1 || row > static_cast<int>(rows.size())) throw Error("no row " + std::to_string(row));
  return rows[row - 1];
}

// The number counts w:tc elements, not grid columns: after a first cell spanning two columns, the
// next cell is 2.
pugi::xml_node Table::CellAt(int row, int cell) const {
  const std::vector<pugi::xml_node> cells = Elements(Row(row), "w:tc");
  if (cell < 1 || cell > static_cast<int>(cells.size())) throw Error("no cell " + std::to_string(cell));
  return cells[cell - 1];
}

std::string Table::CellText(int row, int cell) const {
  std::string out;
  for (pugi::xml_node p : text::Paragraphs(CellAt(row, cell)))
    out += (out.empty() ? "" : "\n") + text::Encode(text::ParagraphText(p));
  return out;
}

void Table::DeleteRow(int row) {
  if (document_) document_->ForgetSearchIndex();
  if (Rows() <= 1) {  // Word takes the table away with its last row
    // Called for its range check alone, so that a wrong number throws before the table is removed.
    Row(row);
    document_->ForgetCounters();
    table_.parent().remove_child(table_);
    // The removed node is gone from the tree, so the handle is cleared; Rows() then gives 0.
    table_ = {};
    return;
  }
  pugi::xml_node gone = Row(row);
  document_->ForgetCounters();
  table_.remove_child(gone);
}

// The new rows go above the given one, which ends up at row + count. A count of 0 or less adds
// nothing, yet a wrong row number still throws.
void Table::InsertRows(int row, int count) {
  if (document_) document_->ForgetSearchIndex();
  pugi::xml_node at = Row(row);
  for (int i = 0; i < count; ++i) {
    pugi::xml_node copy = table_.insert_copy_before(at, at);
    // Empty cells in the row's format: each cell keeps its first paragraph
    // and the format of its first run, without text.
    for (pugi::xml_node tc : copy.children("w:tc")) {
      // Holds what the cell keeps while its content is cleared. The cell properties go in first,
      // since w:tcPr must come before the paragraphs.
      pugi::xml_document keep;
      pugi::xml_node p = tc.child("w:p");
      if (pugi::xml_node tcpr = tc.child("w:tcPr")) keep.append_copy(tcpr);
      // Made even when the source cell has no direct paragraph, because a cell must hold at least
      // one.
      pugi::xml_node np = keep.append_child("w:p");
      if (pugi::xml_node ppr = p.child("w:pPr")) np.append_copy(ppr);
      // The run without text carries the format on: AppendText later copies the properties of the
      // paragraph's last run.
      if (auto runs = text::Runs(p); !runs.empty())
        if (pugi::xml_node rpr = runs.front().child("w:rPr")) np.append_child("w:r").append_copy(rpr);
      while (pugi::xml_node c = tc.first_child()) tc.remove_child(c);
      // Copied, not moved, because pugixml does not move nodes between documents.
      for (pugi::xml_node c : keep.children()) tc.append_copy(c);
    }
  }
}

void Table::AppendText(int row, int cell, const std::string& text, Script script) {
  if (document_) document_->ForgetSearchIndex();
  pugi::xml_node tc = CellAt(row, cell);
  // Looks backwards for the last paragraph directly in the cell, passing over whatever else may
  // follow it.
  pugi::xml_node p = tc.last_child();
  while (p && (p.type() != pugi::node_element || std::strcmp(p.name(), "w:p") != 0)) p = p.previous_sibling();
  if (!p) p = tc.append_child("w:p");
  // Collected before the new run is added; otherwise the last run would be the new one, with no
  // format to copy.
  std::vector<pugi::xml_node> runs = text::Runs(p);
  pugi::xml_node r = p.append_child("w:r");
  if (!runs.empty())
    if (pugi::xml_node rpr = runs.back().child("w:rPr")) r.append_copy(rpr);
  // Comes after the format is copied, so that the requested script is put on top of the copied
  // properties.
  if (script != Script::Normal)
    Set(Child(Props(r, "w:rPr"), "w:vertAlign", kRPrOrder), "w:val",
        script == Script::Superscript ? "superscript" : "subscript");
  text::AppendText(r, text::Decode(text));
}

// Changes the width only where a line is drawn, and writes it as it is to w:sz, which counts
// eighths of a point: 4 is half a point.
void Table::SetRowBorderWidth(int row, int borderType, int width) {
  if (document_) document_->ForgetSearchIndex();
  const char* name = BorderName(borderType);
  if (!name) throw Error("no border type " + std::to_string(borderType));
  const int rows = Rows();
  const std::vector<pugi::xml_node> cells = Elements(Row(row), "w:tc");
  pugi::xml_node tableBorders = table_.child("w:tblPr").child("w:tblBorders");
  for (size_t i = 0; i < cells.size(); ++i) {
    // The cell's own border comes before the table's. An own border of "nil" therefore leaves the
    // cell alone even if the table would draw a line there.
    pugi::xml_node own = cells[i].child("w:tcPr").child("w:tcBorders").child(name);
    pugi::xml_node from = own;
    if (!from) {
      // What the table gives this cell: its edge, or the inside lines.
      const char* edge = name;
      // In a table of three rows, the bottom of row 2 comes from w:insideH and that of row 3 from
      // w:bottom. Here row counts from 1, but i from 0.
      if (!std::strcmp(name, "w:top") && row > 1) edge = "w:insideH";
      if (!std::strcmp(name, "w:bottom") && row < rows) edge = "w:insideH";
      if (!std::strcmp(name, "w:left") && i > 0) edge = "w:insideV";
      if (!std::strcmp(name, "w:right") && i + 1 < cells.size()) edge = "w:insideV";
      from = tableBorders.child(edge);
    }
    if (!Shows(from)) continue;
    // Reached only for a visible border, so cells without one gain no empty border elements.
    pugi::xml_node borders = Child(Props(cells[i], "w:tcPr"), "w:tcBorders", kTcPrOrder);
    pugi::xml_node b = own ? own : Child(borders, name, kBorderOrder);
    if (!own)
      for (pugi::xml_attribute a : from.attributes()) Set(b, a.name(), a.value());
    // Set after the inherited attributes are copied, so the new width replaces the table's while
    // style and colour stay.
    Set(b, "w:sz", std::to_string(width));
  }
}

void Table::SetBorder(int borderType, int width) {
  if (document_) document_->ForgetSearchIndex();
  const char* name = BorderName(borderType);
  if (!name) throw Error("no border type " + std::to_string(borderType));
  pugi::xml_node tblPr = table_.child("w:tblPr");
  // w:tblPr has to stand before the grid and the rows, hence at the front.
  if (!tblPr) tblPr = table_.prepend_child("w:tblPr");
  // The schema fixes the order of these elements; w:tblBorders belongs between w:tblInd and w:shd.
  static const std::initializer_list<const char*> kTblPrOrder = {
      "w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize", "w:tblStyleColBandSize",
      "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders", "w:shd", "w:tblLayout", "w:tblCellMar",
      "w:tblLook"};
  pugi::xml_node borders = Child(tblPr, "w:tblBorders", kTblPrOrder);
  pugi::xml_node b = Child(borders, name, kBorderOrder);
  Set(b, "w:val", "single");
  Set(b, "w:sz", std::to_string(width));
  // Spacing and colour already given are kept; only missing ones get a default.
  if (!b.attribute("w:space")) Set(b, "w:space", "0");
  if (!b.attribute("w:color")) Set(b, "w:color", "auto");
}

}  // namespace word
