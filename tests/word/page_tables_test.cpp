// Tables, pictures, page set-up and page numbers.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "platform/word/document.h"
#include "tests/word/word_fixture.h"

namespace {

using word_fixture::Cell;
using word_fixture::Files;
using word_fixture::P;
using word_fixture::WithBody;

// Builds small documents, changes their tables, pictures and page set-up through word::Document
// and word::Table, and looks for the expected markup in the raw parts. Where the written file
// matters, the document goes through RoundTrip first and the checks run on the one that comes
// back. Rows and columns count from 1. The picture tests write their own PNG and SVG files first,
// so the sizes expected of them can be worked out from the numbers in the test.
class Tables : public Files {};

TEST_F(Tables, RowsTextAndBorders) {
  auto doc = WithBody("<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"nil\"/>"
                      "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"100\"/><w:gridCol w:w=\"100\"/></w:tblGrid>"
                      "<w:tr>" + Cell("*h1") + Cell("h2") + "</w:tr><w:tr>" + Cell("*a") + Cell("b") +
                      "</w:tr></w:tbl><w:p/>");
  word::Table t = doc->LastTable();
  ASSERT_TRUE(t);
  EXPECT_EQ(t.Columns(), 2);
  // The two new rows become rows 2 and 3, and the row of "a" and "b" moves from 2 to 4; the next
  // checks rest on this.
  t.InsertRows(2, 2);
  EXPECT_EQ(t.Rows(), 4);
  EXPECT_EQ(t.CellText(2, 1), "");
  EXPECT_EQ(t.CellText(4, 1), "a");
  t.AppendText(2, 1, "new");
  t.AppendText(2, 2, "2", word::Script::Superscript);
  EXPECT_EQ(t.CellText(2, 1), "new");
  // The inserted row keeps the format of the row it copies.
  EXPECT_TRUE(t.CellAt(2, 1).find_node([](pugi::xml_node n) { return std::string(n.name()) == "w:b"; }));
  EXPECT_TRUE(t.CellAt(2, 2).find_node([](pugi::xml_node n) { return std::string(n.name()) == "w:vertAlign"; }));
  // Row 3 is the inserted row that was left empty; three of the four rows stay.
  t.DeleteRow(3);
  EXPECT_EQ(t.Rows(), 3);
  // The table has three rows and two columns by now: a row or column past the end throws and isn't
  // passed over.
  EXPECT_THROW(t.DeleteRow(9), word::Error);
  EXPECT_THROW(t.CellAt(1, 3), word::Error);

  // Row 1's top border shows (the table's top), row 2's does not (inside
  // lines are off): only row 1 gets the width.
  t.SetRowBorderWidth(1, -1, 12);
  t.SetRowBorderWidth(2, -1, 12);
  const std::string xml = doc->RawPart(doc->MainPart());
  size_t n = 0;
  for (size_t at = xml.find("w:sz=\"12\""); at != std::string::npos; at = xml.find("w:sz=\"12\"", at + 1)) ++n;
  // The width is written cell by cell: two matches are the two cells of row 1, and a change to row
  // 2 would add more.
  EXPECT_EQ(n, 2u);
  t.SetBorder(-5, 8);
  // The inside line began as nil, so setting its width has to turn it on as well.
  EXPECT_NE(doc->RawPart(doc->MainPart()).find("<w:insideH w:val=\"single\" w:sz=\"8\""), std::string::npos);
  RoundTrip(*doc);
}

TEST_F(Tables, BuiltWithMergedCells) {
  auto doc = word::Document::NewFromBase();
  word::Table t = doc->AddTable({1000, 1000, 1000});
  // Spans must fill the three grid columns: here 2 + 1, in the next row 1 + 1 + 1. The cell that
  // continues the vertical merge is still listed there, with no runs of its own.
  doc->AddRow(t, {{{{"wide"}}, 2}, {{{"tall"}}, 1, word::Merge::Restart}});
  doc->AddRow(t, {{{{"a"}}}, {{{"b"}}}, {{}, 1, word::Merge::Continue}});
  auto out = RoundTrip(*doc);
  const std::string xml = out->RawPart(out->MainPart());
  EXPECT_NE(xml.find("<w:gridSpan w:val=\"2\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<w:vMerge w:val=\"restart\"/>"), std::string::npos);
  // A vMerge without a value means "continue" in the standard, so the lower cell carries the bare
  // element.
  EXPECT_NE(xml.find("<w:vMerge/>"), std::string::npos);
}

class Pictures : public Files {};

TEST_F(Pictures, OwnSizes) {
  QImage png(200, 100, QImage::Format_RGB32);
  png.fill(Qt::red);
  // 7874 dots per metre times 0.0254 is 200 dots per inch, so 200 by 100 pixels measure 1 by 0.5
  // inch.
  png.setDotsPerMeterX(7874);  // 200 dpi
  png.setDotsPerMeterY(7874);
  ASSERT_TRUE(png.save(QString::fromStdString(PathOf("a.png"))));
  QFile svg(QString::fromStdString(PathOf("b.svg")));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50mm\" height=\"20mm\" viewBox=\"0 0 50 20\">"
            "<rect x=\"1\" y=\"1\" width=\"48\" height=\"18\" fill=\"none\" stroke=\"black\"/></svg>");
  svg.close();

  auto a = word::LoadPicture(PathOf("a.png"));
  ASSERT_TRUE(a);
  // An inch is 914400 EMU. The dots per metre are a rounded whole number, so the result is about 2
  // EMU off, and the check allows for that.
  EXPECT_NEAR(a->cx, 914400.0, 200);  // one inch
  EXPECT_NEAR(a->cy, 457200.0, 100);
  auto b = word::LoadPicture(PathOf("b.svg"));
  ASSERT_TRUE(b);
  // A millimetre is 36000 EMU, so the 50 mm width gives 1800000 exactly.
  EXPECT_EQ(b->cx, 50 * 36000);
  EXPECT_EQ(b->cy, 20 * 36000);
  QImage rendered;
  ASSERT_TRUE(rendered.loadFromData(QByteArray::fromStdString(b->png)));
  // 50 / 25.4 * 300 is 590.55 and 20 / 25.4 * 300 is 236.22, each rounded to the nearest pixel.
  EXPECT_EQ(rendered.width(), 591);  // 300 dpi
  EXPECT_EQ(rendered.height(), 236);
  // Neither file exists; the loader answers with an empty result and doesn't throw.
  for (const char* bad : {"missing.png", "b.svg.txt"}) EXPECT_FALSE(word::LoadPicture(PathOf(bad))) << bad;

  auto doc = WithBody(P("before #Img# after") + P("#Img#"));
  EXPECT_TRUE(doc->ReplaceWithPicture("#Img#", *b));
  // The picture adds nothing to the plain text, so the spaces on both sides of the placeholder
  // meet.
  EXPECT_EQ(doc->PlainText(), "before  after\n#Img#\n");  // the first only
  EXPECT_FALSE(doc->ReplaceWithPicture("#None#", *b));
  RoundTrip(*doc);
}

// A figure rendered on another thread: sized at once, the same bytes as
// rendered at once, and they go with the section into the written report.
TEST_F(Pictures, RenderedSoonAsAtOnce) {
  QFile svg(QString::fromStdString(PathOf("b.svg")));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50mm\" height=\"20mm\" viewBox=\"0 0 50 20\">"
            "<rect x=\"1\" y=\"1\" width=\"48\" height=\"18\" fill=\"none\" stroke=\"black\"/>"
            "<text x=\"5\" y=\"12\" font-size=\"6\">N = 12.5 kN</text></svg>");
  svg.close();
  const auto now = word::LoadPicture(PathOf("b.svg"));
  const auto soon = word::LoadPictureSoon(PathOf("b.svg"));
  ASSERT_TRUE(now && soon);
  EXPECT_EQ(soon->cx, now->cx);
  EXPECT_EQ(soon->cy, now->cy);
  // The size is known before the pixels are, so code that takes a picture from LoadPictureSoon
  // can't count on png being filled.
  EXPECT_TRUE(soon->png.empty());
  for (const char* bad : {"missing.svg", "b.svg.txt"}) EXPECT_FALSE(word::LoadPictureSoon(PathOf(bad))) << bad;

  auto section = WithBody(P("#Img#"));
  ASSERT_TRUE(section->ReplaceWithPicture("#Img#", *soon));
  auto main = word::Document::NewFromBase();
  main->AppendBody(*section, false);
  auto out = RoundTrip(*main);
  ASSERT_TRUE(out->HasPart("word/media/image1.png"));
  // Equal bytes show that the rendering was finished and picked up before the part was written,
  // though the picture passed through two documents.
  EXPECT_EQ(out->RawPart("word/media/image1.png"), now->png);
}

class Page : public Files {};

TEST_F(Page, NumbersInHeaderOrFooterOfEverySection) {
  struct Case {
    bool footer;
    word::Align align;
    const char* jc;
  };
  const Case cases[] = {{true, word::Align::Left, "left"}, {false, word::Align::Right, "right"},
                        {true, word::Align::Center, "center"}};
  for (const Case& c : cases) {
    auto doc = WithBody(P("a"));
    // The break and the paragraph after it make two sections, hence the two references expected
    // below.
    doc->AppendSectionBreak();
    doc->AddParagraph({{"b"}});
    doc->SetPageNumbers(c.footer, c.align, "ＭＳ 明朝");
    doc->SetPageNumbers(c.footer, c.align, "ＭＳ 明朝");  // again: the same part
    // The footer check is asked for in the footer cases alone; a page number in the header would
    // fail it.
    auto out = RoundTrip(*doc, "p.docx", {c.footer});
    const std::string part = c.footer ? "word/footer1.xml" : "word/header1.xml";
    ASSERT_TRUE(out->HasPart(part));
    EXPECT_FALSE(out->HasPart(c.footer ? "word/footer2.xml" : "word/header2.xml"));
    const std::string xml = out->RawPart(part);
    EXPECT_NE(xml.find(std::string("<w:jc w:val=\"") + c.jc + "\"/>"), std::string::npos);
    EXPECT_NE(xml.find("w:ascii=\"ＭＳ 明朝\""), std::string::npos);
    const std::string body = out->RawPart(out->MainPart());
    const std::string ref = c.footer ? "<w:footerReference" : "<w:headerReference";
    size_t refs = 0;
    for (size_t at = body.find(ref); at != std::string::npos; at = body.find(ref, at + 1)) ++refs;
    // One reference for each of the two sections: the repeated call must replace the first one's
    // references and not add to them.
    EXPECT_EQ(refs, 2u);
  }
}

TEST_F(Page, SetUpFinishingAndStyles) {
  auto doc = WithBody(P("a") + "<w:tbl><w:tr>" + Cell("c") + "</w:tr></w:tbl><w:p/>");
  // The base page turned on its side: 16840 wide and 11907 high. Width above height is what must
  // bring in the landscape mark.
  doc->SetPage({1134, 1134, 1418, 1418, 567, 567, 16840, 11907});
  EXPECT_EQ(doc->Page().width, 16840);
  EXPECT_NE(doc->RawPart(doc->MainPart()).find("w:orient=\"landscape\""), std::string::npos);
  doc->SetSnapToGridOff();
  doc->SetZoom(100);
  // Sizes are in half points, so 20 is 10 pt. The last argument names the style to build on, which
  // the file shows by its id, Normal.
  EXPECT_TRUE(doc->SetStyleFont("見出し 2", "ＭＳ 明朝", 20, "標準"));
  EXPECT_FALSE(doc->SetStyleFont("見出し 9", "ＭＳ 明朝", 20, "標準"));
  auto out = RoundTrip(*doc);
  const std::string xml = out->RawPart(out->MainPart());
  size_t snaps = 0;
  for (size_t at = xml.find("<w:snapToGrid w:val=\"0\"/>"); at != std::string::npos;
       at = xml.find("<w:snapToGrid w:val=\"0\"/>", at + 1))
    ++snaps;
  EXPECT_EQ(snaps, 3u);  // both body paragraphs and the cell's
  const std::string styles = out->RawPart("word/styles.xml");
  const std::string h2 = styles.substr(styles.find("w:styleId=\"Heading2\""));
  // Cutting at the first end tag keeps the checks inside Heading2; otherwise a later style could
  // satisfy them.
  const std::string style = h2.substr(0, h2.find("</w:style>"));
  EXPECT_NE(style.find("<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/>"), std::string::npos) << style;
  EXPECT_NE(style.find("<w:sz w:val=\"20\"/>"), std::string::npos) << style;
  EXPECT_NE(out->RawPart("word/settings.xml").find("<w:zoom w:percent=\"100\"/>"), std::string::npos);
}

}  // namespace
