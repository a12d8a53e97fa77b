// One document from others: styles, numbering, media, breaks, deletions.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/word/document.h"
#include "platform/word/ooxml.h"
#include "tests/word/word_fixture.h"

namespace {

using word_fixture::Cell;
using word_fixture::Files;
using word_fixture::P;
using word_fixture::WithBody;

using word_fixture::Count;

// Makes a plain blue PNG in memory and gives its size in EMU, 914400 to the inch: 10 pixels at 96
// dpi are 95250. The dpi must not be zero, as it divides.
word::Picture SmallPng(int w, int h, int dpi) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::blue);
  // PNG keeps its resolution in pixels per metre. 96 dpi is 3779.5, which adding 0.5 and cutting
  // off turns into 3780.
  image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
  image.setDotsPerMeterY(image.dotsPerMeterX());
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  image.save(&b, "PNG");
  return {png.toStdString(), 914400LL * w / dpi, 914400LL * h / dpi};
}

class Assembly : public Files {};

TEST_F(Assembly, StylesNumberingMediaAndIdsAreRenewed) {
  // A section with its own style, a numbered list and a picture, appended
  // twice to a main document that already has a picture.
  auto section = WithBody(
      "<w:p><w:pPr><w:pStyle w:val=\"Own\"/><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
      "<w:r><w:t>item</w:t></w:r></w:p>" +
      P("#Img#"));
  // This paragraph then holds a picture and no text, which is why each appended section adds an
  // empty line to the plain text checked at the end.
  section->ReplaceWithPicture("#Img#", SmallPng(10, 10, 96));
  {
    pugi::xml_node styles = section->Xml("word/styles.xml").document_element();
    pugi::xml_node own = styles.append_child("w:style");
    own.append_attribute("w:type") = "paragraph";
    own.append_attribute("w:styleId") = "Own";
    own.append_child("w:name").append_attribute("w:val") = "Own";
    // The section's Normal differs; the main document's wins.
    styles.find_child_by_attribute("w:style", "w:styleId", "Normal").append_child("w:rPr").append_child("w:b");
    // The smallest numbering that works: list 1 points to abstract definition 0, which has a
    // single decimal level.
    const std::string numbering =
        std::string("<w:numbering xmlns:w=\"") + word::ooxml::kNsW +
        "\"><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"%1.\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
        "</w:numbering>";
    section->AddPart("word/numbering.xml", numbering,
                     "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
    // A part is found through its relationship, so adding the part alone would not be enough. The
    // target is relative to the folder of the main part.
    section->AddRelationship(section->MainPart(),
                             "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering",
                             "numbering.xml");
  }
  auto saved = RoundTrip(*section, "section.docx");

  auto main = word::Document::NewFromBase();
  main->AddPicture(main->AddParagraph({{"first"}}), SmallPng(4, 4, 96));
  main->AppendBody(*saved, false);
  main->AppendBody(*saved, false);
  auto out = RoundTrip(*main, "main.docx");
  const std::string xml = out->RawPart(out->MainPart());
  EXPECT_EQ(Count(xml, "<wp:docPr"), 3);
  // The main document's picture and one for each append make three media files, although both
  // appends bring the same image.
  EXPECT_TRUE(out->HasPart("word/media/image3.png"));
  // The first append can keep list number 1, as the main document had no list. The second gets 2,
  // so the two lists stay separate.
  EXPECT_NE(xml.find("<w:numId w:val=\"1\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<w:numId w:val=\"2\"/>"), std::string::npos);
  const std::string styles = out->RawPart("word/styles.xml");
  EXPECT_EQ(Count(styles, "w:styleId=\"Own\""), 1);
  EXPECT_EQ(Count(styles, "w:default=\"1\" w:styleId=\"Normal\""), 1);
  // Cuts out the Normal style alone, so that a bold mark in a later style cannot be mistaken for
  // one that came from the section's Normal.
  const std::string normal = styles.substr(styles.find("w:styleId=\"Normal\""), 200);
  EXPECT_EQ(normal.substr(0, normal.find("</w:style>")).find("<w:b/>"), std::string::npos);
  EXPECT_EQ(out->PlainText(), "first\nitem\n\nitem\n\n");
}

// Both appends bring bookmark 0, so the second becomes 1. Start and end are paired by id, so the
// end has to be renumbered along with its start.
TEST_F(Assembly, BookmarkIdsStayUnique) {
  auto section = WithBody(
      "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:r><w:t>x</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>");
  auto main = word::Document::NewFromBase();
  main->AppendBody(*section, false);
  main->AppendBody(*section, false);
  const std::string xml = main->RawPart(main->MainPart());
  EXPECT_EQ(Count(xml, "<w:bookmarkStart w:id=\"0\""), 1);
  EXPECT_EQ(Count(xml, "<w:bookmarkStart w:id=\"1\""), 1);
  EXPECT_EQ(Count(xml, "<w:bookmarkEnd w:id=\"1\"/>"), 1);
}

// The ids are counted as sections go in, not searched for, and come out
// as a search would give them: past the section's own drawing ids, and
// without what the last paragraph took away.
TEST_F(Assembly, DrawingAndBookmarkIdsFollowWhatTheDocumentHolds) {
  auto section = WithBody(P("#Img#") + "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:bookmarkEnd w:id=\"0\"/></w:p>");
  section->ReplaceWithPicture("#Img#", SmallPng(4, 4, 96));
  // With 7 in the section, the first append yields 8 even though the main document has no drawing
  // yet.
  section->Body().select_node(".//wp:docPr").node().attribute("id").set_value(7);
  auto main = word::Document::NewFromBase();
  // Reads one attribute of each matching node as a number; a missing attribute would show up as 0.
  auto ids = [&](const char* xpath, const char* attribute) {
    std::vector<int> found;
    for (pugi::xpath_node n : main->Body().select_nodes(xpath)) found.push_back(n.node().attribute(attribute).as_int());
    return found;
  };
  main->AppendBody(*section, false);
  main->AppendBody(*section, false);
  EXPECT_EQ(ids(".//wp:docPr", "id"), (std::vector<int>{8, 9}));
  EXPECT_EQ(ids(".//w:bookmarkStart", "w:id"), (std::vector<int>{0, 1}));

  // Taken before the deletion, so the copy still holds drawings 8 and 9 and bookmarks 0 and 1. Its
  // next append must therefore give 10 and 2, whatever happens to the original in between.
  auto copy = main->Clone();
  EXPECT_TRUE(main->DeleteLast());  // the paragraph of bookmark 1
  main->AddPicture(main->AddParagraph({{"own"}}), SmallPng(4, 4, 96));
  // The deletion left 0 as the highest bookmark, so 1 is given out again. The drawing becomes 11,
  // because the picture just added took 10.
  main->AppendBody(*section, false);
  EXPECT_EQ(ids(".//wp:docPr", "id"), (std::vector<int>{8, 9, 10, 11}));
  EXPECT_EQ(ids(".//w:bookmarkStart", "w:id"), (std::vector<int>{0, 1}));

  // The copy went its own way from where it was made.
  copy->AppendBody(*section, false);
  // Three appends of two paragraphs each, none with text, give six bare line ends.
  EXPECT_EQ(copy->PlainText(), "\n\n\n\n\n\n");
  EXPECT_EQ(Count(copy->RawPart(copy->MainPart()), "<wp:docPr id=\"10\""), 1);
  EXPECT_EQ(Count(copy->RawPart(copy->MainPart()), "<w:bookmarkStart w:id=\"2\""), 1);
}

TEST_F(Assembly, BreaksAndTheSeam) {
  auto a = WithBody(P("A"));
  auto b = WithBody(P("B"));
  auto main = word::Document::NewFromBase();
  main->AppendBody(*a, false);
  EXPECT_EQ(main->Blocks().size(), 1u);  // the lone empty paragraph gave way
  main->AppendPageBreak();
  main->AppendBody(*b, false);
  EXPECT_EQ(main->PageBreakCount(), 1);
  EXPECT_EQ(main->Blocks().size(), 2u);  // the break went into B's paragraph
  // The page break leaves no trace in the plain text, so only the count above shows it.
  EXPECT_EQ(main->PlainText(), "A\nB\n");
  main->AppendSectionBreak();
  EXPECT_TRUE(main->EndsWithSectionBreak());
  RoundTrip(*main);
}

TEST_F(Assembly, DeletingAtTheEnd) {
  struct Case {
    std::string body;
    bool deleted;
  };
  const std::string table = "<w:tbl><w:tr>" + Cell("x") + "</w:tr></w:tbl>";
  // The last block goes only if it is a paragraph without content and something stands before it.
  // A run with empty text counts as no content, but a page break or section properties do not,
  // since deleting them would change the layout. A table at the end stays.
  const Case cases[] = {
      {P("A") + "<w:p/>", true},
      {P("A") + "<w:p><w:r><w:t></w:t></w:r></w:p>", true},
      {table + "<w:p/>", true},
      {"<w:p/>", false},  // nothing before it
      {P("A") + P("B"), false},
      {"<w:p/><w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>", false},
      {"<w:p/><w:p><w:pPr><w:sectPr/></w:pPr></w:p>", false},
      {P("A") + table, false},
  };
  for (const Case& c : cases) {
    auto doc = WithBody(c.body);
    const size_t before = doc->Blocks().size();
    EXPECT_EQ(doc->DeleteLast(), c.deleted) << c.body;
    // A refused deletion must also leave the number of blocks as it was.
    EXPECT_EQ(doc->Blocks().size(), before - (c.deleted ? 1 : 0)) << c.body;
  }
}

TEST_F(Assembly, ATableStraightAfterATableJoinsIt) {
  auto first = WithBody("<w:tbl><w:tr>" + Cell("a") + Cell("b") + "</w:tr></w:tbl><w:p/>");
  auto second = WithBody("<w:tbl><w:tr>" + Cell("c") + Cell("d") + "</w:tr></w:tbl><w:p/>");
  auto main = word::Document::NewFromBase();
  main->AppendBody(*first, false);
  // The empty paragraph after the first table would keep the two apart. With it gone, the rows of
  // the second table follow directly and end up in the same table.
  ASSERT_TRUE(main->DeleteLast());
  main->AppendBody(*second, false);
  auto out = RoundTrip(*main);
  ASSERT_EQ(out->Tables().size(), 1u);
  EXPECT_EQ(out->LastTable().Rows(), 2);
  // Rows and cells count from 1, so (2, 2) is the last cell of the second table's only row.
  EXPECT_EQ(out->LastTable().CellText(2, 2), "d");
}

TEST_F(Assembly, TableFreeSectionsLoseTheirCharacterIndents) {
  auto section = WithBody(
      "<w:p><w:pPr><w:ind w:leftChars=\"200\" w:firstLineChars=\"100\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>" +
      P("b"));
  auto main = word::Document::NewFromBase();
  // The true is what asks for the indents to be reset; the other tests pass false and keep the
  // section's own.
  main->AppendBody(*section, true);
  const std::string xml = main->RawPart(main->MainPart());
  // Two zeros for two paragraphs: the one without any indent gets an explicit first-line value as
  // well, while the left indent is zeroed once.
  EXPECT_EQ(Count(xml, "w:firstLineChars=\"0\""), 2);
  EXPECT_EQ(Count(xml, "w:leftChars=\"0\""), 1);
  EXPECT_EQ(Count(xml, "w:firstLineChars=\"100\""), 0);
}

}  // namespace
