// The program's own PDF of recorded pages, read back by the poppler tools
// and set against the same pages written by Qt's PDF writer.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>

#include "platform/print/print_control.h"
#include "platform/print/recording_surface.h"
#include "tests/support/pdf_tools.h"

namespace {

// A figure with text, strokes of several widths and dashes, and fills; and a
// half-transparent stamp (a raster picture).
const QByteArray kFigure =
    "<svg xmlns='http://www.w3.org/2000/svg' width='60mm' height='30mm' viewBox='0 0 60 30'>"
    "<rect x='1' y='1' width='58' height='28' fill='none' stroke='#000' stroke-width='0.5'/>"
    "<polygon points='5,25 20,5 35,25' fill='#808080' stroke='#000' stroke-width='0.3'/>"
    "<line x1='40' y1='5' x2='55' y2='25' stroke='#000' stroke-width='0.4' stroke-dasharray='2 1'/>"
    "<circle cx='48' cy='10' r='3' fill='#000'/>"
    "<text x='30' y='28' font-family='IPAMincho' font-size='4' text-anchor='middle'>すべり面 H1</text>"
    "</svg>";

// Texts whose code points share one glyph of the face: each must read back
// as written.
const QStringList kSharedGlyphs{QStringLiteral("記号―"), QStringLiteral("記号—"), QStringLiteral("範囲～"),
                                QStringLiteral("範囲〜"), QStringLiteral("kN･m"), QStringLiteral("kN·m")};

// Each test gets a fresh pair of files: one saved by the print control, the other painted from the
// same recording through QPdfWriter. The tests compare the two or inspect the first alone, so both
// must come from identical pages and the same page number format.
class PdfFile : public ::testing::Test {
 protected:
  // The fatal assertions stop the setup at the first file that can't be written, and the test body
  // is then skipped.
  void SetUp() override {
    QFile svg(dir_.filePath(QStringLiteral("figure.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(kFigure);
    // Closing flushes the markup to disk; the picture is loaded from the file by name on the next
    // line.
    svg.close();
    const auto figure = print::Picture::Load(svg.fileName());
    QImage stamp(40, 20, QImage::Format_ARGB32);
    stamp.fill(QColor(0, 0, 0, 160));
    const QString png = dir_.filePath(QStringLiteral("stamp.png"));
    ASSERT_TRUE(stamp.save(png));

    print::RecordingSurface& s = control_.Surface();
    s.StartDoc();
    // Sets face, size, colour and position on every call, so no text depends on what an earlier
    // one left behind. The colour falls back to 0 when none is given.
    auto text = [&](const QString& face, double points, double x, double y, const QString& t, uint32_t color = 0) {
      s.SetFontName(face);
      s.SetFontSize(points);
      s.SetTextColor(color);
      s.SetCurrentX(x);
      s.SetCurrentY(y);
      s.Text(t);
    };
    text(QStringLiteral("ＭＳ 明朝"), 10.5, 1440, 1440, QStringLiteral("地　区　名"));
    text(QStringLiteral("ＭＳ 明朝"), 10.5, 4000, 1440, QStringLiteral("県道18号線 のり面対策"));
    text(QStringLiteral("ＭＳ ゴシック"), 12, 1440, 1900, QStringLiteral("No.28+5.0 (kN/m2)"));
    text(QStringLiteral("ＭＳ 明朝"), 9, 4000, 1900, QStringLiteral("判定 OUT"), 0x0000ff);
    text(QStringLiteral("ＭＳ 明朝"), 6, 6000, 1900, QStringLiteral("ck"));
    // Starts lie 1600 twips apart, from 1440 to 9440, so the six texts fit on the 11906 wide page
    // and read back as separate words.
    for (int i = 0; i < kSharedGlyphs.size(); ++i)
      text(QStringLiteral("ＭＳ 明朝"), 10.5, 1440 + 1600 * i, 2600, kSharedGlyphs[i]);
    text(QStringLiteral("ＭＳ 明朝"), 10.5, 1440, 3200, QStringLiteral("照査 ✓ 済"));
    const int16_t styles[] = {print::kPenSolid, print::kPenDash, print::kPenDot, print::kPenDashDot};
    for (int i = 0; i < 4; ++i) {
      s.SetPenStyle(styles[i]);
      // Solid and dotted lines get a width of 30 twips, dashed and dash-dotted ones 0, so
      // zero-width pens are covered too. The lines stand at 4000, 4300, 4600 and 4900 twips.
      s.SetPenWidth(i % 2 ? 0 : 30);
      s.DrawLine(1440, 4000 + 300 * i, 10000, 4000 + 300 * i);
    }
    s.DrawPicture(figure, 1440, 6000);
    s.NewPage();
    text(QStringLiteral("ＭＳ 明朝"), 10.5, 1440, 1440, QStringLiteral("二頁目"));
    // The same picture object at the same place as on page one. The embedding test relies on both:
    // the figure must be stored once and look alike on the two pages.
    s.DrawPicture(figure, 1440, 6000);
    s.DrawPicture(print::Picture::Load(png), 1440, 12000);
    s.EndDoc();
    // Must precede SavePdf and match the format passed to PaintPaper below, or the two files would
    // differ in their page numbers.
    control_.SetPageNumberFormat(QStringLiteral("- %d -"));

    ours_ = dir_.filePath(QStringLiteral("ours.pdf"));
    ASSERT_TRUE(control_.SavePdf(ours_));
    qts_ = dir_.filePath(QStringLiteral("qt.pdf"));
    WriteWithQt(qts_);
  }

  // The same pages through QPdfWriter at the same resolution.
  void WriteWithQt(const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The full sheet in points, times 20, gives twips, the unit PaintPaper is drawn in here.
    const QSizeF paper = writer.pageLayout().fullRect(QPageLayout::Point).size() * 20;
    QPainter painter(&writer);
    for (int i = 0; i < control_.PageCount(); ++i) {
      // The writer opens with a page of its own, so a new one is begun only from the second page
      // on.
      if (i) writer.newPage();
      painter.save();
      // The device has 1200 units to the inch and the recording 1440, so one twip becomes 5/6 of a
      // unit. Save and restore keep the scale from multiplying from page to page.
      painter.scale(1200 / 1440.0, 1200 / 1440.0);
      print::PaintPaper(painter, control_.Surface(), i, paper, QStringLiteral("- %d -"));
      painter.restore();
    }
  }

  QTemporaryDir dir_;
  print::PrintControl control_;
  QString ours_, qts_;
};

// True for a word with one of the characters that share a glyph. The word comparison then checks
// its page and box but not its text, which the read-back test covers for our file.
bool SharesAGlyph(const QString& word) {
  for (const QChar c : QStringLiteral("―—～〜･·"))
    if (word.contains(c)) return true;
  return false;
}

TEST_F(PdfFile, EveryWordStandsWhereQtsWriterPutsIt) {
  const QList<pdf_tools::Word> ours = pdf_tools::Words(ours_), qts = pdf_tools::Words(qts_);
  ASSERT_FALSE(qts.isEmpty());
  // The words are compared in pairs by index, so unequal counts must stop the test before the loop
  // reads past the shorter list.
  ASSERT_EQ(ours.size(), qts.size());
  for (qsizetype i = 0; i < ours.size(); ++i) {
    SCOPED_TRACE(qts[i].text.toStdString());
    EXPECT_EQ(ours[i].page, qts[i].page);
    if (!SharesAGlyph(qts[i].text)) EXPECT_EQ(ours[i].text, qts[i].text);
    EXPECT_NEAR(ours[i].box.left(), qts[i].box.left(), 0.05);
    EXPECT_NEAR(ours[i].box.top(), qts[i].box.top(), 0.05);
    EXPECT_NEAR(ours[i].box.right(), qts[i].box.right(), 0.05);
    EXPECT_NEAR(ours[i].box.bottom(), qts[i].box.bottom(), 0.05);
  }
}

TEST_F(PdfFile, EachTextReadsBackInTheCharactersItWasWrittenIn) {
  QStringList words;
  for (const pdf_tools::Word& w : pdf_tools::Words(ours_)) words << w.text;
  for (const QString& t : kSharedGlyphs) EXPECT_TRUE(words.contains(t)) << t.toStdString();
  // The district label is written with full-width spaces between its characters, so its first
  // character comes back as a word of its own.
  EXPECT_TRUE(words.contains(QStringLiteral("地"))) << words.join(' ').toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("二頁目")));
  EXPECT_TRUE(words.contains(QStringLiteral("OUT")));
}

TEST_F(PdfFile, TheFontsAreEmbeddedCutToTheirGlyphsAndTheFigureOnce) {
  const QString fonts = pdf_tools::Run(QStringLiteral("pdffonts"), {ours_});
  const QStringList embedded = pdf_tools::FontsEmbedded(ours_);
  ASSERT_FALSE(embedded.isEmpty()) << fonts.toStdString();
  EXPECT_EQ(embedded.count(QStringLiteral("yes")), embedded.size()) << fonts.toStdString();
  // A subset's name starts with its six-letter tag.
  EXPECT_EQ(fonts.count(QRegularExpression(QStringLiteral("\\n[A-Z]{6}\\+"))), embedded.size()) << fonts.toStdString();

  QFile file(ours_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The counts search the raw bytes, so they hold only while these dictionary entries are written
  // uncompressed. The figure is drawn twice but adds one form, which with the stamp makes two.
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.count("/Subtype /Form"), 2);  // the figure and the stamp
  EXPECT_EQ(bytes.count("/Subtype /Image"), 2);  // the stamp's colours and its transparency
  // ... and drawn on both pages alike: the band the figure stands in (from
  // 6,000 twips down, 30 mm high) holds nothing else.
  const QImage first = pdf_tools::PageImage(ours_, 1, 72), second = pdf_tools::PageImage(ours_, 2, 72);
  ASSERT_FALSE(first.isNull());
  ASSERT_EQ(first.size(), second.size());
  // At 72 dots per inch the page is 842 pixels high, so the band runs from 294 for 109 rows. The
  // figure takes about 300 to 385; the last line above is at 245 and the stamp starts at 600.
  const QRect band(0, first.height() * 35 / 100, first.width(), first.height() * 13 / 100);
  EXPECT_EQ(first.copy(band), second.copy(band));
  // Two empty bands would also be equal, so the ink count proves the figure was drawn.
  int ink = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = 0; x < band.width(); ++x) ink += qGray(first.pixel(x, y)) < 128;
  EXPECT_GT(ink, 200);
}

TEST_F(PdfFile, ThePagesLookAsQtsWriterDrawsThem) {
  // The page images are asked for by numbers from 1, unlike the recording's indices from 0.
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const QImage ours = pdf_tools::PageImage(ours_, page, 100), qts = pdf_tools::PageImage(qts_, page, 100);
    ASSERT_FALSE(qts.isNull());
    ASSERT_EQ(ours.size(), qts.size());
    int far = 0, ink = 0;
    for (int y = 0; y < qts.height(); ++y)
      for (int x = 0; x < qts.width(); ++x) {
        const int a = qGray(ours.pixel(x, y)), b = qGray(qts.pixel(x, y));
        if (b < 128) ++ink;
        // Edges may be smoothed differently, so a pixel counts as different only when its grey is
        // off by more than 96 of 255. Ink is counted in the Qt image alone: with 5000 inked
        // pixels, fewer than 50 may differ.
        if (std::abs(a - b) > 96) ++far;
      }
    EXPECT_GT(ink, 500);
    EXPECT_LT(far, ink / 100) << far << " of " << ink << " inked pixels differ";
  }
}

}  // namespace
