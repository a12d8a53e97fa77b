// Finding and replacing text across runs, cells and text boxes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/word/document.h"
#include "platform/word/text.h"
#include "tests/word/word_fixture.h"

namespace {

using word_fixture::Cell;
using word_fixture::Files;
using word_fixture::P;
using word_fixture::WithBody;

using word_fixture::Count;

// Puts placeholders into small documents, replaces or removes them, and compares both the number
// of hits and the text that is left. Tables of cases cover matching, the searches that follow a
// change, and clean-up; further tests look into the XML for formatting, line breaks and text
// boxes. In the body strings "|" ends a run, so a placeholder can be split over several runs as in
// real files. PlainText shows the wording, while MainXml and the runs show what it leaves out.
std::string MainXml(word::Document& doc) { return doc.RawPart(doc.MainPart()); }

TEST(Replacing, PatternsTable) {
  struct Case {
    const char* body;  // runs of one paragraph, "|" between runs
    const char* pattern;
    bool wildcards;
    const char* with;
    int replaced;
    const char* text;
  };
  // "?" stands for one character, so "#L?#" passes over "#L10#"; "*" stops at the nearest "#", so
  // "#L1# #L10#" gives two hits and not one long one. The split literals keep a hex escape from
  // taking in the digit or letter after it.
  const Case cases[] = {
      {"a #L1# b #L1#", "#L1#", false, "3", 2, "a 3 b 3"},
      {"#L|1|2#", "#L12#", false, "x", 1, "x"},              // over three runs
      {"#l12# #L12#", "#L12#", false, "x", 2, "x x"},        // letters without regard to case
      {"#\xE2\x84\xAA" "1#", "#k1#", false, "x", 1, "x"},   // the Kelvin sign folds to k
      {"＃L12＃ #Ｌ12#", "#L12#", false, "x", 0, "＃L12＃ #Ｌ12#"},  // widths differ
      {"#L1# #L2# #L10#", "#L?#", true, "v", 2, "v v #L10#"},
      {"#L1# #L10#", "#L*#", true, "v", 2, "v v"},
      {"#L?#", "#L?#", false, "v", 1, "v"},                  // no wildcards: literal
      {"x", "#L1#", false, "v", 0, "x"},
      {"#L1#", "#L1#", false, "  1.20", 1, "  1.20"},
      {"#L1#", "#L1#", false, "a<b>&\"c'", 1, "a<b>&\"c'"},
      {"#L1#", "#L1#", false, "a\x01\x1F\xEF\xBF\xBF" "b", 1, "ab"},  // characters XML forbids
      {"#L1##L1#", "#L1#", false, "#L1#", 2, "#L1##L1#"},   // replacements are not searched again
  };
  for (const Case& c : cases) {
    auto doc = WithBody(P(c.body));
    // The count is needed beside the text: where "#L1#" is replaced by itself, the text alone
    // couldn't show that two hits were made.
    EXPECT_EQ(doc->ReplaceAll(c.pattern, c.wildcards, {c.with, ""}), c.replaced) << c.body << " / " << c.pattern;
    EXPECT_EQ(doc->PlainText(), std::string(c.text) + "\n") << c.body << " / " << c.pattern;
  }
}

// A section keeps what its first search read; every other change to it
// is seen by the next search (the digit passes over paragraphs read
// without it).
TEST(Replacing, TheNextSearchSeesEveryChange) {
  struct Case {
    const char* what;
    std::function<void(word::Document&, pugi::xml_node paragraph, word::Table&)> change;
    const char* pattern;
    int found;
  };
  // The changes come in by different ways: through the document, through a table handle and
  // through a paragraph node. In the text box case "#A#" stands in an ordinary paragraph, so
  // nothing is set and "#N1#" is not found.
  const Case cases[] = {
      {"a replacement's own text", [](word::Document& d, pugi::xml_node, word::Table&) {
         d.ReplaceAll("#A#", false, {"#N1#", ""});
       }, "#N1#", 1},
      {"a cell's text", [](word::Document&, pugi::xml_node, word::Table& t) { t.AppendText(1, 1, "#N1#"); }, "#N1#", 1},
      {"a deleted row", [](word::Document&, pugi::xml_node, word::Table& t) { t.DeleteRow(1); }, "#C#", 0},
      {"a new paragraph", [](word::Document& d, pugi::xml_node, word::Table&) { d.AddParagraph({word::Run("#N1#")}); },
       "#N1#", 1},
      {"a run added to a kept paragraph",
       [](word::Document& d, pugi::xml_node p, word::Table&) { d.AddRun(p, word::Run("#N1#")); }, "#N1#", 1},
      {"a text box set", [](word::Document& d, pugi::xml_node, word::Table&) { d.SetTextBoxText("#A#", "#N1#"); },
       "#N1#", 0},
  };
  for (const Case& c : cases) {
    auto doc = word::Document::NewFromBase();
    pugi::xml_node p = doc->AddParagraph({word::Run("#A# #B#")});
    word::Table table = doc->AddTable({1000});
    doc->AddRow(table, {word::Cell({word::Run("#C#")})});
    // This search has to come before the change: without it nothing would have been kept, and the
    // second search couldn't show whether stale text is used. It leaves "#A#" and "#C#" in place
    // for the cases.
    EXPECT_EQ(doc->ReplaceAll("#B#", false, {"b", ""}), 1) << c.what;  // the sections' paragraphs read
    c.change(*doc, p, table);
    EXPECT_EQ(doc->ReplaceAll(c.pattern, false, {"x", ""}), c.found) << c.what;
  }
}

TEST(Replacing, KeepsTheFormatOfTheFirstRun) {
  auto doc = WithBody(P("*#L|1|2# after"));
  doc->ReplaceAll("#L12#", false, {"12.5", ""});
  pugi::xml_node p = doc->Blocks()[0];
  std::vector<pugi::xml_node> runs = word::text::Runs(p);
  ASSERT_FALSE(runs.empty());
  // The match spans three runs; its first run keeps its bold and takes the whole new text, while "
  // after" stays outside that text node.
  EXPECT_TRUE(runs[0].child("w:rPr").child("w:b"));
  EXPECT_EQ(std::string(runs[0].child("w:t").text().get()), "12.5");
  EXPECT_EQ(doc->PlainText(), "12.5 after\n");
}

TEST(Replacing, BreaksColourAndLongText) {
  auto doc = WithBody(P("x #L1# y"));
  doc->ReplaceAll("#L1#", false, {"a\r\nb\rc\nd", ""});
  EXPECT_EQ(doc->PlainText(), "x abcd y\n");
  // "\r\n" counts as one break, and a lone "\r" and a lone "\n" as one each: three in all.
  // PlainText writes nothing for them, hence "abcd" above.
  EXPECT_EQ(Count(MainXml(*doc), "<w:br/>"), 3);

  auto red = WithBody(P("*x #L1# y"));
  red->ReplaceAll("#L1#", false, {"OUT", "FF0000"});
  EXPECT_EQ(red->PlainText(), "x OUT y\n");
  const std::string xml = MainXml(*red);
  // The run has to be split around the match: "OUT" gets the colour and keeps the bold, and the
  // words beside it stay uncoloured, as the single FF0000 below confirms.
  EXPECT_NE(xml.find("<w:rPr><w:b/><w:color w:val=\"FF0000\"/></w:rPr><w:t xml:space=\"preserve\">OUT</w:t>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Count(xml, "FF0000"), 1);

  const std::string longText(10000, 'z');
  auto big = WithBody(P("#L1#"));
  big->ReplaceAll("#L1#", false, {longText, ""});
  EXPECT_EQ(big->PlainText(), longText + "\n");
}

TEST(Replacing, InCellsAndTextBoxes) {
  // A text box is stored twice, as a drawing and as a fallback for programs that can't read it.
  // The fallback holds no "second" paragraph, so the two copies differ on purpose in this test.
  const std::string box =
      "<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wps:wsp><wps:txbx><w:txbxContent>" +
      P("#L|5#") + P("second") +
      "</w:txbxContent></wps:txbx></wps:wsp></w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape><v:textbox>"
      "<w:txbxContent>" +
      P("#L5#") + "</w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r>" +
      "<w:r><w:t>outside</w:t></w:r></w:p>";
  auto doc = WithBody("<w:tbl><w:tr>" + Cell("#L|4#") + Cell("k") + "</w:tr></w:tbl>" + box);
  EXPECT_EQ(doc->ReplaceAll("#L4#", false, {"cell", ""}), 1);
  EXPECT_EQ(doc->LastTable().CellText(1, 1), "cell");
  EXPECT_EQ(doc->ReplaceAll("#L5#", false, {"box", ""}), 2);  // the box and its fallback copy
  EXPECT_EQ(doc->PlainText().find("#"), std::string::npos);

  auto boxes = WithBody(box);
  // Case matters here, unlike in ReplaceAll, where "#l12#" is a hit for "#L12#".
  EXPECT_EQ(boxes->SetTextBoxText("#l5#", "no"), 0);  // exact
  // The new text takes the place of the box's whole content: "second" goes too, while "outside",
  // in the same paragraph but not in the box, stays.
  EXPECT_EQ(boxes->SetTextBoxText("#L5#", "whole\ntext"), 2);
  const std::string text = boxes->PlainText();
  EXPECT_EQ(Count(text, "wholetext"), 2) << text;
  EXPECT_EQ(Count(text, "second"), 0) << text;
  EXPECT_EQ(Count(text, "outside"), 1) << text;
}

TEST(Replacing, PlaceholdersLeftOver) {
  struct Case {
    const char* body;
    const char* text;
  };
  // What goes is a name of ASCII letters, digits, "_" or "-" between two "#". In "a#b c#L1#" the
  // space rules out "#b c#", and its closing "#" then opens "#L1#", which leaves "a#b c".
  const Case cases[] = {
      {"#L3# and #ImgKeijyou#", " and "},
      {"#L1_2# #L-3# #cno#", "  "},
      {"No. #1 and #2 stay", "No. #1 and #2 stay"},  // user text with "#"
      {"a#b c#L1#", "a#b c"},
      {"##", "##"},
      {"#L|1# tail", " tail"},
      {"#日本#", "#日本#"},
  };
  for (const Case& c : cases) {
    auto doc = WithBody(P(c.body));
    doc->RemovePlaceholders();
    EXPECT_EQ(doc->PlainText(), std::string(c.text) + "\n") << c.body;
  }
}

}  // namespace
