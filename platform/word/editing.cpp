// Find and replace, pictures, text boxes and building new content.
#include <QChar>
#include <QString>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/word/document.h"
#include "platform/word/ooxml.h"
#include "platform/word/text.h"

namespace word {

using namespace ooxml;

namespace {

// Finds patterns in the body's paragraphs and puts text or a picture in their place, rewrites text
// boxes, and builds paragraphs, runs, pictures and tables as WordprocessingML nodes. A search
// first passes over paragraphs by a cheap byte test and leaves the real matching to a finder and
// text::ReplaceInParagraph. ReplaceAll keeps paragraphs and texts between calls in an index, so
// code that changes nodes by another way has to drop it. New blocks go before the final section
// properties, and pictures also add a part and a relationship to the package.
bool Is(pugi::xml_node n, const char* name) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; }

const char* AlignValue(Align a) { return a == Align::Center ? "center" : a == Align::Right ? "right" : "left"; }

// Characters every match of the pattern holds, as their one UTF-8 byte
// each: ASCII characters that are no letters and that no other character
// folds to. Empty when there are none.
std::string KeyBytes(const std::string& pattern, bool wildcards) {
  // Built once, as it walks all of Unicode. It keeps out ASCII characters that a match could hold
  // in another form: the Kelvin sign folds to "k", for instance, so a text may match without
  // holding that byte.
  static const std::vector<bool> foldedInto = [] {
    std::vector<bool> into(128, false);
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c)
      if (const char32_t f = QChar::toCaseFolded(c); f < 0x80) into[f] = true;
    return into;
  }();
  std::string keys;
  for (const char c : pattern) {
    const auto u = static_cast<unsigned char>(c);
    const bool letter = (u | 0x20) >= 'a' && (u | 0x20) <= 'z';
    // Letters are skipped because matching ignores case. Control characters are skipped because a
    // tab or line break is an element of its own in a run, not a byte of w:t. "#Name_1#" gives
    // "#_1".
    if (u < 0x21 || u >= 0x80 || letter || foldedInto[u]) continue;
    if (wildcards && (c == '*' || c == '?')) continue;
    if (keys.find(c) == std::string::npos) keys += c;
  }
  return keys;
}

// The texts of the paragraph's runs, one after the other.
std::string TextBytes(pugi::xml_node paragraph) {
  std::string bytes;
  for (pugi::xml_node run : text::Runs(paragraph))
    for (pugi::xml_node t : run.children("w:t")) bytes += t.text().get();
  return bytes;
}

// Whether the texts hold every one of the bytes; a paragraph that does
// not cannot hold a match and is passed over unread.
bool HoldsBytes(const std::string& texts, const std::string& bytes) {
  // Order and number are not looked at, so "1_#" passes for the keys "#_1": passing only means the
  // finder must look. A plain byte search is exact because UTF-8 never uses bytes below 0x80
  // inside a longer character.
  for (const char b : bytes)
    if (texts.find(b) == std::string::npos) return false;
  return true;
}

bool HoldsBytes(pugi::xml_node paragraph, const std::string& bytes) {
  // Without keys nothing can be ruled out, so the texts are not even gathered.
  return bytes.empty() || HoldsBytes(TextBytes(paragraph), bytes);
}

}  // namespace

int Document::ReplaceAll(const std::string& pattern, bool wildcards, const Replacement& with) {
  const text::Finder finder = text::PatternFinder(pattern, wildcards);
  text::Insert insert{text::Decode(with.text), with.color, {}};
  const std::string keys = KeyBytes(pattern, wildcards);
  // A replacement changes its own paragraph's text and no paragraph else.
  SearchIndex& index = Index();
  int count = 0;
  for (size_t i = 0; i < index.paragraphs.size(); ++i) {
    if (!HoldsBytes(index.texts[i], keys)) continue;
    const int replaced = text::ReplaceInParagraph(index.paragraphs[i], finder, insert);
    // Later searches test these bytes instead of the document. Left stale, they would hide a "#"
    // that the replacement has just brought in.
    if (replaced > 0) index.texts[i] = TextBytes(index.paragraphs[i]);
    count += replaced;
  }
  return count;
}

Document::SearchIndex& Document::Index() {
  if (!index_) {
    const pugi::xml_node body = Body();
    // Filled apart and stored last, after Body() has been called: handing out the body forgets the
    // index.
    auto index = std::make_unique<SearchIndex>();
    index->paragraphs = text::Paragraphs(body);
    index->texts.reserve(index->paragraphs.size());
    for (pugi::xml_node p : index->paragraphs) index->texts.push_back(TextBytes(p));
    index_ = std::move(index);
  }
  return *index_;
}

int Document::RemovePlaceholders() {
  const text::Finder finder = text::PlaceholderFinder();
  int count = 0;
  // An empty insert takes the matched text away and puts nothing in its place.
  for (pugi::xml_node p : text::Paragraphs(Body()))
    if (HoldsBytes(p, "#")) count += text::ReplaceInParagraph(p, finder, {});
  return count;
}

bool Document::ReplaceWithPicture(const std::string& placeholder, const Picture& picture) {
  const text::Finder finder = text::PatternFinder(placeholder, false);
  text::Insert insert;
  // The part and relationship are made in the callback and not before the search, so a placeholder
  // whose paragraphs are all passed over adds nothing to the package.
  insert.fill = [&](pugi::xml_node run) {
    const int id = NextDrawingId();
    const std::string xml = DrawingXml(picture, id);
    run.append_buffer(xml.data(), xml.size());
    CountDrawing(id);
  };
  const std::string keys = KeyBytes(placeholder, false);
  for (pugi::xml_node p : text::Paragraphs(Body()))
    if (HoldsBytes(p, keys) && text::ReplaceInParagraph(p, finder, insert, 1) > 0) return true;
  return false;
}

int Document::SetTextBoxText(const std::string& placeholder, const std::string& text) {
  const std::u32string wanted = text::Decode(placeholder);
  int count = 0;
  // Word often stores a text box twice, as a drawing and as a fallback for older readers. Both
  // copies are found here, and each counts as a box.
  for (pugi::xpath_node box : Xml(mainPart_).select_nodes("//w:txbxContent")) {
    std::u32string all;
    std::vector<pugi::xml_node> paragraphs;
    for (pugi::xml_node p : box.node().children("w:p")) {
      paragraphs.push_back(p);
      // Joined without a separator, so a placeholder split over paragraphs, "#na" and "me#", is
      // still found as "#name#".
      all += text::ParagraphText(p);
    }
    // Going on past this line means some paragraph held text, so the list has a front.
    if (wanted.empty() || all.find(wanted) == std::u32string::npos) continue;
    // The first paragraph and its first run keep their format.
    pugi::xml_node first = paragraphs.front();
    for (size_t i = 1; i < paragraphs.size(); ++i) box.node().remove_child(paragraphs[i]);
    std::vector<pugi::xml_node> runs = text::Runs(first);
    pugi::xml_node keep = runs.empty() ? first.append_child("w:r") : runs.front();
    // Removed through its own parent, since a run may sit inside a wrapper such as a hyperlink.
    for (size_t i = 1; i < runs.size(); ++i) runs[i].parent().remove_child(runs[i]);
    for (pugi::xml_node c = keep.first_child(); c;) {
      // Taken before the removal, which ends the life of c.
      pugi::xml_node next = c.next_sibling();
      if (!Is(c, "w:rPr")) keep.remove_child(c);
      c = next;
    }
    text::AppendText(keep, text::Decode(text));
    ++count;
  }
  if (count > 0) ForgetCounters();  // the boxes' old content may have held drawings or bookmarks
  return count;
}

std::string Document::PlainText() {
  std::string out;
  for (pugi::xml_node p : text::Paragraphs(Body())) out += text::Encode(text::ParagraphText(p)) + "\n";
  return out;
}

pugi::xml_node Document::AddParagraph(const std::vector<Run>& runs, const std::string& styleName, Align align,
                                      pugi::xml_node container) {
  pugi::xml_node p;
  // Must come before the insertion, so that the base's empty paragraph does not stay ahead of the
  // first content.
  if (!container || container == Body()) TakeBaseParagraph();
  if (!container || container == Body())
    p = Body().insert_child_before("w:p", FinalSectPr());
  else
    p = container.append_child("w:p");
  // The properties are made before any run because w:pPr must come first in a paragraph. Left
  // writes no w:jc, which leaves the alignment to the style.
  if (!styleName.empty() || align != Align::Left) {
    pugi::xml_node ppr = Props(p, "w:pPr");
    if (!styleName.empty()) Set(Child(ppr, "w:pStyle", kPPrOrder), "w:val", StyleId(styleName));
    if (align != Align::Left) Set(Child(ppr, "w:jc", kPPrOrder), "w:val", AlignValue(align));
  }
  for (const Run& r : runs) AddRun(p, r);
  return p;
}

void Document::AddRun(pugi::xml_node paragraph, const Run& run) {
  // The caller brings the node itself, so nothing else here is sure to drop the index.
  ForgetSearchIndex();
  pugi::xml_node r = paragraph.append_child("w:r");
  if (!run.font.empty() || run.bold || run.halfPoints > 0 || run.script != Script::Normal || !run.color.empty()) {
    pugi::xml_node rpr = Props(r, "w:rPr");
    if (!run.font.empty()) {
      pugi::xml_node f = Child(rpr, "w:rFonts", kRPrOrder);
      // Word picks one of these four by the kind of character; setting them all gives mixed
      // Japanese and Latin text one font.
      for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"}) Set(f, a, run.font);
    }
    if (run.bold) Child(rpr, "w:b", kRPrOrder);
    if (!run.color.empty()) Set(Child(rpr, "w:color", kRPrOrder), "w:val", run.color);
    if (run.halfPoints > 0) {
      // Half points: 10.5 pt is 21. w:szCs is the size for complex scripts.
      Set(Child(rpr, "w:sz", kRPrOrder), "w:val", std::to_string(run.halfPoints));
      Set(Child(rpr, "w:szCs", kRPrOrder), "w:val", std::to_string(run.halfPoints));
    }
    if (run.script != Script::Normal)
      Set(Child(rpr, "w:vertAlign", kRPrOrder), "w:val", run.script == Script::Superscript ? "superscript" : "subscript");
  }
  text::AppendText(r, text::Decode(run.text));
}

void Document::AddPicture(pugi::xml_node paragraph, const Picture& picture) {
  const int id = NextDrawingId();
  const std::string xml = DrawingXml(picture, id);
  paragraph.append_child("w:r").append_buffer(xml.data(), xml.size());
  // A paragraph of another part (a header) leaves the main part's ids as they are.
  if (paragraph.root() == Xml(mainPart_).root()) CountDrawing(id);
}

// More than a string builder: each call adds a new media part and relationship, so call it once
// per drawing placed.
std::string Document::DrawingXml(const Picture& picture, int id) {
  EnsureNamespace("r", kNsR);
  EnsureNamespace("wp", kNsWp);
  const std::string part = UniquePartName("word/media/image", "png");
  // A figure still being rendered is handed on as its future, so placing it does not wait.
  if (picture.png.empty() && picture.later.valid())
    AddPartLater(part, picture.later, "image/png");
  else
    AddPart(part, picture.png, "image/png");
  const std::string rid = AddRelationship(mainPart_, RelType("image"), RelativeTarget(mainPart_, part));
  // Written twice below, as the space taken in the line and as the shape's size. One inch is
  // 914400 EMU.
  const std::string cx = std::to_string(picture.cx), cy = std::to_string(picture.cy);
  const std::string name = part.substr(part.rfind('/') + 1);
  return
      "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
      "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"" + std::to_string(id) +
      "\" name=\"Picture " + std::to_string(id) +
      "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a=\"" + kNsA +
      "\" noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic xmlns:a=\"" + kNsA +
      "\"><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic xmlns:pic=\"" +
      kNsPic + "\"><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"" + name +
      "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + rid +
      "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
      cx + "\" cy=\"" + cy +
      "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
      "</wp:inline></w:drawing>";
}

Table Document::AddTable(const std::vector<int32_t>& widths, pugi::xml_node container) {
  pugi::xml_node t;
  if (!container || container == Body()) TakeBaseParagraph();
  if (!container || container == Body())
    t = Body().insert_child_before("w:tbl", FinalSectPr());
  else
    t = container.append_child("w:tbl");
  // Border sizes are eighths of a point, so 4 is half a point. With the fixed layout, column
  // widths come from the grid and not from the content.
  const std::string xml =
      "<w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>"
      "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"04A0\"/></w:tblPr>";
  t.append_buffer(xml.data(), xml.size());
  // The schema wants w:tblPr, then the grid, then the rows; AddRow reads its widths back from
  // here.
  pugi::xml_node grid = t.append_child("w:tblGrid");
  for (int32_t w : widths) grid.append_child("w:gridCol").append_attribute("w:w") = w;
  return Table(this, t);
}

void Document::AddRow(Table& table, const std::vector<Cell>& cells) {
  std::vector<int32_t> widths;
  for (pugi::xml_node g : table.Node().child("w:tblGrid").children("w:gridCol"))
    widths.push_back(g.attribute("w:w").as_int());
  pugi::xml_node tr = table.Node().append_child("w:tr");
  size_t column = 0;
  for (const Cell& cell : cells) {
    pugi::xml_node tc = tr.append_child("w:tc");
    pugi::xml_node tcpr = tc.append_child("w:tcPr");
    int32_t width = 0;
    // With columns of 1000, 2000 and 1500, a cell spanning two gets 3000 and the next one 1500.
    // Columns beyond the grid add nothing.
    for (int k = 0; k < cell.span && column + k < widths.size(); ++k) width += widths[column + k];
    column += std::max(1, cell.span);
    pugi::xml_node tcw = Child(tcpr, "w:tcW", kTcPrOrder);
    Set(tcw, "w:w", std::to_string(width));
    Set(tcw, "w:type", "dxa");
    if (cell.span > 1) Set(Child(tcpr, "w:gridSpan", kTcPrOrder), "w:val", std::to_string(cell.span));
    if (cell.merge == Merge::Restart) Set(Child(tcpr, "w:vMerge", kTcPrOrder), "w:val", "restart");
    // A w:vMerge without a value means the cell continues the one above.
    if (cell.merge == Merge::Continue) Child(tcpr, "w:vMerge", kTcPrOrder);
    Set(Child(tcpr, "w:vAlign", kTcPrOrder), "w:val", "center");
    // A continued cell must still stand in the row and hold a paragraph, as every cell does, but
    // its runs are dropped.
    AddParagraph(cell.merge == Merge::Continue ? std::vector<Run>{} : cell.runs, "", cell.align, tc);
  }
}

}  // namespace word
