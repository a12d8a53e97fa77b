// What every package we write must satisfy for the word processors to open
// it: content types, relationships, drawing ids, cells, the final section.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/word/document.h"
#include "platform/word/package.h"

namespace ooxml_check {

// Reads a written package back and lists what is wrong with it as plain sentences. Check loads the
// parts into one map and the parsed XML into another under the same names, then goes from content
// types to the main part, the relationships, the r: references and the body. The order matters:
// the relationship map is filled before references are looked up in it, and the last steps need
// the main part's name. Most findings are collected and the walk goes on; an unreadable package,
// absent content types, no main part or no final sectPr end it early.
inline std::string Dir(const std::string& part) {
  const size_t slash = part.rfind('/');
  return slash == std::string::npos ? "" : part.substr(0, slash);
}

struct Options {
  bool footerWithPage = false;  // the final section shows a PAGE footer
};

// The problems found in the package at `path`; empty when it is sound.
inline std::vector<std::string> Check(const std::string& path, Options options = {}) {
  std::vector<std::string> problems;
  std::map<std::string, std::string> parts;
  try {
    for (auto& e : word::ReadPackage(path)) parts[e.name] = e.data;
  } catch (const word::Error& e) {
    return {e.what()};
  }
  std::map<std::string, pugi::xml_document> xml;
  for (const auto& [name, data] : parts) {
    // The size test comes first because both substr calls count back from the end: with at least
    // five characters, neither start falls below 0.
    const bool isXml = name.size() > 4 && (name.substr(name.size() - 4) == ".xml" || name.substr(name.size() - 5) == ".rels");
    // Indexing creates the map entry before the parse, so a broken part is reported here and still
    // counts as present in the steps below.
    if (isXml && !xml[name].load_buffer(data.data(), data.size())) problems.push_back("broken XML: " + name);
  }
  if (!xml.count("[Content_Types].xml")) return {"no content types"};

  // Content types: Defaults for rels, xml, png; one Override per part.
  pugi::xml_node types = xml["[Content_Types].xml"].document_element();
  std::map<std::string, std::string> defaults;
  for (pugi::xml_node d : types.children("Default")) defaults[d.attribute("Extension").value()] = d.attribute("ContentType").value();
  for (const char* ext : {"rels", "xml", "png"})
    if (!defaults.count(ext)) problems.push_back(std::string("no Default for ") + ext);
  std::map<std::string, std::string> overrides;
  for (pugi::xml_node o : types.children("Override")) {
    // PartName starts with a slash and package entries don't: "/word/document.xml" becomes
    // "word/document.xml", which can be looked up in parts.
    const std::string name = std::string(o.attribute("PartName").value()).substr(1);
    if (overrides.count(name)) problems.push_back("two Overrides for " + name);
    overrides[name] = o.attribute("ContentType").value();
    if (!parts.count(name)) problems.push_back("Override for a missing part " + name);
  }
  for (const auto& [name, data] : parts) {
    if (name == "[Content_Types].xml" || overrides.count(name)) continue;
    // "word/media/image1.png" gives "png". Without a dot, npos + 1 wraps to 0 and the whole name
    // is taken as the extension.
    const std::string ext = name.substr(name.rfind('.') + 1);
    if (!defaults.count(ext)) problems.push_back("no content type for " + name);
  }

  // The main part.
  std::string main;
  for (pugi::xml_node r : xml["_rels/.rels"].document_element().children("Relationship"))
    if (std::string(r.attribute("Type").value()).find("/officeDocument") != std::string::npos)
      main = word::ResolveTarget("", r.attribute("Target").value());
  // The comma operator adds the last problem and then returns the list with what was found before.
  if (main.empty() || !xml.count(main)) return problems.push_back("no main part"), problems;
  // Indexing yields an empty string for a main part without an Override, so one that has just the
  // xml Default is reported as well.
  if (overrides[main] != "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")
    problems.push_back("main part is " + overrides[main]);

  // Relationships: every target exists; every r: reference resolves with
  // the right type.
  std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> rels;  // part -> id -> type, target
  for (auto& [name, doc] : xml) {
    const size_t at = name.find("_rels/");
    if (at == std::string::npos || name.size() < 5 || name.substr(name.size() - 5) != ".rels") continue;
    // Cuts "_rels/" and ".rels" out of the name: "word/_rels/document.xml.rels" belongs to
    // "word/document.xml", and "_rels/.rels" gives "", the package itself.
    const std::string source = name.substr(0, at) + name.substr(at + 6, name.size() - at - 6 - 5);
    for (pugi::xml_node r : doc.document_element().children("Relationship")) {
      const std::string id = r.attribute("Id").value();
      if (rels[source].count(id)) problems.push_back("two relationships " + id + " in " + name);
      const std::string target = word::ResolveTarget(source, r.attribute("Target").value());
      rels[source][id] = {r.attribute("Type").value(), target};
      // An external target lies outside the package, so it isn't looked for; its id is still
      // recorded above, and references to it resolve.
      if (std::string(r.attribute("TargetMode").value()) != "External" && !parts.count(target))
        problems.push_back("missing target " + target + " of " + name);
    }
  }
  // Gives the ending that the relationship type must have, or an empty string when nothing is
  // demanded. The attribute is tested first, so r:embed wants an image whatever element carries
  // it.
  auto expect = [](const std::string& element, const std::string& attribute) -> std::string {
    if (attribute == "r:embed" || attribute == "r:link") return "/image";
    if (element == "w:headerReference") return "/header";
    if (element == "w:footerReference") return "/footer";
    if (element == "w:hyperlink") return "/hyperlink";
    if (element == "v:imagedata") return "/image";
    return "";
  };
  for (auto& [name, doc] : xml) {
    if (name.find("word/") != 0 || name.find("_rels") != std::string::npos) continue;
    for (pugi::xpath_node n : doc.select_nodes("//*")) {
      for (pugi::xml_attribute a : n.node().attributes()) {
        const std::string an = a.name();
        // pugixml doesn't resolve namespaces, so the prefix is compared as it is written.
        if (an.rfind("r:", 0) != 0) continue;
        auto found = rels[name].find(a.value());
        // A part without relationships gets an empty map from the indexing, so its references end
        // up here as unresolved.
        if (found == rels[name].end()) {
          problems.push_back("unresolved " + an + "=" + a.value() + " in " + name);
          continue;
        }
        const std::string want = expect(n.node().name(), an);
        const std::string& type = found->second.first;
        if (!want.empty() && type.substr(type.size() - want.size()) != want)
          problems.push_back(an + "=" + a.value() + " in " + name + " has type " + type);
      }
    }
  }

  // Drawing ids, cells, the final section.
  pugi::xml_document& doc = xml[main];
  std::set<int> ids;
  // as_int gives 0 for an absent id, so two drawings without one are reported as a repeat too.
  for (pugi::xpath_node d : doc.select_nodes("//wp:docPr"))
    if (!ids.insert(d.node().attribute("id").as_int()).second)
      problems.push_back("docPr id " + std::string(d.node().attribute("id").value()) + " twice");
  for (pugi::xpath_node tc : doc.select_nodes("//w:tc")) {
    // Whitespace or comment nodes may follow the last element, so the loop steps back over
    // whatever isn't an element.
    pugi::xml_node last = tc.node().last_child();
    while (last && last.type() != pugi::node_element) last = last.previous_sibling();
    if (!last || std::string(last.name()) != "w:p") problems.push_back("a cell does not end with a paragraph");
  }
  pugi::xml_node body = doc.document_element().child("w:body");
  pugi::xml_node last = body.last_child();
  while (last && last.type() != pugi::node_element) last = last.previous_sibling();
  if (!last || std::string(last.name()) != "w:sectPr") return problems.push_back("body does not end on a sectPr"), problems;
  pugi::xml_node before = last.previous_sibling();
  while (before && before.type() != pugi::node_element) before = before.previous_sibling();
  // A table directly before the sectPr is a problem, which is why test bodies that end on a table
  // add an empty paragraph.
  if (!before || std::string(before.name()) != "w:p") problems.push_back("body's last block is not a paragraph");
  if (options.footerWithPage) {
    // Without a reference this is a null node whose attribute reads as an empty string, so the
    // lookup can come before the test for it.
    pugi::xml_node ref = last.child("w:footerReference");
    auto found = rels[main].find(ref.attribute("r:id").value());
    if (!ref || found == rels[main].end()) {
      problems.push_back("final sectPr has no footer");
    } else {
      const std::string footer = parts[found->second.second];
      // The spaces belong to the match: " NUMPAGES " holds no " PAGE " and doesn't count as a page
      // number.
      if (footer.find(" PAGE ") == std::string::npos) problems.push_back("footer has no PAGE field");
    }
  }
  return problems;
}

}  // namespace ooxml_check
