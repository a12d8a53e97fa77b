/*
 * Follows a printed page from recording to picture. Drawing calls on a recording surface become
 * operations stored page by page, each with the font, pen and position in force at the time. A
 * replay then paints a recorded page into an image at a chosen resolution, and a preview control
 * shows the pages of its own surface. Recording needs StartDoc first and ends with EndDoc.
 * Positions and sizes are in twips, 1440 to the inch, and the pixel positions in the tests are
 * worked out from that.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/print/page_replay.h"
#include "platform/print/print_control.h"
#include "platform/print/recording_surface.h"
#include "tests/platform/qt_test_util.h"

namespace {

// The file is closed when the local QFile goes out of scope, so its data is on disk before the
// caller loads it. The file lasts only as long as the caller's temporary directory.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
  const QString path = dir.filePath(name);
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(data);
  return path;
}

// The view box has one unit to the millimetre and the rectangle fills all of it, so every pixel
// well inside the drawn picture is dark.
const QByteArray kSvg20x10mm =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20mm' height='10mm' viewBox='0 0 20 10'>"
    "<rect x='0' y='0' width='20' height='10' fill='#000'/></svg>";

// An A4 sheet in twips: 210 mm / 25.4 * 1440 is about 11906, and 297 mm gives 16838. Landscape
// swaps the two.
TEST(RecordingSurface, TheOrientationTurnsThePaper) {
  print::RecordingSurface surface;
  EXPECT_EQ(surface.PageWidth(), 11906);
  EXPECT_EQ(surface.PageHeight(), 16838);
  surface.SetOrientation(print::kLandscape);
  EXPECT_EQ(surface.PageWidth(), 16838);
  EXPECT_EQ(surface.PageHeight(), 11906);
}

TEST(RecordingSurface, KeepsEachPagesOperationsWithTheirState) {
  print::RecordingSurface surface;
  // Drawing outside StartDoc and EndDoc is dropped without an error, here and again after EndDoc
  // below.
  surface.Text(QStringLiteral("before"));
  surface.DrawLine(0, 0, 10, 10);
  EXPECT_TRUE(surface.Pages().empty());

  surface.StartDoc();
  surface.SetFontName(QStringLiteral("ＭＳ ゴシック"));
  surface.SetFontSize(12.5);
  surface.SetFontBold(true);
  surface.SetTextColor(255);
  surface.SetCurrentX(100);
  surface.SetCurrentY(200);
  surface.Text(QStringLiteral("一頁"));
  surface.NewPage();
  // The pen is set after NewPage, and the line must carry these values, not those in force when
  // the document started.
  surface.SetPenStyle(print::kPenDash);
  surface.SetPenWidth(15);
  surface.DrawLine(1, 2, 3, 4);
  surface.EndDoc();
  surface.Text(QStringLiteral("after"));

  ASSERT_EQ(surface.Pages().size(), 2u);
  ASSERT_EQ(surface.Pages()[0].ops.size(), 1u);
  const auto& text = std::get<print::TextOp>(surface.Pages()[0].ops[0]);
  EXPECT_EQ(text.text, QStringLiteral("一頁"));
  EXPECT_EQ(text.face, QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(text.points, 12.5);
  EXPECT_TRUE(text.bold);
  EXPECT_EQ(text.color, 255u);
  EXPECT_EQ(text.x, 100);
  EXPECT_EQ(text.y, 200);
  ASSERT_EQ(surface.Pages()[1].ops.size(), 1u);
  const auto& line = std::get<print::LineOp>(surface.Pages()[1].ops[0]);
  EXPECT_EQ(line.penStyle, print::kPenDash);
  EXPECT_EQ(line.penWidth, 15);
  EXPECT_EQ(line.y2, 4);

  // A new document discards the earlier pages and already has one empty page before anything is
  // drawn.
  surface.StartDoc();
  EXPECT_EQ(surface.Pages().size(), 1u);
  EXPECT_TRUE(surface.Pages()[0].ops.empty());
}

// Widths are those of the faces the Windows names stand for: the fixed-pitch
// Mincho gives a full-width character twice a half-width one, at 20 twips
// to the point.
TEST(RecordingSurface, MeasuresInTheMappedFace) {
  print::RecordingSurface surface;
  surface.SetFontName(QStringLiteral("ＭＳ 明朝"));
  surface.SetFontSize(10);
  // At 10 points an em is 200 twips: one full-width character fills it, and two half-width ones
  // take 100 each.
  EXPECT_NEAR(surface.TextWidth(QStringLiteral("あ")), 200, 1);
  EXPECT_NEAR(surface.TextWidth(QStringLiteral("ab")), 200, 1);
  surface.SetFontSize(20);
  EXPECT_NEAR(surface.TextWidth(QStringLiteral("ab")), 400, 2);
  surface.SetFontName(QStringLiteral("ＭＳ Ｐ明朝"));
  // A proportional face gives narrow letters less room, so equal widths here would mean a
  // fixed-pitch face had been used.
  EXPECT_LT(surface.TextWidth(QStringLiteral("ii")), surface.TextWidth(QStringLiteral("WW")));
}

TEST(Picture, AnSvgIsItsSizeInMillimetres) {
  QTemporaryDir dir;
  const auto picture = print::Picture::Load(WriteFile(dir, "a.svg", kSvg20x10mm));
  EXPECT_NEAR(picture->SizeTwips().width(), 20 / 25.4 * 1440, 1e-9);
  EXPECT_NEAR(picture->SizeTwips().height(), 10 / 25.4 * 1440, 1e-9);

  print::RecordingSurface surface;
  surface.StartDoc();
  // Without a size the picture keeps its own, 20 / 25.4 * 1440 = 1133.86 twips wide; with one it
  // is marked as stretched and takes the given width and height.
  surface.DrawPicture(picture, 10, 20);
  surface.DrawPicture(picture, 10, 20, 300, 400);
  const auto& own = std::get<print::PictureOp>(surface.Pages()[0].ops[0]);
  EXPECT_FALSE(own.stretched);
  EXPECT_NEAR(own.width, 1133.86, 0.01);
  const auto& stretched = std::get<print::PictureOp>(surface.Pages()[0].ops[1]);
  EXPECT_TRUE(stretched.stretched);
  EXPECT_EQ(stretched.height, 400);
  EXPECT_THROW(surface.DrawPicture(nullptr, 0, 0), std::invalid_argument);
}

TEST(Picture, AMissingOrBrokenFileRaises) {
  QTemporaryDir dir;
  // Three ways to fail, one exception type: a file that is absent, SVG markup that breaks off
  // inside a tag, and bytes that are no image.
  const QString cases[] = {
      dir.filePath("missing.svg"),
      WriteFile(dir, "broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect"),
      WriteFile(dir, "broken.png", "not an image"),
  };
  for (const QString& file : cases) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_THROW(print::Picture::Load(file), std::runtime_error);
  }
}

// The replay puts text, lines and pictures where the recording says.
TEST(PageReplay, PaintsThePageAtAResolution) {
  QTemporaryDir dir;
  print::RecordingSurface surface;
  surface.StartDoc();
  surface.SetFontName(QStringLiteral("ＭＳ ゴシック"));
  surface.SetFontSize(40);
  surface.SetCurrentX(1440);
  surface.SetCurrentY(1440);
  surface.Text(QStringLiteral("■"));
  surface.SetPenWidth(30);
  surface.DrawLine(0, 7200, 11906, 7200);
  surface.DrawPicture(print::Picture::Load(WriteFile(dir, "a.svg", kSvg20x10mm)), 1440, 10080);

  const QImage image = print::RenderPage(surface, 0, 72);  // 20 twips to the pixel
  // 11906 / 20 = 595.3 and 16838 / 20 = 841.9, both rounded up so the image holds the whole sheet.
  EXPECT_EQ(image.size(), QSize(596, 842));
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  EXPECT_FALSE(dark(10, 10));
  // 1440 twips are 72 pixels, and a 40 point character is about 40 pixels square here, so 20
  // further in is near its middle.
  EXPECT_TRUE(dark(72 + 20, 72 + 20));     // inside the square below the text position
  EXPECT_TRUE(dark(300, 360));             // on the line
  EXPECT_FALSE(dark(300, 370));
  // The picture starts at 10080 / 20 = 504 pixels down and is about 57 by 28 pixels. An offset of
  // 28, 14 is its middle, and 60 is past its right edge.
  EXPECT_TRUE(dark(72 + 28, 504 + 14));    // inside the 20 x 10 mm picture
  EXPECT_FALSE(dark(72 + 60, 504 + 14));
  // Only page 0 was recorded; an index beyond it yields blank white paper instead of an error.
  EXPECT_EQ(print::RenderPage(surface, 1, 72).pixel(300, 360), qRgb(255, 255, 255));
}

// The preview draws each page once for the zoom and the document it shows:
// a repaint puts the same pages down again, a new document or zoom draws
// them anew.
TEST(PagesView, PagesAreDrawnAgainOnlyForANewDocumentOrZoom) {
  print::PrintControl control;
  // Each call replaces the whole document in the control's own surface. The test makes no refresh
  // call afterwards, so the preview has to notice the new recording by itself.
  auto record = [&](const QString& text) {
    print::RecordingSurface& surface = control.Surface();
    surface.StartDoc();
    for (int page = 0; page < 12; ++page) {
      if (page > 0) surface.NewPage();
      surface.SetFontSize(60);
      surface.SetCurrentX(1440);
      surface.SetCurrentY(1440);
      surface.Text(text + QString::number(page + 1));
    }
    surface.EndDoc();
  };
  record(QStringLiteral("A"));
  control.resize(700, 500);
  control.SetZoomMode(print::ZoomMode::Thumbnails);
  control.show();
  QCoreApplication::processEvents();
  auto* view = control.findChild<print::PagesView*>();
  ASSERT_TRUE(view);

  const QImage first = control.grab().toImage();
  const int drawn = view->DrawnPages();
  EXPECT_EQ(drawn, 12);
  // The second grab repaints the view. An equal image with an unchanged count shows that the pages
  // were reused.
  EXPECT_EQ(control.grab().toImage(), first);
  EXPECT_EQ(view->DrawnPages(), drawn);

  record(QStringLiteral("B"));
  const QImage other = control.grab().toImage();
  EXPECT_NE(other, first);
  // The count is 12 and not 24: it starts over with the new document.
  EXPECT_EQ(view->DrawnPages(), 12);

  control.SetZoomMode(print::ZoomMode::TwoPages);
  const QImage two = control.grab().toImage();
  EXPECT_NE(two, other);
  EXPECT_GT(view->DrawnPages(), 0);
  EXPECT_LT(view->DrawnPages(), 12);  // only the pages in sight
  control.SetZoomMode(print::ZoomMode::Thumbnails);
  // Going back to the earlier zoom must give the same picture, so nothing of the two-page view may
  // linger.
  EXPECT_EQ(control.grab().toImage(), other);
}

}  // namespace
