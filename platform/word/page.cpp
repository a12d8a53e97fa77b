// Page set-up, page numbers and the finishing touches on styles and view.
#include <cstring>

#include "platform/word/document.h"
#include "platform/word/ooxml.h"
#include "platform/word/text.h"

namespace word {

using namespace ooxml;

namespace {

// Takes the first relationship of the main part whose Type is kRelBase plus the given type, and
// resolves its Target against the main part. The result is empty when none matches, which
// FindStyle and SetZoom both test for.
std::string PartOfType(Document& doc, const char* type) {
  for (pugi::xml_node rel : doc.Xml(RelsPartOf(doc.MainPart())).document_element().children("Relationship"))
    if (std::string(rel.attribute("Type").value()) == RelType(type))
      return ResolveTarget(doc.MainPart(), rel.attribute("Target").value());
  return {};
}

// The built-in styles carry English names in the file.
std::string BuiltInName(const std::string& name) {
  if (name == "標準") return "Normal";
  // The prefix includes the space, so 見出し 1 becomes heading 1, while 見出し1 is returned unchanged.
  const std::string heading = "見出し ";
  if (name.rfind(heading, 0) == 0) return "heading " + name.substr(heading.size());
  return name;
}

// A style matches by the name as given, by its built-in English name, or by that name in another
// letter case, so 見出し 1 finds heading 1 as well as Heading 1. The first match in the file wins;
// without a styles part or a match the node is null.
pugi::xml_node FindStyle(Document& doc, const std::string& name) {
  const std::string part = PartOfType(doc, "styles");
  if (part.empty() || !doc.HasPart(part)) return {};
  const std::string builtIn = BuiltInName(name);
  for (pugi::xml_node s : doc.Xml(part).document_element().children("w:style")) {
    const std::string own = s.child("w:name").attribute("w:val").value();
    if (own == name || own == builtIn || (own.size() == builtIn.size() && strcasecmp(own.c_str(), builtIn.c_str()) == 0))
      return s;
  }
  return {};
}

}  // namespace

// Values stay in the file's own unit, twentieths of a point, so an A4 width reads as 11906. A
// missing element or attribute gives 0, because pugixml's null handles answer as_int with its
// default.
PageSetup Document::Page() {
  pugi::xml_node sect = FinalSectPr();
  pugi::xml_node sz = sect.child("w:pgSz"), mar = sect.child("w:pgMar");
  PageSetup p;
  p.width = sz.attribute("w:w").as_int();
  p.height = sz.attribute("w:h").as_int();
  p.top = mar.attribute("w:top").as_int();
  p.bottom = mar.attribute("w:bottom").as_int();
  p.left = mar.attribute("w:left").as_int();
  p.right = mar.attribute("w:right").as_int();
  p.header = mar.attribute("w:header").as_int();
  p.footer = mar.attribute("w:footer").as_int();
  return p;
}

void Document::SetPage(const PageSetup& p) {
  pugi::xml_node sect = FinalSectPr();
  pugi::xml_node sz = Child(sect, "w:pgSz", kSectPrOrder);
  Set(sz, "w:w", std::to_string(p.width));
  Set(sz, "w:h", std::to_string(p.height));
  // The attribute only labels the page and swaps nothing: 16838 by 11906 is marked landscape as it
  // stands, while a portrait or square page loses the mark.
  if (p.width > p.height)
    Set(sz, "w:orient", "landscape");
  else
    sz.remove_attribute("w:orient");
  pugi::xml_node mar = Child(sect, "w:pgMar", kSectPrOrder);
  Set(mar, "w:top", std::to_string(p.top));
  Set(mar, "w:right", std::to_string(p.right));
  Set(mar, "w:bottom", std::to_string(p.bottom));
  Set(mar, "w:left", std::to_string(p.left));
  Set(mar, "w:header", std::to_string(p.header));
  Set(mar, "w:footer", std::to_string(p.footer));
  // PageSetup carries no gutter, so an existing one is kept; the schema requires the attribute, so
  // a new w:pgMar gets 0.
  if (!mar.attribute("w:gutter")) Set(mar, "w:gutter", "0");
}

// Reuses the final section's default header or footer part, or makes a new one, replaces its whole
// content with a single PAGE field, and points every section's default reference at it. References
// of other types, such as first or even, are left alone.
void Document::SetPageNumbers(bool footer, Align align, const std::string& font) {
  const char* kind = footer ? "footer" : "header";
  const char* refName = footer ? "w:footerReference" : "w:headerReference";
  pugi::xml_node sect = FinalSectPr();
  // The part of the first section's default one, or a new part.
  std::string part, rid;
  for (pugi::xml_node ref : sect.children(refName))
    if (std::string(ref.attribute("w:type").value()) == "default")
      if (pugi::xml_node rel = Relationship(mainPart_, ref.attribute("r:id").value())) {
        part = ResolveTarget(mainPart_, rel.attribute("Target").value());
        rid = ref.attribute("r:id").value();
      }
  if (part.empty() || !HasPart(part)) {
    part = UniquePartName(std::string("word/") + kind, "xml");
    // The root element given here is a placeholder; the real content is loaded further down, the
    // same way for new and reused parts.
    AddPart(part, "<x/>", footer ? kCtFooter : kCtHeader);
    rid = AddRelationship(mainPart_, RelType(kind), RelativeTarget(mainPart_, part));
  }
  const char* jc = align == Align::Center ? "center" : align == Align::Right ? "right" : "left";
  const std::string rpr = "<w:rPr><w:rFonts w:ascii=\"" + font + "\" w:eastAsia=\"" + font + "\" w:hAnsi=\"" + font +
                          "\" w:cs=\"" + font + "\"/></w:rPr>";
  // A complex field has to run in this order: begin, instruction, separate, stored result, end.
  // The 1 is only the stored result, shown until the field is updated. Each run repeats rpr
  // because run properties do not carry over to the next run.
  const std::string xml = std::string("<w:") + (footer ? "ftr" : "hdr") + " xmlns:w=\"" + kNsW + "\" xmlns:r=\"" + kNsR +
                          "\"><w:p><w:pPr><w:jc w:val=\"" + jc + "\"/></w:pPr>" + "<w:r>" + rpr +
                          "<w:fldChar w:fldCharType=\"begin\"/></w:r><w:r>" + rpr +
                          "<w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r><w:r>" + rpr +
                          "<w:fldChar w:fldCharType=\"separate\"/></w:r><w:r>" + rpr + "<w:t>1</w:t></w:r><w:r>" + rpr +
                          "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:" + (footer ? "ftr" : "hdr") + ">";
  pugi::xml_document& doc = Xml(part);
  doc.reset();
  doc.load_buffer(xml.data(), xml.size());
  // Every section shows it, as Word's sections follow the first.
  for (pugi::xpath_node s : Body().select_nodes(".//w:sectPr")) {
    pugi::xml_node node = s.node();
    for (pugi::xml_node ref = node.child(refName); ref;) {
      // The next reference is fetched first, because remove_child destroys ref.
      pugi::xml_node next = ref.next_sibling(refName);
      if (std::string(ref.attribute("w:type").value()) == "default") node.remove_child(ref);
      ref = next;
    }
    // Header references first, then footer references.
    pugi::xml_node ref = node.prepend_child(refName);
    ref.append_attribute("w:type") = "default";
    ref.append_attribute("r:id") = rid.c_str();
    if (footer) {
      // A prepended footer reference stands before the header references, so it is moved behind
      // the last of them; with no header reference it stays first.
      pugi::xml_node after;
      for (pugi::xml_node h : node.children("w:headerReference")) after = h;
      if (after) node.insert_move_after(ref, after);
    }
  }
}

void Document::SetSnapToGridOff() {
  for (pugi::xml_node p : text::Paragraphs(Body()))
    Set(Child(Props(p, "w:pPr"), "w:snapToGrid", kPPrOrder), "w:val", "0");
}

// Falls back to the name itself when no style matches, so a result does not prove that the style
// exists.
std::string Document::StyleId(const std::string& name) {
  pugi::xml_node s = FindStyle(*this, name);
  return s ? s.attribute("w:styleId").value() : name;
}

bool Document::SetStyleFont(const std::string& name, const std::string& font, int halfPoints,
                            const std::string& baseName) {
  pugi::xml_node style = FindStyle(*this, name);
  if (!style) return false;
  pugi::xml_node rpr = Child(style, "w:rPr", kStyleOrder);
  pugi::xml_node fonts = Child(rpr, "w:rFonts", kRPrOrder);
  for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"}) Set(fonts, a, font);
  // Theme font attributes take precedence over the plain ones, so the fonts set above would have
  // no effect while these remain.
  for (const char* a : {"w:asciiTheme", "w:eastAsiaTheme", "w:hAnsiTheme", "w:cstheme"}) fonts.remove_attribute(a);
  // Sizes are in half points, 21 for 10.5 pt; w:szCs is the counterpart for complex scripts.
  Set(Child(rpr, "w:sz", kRPrOrder), "w:val", std::to_string(halfPoints));
  Set(Child(rpr, "w:szCs", kRPrOrder), "w:val", std::to_string(halfPoints));
  // With w:autoRedefine, Word would change the style whenever a paragraph using it is formatted by
  // hand.
  style.remove_child("w:autoRedefine");
  const std::string base = StyleId(baseName);
  Set(Child(style, "w:basedOn", kStyleOrder), "w:val", base);
  Set(Child(style, "w:next", kStyleOrder), "w:val", base);
  return true;
}

void Document::SetZoom(int percent) {
  std::string part = PartOfType(*this, "settings");
  if (part.empty()) {
    part = "word/settings.xml";
    // A new part needs the relationship as well, or PartOfType would not find it on the next call.
    AddPart(part, std::string("<w:settings xmlns:w=\"") + kNsW + "\"/>", kCtSettings);
    AddRelationship(mainPart_, RelType("settings"), RelativeTarget(mainPart_, part));
  }
  pugi::xml_node zoom = Child(Xml(part).document_element(), "w:zoom", kSettingsOrder);
  Set(zoom, "w:percent", std::to_string(percent));
}

}  // namespace word
