// The terrain pages as a new user meets them: in the real main window, a
// step clicked, values typed, the next step, the document saved and opened
// again.

#include "pages/terrain/frm_tikei_enko.h"
#include "pages/terrain/frm_tikei_free.h"
#include "pages/terrain/frm_tikei_heiyou_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_kusabi1.h"
#include "pages/terrain/frm_tikei_kusabi2.h"
#include "pages/terrain/frm_tikei_line.h"
#include "pages/terrain/frm_tikei_norikata.h"
#include "pages/terrain/frm_tikei_ryokuka.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "tests/pages/main_window_fixture.h"

namespace {

class TerrainInTheMainWindow : public page_test::MainWindowFixture<> {};

TEST_F(TerrainInTheMainWindow, TheStraightCollapseIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 4);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiLine>("frmTikeiLine");
  ASSERT_NE(page, nullptr);
  Type(page->imKoubaiHi, "0.5");
  Type(page->imH1, "10");
  Type(page->imL2, "2");
  page->JyousaiFrame->ChkJyousai->click();
  Type(page->JyousaiFrame->imq, "12.5");
  // The next step is clicked before saving, so the test also covers leaving the page with the
  // typed values and any message that this raises.
  ClickStep("のり枠の設定");
  // The text after the check is evaluated only when the check fails, so the first message is not
  // read from an empty list.
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);

  SaveNewOpen(dir_.filePath("case4.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 4);
  ClickStep("のり勾配と崩壊規模");
  // The page is looked up again, since the pointer from before the reopening need not be the page
  // now shown.
  page = Shown<frmTikeiLine>("frmTikeiLine");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imKoubaiHi->Text(), "0.50");
  EXPECT_EQ(page->imThita0->Text(), "63.43");
  EXPECT_EQ(page->imH1->Text(), "10.000");
  EXPECT_EQ(page->imL2->Text(), "2.000");
  // The slope runs back 10 × 0.5 = 5 over its height and L2 adds 2, so the angle is that of 10
  // over 7, 55.01 degrees.
  EXPECT_EQ(page->imAlpha->Text(), "55.01");
  EXPECT_EQ(page->JyousaiFrame->imq->Text(), "12.50");
  const CDataTikei& stored = NoriArray[4]->DataTikei();
  EXPECT_EQ(stored.koubaiHi, 0.5);
  EXPECT_EQ(stored.JyousaiOption, 1);
  EXPECT_EQ(stored.JyousaiKajyuu, 12.5);
  // This page has no separate whole-slope size: L0 and H0 are stored equal to the collapse's L1
  // and H1.
  EXPECT_EQ(stored.L0, stored.L1);
  EXPECT_EQ(stored.H0, 10.0);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(TerrainInTheMainWindow, TheCircularArcIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiEnko>("frmTikeiEnko");
  ASSERT_NE(page, nullptr);
  Type(page->imThita0, "50");
  Type(page->imH0, "7");
  Type(page->imL1, "5");
  Type(page->imL2, "0.8");
  Type(page->imL3, "1.5");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty());

  SaveNewOpen(dir_.filePath("case1.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 1);
  ClickStep("のり勾配と崩壊規模");
  page = Shown<frmTikeiEnko>("frmTikeiEnko");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imL2->Text(), "0.800");
  // Computed from the typed height and angle: 7 / sin 50° = 9.138.
  EXPECT_EQ(page->imL0->Text(), "9.138");
  EXPECT_EQ(NoriArray[1]->DataTikei().L2, 0.8);
  EXPECT_EQ(NoriArray[1]->DataTikei().L3, 1.5);
}

TEST_F(TerrainInTheMainWindow, TheGreeningSlopeIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 0);
  // This case's terrain step has a different caption from that of the other cases, so the step is
  // looked up by 形状 instead of 崩壊規模.
  ClickStep("のり勾配と形状");
  auto* page = Shown<frmTikeiRyokuka>("frmTikeiRyokuka");
  ASSERT_NE(page, nullptr);
  page->senKataSyori[1].click();
  Type(page->imKoubaiHi, "0.8");
  // The length is typed and the height follows from it: 0.8 gives 51.34 degrees, and 12.806 × sin
  // 51.34° is 10.000.
  Type(page->imL0, "12.806");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty());

  SaveNewOpen(dir_.filePath("case0.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 0);
  ClickStep("のり勾配と形状");
  page = Shown<frmTikeiRyokuka>("frmTikeiRyokuka");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imThita0->Text(), "51.34");
  EXPECT_EQ(page->imH0->Text(), "10.000");
  EXPECT_TRUE(page->senKataSyori.Value(1));
  EXPECT_TRUE(page->LabKome1[1]->Bold()) << "the typed length stays the typed member";
  EXPECT_EQ(NoriArray[0]->DataTikei().senKataSyori, 1);
}

TEST_F(TerrainInTheMainWindow, TheFreeShapeTakesItsTwinsTerrain) {
  // The ground-anchor twin, case 16, as a document holds it.
  CDataTikei& twin = NoriArray[16]->DataTikei();
  // The values fit together, as a page would have left them: 1 / tan 60° is 0.58 and 8 / sin 60°
  // is 9.238. They are written straight into the document, so page 16 is never opened.
  twin.senKoubai = 2;
  twin.thita0 = 60;
  twin.koubaiHi = 0.58;
  twin.H0 = 8;
  twin.L0 = 9.238;

  Choose(kKouhouFukituke, 15);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiFree>("frmTikeiFree");
  ASSERT_NE(page, nullptr);
  // The Yes has to be ready before the button is pressed, because the question is asked during the
  // click.
  messages_.Answer(ui::MsgResult::Yes);
  page->ShapeCopy->Click();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text,
            "グラウンドアンカー工併用 [ フリー ] で入力してある地形データを取り込みます。よろしいですか？");
  EXPECT_EQ(page->imKoubaiHi->Text(), "0.58");
  EXPECT_EQ(page->imL0->Text(), "9.238");
  ClickStep("のり枠の設定");
  // Checked after the step change and in case 15's own data, so the copy has gone beyond the
  // fields of the page.
  EXPECT_EQ(NoriArray[15]->DataTikei().H0, 8.0);
  EXPECT_EQ(NoriArray[15]->DataTikei().thita0, 60.0);
}

TEST_F(TerrainInTheMainWindow, TheWedgeBIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 8);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiKusabi1>("frmTikeiKusabi1");
  ASSERT_NE(page, nullptr);
  Type(page->imKoubaiHi, "0.5");
  Type(page->imH1, "10");
  Type(page->imHd1, "2");
  Type(page->imB1, "1");
  page->JyousaiFrame->ChkJyousai->click();
  Type(page->JyousaiFrame->imq, "10");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case8.tv5").toStdString(), "IDM_FILE_SAVE_AS");
  ASSERT_EQ(CurNoriNo, 8);
  ClickStep("のり勾配と崩壊規模");
  page = Shown<frmTikeiKusabi1>("frmTikeiKusabi1");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imThita0->Text(), "63.43");
  EXPECT_EQ(page->imH1->Text(), "10.000");
  EXPECT_EQ(page->imB1->Text(), "1.000");
  EXPECT_EQ(page->imHd1->Text(), "2.000");
  // The length comes from the angle already rounded to two decimals: 10 / sin 63.43° is 11.181,
  // while the unrounded slope would give 11.180. A change in the order of rounding shows up here.
  EXPECT_EQ(page->imL1->Text(), "11.181");
  // The lower plane climbs 10 − 2 = 8 over the slope's run of 5, which is 57.99 degrees. The upper
  // one climbs Hd1 over B1, 2 over 1, which is 63.43.
  EXPECT_EQ(page->imAlpha1->Text(), "57.99");
  EXPECT_EQ(page->imAlpha2->Text(), "63.43");
  EXPECT_EQ(page->JyousaiFrame->imq->Text(), "10.00");
  EXPECT_EQ(page->JyousaiFrame->ChkJyousai->Value(), 1);
  const CDataTikei& stored = NoriArray[8]->DataTikei();
  EXPECT_EQ(stored.L0, 11.181);
  EXPECT_EQ(stored.H0, 10.0);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(TerrainInTheMainWindow, TheTwoStageBIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 13);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiKusabi2>("frmTikeiKusabi2");
  ASSERT_NE(page, nullptr);
  Type(page->imKoubaiHi, "1");
  Type(page->imH1, "10");
  Type(page->imB1, "2");
  Type(page->imHd1, "2");
  Type(page->imKoubaiHi1, "0.5");
  Type(page->imH2, "5");
  Type(page->imB2, "1");
  Type(page->imHd2, "2");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case13.tv5").toStdString(), "IDM_FILE_SAVE_AS");
  ASSERT_EQ(CurNoriNo, 13);
  ClickStep("のり勾配と崩壊規模");
  page = Shown<frmTikeiKusabi2>("frmTikeiKusabi2");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imThita0->Text(), "45.00");
  EXPECT_EQ(page->imThita1->Text(), "63.43");
  EXPECT_EQ(page->imL1->Text(), "14.142");
  EXPECT_EQ(page->imL2->Text(), "5.590");
  // The first plane passes under the lower slope and its step: it climbs 10 − 2 = 8 over a run of
  // 10 + 2 = 12, which gives 33.69 degrees.
  EXPECT_EQ(page->imAlpha1->Text(), "33.69");
  // The second plane starts 2 below the step and ends 2 below the top, so it climbs 5 over the
  // upper slope's run of 2.5. The third climbs 2 over 1. Both ratios are 2, hence the equal
  // angles.
  EXPECT_EQ(page->imAlpha2->Text(), "63.43");
  EXPECT_EQ(page->imAlpha3->Text(), "63.43");
  EXPECT_EQ(page->imHd2->Text(), "2.000");
  EXPECT_EQ(page->JyousaiFrame->ChkJyousai->Value(), 0);
  EXPECT_TRUE(page->LabKome1[0]->Bold());
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(TerrainInTheMainWindow, TheShoulderCollapseIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 3);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiNorikata>("frmTikeiNorikata");
  ASSERT_NE(page, nullptr);
  Type(page->imThita0, "45");
  Type(page->imH0, "10");
  Type(page->imH1, "2");
  // Clicked before Alpha is typed, as the choice decides which of Alpha and L2 is entered. After
  // reopening, L2 has to be the computed, read-only one.
  page->OptInput[1].click();
  Type(page->imAlpha, "30");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case3.tv5").toStdString(), "IDM_FILE_SAVE_AS");
  ASSERT_EQ(CurNoriNo, 3);
  ClickStep("のり勾配と崩壊規模");
  page = Shown<frmTikeiNorikata>("frmTikeiNorikata");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imKoubaiHi->Text(), "1.00");
  EXPECT_EQ(page->imL0->Text(), "14.142");
  EXPECT_EQ(page->imL1->Text(), "2.828");
  EXPECT_EQ(page->imAlpha->Text(), "30.00");
  // The plane at 30 degrees needs a run of 2 / tan 30° = 3.464 to climb 2. The slope itself takes
  // 2 of that, which leaves 1.464 behind the shoulder.
  EXPECT_EQ(page->imL2->Text(), "1.464");
  EXPECT_TRUE(page->imL2->isReadOnly());
  // A bold mark shows which member of a pair was typed, so the file has to keep that choice along
  // with the numbers. The angle was typed here, hence mark 1; the upper-slope test types the
  // gradient and expects mark 0.
  EXPECT_TRUE(page->LabKome0[1]->Bold());
  EXPECT_TRUE(page->LabKome1[0]->Bold());
  EXPECT_TRUE(page->LabKome2[0]->Bold());
  // The distance from the shoulder to the sliding plane: 2.828 × sin(45° − 30°) = 0.732.
  EXPECT_EQ(page->LblFukasa->text(), "0.732m");
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(TerrainInTheMainWindow, TheUpperSlopeCollapseIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 10);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen");
  ASSERT_NE(page, nullptr);
  Type(page->imKoubaiHi, "1");
  Type(page->imH0, "10");
  Type(page->imH1, "2");
  Type(page->imAlpha, "30");
  Type(page->imBeta, "20");
  page->JyousaiFrame->ChkJyousai->click();
  Type(page->JyousaiFrame->imq, "5");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case10.tv5").toStdString(), "IDM_FILE_SAVE_AS");
  ASSERT_EQ(CurNoriNo, 10);
  ClickStep("のり勾配と崩壊規模");
  page = Shown<frmTikeiJyobuSyamen>("frmTikeiJyobuSyamen");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imThita0->Text(), "45.00");
  EXPECT_EQ(page->imL1->Text(), "2.828");
  EXPECT_EQ(page->imBeta->Text(), "20.00");
  EXPECT_EQ(page->LblFukasa->text(), "0.732m");
  EXPECT_EQ(page->JyousaiFrame->imq->Text(), "5.00");
  EXPECT_TRUE(page->LabKome0[0]->Bold());
  EXPECT_TRUE(page->LabKome2[0]->Bold());
  // Only the angle was typed. Its gradient is 1 / tan 20° = 2.747, stored rounded to 2.75.
  EXPECT_EQ(NoriArray[10]->DataTikei().BetaHi, 2.75);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(TerrainInTheMainWindow, TheCombinedUpperSlopeIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 19);
  ClickStep("のり勾配と崩壊規模");
  auto* page = Shown<frmTikeiHeiyouJyobuSyamen>("frmTikeiHeiyouJyobuSyamen");
  ASSERT_NE(page, nullptr);
  Type(page->imKoubaiHi, "1");
  Type(page->imH1, "2");
  Type(page->imBeta, "20");
  Type(page->imAlpha, "30");
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case19.tv5").toStdString(), "IDM_FILE_SAVE_AS");
  ASSERT_EQ(CurNoriNo, 19);
  ClickStep("のり勾配と崩壊規模");
  page = Shown<frmTikeiHeiyouJyobuSyamen>("frmTikeiHeiyouJyobuSyamen");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imThita0->Text(), "45.00");
  EXPECT_EQ(page->imL1->Text(), "2.828");
  EXPECT_EQ(page->imAlpha->Text(), "30.00");
  EXPECT_EQ(page->imBeta->Text(), "20.00");
  const CDataTikei& stored = NoriArray[19]->DataTikei();
  // L2 is the horizontal run from the shoulder to where the plane at 30 degrees meets the upper
  // slope at 20. They meet 5.961 from the foot, and the slope takes 2 of that, which leaves 3.961.
  EXPECT_EQ(stored.L2, 3.961);
  // As on the straight-collapse page, the whole-slope sizes repeat those of the collapse: L0 is L1
  // and H0 is H1.
  EXPECT_EQ(stored.L0, 2.828);
  EXPECT_EQ(stored.H0, 2.0);
  EXPECT_TRUE(messages_.Shown().empty());
}

}  // namespace
