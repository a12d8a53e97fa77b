// The layout pages as a new user meets them: in the real main window the
// layout step clicked, the staggered example typed, another step, the
// document saved, a new one, the file opened and the step shown again.

#include "pages/frame/frm_haiti2.h"
#include "pages/frame/frm_haiti3.h"
#include "tests/pages/frame_page_fixture.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// Types one staggered bolt example into the layout grids of cases 4 and 11 and checks the frame
// spans derived from it after a save and reopen. The stagger option is clicked before the example
// is typed, and moving to the frame step leaves the layout page. The same typing and checking
// helpers serve the single grid and the two grids of the two-stage page.
class LayoutInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  // Fixes the method so that tests name only the case; it hides the base function of the same
  // name, hence the qualified call.
  void Choose(int16_t caseNo) { MainWindowFixture::Choose(kKouhouFukituke, caseNo); }
  // The staggered example along the slope, five columns at 2.000 m across.
  static void TypeExample(ui::Spread& grid, bool across) {
    // Cells are addressed as column, then row. With across false, the columns from 4 on are left
    // untyped.
    TypeCell(grid, 1, 1, "2");
    TypeCell(grid, 1, 2, "3");
    TypeCell(grid, 1, 3, "0.75");
    TypeCell(grid, 1, 4, "2.25");
    TypeCell(grid, 3, 3, "0");
    TypeCell(grid, 3, 4, "1");
    if (!across) return;
    TypeCell(grid, 4, 1, "5");
    TypeCell(grid, 4, 2, "2");
    TypeCell(grid, 4, 3, "1");
    TypeCell(grid, 4, 4, "1");
    TypeCell(grid, 6, 3, "0");
    TypeCell(grid, 6, 4, "0");
  }
  // Staggering doubles the 2 rows to 4 and halves the 3 m spacing, giving 3 frame spans of 1.500.
  // The margin shrinks likewise: 2.25 - 1.50 = 0.750. Across, 5 columns at 2.000 cover 8 m,
  // matched by 8 spans of 1.000.
  static void ExpectExample(ui::Spread& grid) {
    EXPECT_EQ(grid.GetText(1, 1), "2");
    EXPECT_EQ(grid.GetText(1, 3), "0.750");
    EXPECT_EQ(grid.GetText(2, 1), "3");
    EXPECT_EQ(grid.GetText(2, 2), "1.500");
    EXPECT_EQ(grid.GetText(2, 4), "0.750");
    EXPECT_EQ(grid.GetText(4, 2), "2.000");
    EXPECT_EQ(grid.GetText(5, 1), "8");
    EXPECT_EQ(grid.GetText(5, 2), "1.000");
  }
};

TEST_F(LayoutInTheMainWindow, TheStaggeredRockBoltLayoutIsTypedSavedAndOpenedAgain) {
  Choose(4);
  ClickStep("ロックボルトの配置計画");
  auto* page = Shown<frmHaiti2>("frmHaiti2");
  ASSERT_NE(page, nullptr);
  page->senHaiti[1].click();
  TypeExample(*page->ssHaiti, true);
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);

  // A new document has no path yet, so the plain save command is answered with one through the
  // file dialog.
  SaveNewOpen(dir_.filePath("case4.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 4);
  ClickStep("ロックボルトの配置計画");
  page = Shown<frmHaiti2>("frmHaiti2");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->senHaiti[1].Value());
  ExpectExample(*page->ssHaiti);
  const CNoriBase& c = *NoriArray[4];
  EXPECT_EQ(c.DataYokusi().Dansuu, 4);
  EXPECT_EQ(c.DataYokusi().Suihei, 2.0);
  EXPECT_EQ(c.DataNoriwaku().SpanY, 3);
  EXPECT_EQ(c.DataNoriwaku().SpanX, 8);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(LayoutInTheMainWindow, TheTwoStageLayoutKeepsBothFaces) {
  Choose(11);
  ClickStep("ロックボルトの配置計画");
  auto* page = Shown<frmHaiti3>("frmHaiti3");
  ASSERT_NE(page, nullptr);
  page->senHaiti[1].click();
  TypeExample(*page->ssHaitiUp, true);
  // Only the slope columns are typed for the lower face, yet the later check also expects 2.000
  // and 8 across there: those values have to come from the upper face.
  TypeExample(*page->ssHaitiDown, false);
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case11.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 11);
  ClickStep("ロックボルトの配置計画");
  page = Shown<frmHaiti3>("frmHaiti3");
  ASSERT_NE(page, nullptr);
  ExpectExample(*page->ssHaitiUp);
  ExpectExample(*page->ssHaitiDown);
  const CNoriBase& c = *NoriArray[11];
  // The row count covers both faces, 4 staggered rows on each, while the spans are kept per face.
  EXPECT_EQ(c.DataYokusi().Dansuu, 8);
  EXPECT_EQ(c.DataYokusi().Suihei, 2.0);
  EXPECT_EQ(c.DataNoriwaku().SpanY, 3);
  EXPECT_EQ(c.DataNoriwaku().SpanY2, 3);
  EXPECT_EQ(c.DataNoriwaku().SpanX2, 8);
}

}  // namespace
