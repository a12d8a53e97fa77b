// The page-box rules of the Word report's PDF, on hand-made listings of
// pdftotext -bbox-layout: an A4 page with the document's margins (body
// 70.9 .. 524.4 pt across, 56.7 .. 785.0 pt down, the footer up to 813.7).
#include <gtest/gtest.h>

#include <QString>

#include "tests/report/word_boxes.h"

namespace {

using word_boxes::Body;
using word_boxes::Page;

// Body's fields in order: sheet width and height, the margins left, top, right, bottom, then
// header and footer distances. Twenty twips make a point, so the left margin of 1418 is 70.9 pt,
// and the right edge of the body is (11907 - 1418) / 20 = 524.45 pt.
const Body kA4{11907, 16840, 1418, 1134, 1418, 1134, 567, 567};

// A word as the listing writes it.
QString W(double left, double top, double right, double bottom, const char* text) {
  // The text goes in last, so a "%1" inside it would stay as it is. It is not escaped for XML: a
  // text with "<" or "&" would spoil the listing.
  return QStringLiteral("<word xMin=\"%1\" yMin=\"%2\" xMax=\"%3\" yMax=\"%4\">%5</word>")
      .arg(left)
      .arg(top)
      .arg(right)
      .arg(bottom)
      .arg(QString::fromUtf8(text));
}

// One page of blocks, each block its lines, each line its words.
QString Listing(const std::vector<std::vector<std::vector<QString>>>& blocks) {
  // The page size must agree with kA4: 11907 / 20 = 595.35 and 16840 / 20 = 842.
  QString s = QStringLiteral(
      "<!DOCTYPE html><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title></title></head><body>\n<doc>\n"
      "<page width=\"595.350000\" height=\"842.000000\"><flow>\n");
  for (const auto& block : blocks) {
    // Blocks and lines get zero boxes, so the places the tests expect can come from the words'
    // boxes alone.
    s += QStringLiteral("<block xMin=\"0\" yMin=\"0\" xMax=\"0\" yMax=\"0\">\n");
    // Just the first string of a line is written, so a line must have one, and several words have
    // to be joined by Words() beforehand.
    for (const auto& line : block) s += QStringLiteral("<line xMin=\"0\" yMin=\"0\" xMax=\"0\" yMax=\"0\">") + line.front() +
                                        QStringLiteral("</line>\n");
    s += QStringLiteral("</block>\n");
  }
  return s + QStringLiteral("</flow></page>\n</doc></body></html>\n");
}

QString Words(std::initializer_list<QString> words) {
  QString s;
  for (const QString& w : words) s += w;
  return s;
}

TEST(WordBoxes, ReadsPagesLinesAndWordsOfTheListing) {
  // "Pa" ends at 100 and "1" starts at 100.5, a gap of 0.5 pt that gives no space; from 104 to 110
  // there are 6 pt, which give one.
  const std::vector<Page> pages = word_boxes::ReadListing(Listing(
      {{{Words({W(80, 100, 100, 110, "Pa"), W(100.5, 104, 104, 111, "1"), W(110, 100, 130, 110, "＝12.5")})}}}));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_DOUBLE_EQ(pages[0].height, 842.0);
  ASSERT_EQ(pages[0].blocks.size(), 1u);
  ASSERT_EQ(pages[0].blocks[0].lines.size(), 1u);
  // The lowered index touches its letter; a gap is a space.
  EXPECT_EQ(word_boxes::LineText(pages[0].blocks[0].lines[0]), QStringLiteral("Pa1 ＝12.5"));
  // A listing cut off inside a tag gives no pages at all, not the part read so far.
  EXPECT_TRUE(word_boxes::ReadListing(QStringLiteral("<doc><page width=\"1\"")).empty());
}

TEST(WordBoxes, FindsWordsOverWordsPastTheBodyAndOverThePageNumber) {
  // This number lies below the body's foot yet inside the footer's reach, and must not count as
  // text past the body. Most cases carry it, so their faults have to come from the other words.
  const QString number = W(294, 798, 300, 809, "12");
  struct Case {
    const char* what;
    std::vector<QString> words;  // one block of one line each
    std::string faults;
  };
  // An overlap of 0.5 pt in height passes, one of 6 pt out of 10 does not. The y reported for an
  // overlap is the lower word's top plus a fifth of its height: 104 + 2 = 106.0, and 798 + 2.2 =
  // 800.2 for the page number. "250" at 815 is a bare number too, but below the footer's limit of
  // 813.65, so it is text past the body.
  const Case cases[] = {
      {"glyphs of a line touching, a raised letter beside its base",
       {Words({W(80, 100, 90.4, 110, "kN/m"), W(90, 98, 94, 105, "2"), W(100, 100, 120, 110, "3.5")}), number}, ""},
      {"a line under another one by a sliver", {W(80, 100, 120, 110.5, "a"), W(80, 110, 120, 120, "b"), number}, ""},
      {"a line over another one", {W(80, 100, 120, 110, "上の行"), W(90, 104, 130, 114, "下の行"), number},
       "page 1: \"上の行\" over \"下の行\" at 90.0, 106.0\n"},
      {"a table's text past the right margin", {W(500, 100, 530, 110, "236.08"), number},
       "page 1: \"236.08\" past the body at 500.0, 100.0 .. 530.0, 110.0\n"},
      {"a line past the foot", {W(80, 780, 120, 792, "末行"), number},
       "page 1: \"末行\" past the body at 80.0, 780.0 .. 120.0, 792.0\n"},
      {"the page number in the header", {W(71, 27.6, 76.3, 41.3, "3")}, ""},
      {"a number under the footer", {W(80, 815, 100, 826, "250"), number},
       "page 1: \"250\" past the body at 80.0, 815.0 .. 100.0, 826.0\n"},
      {"text in the footer over the page number", {W(290, 797, 310, 808, "注記"), number},
       "page 1: \"注記\" past the body at 290.0, 797.0 .. 310.0, 808.0\n"
       "page 1: \"注記\" over the page number \"12\" at 294.0, 800.2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<std::vector<QString>>> blocks;
    // One block for each string, so the overlaps are found between words of different blocks.
    for (const QString& line : c.words) blocks.push_back({{line}});
    std::string faults;
    // Faults are joined in the order they come, so a missing, extra or reordered one fails the
    // comparison.
    for (const std::string& f : word_boxes::PageFaults(word_boxes::ReadListing(Listing(blocks)), kA4)) faults += f + "\n";
    EXPECT_EQ(faults, c.faults);
  }
}

TEST(WordBoxes, FindsANumberOrUnitOfACellBrokenOverTwoLines) {
  struct Case {
    const char* what;
    std::vector<QString> cells;
    std::vector<QString> lines;  // one block
    std::string faults;
  };
  // Only numbers and units must stay whole: "横枠（片側）" may be split. From "荷重 236.08 kN" the item is
  // "236.08 kN", and the message quotes just its parts, not the "荷重" before them. The raised "2"
  // starts at 88, where "m" ends, so the second line reads "m2". A newline in the cell separates
  // two items, each whole on its line.
  const Case cases[] = {
      {"whole on their lines", {QStringLiteral("≦0.01372"), QStringLiteral("236.08 kN"), QStringLiteral("横枠（片側）")},
       {Words({W(80, 100, 110, 110, "≦0.01372"), W(120, 100, 150, 110, "236.08"), W(153, 100, 165, 110, "kN")}),
        Words({W(80, 112, 100, 122, "横枠（片"), W(100, 112, 110, 122, "側）")})},
       ""},
      {"a number broken", {QStringLiteral("236.08")},
       {W(80, 100, 100, 110, "236."), W(80, 112, 100, 122, "08")},
       "page 1: \"236.08\" broken as \"236.\" / \"08\"\n"},
      {"a number parted from its unit", {QStringLiteral("荷重 236.08 kN")},
       {W(80, 100, 100, 110, "荷重236.08"), W(80, 112, 100, 122, "kN")},
       "page 1: \"236.08 kN\" broken as \"236.08\" / \"kN\"\n"},
      {"a unit broken, its raised figure a line of its own that touches it",
       {QStringLiteral("kN/m2")},
       {W(80, 100, 95, 110, "kN/"), W(80, 112, 88, 122, "m"), W(88, 110, 91, 117, "2")},
       "page 1: \"kN/m2\" broken as \"kN/\" / \"m2\"\n"},
      {"a number beside a cell with letters, a raised figure inside a line",
       {QStringLiteral("1.35"), QStringLiteral("D10"), QStringLiteral("(mm2)")},
       {Words({W(80, 100, 100, 110, "1.35"), W(110, 100, 125, 110, "D10"), W(140, 100, 155, 110, "(mm"),
               W(157.9, 100, 162.9, 110, ")")}),
        W(155, 100.3, 157.9, 107.8, "2")},
       ""},
      {"a line break the cell holds itself", {QStringLiteral("12.5\nkN")},
       {W(80, 100, 100, 110, "12.5"), W(80, 112, 100, 122, "kN")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Here the lines share one block, as the lines of a cell do.
    std::vector<std::vector<QString>> block;
    for (const QString& line : c.lines) block.push_back({line});
    std::string faults;
    for (const std::string& f : word_boxes::BrokenInCells(word_boxes::ReadListing(Listing({block})), c.cells))
      faults += f + "\n";
    EXPECT_EQ(faults, c.faults);
  }
}

}  // namespace
