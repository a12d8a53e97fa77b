// Small documents written by the tests: a body given as XML, saved in a
// temporary folder, read back.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

#include "platform/word/document.h"
#include "tests/word/ooxml_check.h"

namespace word_fixture {

inline constexpr const char* kNamespaces =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape")"
    R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")"
    R"( xmlns:v="urn:schemas-microsoft-com:vml")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

// A document from the base whose body blocks are `blocks` (XML with the
// usual prefixes).
inline std::unique_ptr<word::Document> WithBody(const std::string& blocks) {
  auto doc = word::Document::NewFromBase();
  pugi::xml_node body = doc->Body();
  for (pugi::xml_node b : doc->Blocks()) body.remove_child(b);
  pugi::xml_document fragment;
  const std::string wrapped = std::string("<x") + kNamespaces + ">" + blocks + "</x>";
  EXPECT_TRUE(fragment.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default | pugi::parse_ws_pcdata_single));
  pugi::xml_node sect = doc->FinalSectPr();
  for (pugi::xml_node c : fragment.document_element().children()) body.insert_copy_before(c, sect);
  return doc;
}

// A paragraph of runs; "|" separates the runs, a run starting with "*" is bold.
inline std::string P(const std::string& runs) {
  std::string xml = "<w:p>";
  size_t start = 0;
  while (start <= runs.size()) {
    size_t end = runs.find('|', start);
    if (end == std::string::npos) end = runs.size();
    std::string t = runs.substr(start, end - start);
    const bool bold = !t.empty() && t[0] == '*';
    if (bold) t.erase(0, 1);
    xml += std::string("<w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" + t + "</w:t></w:r>";
    start = end + 1;
  }
  return xml + "</w:p>";
}

// How often `what` stands in `text`.
inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

inline std::string Cell(const std::string& runs) { return "<w:tc>" + P(runs) + "</w:tc>"; }

class Files : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  // Saves, checks the package and opens it again.
  std::unique_ptr<word::Document> RoundTrip(word::Document& doc, const std::string& name = "doc.docx",
                                            ooxml_check::Options options = {}) {
    const std::string path = PathOf(name);
    doc.Save(path);
    EXPECT_EQ(ooxml_check::Check(path, options), std::vector<std::string>{}) << name;
    return word::Document::Open(path);
  }
  QTemporaryDir dir_;
};

}  // namespace word_fixture
