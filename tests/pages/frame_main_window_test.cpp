// The frame pages as a new user meets them: in the real main window, the
// step clicked, cells typed, another step, the document saved and opened
// again.

#include "pages/frame/frm_jouken.h"
#include "pages/frame/frm_noriwaku.h"
#include "tests/pages/frame_page_fixture.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// Types the frame section into the grids of the real main window and checks it after a save and a
// reopening. Steps are found by caption, and the same caption opens frmNoriwaku for case 1 and
// frmJouken for case 4. Clicking the next step leaves the page before SaveNewOpen runs, after
// which the page is fetched again and compared with the case's data.
class FrameInTheMainWindow : public page_test::MainWindowFixture<> {};

TEST_F(FrameInTheMainWindow, TheFrameOnlyLayoutIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1);
  ClickStep("のり枠の設定");
  auto* page = Shown<frmNoriwaku>("frmNoriwaku");
  ASSERT_NE(page, nullptr);
  // The arguments after the grid are column, then row. Column 1, rows 2 to 4 take width, height
  // and effective depth.
  TypeCell(*page->ssWakuDanmen, 1, 2, "300");
  TypeCell(*page->ssWakuDanmen, 1, 3, "350");
  TypeCell(*page->ssWakuDanmen, 1, 4, "275");
  TypeCell(*page->ssWakuZentai, 1, 1, "5");
  TypeCell(*page->ssWakuZentai, 1, 2, "2");
  TypeCell(*page->ssWakuZentai, 1, 3, "0.5");
  TypeCell(*page->ssWakuZentai, 1, 4, "0.5");
  // Row 5 is calculated, not typed: 5 spans of 2 m plus the two ends of 0.5 m give 5 × 2 + 0.5 +
  // 0.5 = 11.000.
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 5), "11.000");
  page->ChkStarrapKentou->click();
  page->ssStirrup->SetComboIndex(1, 1, 1);
  // The index is set from code, so the change handler is called directly to let the page react as
  // it would to a user's choice.
  page->ssStirrup_ComboSelChange(1, 1);
  // Placed stirrups need their legs, spacings and rounding too.
  TypeCell(*page->ssStirrup, 2, 1, "2");
  TypeCell(*page->ssStirrup, 3, 1, "100");
  TypeCell(*page->ssStirrup, 4, 1, "300");
  TypeCell(*page->ssStirrup, 5, 1, "10");
  ClickStep("のり勾配と崩壊規模");
  // An incomplete stirrup entry would show up here as a message on leaving the page.
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);

  SaveNewOpen(dir_.filePath("case1.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 1);
  ClickStep("のり枠の設定");
  page = Shown<frmNoriwaku>("frmNoriwaku");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ssWakuDanmen->GetText(1, 2), "300");
  EXPECT_EQ(page->ssWakuDanmen->GetText(1, 4), "275");
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 1), "5");
  // Typed as "2" but shown with three decimals, whereas the span count in row 1 stays a whole
  // number.
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 2), "2.000");
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 5), "11.000");
  EXPECT_EQ(page->ChkStarrapKentou->Value(), ui::kChecked);
  EXPECT_EQ(page->ssStirrup->ComboIndex(1, 1), 1);
  const CDataNoriwaku& n = NoriArray[1]->DataNoriwaku();
  EXPECT_EQ(n.SpanY, 5);
  EXPECT_EQ(n.ly, 2.0);
  EXPECT_EQ(n.lc, 0.5);
  EXPECT_EQ(n.ld, 0.5);
  EXPECT_EQ(n.totalLy, 11.0);
  EXPECT_EQ(NoriArray[1]->DataStarrap().IsStarrap, kTrue);
  // The stored stirrup number equals the combo index chosen above.
  EXPECT_EQ(NoriArray[1]->DataStarrap().StarrapNo, 1);
}

TEST_F(FrameInTheMainWindow, TheRockBoltSectionIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 4);
  ClickStep("のり枠の設定");
  auto* page = Shown<frmJouken>("frmJouken");
  ASSERT_NE(page, nullptr);
  TypeCell(*page->ssWakuDanmen, 1, 2, "300");
  TypeCell(*page->ssWakuDanmen, 1, 3, "350");
  TypeCell(*page->ssWakuDanmen, 1, 4, "275");
  // This box exists beside the grid on the rock-bolt page and ends up in DataNoriwaku as Hakonuki.
  Type(page->imHakonuki, "110");
  page->ChkStarrapKentou->click();
  page->ssStirrup->SetComboIndex(1, 1, 1);
  page->ssStirrup_ComboSelChange(1, 1);
  // Placed stirrups need their legs, spacings and rounding too.
  TypeCell(*page->ssStirrup, 2, 1, "2");
  TypeCell(*page->ssStirrup, 3, 1, "100");
  TypeCell(*page->ssStirrup, 4, 1, "300");
  TypeCell(*page->ssStirrup, 5, 1, "10");
  ClickStep("のり勾配と崩壊規模");
  EXPECT_TRUE(messages_.Shown().empty());
  SaveNewOpen(dir_.filePath("case4.tv5").toStdString());
  ClickStep("のり枠の設定");
  // The pointer is replaced here, as the first page was left before the save.
  page = Shown<frmJouken>("frmJouken");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imHakonuki->Text(), "110");
  EXPECT_EQ(page->ssWakuDanmen->GetText(1, 3), "350");
  EXPECT_EQ(NoriArray[4]->DataNoriwaku().Hakonuki, 110);
  EXPECT_EQ(NoriArray[4]->DataStarrap().StarrapNo, 1);
}

}  // namespace
