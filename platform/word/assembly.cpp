// Building one document from others: appending bodies, breaks, deleting at
// the end, and the tables of the body.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/word/document.h"
#include "platform/word/ooxml.h"
#include "platform/word/text.h"

namespace word {

using namespace ooxml;

namespace {

bool Is(pugi::xml_node n, const char* name) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; }

// An empty paragraph: no text, no picture, no break, no section properties.
bool IsEmptyParagraph(pugi::xml_node p) {
  if (!Is(p, "w:p")) return false;
  // Such a paragraph ends a section; taken as empty, it would let DeleteLast remove the section
  // break.
  if (p.child("w:pPr").child("w:sectPr")) return false;
  // An element not named here, such as w:br, w:tab or w:drawing, counts as content, so DeleteLast
  // keeps what this list does not know.
  static const std::set<std::string> nothing = {"w:r", "w:t", "w:bookmarkStart", "w:bookmarkEnd", "w:proofErr",
                                                "w:lastRenderedPageBreak", "w:permStart", "w:permEnd"};
  std::function<bool(pugi::xml_node)> empty = [&](pugi::xml_node n) {
    for (pugi::xml_node c : n.children()) {
      // A w:t holding just a blank counts as text; white space outside w:t does not.
      if (c.type() == pugi::node_pcdata && !std::string(c.value()).empty() && Is(n, "w:t")) return false;
      if (c.type() != pugi::node_element || Is(c, "w:pPr") || Is(c, "w:rPr")) continue;
      if (!nothing.count(c.name()) || !empty(c)) return false;
    }
    return true;
  };
  return empty(p);
}

// The paragraph AppendPageBreak makes: one run holding a page break.
bool IsPageBreakParagraph(pugi::xml_node p) {
  // Strict because AppendBody moves the run and drops the paragraph: properties or further content
  // would be lost with it.
  if (!Is(p, "w:p") || p.child("w:pPr")) return false;
  std::vector<pugi::xml_node> runs;
  for (pugi::xml_node c : p.children())
    if (c.type() == pugi::node_element) runs.push_back(c);
  if (runs.size() != 1 || !Is(runs[0], "w:r")) return false;
  pugi::xml_node br = runs[0].first_child();
  return Is(br, "w:br") && std::string(br.attribute("w:type").value()) == "page" && !br.next_sibling();
}

// Found by relationship type, since a package may name the part as it likes; empty when there is
// none.
std::string StylesPart(Document& doc) {
  for (pugi::xml_node rel : doc.Xml(RelsPartOf(doc.MainPart())).document_element().children("Relationship"))
    if (std::string(rel.attribute("Type").value()) == RelType("styles"))
      return ResolveTarget(doc.MainPart(), rel.attribute("Target").value());
  return {};
}

// With `make`, a missing part is created together with its content type and its relationship,
// without which Word would not find it. Without `make` the result is then empty.
std::string NumberingPart(Document& doc, bool make) {
  for (pugi::xml_node rel : doc.Xml(RelsPartOf(doc.MainPart())).document_element().children("Relationship"))
    if (std::string(rel.attribute("Type").value()) == RelType("numbering"))
      return ResolveTarget(doc.MainPart(), rel.attribute("Target").value());
  if (!make) return {};
  const std::string part = "word/numbering.xml";
  const std::string xml = std::string("<w:numbering xmlns:w=\"") + kNsW + "\"/>";
  doc.AddPart(part, xml, kCtNumbering);
  doc.AddRelationship(doc.MainPart(), RelType("numbering"), RelativeTarget(doc.MainPart(), part));
  return part;
}

// An Override for the part wins over the Default of its extension. Override names start with a
// slash, which ResolveTarget removes before the comparison.
std::string ContentTypeOf(Document& doc, const std::string& part) {
  pugi::xml_node types = doc.Xml("[Content_Types].xml").document_element();
  for (pugi::xml_node o : types.children("Override"))
    if (ResolveTarget("", o.attribute("PartName").value()) == part) return o.attribute("ContentType").value();
  std::string ext = part.substr(part.rfind('.') + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  for (pugi::xml_node d : types.children("Default")) {
    std::string e = d.attribute("Extension").value();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
    if (e == ext) return d.attribute("ContentType").value();
  }
  return "application/octet-stream";
}

// The element and every element below it in document order, each before
// its children (which `f` may change).
template <typename F>
void ForEachElement(pugi::xml_node n, F&& f) {
  // `f` must not remove the element it is given: the walk goes on from there to its children,
  // siblings and parent.
  f(n);
  pugi::xml_node c = n.first_child();
  while (c) {
    if (c.type() == pugi::node_element) {
      f(c);
      // Read after `f`, so children that `f` removed, such as the header references of a w:sectPr,
      // are not visited.
      if (pugi::xml_node child = c.first_child()) {
        c = child;
        continue;
      }
    }
    while (c != n && !c.next_sibling()) c = c.parent();
    // Back at the start: stopping here keeps the walk out of the siblings of `n`.
    if (c == n) break;
    c = c.next_sibling();
  }
}

}  // namespace

// Copies the other body in front of this document's final section properties. Numbering comes
// first, since the copied styles and blocks need its id map; then styles, blocks with their ids
// and parts, indents, and last the seam. The other document's final section properties are not
// taken, so its last section gets this document's page set-up.
void Document::AppendBody(Document& other, bool resetIndents) {
  pugi::xml_node root = Xml(mainPart_).document_element();
  pugi::xml_node otherRoot = other.Xml(other.mainPart_).document_element();

  // Namespaces the other document's content may use.
  for (pugi::xml_attribute a : otherRoot.attributes()) {
    const std::string name = a.name();
    // A prefix already declared here keeps its own URI.
    if (name.rfind("xmlns:", 0) == 0 && !root.attribute(a.name())) root.append_attribute(a.name()) = a.value();
  }
  // The union of both lists, sorted: "w14 wp14" and "w14 w15" give "w14 w15 wp14". It follows the
  // declarations because a prefix listed here must be declared.
  if (pugi::xml_attribute ign = otherRoot.attribute("mc:Ignorable")) {
    std::set<std::string> tokens;
    std::istringstream mine(root.attribute("mc:Ignorable").value()), theirs(ign.value());
    std::string t, joined;
    while (mine >> t) tokens.insert(t);
    while (theirs >> t) tokens.insert(t);
    for (const auto& k : tokens) joined += (joined.empty() ? "" : " ") + k;
    Set(root, "mc:Ignorable", joined);
  }

  // Numbering, renumbered.
  std::map<std::string, std::string> numIds;
  if (const std::string theirs = NumberingPart(other, false); !theirs.empty() && other.HasPart(theirs)) {
    pugi::xml_node src = other.Xml(theirs).document_element();
    if (src.child("w:num")) {
      pugi::xml_node dst = Xml(NumberingPart(*this, true)).document_element();
      // New ids start above the highest in use: if that is numId 4, the other document's 1 and 2
      // become 5 and 6.
      int abstractMax = 0, numMax = 0;
      for (pugi::xml_node a : dst.children("w:abstractNum"))
        abstractMax = std::max(abstractMax, a.attribute("w:abstractNumId").as_int());
      for (pugi::xml_node n : dst.children("w:num")) numMax = std::max(numMax, n.attribute("w:numId").as_int());
      std::map<std::string, std::string> abstractIds;
      // The schema wants the w:abstractNum elements before the first w:num, so definitions go in
      // front of it, or at the end while there is none.
      pugi::xml_node firstNum = dst.child("w:num");
      for (pugi::xml_node a : src.children("w:abstractNum")) {
        pugi::xml_node copy = firstNum ? dst.insert_copy_before(a, firstNum) : dst.append_copy(a);
        const std::string id = std::to_string(++abstractMax);
        abstractIds[a.attribute("w:abstractNumId").value()] = id;
        copy.attribute("w:abstractNumId").set_value(id.c_str());
        // Word can take two definitions with the same w:nsid for one list.
        copy.remove_child("w:nsid");
      }
      for (pugi::xml_node n : src.children("w:num")) {
        pugi::xml_node copy = dst.append_copy(n);
        const std::string id = std::to_string(++numMax);
        numIds[n.attribute("w:numId").value()] = id;
        copy.attribute("w:numId").set_value(id.c_str());
        if (pugi::xml_attribute ref = copy.child("w:abstractNumId").attribute("w:val"))
          ref.set_value(abstractIds[ref.value()].c_str());
      }
    }
  }
  // An id absent from the map stays as it is, such as 0, which switches numbering off.
  auto renumberOne = [&numIds](pugi::xml_node n) {
    if (Is(n, "w:numId") && Is(n.parent(), "w:numPr"))
      if (auto f = numIds.find(n.attribute("w:val").value()); f != numIds.end())
        n.attribute("w:val").set_value(f->second.c_str());
  };
  auto renumber = [&](pugi::xml_node scope) {
    if (!numIds.empty()) ForEachElement(scope, renumberOne);
  };

  // Styles this document lacks; its own win.
  const std::string mineStyles = StylesPart(*this), theirStyles = StylesPart(other);
  if (!mineStyles.empty() && !theirStyles.empty() && other.HasPart(theirStyles)) {
    pugi::xml_node dst = Xml(mineStyles).document_element();
    std::set<std::string> have;
    for (pugi::xml_node s : dst.children("w:style")) have.insert(s.attribute("w:styleId").value());
    for (pugi::xml_node s : other.Xml(theirStyles).document_element().children("w:style")) {
      if (have.count(s.attribute("w:styleId").value())) continue;
      pugi::xml_node copy = dst.append_copy(s);
      // A second default style of the same type would compete with this document's own.
      copy.remove_attribute("w:default");
      // A style can carry w:numPr too, so its list id must follow the new numbering.
      renumber(copy);
    }
  }

  // The blocks, with their relationships and drawing ids renewed.
  TakeBaseParagraph();
  // Taken before the insertion, as the seam below needs the block that ended the old content. It
  // is null for an untouched new document, which then has no seam.
  pugi::xml_node last = LastBlock();
  int bookmarkId = NextBookmarkId();
  pugi::xml_node sect = FinalSectPr();
  std::vector<pugi::xml_node> added;
  for (pugi::xml_node b : other.Blocks()) added.push_back(Body().insert_copy_before(b, sect));

  std::map<std::string, std::string> relIds;
  // Past the document's drawings and the section's own ids, as a search of
  // the document with the section in it gives.
  int drawingId = NextDrawingId();
  for (pugi::xml_node b : added)
    ForEachElement(b, [&](pugi::xml_node n) {
      if (Is(n, "wp:docPr")) drawingId = std::max(drawingId, n.attribute("id").as_int() + 1);
    });
  // Bookmark ids must stay unique too; paragraph ids are the word
  // processor's own and are made again.
  std::map<std::string, int> bookmarkIds;
  // One walk: the numbering ids touch nothing the rest looks at.
  for (pugi::xml_node b : added) {
    ForEachElement(b, [&](pugi::xml_node n) {
      if (!numIds.empty()) renumberOne(n);
      n.remove_attribute("w14:paraId");
      n.remove_attribute("w14:textId");
      if (Is(n, "wp:docPr")) {
        ooxml::Set(n, "id", std::to_string(drawingId++));
        return;
      }
      if (Is(n, "w:bookmarkStart") || Is(n, "w:bookmarkEnd")) {
        const std::string old = n.attribute("w:id").value();
        // A start and its end share the old id and so get the same new one: if old 3 becomes 10 at
        // the start, the end finds 10 as well, and the next bookmark gets 11.
        auto [at, isNew] = bookmarkIds.try_emplace(old, bookmarkId);
        if (isNew) ++bookmarkId;
        ooxml::Set(n, "w:id", std::to_string(at->second));
        if (Is(n, "w:bookmarkStart")) nextBookmarkId_ = std::max(nextBookmarkId_, at->second + 1);
        return;
      }
      if (Is(n, "w:sectPr")) {  // a section of the other document: its headers stay there
        while (pugi::xml_node h = n.child("w:headerReference")) n.remove_child(h);
        while (pugi::xml_node f = n.child("w:footerReference")) n.remove_child(f);
      }
      for (pugi::xml_attribute a : n.attributes()) {
        if (std::strncmp(a.name(), "r:", 2) != 0) continue;
        const std::string old = a.value();
        // A relationship used twice is brought over once, so a picture shown twice keeps a single
        // part.
        if (auto f = relIds.find(old); f != relIds.end()) {
          a.set_value(f->second.c_str());
          continue;
        }
        pugi::xml_node rel = other.Relationship(other.mainPart_, old);
        if (!rel) continue;
        std::string id;
        const std::string type = rel.attribute("Type").value();
        if (std::string(rel.attribute("TargetMode").value()) == "External") {
          id = AddRelationship(mainPart_, type, rel.attribute("Target").value(), true);
        } else {
          const std::string part = ResolveTarget(other.mainPart_, rel.attribute("Target").value());
          if (!other.HasPart(part)) continue;
          const size_t slash = part.rfind('/'), dot = part.rfind('.');
          const std::string ext = dot != std::string::npos && dot > slash ? part.substr(dot + 1) : "bin";
          // word/media/image12.png gives the stem word/media/image and the extension png, to which
          // UniquePartName adds the lowest free number.
          std::string stem = part.substr(0, dot != std::string::npos && dot > slash ? dot : part.size());
          while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
          const std::string name = UniquePartName(stem, ext);
          // A figure still being rendered comes over as it is.
          if (auto later = other.later_.find(part); later != other.later_.end())
            AddPartLater(name, later->second, ContentTypeOf(other, part));
          else
            AddPart(name, other.RawPart(part), ContentTypeOf(other, part));
          id = AddRelationship(mainPart_, type, RelativeTarget(mainPart_, name));
        }
        relIds[old] = id;
        a.set_value(id.c_str());
      }
    });
  }

  // Past the ids just given, so the next NextDrawingId needs no search.
  nextDrawingId_ = drawingId;

  if (resetIndents && !added.empty()) {
    bool first = true;
    for (pugi::xml_node b : added)
      for (pugi::xml_node p : text::Paragraphs(b)) {
        pugi::xml_node ind = Child(Props(p, "w:pPr"), "w:ind", kPPrOrder);
        Set(ind, "w:firstLineChars", "0");
        // The left indent is reset for the first appended paragraph alone, the first-line indent
        // for each.
        if (first) Set(ind, "w:leftChars", "0");
        first = false;
      }
  }

  // The seam: a page break goes into the first appended paragraph; a table
  // straight after a table joins it.
  if (last && !added.empty()) {
    if (IsPageBreakParagraph(last) && Is(added.front(), "w:p")) {
      pugi::xml_node p = added.front();
      pugi::xml_node ppr = p.child("w:pPr");
      // w:pPr must stay the first child of its paragraph, so the break goes right behind it.
      pugi::xml_node run = ppr ? p.insert_move_after(last.first_child(), ppr) : p.prepend_move(last.first_child());
      (void)run;
      Body().remove_child(last);
    } else if (Is(last, "w:tbl") && Is(added.front(), "w:tbl")) {
      // Just the rows move: the appended table's own properties and grid are dropped, and its rows
      // come under those of the table above.
      pugi::xml_node joined = added.front();
      while (pugi::xml_node tr = joined.child("w:tr")) last.append_move(tr);
      Body().remove_child(joined);
    }
  }
}

void Document::AppendPageBreak() {
  pugi::xml_node p = Body().insert_child_before("w:p", FinalSectPr());
  // This bare shape, without properties, is what IsPageBreakParagraph recognises at the seam.
  p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
}

void Document::AppendSectionBreak() {
  pugi::xml_node sect = FinalSectPr();
  pugi::xml_node p = Body().insert_child_before("w:p", sect);
  // A section's properties sit in its last paragraph. The copy closes the section so far, and what
  // follows keeps the final properties with the same page set-up.
  pugi::xml_node copy = p.append_child("w:pPr").append_copy(sect);
  Set(Child(copy, "w:type", kSectPrOrder), "w:val", "nextPage");
}

bool Document::DeleteLast() {
  const pugi::xml_node last = LastBlock();
  // LastBlock(last) asks for a block in front, so the body is not left without one.
  if (!last || !LastBlock(last) || !IsEmptyParagraph(last)) return false;
  // An empty paragraph may still hold a bookmark; once it is gone the cached next id no longer
  // matches a search, so it is counted anew.
  if (last.find_node([](pugi::xml_node n) { return Is(n, "w:bookmarkStart"); })) ForgetCounters();
  Body().remove_child(last);
  return true;
}

bool Document::EndsWithSectionBreak() {
  const pugi::xml_node last = LastBlock();
  return last && Is(last, "w:p") && last.child("w:pPr").child("w:sectPr");
}

int Document::PageBreakCount() {
  int n = 0;
  // Finds breaks at any depth, also in table cells; line breaks and section breaks are not
  // counted.
  for (pugi::xpath_node br : Body().select_nodes(".//w:br"))
    n += std::string(br.node().attribute("w:type").value()) == "page";
  return n;
}

std::vector<Table> Document::Tables() {
  // Lists the tables directly in the body, not those nested in cells.
  std::vector<Table> tables;
  for (pugi::xml_node b : Blocks())
    if (Is(b, "w:tbl")) tables.emplace_back(this, b);
  return tables;
}

Table Document::LastTable() {
  std::vector<Table> tables = Tables();
  return tables.empty() ? Table() : tables.back();
}

}  // namespace word
