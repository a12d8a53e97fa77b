/*
 * Holds a Word document as a package of named parts and gives access to its main part. A part sits
 * in one of three stores: raw_ as bytes, xml_ once Xml has parsed it, or later_ while its data is
 * still being made; Settle and Xml move it on, and order_ keeps the sequence for saving. Open,
 * NewFromBase and Clone create a document; AddPart and AddRelationship extend it; Save tidies the
 * body, waits for late parts and writes them all. The next drawing and bookmark ids are cached,
 * with -1 for not yet counted, so code that changes such ids must keep the counters in step.
 */
#include "platform/word/document.h"

#include <algorithm>
#include <set>

#include "platform/word/ooxml.h"

namespace word {

using namespace ooxml;

namespace {

// parse_ws_pcdata_single keeps white space that is the sole content of an element, so a w:t with
// one blank survives, while blanks between elements are dropped. parse_declaration keeps the
// declaration as a node, which Serialize looks for.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_declaration;

std::unique_ptr<pugi::xml_document> Parse(const std::string& data, const std::string& part) {
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer works on its own copy, so Xml may erase the raw text afterwards.
  const pugi::xml_parse_result result = doc->load_buffer(data.data(), data.size(), kParseOptions, pugi::encoding_utf8);
  if (!result || !doc->document_element()) throw Error("broken XML in " + part);
  return doc;
}

// Written straight into the string: the main part of a long report is
// a megabyte and more.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

std::string Serialize(const pugi::xml_document& doc) {
  StringWriter out;
  // Our own parts get the usual declaration; parsed ones keep theirs.
  if (doc.first_child().type() != pugi::node_declaration)
    out.text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  // The flag stops pugixml from adding a declaration of its own; one that was parsed is a node and
  // is still written.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  // A member of a local is not moved on return by itself; without std::move the text would be
  // copied.
  return std::move(out.text);
}

// Lower case, without the dot. A dot in a folder name does not count: "a.b/item" has no extension.
std::string Extension(const std::string& part) {
  const size_t dot = part.rfind('.');
  const size_t slash = part.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = part.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// The base: what a new document starts from.
const char* const kBaseContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(</Types>)";

const char* const kBaseRootRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// Targets are relative to the folder of word/document.xml, so styles.xml means word/styles.xml.
const char* const kBaseDocumentRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
    R"(</Relationships>)";

// A4, margins top 20, bottom 20, left 25, right 25 mm, header and footer
// 10 mm from the edge (mm x 2.835 x 20 twips).
const char* const kBaseDocument =
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
    R"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
    R"(<w:body><w:p/>)"
    R"(<w:sectPr><w:pgSz w:w="11907" w:h="16840"/>)"
    R"(<w:pgMar w:top="1134" w:right="1418" w:bottom="1134" w:left="1418" w:header="567" w:footer="567" w:gutter="0"/>)"
    R"(<w:cols w:space="425"/><w:docGrid w:type="lines" w:linePitch="360"/></w:sectPr>)"
    R"(</w:body></w:document>)";

// w:sz counts half points: 21 is 10.5 pt, 22 is 11 pt and 24 is 12 pt.
const char* const kBaseStyles =
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
    R"(<w:rFonts w:ascii="ＭＳ 明朝" w:eastAsia="ＭＳ 明朝" w:hAnsi="ＭＳ 明朝" w:cs="ＭＳ 明朝"/>)"
    R"(<w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="21"/><w:lang w:val="en-US" w:eastAsia="ja-JP" w:bidi="ar-SA"/>)"
    R"(</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/>)"
    R"(<w:pPr><w:widowControl w:val="0"/><w:jc w:val="both"/></w:pPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
    R"(<w:pPr><w:keepNext/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:sz w:val="24"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
    R"(<w:pPr><w:keepNext/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:sz w:val="22"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading3"><w:name w:val="heading 3"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
    R"(<w:pPr><w:keepNext/><w:outlineLvl w:val="2"/></w:pPr><w:rPr><w:sz w:val="21"/></w:rPr></w:style>)"
    R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/></w:style>)"
    R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:semiHidden/>)"
    R"(<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="99" w:type="dxa"/>)"
    R"(<w:bottom w:w="0" w:type="dxa"/><w:right w:w="99" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
    R"(</w:styles>)";

// With compatibilityMode 15 Word does not open the document in the compatibility mode of an older
// version.
const char* const kBaseSettings =
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:zoom w:percent="100"/><w:defaultTabStop w:val="840"/><w:compat><w:doNotExpandShiftReturn/>)"
    R"(<w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>)"
    R"(</w:compat></w:settings>)";

}  // namespace

Document::~Document() = default;

// Turns a relationship target into a part name without a leading slash. A target starting with "/"
// counts from the package root, others from the source part's folder: word/document.xml with
// media/image1.png gives word/media/image1.png, and with ../a.xml gives a.xml.
std::string ResolveTarget(const std::string& sourcePart, const std::string& target) {
  std::string base;
  std::string rest = target;
  if (!rest.empty() && rest.front() == '/') {
    rest.erase(0, 1);
  } else {
    const size_t slash = sourcePart.rfind('/');
    base = slash == std::string::npos ? "" : sourcePart.substr(0, slash);
  }
  std::vector<std::string> parts;
  auto push = [&parts](const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
      const size_t end = text.find('/', start);
      const std::string seg = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (seg == "..") {
        // A ".." above the root is dropped.
        if (!parts.empty()) parts.pop_back();
      } else if (!seg.empty() && seg != ".") {
        parts.push_back(seg);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  };
  push(base);
  push(rest);
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// Shortens the name if the part lies in or below the source's folder, else gives it from the root:
// from word/document.xml, word/numbering.xml becomes numbering.xml and docProps/app.xml becomes
// /docProps/app.xml. ResolveTarget turns both back.
std::string RelativeTarget(const std::string& sourcePart, const std::string& part) {
  const size_t slash = sourcePart.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1);
  if (!dir.empty() && part.compare(0, dir.size(), dir) == 0) return part.substr(dir.size());
  return "/" + part;
}

// word/document.xml has its relationships in word/_rels/document.xml.rels.
std::string RelsPartOf(const std::string& part) {
  const size_t slash = part.rfind('/');
  if (slash == std::string::npos) return "_rels/" + part + ".rels";
  return part.substr(0, slash) + "/_rels/" + part.substr(slash + 1) + ".rels";
}

// Reads the parts as raw bytes and parses just what the checks need; the others wait for their
// first Xml call. Throws Error if the package has no usable main part.
std::unique_ptr<Document> Document::Open(const std::string& path) {
  std::unique_ptr<Document> doc(new Document);
  for (PackageEntry& e : ReadPackage(path)) {
    // Of two entries with the same name the first one counts.
    if (doc->raw_.count(e.name)) continue;
    doc->order_.push_back(e.name);
    doc->raw_[e.name] = std::move(e.data);
  }
  if (!doc->HasPart("[Content_Types].xml") || !doc->HasPart("_rels/.rels")) throw Error("not a document: " + path);
  for (pugi::xml_node rel : doc->Xml("_rels/.rels").document_element().children("Relationship"))
    if (std::string(rel.attribute("Type").value()) == RelType("officeDocument"))
      doc->mainPart_ = ResolveTarget("", rel.attribute("Target").value());
  if (doc->mainPart_.empty() || !doc->HasPart(doc->mainPart_)) throw Error("not a document: " + path);

  // A template opens as a document; other main parts (macros) are refused.
  pugi::xml_node types = doc->ContentTypes().document_element();
  // Stays false if the main part has no Override of its own, so such a package is refused as well.
  bool known = false;
  for (pugi::xml_node o : types.children("Override")) {
    if (ResolveTarget("", o.attribute("PartName").value()) != doc->mainPart_) continue;
    const std::string ct = o.attribute("ContentType").value();
    // Changed in the package's own content types, so a template is saved as an ordinary document.
    if (ct == kCtTemplate) o.attribute("ContentType").set_value(kCtDocument);
    known = ct == kCtTemplate || ct == kCtDocument;
  }
  if (!known) throw Error("not a document: " + path);
  pugi::xml_node root = doc->Xml(doc->mainPart_).document_element();
  if (std::string(root.name()) != "w:document" || !root.child("w:body")) throw Error("not a document: " + path);
  // The parts we change must parse now, not at the first search.
  for (const char* type : {"styles", "numbering"})
    for (pugi::xml_node rel : doc->Rels(doc->mainPart_).document_element().children("Relationship"))
      if (std::string(rel.attribute("Type").value()) == RelType(type)) {
        const std::string part = ResolveTarget(doc->mainPart_, rel.attribute("Target").value());
        // Broken XML throws here, while opening, and not in the middle of building a report.
        if (doc->HasPart(part)) doc->Xml(part);
      }
  return doc;
}

// Copies the parsed trees deeply, so nodes taken from this document do not belong to the clone.
// Late parts share their futures: the data is made once and serves both.
std::unique_ptr<Document> Document::Clone() const {
  std::unique_ptr<Document> doc(new Document);
  doc->order_ = order_;
  doc->raw_ = raw_;
  doc->later_ = later_;
  for (const auto& [name, xml] : xml_) {
    auto copy = std::make_unique<pugi::xml_document>();
    copy->reset(*xml);
    doc->xml_[name] = std::move(copy);
  }
  doc->mainPart_ = mainPart_;
  doc->baseParagraph_ = baseParagraph_;
  doc->nextDrawingId_ = nextDrawingId_;
  doc->nextBookmarkId_ = nextBookmarkId_;
  return doc;
}

std::unique_ptr<Document> Document::NewFromBase() {
  std::unique_ptr<Document> doc(new Document);
  const std::pair<const char*, const char*> parts[] = {
      {"[Content_Types].xml", kBaseContentTypes}, {"_rels/.rels", kBaseRootRels},
      {"word/document.xml", kBaseDocument},      {"word/_rels/document.xml.rels", kBaseDocumentRels},
      {"word/styles.xml", kBaseStyles},          {"word/settings.xml", kBaseSettings}};
  for (const auto& [name, text] : parts) {
    doc->order_.push_back(name);
    doc->xml_[name] = Parse(text, name);
  }
  doc->mainPart_ = "word/document.xml";
  // Marks the empty w:p of the base as a placeholder, which TakeBaseParagraph removes before the
  // first real content.
  doc->baseParagraph_ = true;
  return doc;
}

bool Document::HasPart(const std::string& part) const {
  // Also true for a part that Xml created empty and nobody filled.
  return raw_.count(part) || xml_.count(part) || later_.count(part);
}

void Document::Settle(const std::string& part) {
  auto found = later_.find(part);
  if (found == later_.end()) return;
  // get() waits until the data is there and passes on an exception from making it; the part then
  // stays in later_.
  raw_[part] = found->second.get();
  // Must come last: Entries passes the key of this very entry by reference, and `part` is gone
  // after the erase.
  later_.erase(found);
}

pugi::xml_document& Document::Xml(const std::string& part) {
  // The caller may change the tree it gets, so an index built before can't be relied on.
  ForgetSearchIndex();
  Settle(part);
  auto found = xml_.find(part);
  if (found != xml_.end()) return *found->second;
  auto raw = raw_.find(part);
  if (raw == raw_.end()) {
    // A part that does not exist yet (relationships of a part, numbering):
    // an empty document the caller fills.
    order_.push_back(part);
    return *(xml_[part] = std::make_unique<pugi::xml_document>());
  }
  auto doc = Parse(raw->second, part);
  // The parsed form takes over, so there are not two versions of a part. If Parse throws, the raw
  // bytes are still in place.
  raw_.erase(raw);
  return *(xml_[part] = std::move(doc));
}

const std::string& Document::RawPart(const std::string& part) {
  auto found = xml_.find(part);
  if (found != xml_.end()) {
    // Serialised for copying; the parsed form stays authoritative.
    static thread_local std::string text;
    // The reference points to a buffer shared by the calls on this thread: the next RawPart of a
    // parsed part overwrites it, so copy the text before calling again.
    text = Serialize(*found->second);
    return text;
  }
  Settle(part);
  auto raw = raw_.find(part);
  if (raw == raw_.end()) throw Error("no part " + part);
  return raw->second;
}

pugi::xml_document& Document::ContentTypes() { return Xml("[Content_Types].xml"); }

pugi::xml_document& Document::Rels(const std::string& part) {
  pugi::xml_document& rels = Xml(RelsPartOf(part));
  // A new relationships part starts as an empty document and needs its root before entries can be
  // added.
  if (!rels.document_element()) rels.append_child("Relationships").append_attribute("xmlns") = kNsPackageRels;
  return rels;
}

void Document::AddPart(const std::string& part, std::string data, const std::string& contentType) {
  // The cached ids were counted in the old main part.
  if (part == mainPart_) ForgetCounters();
  if (!HasPart(part)) order_.push_back(part);
  // Replacing a part frees its parsed tree, so nodes still held from it become invalid.
  xml_.erase(part);
  later_.erase(part);
  raw_[part] = std::move(data);
  pugi::xml_node types = ContentTypes().document_element();
  const std::string ext = Extension(part);
  // Nothing to add if the Default of the extension already gives this content type. Numbering is
  // an xml file with a type of its own, so it fails this test and gets an Override below.
  for (pugi::xml_node d : types.children("Default"))
    if (Extension(std::string("x.") + d.attribute("Extension").value()) == ext &&
        contentType == d.attribute("ContentType").value())
      return;
  if (ext == "png" || ext == "jpeg" || ext == "jpg" || ext == "gif" || ext == "bmp" || ext == "emf" || ext == "wmf" ||
      ext == "tif" || ext == "tiff" || ext == "svg") {
    for (pugi::xml_node d : types.children("Default"))
      if (Extension(std::string("x.") + d.attribute("Extension").value()) == ext) return;
    pugi::xml_node d = types.prepend_child("Default");
    d.append_attribute("Extension") = ext.c_str();
    d.append_attribute("ContentType") = contentType.c_str();
    return;
  }
  pugi::xml_node o = types.append_child("Override");
  o.append_attribute("PartName") = ("/" + part).c_str();
  o.append_attribute("ContentType") = contentType.c_str();
}

void Document::AddPartLater(const std::string& part, std::shared_future<std::string> data,
                            const std::string& contentType) {
  // AddPart enters the name and the content type with empty data; then the future takes the place
  // of the bytes, and HasPart already finds the part while it is being made.
  AddPart(part, std::string(), contentType);
  raw_.erase(part);
  later_[part] = std::move(data);
}

std::string Document::UniquePartName(const std::string& stem, const std::string& extension) {
  for (int n = 1;; ++n) {
    const std::string name = stem + std::to_string(n) + "." + extension;
    // The name is not reserved: add the part before asking for another name, or the same one comes
    // back.
    if (!HasPart(name)) return name;
  }
}

pugi::xml_node Document::Relationship(const std::string& part, const std::string& id) {
  // A null node if the id is unknown.
  return Rels(part).document_element().find_child_by_attribute("Relationship", "Id", id.c_str());
}

std::string Document::AddRelationship(const std::string& part, const std::string& type, const std::string& target,
                                      bool external) {
  pugi::xml_node rels = Rels(part).document_element();
  // The lowest free number, the ids read once rather than once a number.
  std::set<std::string> taken;
  for (pugi::xml_node r : rels.children("Relationship")) taken.insert(r.attribute("Id").value());
  std::string id;
  // Gaps are filled: with rId1 and rId3 taken, the new id is rId2.
  for (int n = 1;; ++n) {
    id = "rId" + std::to_string(n);
    if (!taken.count(id)) break;
  }
  pugi::xml_node rel = rels.append_child("Relationship");
  rel.append_attribute("Id") = id.c_str();
  rel.append_attribute("Type") = type.c_str();
  rel.append_attribute("Target") = target.c_str();
  if (external) rel.append_attribute("TargetMode") = "External";
  return id;
}

void Document::EnsureNamespace(const char* prefix, const char* uri) {
  pugi::xml_node root = Xml(mainPart_).document_element();
  const std::string name = std::string("xmlns:") + prefix;
  // A prefix that is already declared stays, even with another URI.
  if (!root.attribute(name.c_str())) root.append_attribute(name.c_str()) = uri;
}

// Gives the next free id without using it up: until CountDrawing or AppendBody moves the counter,
// a second call returns the same number. The search of the main part runs only while the counter
// is -1; without drawings the result is 1.
int Document::NextDrawingId() {
  if (nextDrawingId_ < 0) {
    int highest = 0;
    for (pugi::xpath_node n : Xml(mainPart_).select_nodes("//wp:docPr"))
      highest = std::max(highest, n.node().attribute("id").as_int());
    nextDrawingId_ = highest + 1;
  }
  return nextDrawingId_;
}

void Document::CountDrawing(int id) {
  // With 5 as the next id, counting drawing 7 makes it 8. Before the first search nothing is
  // noted, since the search will find the drawing in the body.
  if (nextDrawingId_ >= 0) nextDrawingId_ = std::max(nextDrawingId_, id + 1);
}

// Works like NextDrawingId, but starts at 0 when there are no bookmarks.
int Document::NextBookmarkId() {
  if (nextBookmarkId_ < 0) {
    nextBookmarkId_ = 0;
    for (pugi::xpath_node bm : Body().select_nodes(".//w:bookmarkStart"))
      nextBookmarkId_ = std::max(nextBookmarkId_, bm.node().attribute("w:id").as_int() + 1);
  }
  return nextBookmarkId_;
}

void Document::ForgetSearchIndex() const { index_.reset(); }

void Document::ForgetCounters() {
  nextDrawingId_ = -1;
  nextBookmarkId_ = -1;
}

// Goes through Xml, so each call also drops the search index.
pugi::xml_node Document::Body() { return Xml(mainPart_).document_element().child("w:body"); }

// Does not return null, so callers can insert in front of the result. Only a w:sectPr that is the
// last element of the body counts.
pugi::xml_node Document::FinalSectPr() {
  pugi::xml_node body = Body();
  pugi::xml_node last = body.last_child();
  while (last && last.type() != pugi::node_element) last = last.previous_sibling();
  if (last && std::string(last.name()) == "w:sectPr") return last;
  // A body without one gets the base's A4 set-up.
  auto base = NewFromBase();
  // The base brings its own w:sectPr, so the nested call returns at once. The copy is deep and
  // outlives the base.
  return body.append_copy(base->FinalSectPr());
}

// With `before`, the nearest block in front of it, else the last block of the body; null when
// there is none.
pugi::xml_node Document::LastBlock(pugi::xml_node before) {
  pugi::xml_node n = before ? before.previous_sibling() : Body().last_child();
  for (; n; n = n.previous_sibling())
    if (n.type() == pugi::node_element && std::string(n.name()) != "w:sectPr") return n;
  return {};
}

std::vector<pugi::xml_node> Document::Blocks() {
  // A list taken in advance, so callers may insert or remove blocks while they go through it.
  std::vector<pugi::xml_node> blocks;
  for (pugi::xml_node c : Body().children())
    if (c.type() == pugi::node_element && std::string(c.name()) != "w:sectPr") blocks.push_back(c);
  return blocks;
}

void Document::TakeBaseParagraph() {
  if (!baseParagraph_) return;
  // Cleared on the first call whether or not anything is removed, so a paragraph left empty on
  // purpose later stays.
  baseParagraph_ = false;
  std::vector<pugi::xml_node> blocks = Blocks();
  // Goes only if it is still the sole block and has no content or properties.
  if (blocks.size() == 1 && std::string(blocks[0].name()) == "w:p" && !blocks[0].first_child())
    Body().remove_child(blocks[0]);
}

void Document::TidyForSave() {
  FinalSectPr();
  std::vector<pugi::xml_node> blocks = Blocks();
  // A body that is empty or ends in a table gets a closing paragraph, in front of the section
  // properties.
  if (blocks.empty() || std::string(blocks.back().name()) != "w:p") Body().insert_child_before("w:p", FinalSectPr());
  // Cells at any depth: Word reports a file as damaged if a cell does not end with a paragraph.
  for (pugi::xpath_node tc : Xml(mainPart_).select_nodes("//w:tc")) {
    pugi::xml_node last = tc.node().last_child();
    while (last && last.type() != pugi::node_element) last = last.previous_sibling();
    if (!last || std::string(last.name()) != "w:p") tc.node().append_child("w:p");
  }
}

std::vector<PackageEntry> Document::Entries() {
  // First, because it changes the main part that is serialised below.
  TidyForSave();
  while (!later_.empty()) Settle(later_.begin()->first);
  std::vector<PackageEntry> entries;
  // The content types first, as packages usually have them.
  std::vector<std::string> names = order_;
  // The stable form keeps the other parts in the order they were added.
  std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n == "[Content_Types].xml"; });
  for (const std::string& name : names) {
    auto x = xml_.find(name);
    if (x != xml_.end()) {
      if (!x->second->document_element()) continue;  // asked for, never filled
      entries.push_back({name, Serialize(*x->second)});
    } else if (auto r = raw_.find(name); r != raw_.end()) {
      entries.push_back({name, r->second});
    }
  }
  return entries;
}

// The entries are complete before WritePackage starts, so a late part that fails throws before any
// writing.
void Document::Save(const std::string& path) { WritePackage(path, Entries()); }

}  // namespace word
