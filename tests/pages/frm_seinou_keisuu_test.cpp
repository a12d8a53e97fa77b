// The limit-state factor page: what each kind of case shows, stirrups, the
// RT and trapezoid frames, the factor cells, the crack-width coefficient,
// the material boxes and the reference factors.
#include "pages/conditions/frm_seinou_keisuu.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/data/data_starrap.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/flat_button.h"
#include "reference/dlg_sankou_anzen_keisuu.h"
#include "platform/ui/im_text.h"
#include "platform/ui/tab_strip.h"
#include "tests/pages/material_page_fixture.h"

namespace {

using Host = PageHost<frmSeinouKeisuu>;

// A complete set of inputs in which neighbouring factors mostly differ, so a value written to the
// wrong cell tends to show. Slot 0 of the arrays holds kNoValue because the factors are counted
// from 1.
CDataSeinouKeisuu Filled() {
  CDataSeinouKeisuu s;
  s.fck = 18;
  s.Ec = 22;
  s.TekkinZai = "SD345";
  s.fyk = 345;
  s.Es = 200;
  s.StirrupZai = "SD295A";
  s.fwyk = 295;
  AnzenKeisuuRec f;
  f.GanmaC = {kNoValue, 1.3, 1.0};
  f.GanmaS = 1.0;
  f.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
  f.Ganmaa = {kNoValue, 1.0, 1.0};
  f.Ganmaf = {kNoValue, 1.2, 1.0};
  f.Ganmai = {kNoValue, 1.2, 1.0};
  // The factors are gathered in a record first, the same type the reference dialog hands back, and
  // then moved into the data in one step.
  TakeFactors(s, f);
  return s;
}

CDataStarrap Stirrups(bool on) {
  CDataStarrap s;
  s.IsStarrap = on;
  return s;
}

// Hiding must not mean losing: the fields and the grid row that cases 0 and 1 don't show have to
// come back from GetData unchanged.
TEST(frmSeinouKeisuu, OnlyGroundAnchorCasesShowTheCrackChecksAndEcAndTheOthersKeepThem) {
  for (int16_t heiyou : {0, 1, 2}) {
    SCOPED_TRACE(heiyou);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataSeinouKeisuu data = Filled();
    CDataStarrap st = Stirrups(true);
    h.page->SetData(heiyou, data, st);
    const bool anchor = heiyou == 2;
    EXPECT_EQ(h.page->SSTab->TabVisible(2), anchor);
    EXPECT_EQ(h.page->SprdAnzenKeisuu->RowHidden(5), !anchor);
    // The test asks isHidden and not isVisible, because a Qt widget on a tab that isn't in front
    // is invisible even though nobody hid it.
    EXPECT_EQ(!h.page->imTEc->isHidden(), anchor);
    EXPECT_EQ(!h.page->LblEc[0]->isHidden(), anchor);
    EXPECT_EQ(!h.page->FrameShiyou[0]->isHidden(), anchor);
    ModifyFlag = 0;
    h.page->GetData(data);
    EXPECT_EQ(data.Ec, 22);
    // These two factors belong to grid row 5, which is hidden unless heiyou is 2.
    EXPECT_EQ(data.GanmaC[2], 1.0);
    EXPECT_EQ(data.Ganmab[5], 1.0);
    EXPECT_EQ(ModifyFlag, 0) << "nothing changed";
    EXPECT_EQ(h.page->CheckData(), -1);
  }
}

// Stirrups off locks the shear entries that need them, but their values stay in the data for when
// stirrups are switched on again.
TEST(frmSeinouKeisuu, WithoutStirrupsTheirRowsAndBoxesAreLockedAndKept) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data = Filled();
  CDataStarrap st = Stirrups(false);
  h.page->SetData(0, data, st);
  ui::Spread& grid = *h.page->SprdAnzenKeisuu;
  // In column 4 the rows 3 and 4 depend on stirrups and are locked, while row 2 remains open.
  EXPECT_TRUE(grid.Locked(4, 3));
  EXPECT_TRUE(grid.Locked(4, 4));
  EXPECT_FALSE(grid.Locked(4, 2));
  EXPECT_FALSE(h.page->imTStirrupZai->isEnabled());
  EXPECT_FALSE(h.page->imTfwyk->isEnabled());
  EXPECT_EQ(ui::ControlBackColor(*h.page->imTfwyk), Rgb(224, 224, 224));
  EXPECT_FALSE(h.page->CmdTekkin[1]->isEnabled());
  h.page->GetData(data);
  EXPECT_EQ(data.StirrupZai, "SD295A");
  EXPECT_EQ(data.fwyk, 295);
  // The factor of the locked cell at column 4, row 3 survives the way through the page.
  EXPECT_EQ(data.Ganmab[3], 1.1);
}

// The construction method decides the layout when the page is built, so the trapezoid frame needs
// no SetData before its stirrup frame is hidden.
TEST(frmSeinouKeisuu, TheTrapezoidFrameHasNoStirrupsAndTheRTFrameItsCatalogueBars) {
  {
    Host h(kKouhouDaikei);
    ASSERT_TRUE(h.ready);
    EXPECT_TRUE(h.page->FrameSturup->isHidden());
  }
  Host h(kKouhouRTFrame);
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data = Filled();
  CDataStarrap st = Stirrups(true);
  h.page->SetData(0, data, st);
  // Bar names and strengths are shown but can't be typed for this method; the elastic modulus Es
  // remains an input.
  for (ui::ImText* box : {h.page->imTTekkinZai, h.page->imTfyk, h.page->imTStirrupZai, h.page->imTfwyk}) {
    EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    EXPECT_EQ(ui::ControlBackColor(*box), Rgb(255, 255, 193)) << box->objectName().toStdString();
  }
  EXPECT_FALSE(h.page->imTEs->isReadOnly());
  EXPECT_TRUE(h.page->CmdTekkin[1]->isHidden());
  // A picked bar sets only Es: the catalogue keeps its bar and strength.
  h.page->pickTekkin = [](QWidget*, double& fyk, double&, double& es, std::string& name) {
    fyk = 390;
    es = 205;
    name = "SD390";
    return int16_t{-1};
  };
  h.page->CmdTekkin[0]->click();
  EXPECT_EQ(h.page->imTTekkinZai->Text(), "SD345");
  EXPECT_EQ(h.page->imTfyk->Text(), "345");
  EXPECT_EQ(h.page->imTEs->Text(), "205");
}

// Every row starts from a fresh page with the factors of Filled and edits one cell. Typed and
// shown positions are given separately because merged cells keep their text in their first cell.
TEST(frmSeinouKeisuu, AFactorCellIsCheckedAndARefusedOneShowsItsValueAgain) {
  struct Case {
    int col, row;
    const char* typed;
    int shownCol, shownRow;
    const char* shown;
    const char* message;
  };
  const Case cases[] = {
      {6, 1, "1", 6, 1, "1.00", ""},
      {6, 3, "1.1", 6, 1, "1.10", ""},
      {6, 1, "10", 6, 1, "1.20", "荷重係数に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {6, 1, "1.234", 6, 1, "1.20", "荷重係数に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
      {4, 5, "1.05", 3, 5, "1.05", ""},
      {4, 2, "x", 4, 2, "1.30", "部材係数に数値以外の文字が入力されました。\r数値を入力してください。"},
      {1, 5, "0", 1, 5, "1.00", "材料係数（枠材）に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row << " " << c.typed);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataSeinouKeisuu data = Filled();
    CDataStarrap st = Stirrups(true);
    h.page->SetData(2, data, st);
    EditCell(*h.page->SprdAnzenKeisuu, c.col, c.row, c.typed);
    EXPECT_EQ(h.page->SprdAnzenKeisuu->GetText(c.shownCol, c.shownRow), c.shown);
    // An empty message in the table means the edit is accepted and no message box may appear.
    EXPECT_EQ(h.Texts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    h.page->GetData(data);
    // The accepted edits differ from what Filled supplied, 1.20 to 1.00, 1.20 to 1.10 and 1.00 to
    // 1.05, so GetData has a change to report.
    if (!*c.message) {
      EXPECT_EQ(ModifyFlag, -1);
    }
  }
}

// Choice 3 lets the user enter the coefficient and choice 1 fixes it at 0.0040. The entered value
// must outlast a visit to a fixed choice.
TEST(frmSeinouKeisuu, TheEnvironmentFixesTheCrackWidthCoefficientUnlessItIsEntered) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data = Filled();
  data.k4Type = 3;
  data.Setk4(0.0045);
  CDataStarrap st = Stirrups(true);
  // The crack tab exists for heiyou 2 alone, so the test fills the page that way and brings the
  // tab to the front before using its controls.
  h.page->SetData(2, data, st);
  h.page->SSTab->SetSelectedIndex(2);
  EXPECT_EQ(h.page->imk4->Text(), "0.0045");
  EXPECT_FALSE(h.page->imk4->isReadOnly());
  h.page->OptWaType[1].click();
  EXPECT_EQ(h.page->imk4->Text(), "0.0040");
  EXPECT_TRUE(h.page->imk4->isReadOnly());
  EXPECT_EQ(ui::ControlBackColor(*h.page->imk4), Rgb(255, 255, 223));
  // Going back to choice 3 restores the 0.0045 from before, not the 0.0040 just shown, and unlocks
  // the box.
  h.page->OptWaType[3].click();
  EXPECT_EQ(h.page->imk4->Text(), "0.0045");
  EXPECT_FALSE(h.page->imk4->isReadOnly());
  // Five decimals are one too many, so the value is refused as it stands and the box returns to
  // 0.0045.
  h.Leave(h.page->imk4, "0.00455");
  EXPECT_EQ(h.Texts(), std::vector<std::string>{
                           "許容ひび割れ幅に関する係数に有効桁以上の数値が入力されました。\r有効桁数：　小数第4位"});
  EXPECT_EQ(h.page->imk4->Text(), "0.0045");
  h.Leave(h.page->imk4, "0.006");
  EXPECT_EQ(h.page->imk4->Text(), "0.0060");
  // An emptied box is allowed and is stored as kNoValue, not as zero.
  h.Leave(h.page->imSigmaa, "");
  h.page->GetData(data);
  EXPECT_EQ(data.k4(), 0.006);
  EXPECT_EQ(data.Sigmaa, kNoValue);
}

// Both kinds of refusal are covered, a number outside 1 to 50 and text that isn't a number; in
// each the box takes its former value back.
TEST(frmSeinouKeisuu, ARefusedMaterialValueGivesWayToTheOneBeforeTheEdit) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data = Filled();
  CDataStarrap st = Stirrups(true);
  h.page->SetData(2, data, st);
  h.Leave(h.page->imTfck, "100");
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"圧縮強度の特性値に範囲外の数値が入力されました。\r入力範囲：　1 ～ 50"});
  EXPECT_EQ(h.page->imTfck->Text(), "18");
  h.Leave(h.page->imTEs, "abc");
  EXPECT_EQ(h.page->imTEs->Text(), "200");
  // The one valid edit comes last: it alone may reach the data and raise the flag, beside the two
  // refused boxes.
  h.Leave(h.page->imTEc, "25");
  ModifyFlag = 0;
  h.page->GetData(data);
  EXPECT_EQ(data.fck, 18);
  EXPECT_EQ(data.Es, 200);
  EXPECT_EQ(data.Ec, 25);
  EXPECT_EQ(ModifyFlag, -1);
}

TEST(frmSeinouKeisuu, TheReferenceFactorsFillTheGridOnlyAfterOK) {
  // This fills the reference tables, including the factor set the dialog starts from.
  IniModule::SetDefaultSettings();
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data;
  CDataStarrap st = Stirrups(true);
  h.page->SetData(2, data, st);
  int16_t answer = 0;
  AnzenKeisuuRec offered;
  // The answer is captured by reference, so the same picker cancels at the first click and accepts
  // at the second. It hands the offered factors back untouched.
  h.page->pickAnzenKeisuu = [&](QWidget*, AnzenKeisuuRec& factors) {
    offered = factors;
    return answer;
  };
  h.page->CmdAnzenKeisuu->click();
  EXPECT_EQ(offered, SankouAnzenKeisuu[1]) << "the dialog starts from the guideline set";
  ui::Spread& grid = *h.page->SprdAnzenKeisuu;
  EXPECT_EQ(grid.GetText(1, 1), "") << "cancelled";
  answer = -1;
  h.page->CmdAnzenKeisuu->click();
  // One record fills the whole grid: the first slot of a factor goes to row 1 and the second to
  // row 5, while Ganmab spreads over rows 1 to 4 of column 4 and ends at column 3, row 5.
  const struct {
    int col, row;
    const char* text;
  } cells[] = {{1, 1, "1.30"}, {1, 5, "1.00"}, {2, 1, "1.00"}, {4, 1, "1.15"}, {4, 2, "1.30"},
               {4, 3, "1.10"}, {4, 4, "1.30"}, {3, 5, "1.00"}, {5, 1, "1.00"}, {5, 5, "1.00"},
               {6, 1, "1.20"}, {6, 5, "1.00"}, {7, 1, "1.20"}, {7, 5, "1.00"}};
  for (const auto& c : cells) EXPECT_EQ(grid.GetText(c.col, c.row), c.text) << c.col << "," << c.row;
  h.page->GetData(data);
  EXPECT_EQ(data.Ganmai[1], 1.2);
  EXPECT_EQ(data.Ganmab[4], 1.3);
}

// The same path as with the replaced picker, now through the real dialog: first cancelled, then
// closed with its own OK button.
TEST(frmSeinouKeisuu, TheFactorDialogOffersTheGuidelineSetAndACancelChangesNothing) {
  IniModule::SetDefaultSettings();
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data;
  CDataStarrap st = Stirrups(true);
  h.page->SetData(2, data, st);
  ui::ModalRecorder modal;
  modal.AnswerCancel();
  h.page->CmdAnzenKeisuu->click();
  EXPECT_EQ(h.page->SprdAnzenKeisuu->GetText(1, 1), "");
  // A new answer replaces the cancelling one for the dialogs that follow. The cast relies on the
  // factor dialog being the one this button opens.
  modal.Answer([](QDialog& d) { static_cast<DlgSankouAnzenKeisuu&>(d).cmdOK->click(); });
  h.page->CmdAnzenKeisuu->click();
  ASSERT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouAnzenKeisuu");
  EXPECT_EQ(h.page->SprdAnzenKeisuu->GetText(1, 1), "1.30");
  EXPECT_EQ(h.page->SprdAnzenKeisuu->GetText(7, 5), "1.00");
}

TEST(frmSeinouKeisuu, TheExplanationsOpenModally) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data;
  CDataStarrap st = Stirrups(true);
  h.page->SetData(2, data, st);
  ui::ModalRecorder modal;
  h.page->CmdMagehibikeisuu->Click();
  h.page->CmdSendanhibiKeisuu->Click();
  h.page->CmdHibiwarehaba->Click();
  // The recorder keeps the dialogs in the order they were opened, so the index ties each name to
  // its button.
  ASSERT_EQ(modal.shown.size(), 3u);
  EXPECT_EQ(modal.shown[0].name, "DlgKaisetuMagehibiKeisuu");
  EXPECT_EQ(modal.shown[1].name, "DlgKaisetuSendanhibiKeisuu");
  EXPECT_EQ(modal.shown[2].name, "DlgSankouHibiwarehabaKeisuu");
}

}  // namespace

namespace {

// The material buttons open the program's own pickers in select mode; a
// cancelled picker leaves the page as it was.
TEST(frmSeinouKeisuu, TheMaterialButtonsOpenTheirPickers) {
  IniModule::SetDefaultSettings();
  Host h;
  ASSERT_TRUE(h.ready);
  CDataSeinouKeisuu data;
  CDataStarrap st = Stirrups(true);
  h.page->SetData(2, data, st);
  ui::ModalRecorder modal;
  modal.AnswerCancel();
  h.page->CmdWakuzai->click();
  h.page->CmdTekkin[0]->click();
  ASSERT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouWakuZaiKeisuu");
  EXPECT_EQ(modal.shown[1].name, "DlgSankouTekkinKeisuu");
  // A fresh target is used so that the equal strength comes from the page itself and not from data
  // that already held it.
  CDataSeinouKeisuu back;
  h.page->GetData(back);
  EXPECT_EQ(back.fck, data.fck);
}

}  // namespace
