// The reference-study conditions page: a new data set, the collapse kind
// and its pictures, the fill switch, the checks and the pickers.
#include "pages/conditions/frm_kentou_jouken.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/material_page_fixture.h"

namespace {

using Host = PageHost<frmKentouJouken>;

TEST(frmKentouJouken, ANewDataSetStudiesTheShoulderCollapseWithTheFill) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou data;
  h.page->SetData(data);
  frmKentouJouken& p = *h.page;
  EXPECT_TRUE(p.senHoukai.Value(0));
  // Kind 0 opens imWakuW and locks imL3; kind 1, chosen in the next test, turns both round.
  EXPECT_FALSE(p.imL3->isEnabled());
  EXPECT_EQ(ui::ControlBackColor(*p.imL3), ui::VbColor(ui::kButtonFace));
  EXPECT_TRUE(p.imWakuW->isEnabled());
  EXPECT_EQ(p.CheckTume->Value(), ui::kChecked);
  EXPECT_TRUE(p.imTumeW->isEnabled());
  EXPECT_EQ(p.imSuiheiAki->Text(), "40");
  EXPECT_EQ(p.imMinKaburi->Text(), "36");
  for (ui::ImText* box : {p.imThita, p.imDeltaFs, p.imL3, p.imDokaiW, p.imWakuW, p.imTumeW, p.imAssyuku, p.imHippari})
    EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
  // Empty boxes pass the check, so a new data set can be left without filling anything in.
  EXPECT_EQ(p.CheckData(), -1);
}

TEST(frmKentouJouken, ThePicturesChooseTheCollapseKindAndTheFillSwitchKeepsItsWeight) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou data;
  // Two different values, so that the text left in each locked box can be told apart: locking must
  // not empty a box or lose its number.
  data.WakuW = 22;
  data.TumeW = 19;
  h.page->SetData(data);
  frmKentouJouken& p = *h.page;
  p.Picture1[1]->Click();
  EXPECT_TRUE(p.senHoukai.Value(1));
  EXPECT_EQ(p.DataKentou.senHoukai, 1);
  EXPECT_TRUE(p.imL3->isEnabled());
  EXPECT_FALSE(p.imWakuW->isEnabled());
  EXPECT_FALSE(p.CommandWakuW->isEnabled());
  EXPECT_EQ(p.imWakuW->Text(), "22.0");
  p.CheckTume->click();
  EXPECT_EQ(p.DataKentou.senTume, 0);
  EXPECT_FALSE(p.imTumeW->isEnabled());
  EXPECT_FALSE(p.CommandTumeW->isEnabled());
  EXPECT_EQ(p.imTumeW->Text(), "19.0");
  // GetData compares the page with data, which still holds the old kind and fill switch, and must
  // raise the mark itself; clearing first rules out one left by the clicks.
  ModifyFlag = 0;
  p.GetData(data);
  EXPECT_EQ(data.senHoukai, 1);
  EXPECT_EQ(data.senTume, 0);
  EXPECT_EQ(data.TumeW, 19);
  EXPECT_EQ(ModifyFlag, -1);
}

TEST(frmKentouJouken, ABoxIsCheckedOnLeavingAndStoredAtOnce) {
  struct Case {
    // A pointer to member lets a row name its box before a page exists; each row then gets a page
    // of its own, so messages do not add up.
    ui::ImText* frmKentouJouken::*box;
    const char* typed;
    const char* shown;
    const char* message;
  };
  const Case cases[] = {
      {&frmKentouJouken::imHippari, "176.5", "176", "鉄筋の許容引張応力度に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {&frmKentouJouken::imHippari, "180", "180", ""},
      {&frmKentouJouken::imThita, "90", "", "のり勾配に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 89.99"},
      {&frmKentouJouken::imSuiheiAki, "", "", ""},
      {&frmKentouJouken::imDeltaFs, "1", "1.00", ""},
  };
  // A refused entry falls back to the stored value: 176.5 returns to 176, while 90 in imThita
  // returns to empty because nothing was stored there. An empty entry is accepted without a
  // message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou data;
    data.Hippari = 176;
    h.page->SetData(data);
    h.Leave(h.page->*c.box, c.typed);
    EXPECT_EQ((h.page->*c.box)->Text(), c.shown);
    EXPECT_EQ(h.Texts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou data;
  h.page->SetData(data);
  h.Leave(h.page->imSuiheiAki, "");
  h.Leave(h.page->imMinKaburi, "40");
  h.page->GetData(data);
  // Emptying replaces the 40 a new data set starts with by kNoValueInt16, not by 0 or the old
  // number.
  EXPECT_EQ(data.SuiheiAki, kNoValueInt16);
  EXPECT_EQ(data.MinKaburi, 40);
}

TEST(frmKentouJouken, ADocumentValueOutOfRangeIsNamedEmptiedAndFocused) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou data;
  // One above the limit of 999. SetData shows it without complaint, and it is CheckData that
  // reports it, empties the box and returns 0.
  data.Hippari = 1000;
  data.Thita = 30;
  h.page->SetData(data);
  EXPECT_EQ(h.page->imHippari->Text(), "1000");
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"鉄筋の許容引張応力度に範囲外の数値が入力されました。\r入力範囲：　1 ～ 999"});
  EXPECT_EQ(h.page->imHippari->Text(), "");
  EXPECT_TRUE(h.page->imHippari->hasFocus());
  // A stored σsa in range passes: the box shows it as it is checked.
  data.Hippari = 176;
  h.page->SetData(data);
  h.messages.Clear();
  EXPECT_EQ(h.page->CheckData(), -1);
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmKentouJouken, PickedValuesAreStoredAndShownInTheirFormats) {
  IniModule::SetDefaultSettings();
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou data;
  h.page->SetData(data);
  frmKentouJouken& p = *h.page;
  p.pickZoukaAnzen = [](QWidget*, double& v) {
    v = 0.2;
    return int16_t{-1};
  };
  // The weight returned carries sen, so the text tells which kind each button asks for: 18.0 is
  // sen 0 for CommandDokaiW and 20.0 is sen 2 for CommandTumeW.
  p.pickJyuuryo = [](QWidget*, int16_t sen, double& w, std::string&, std::string&) {
    w = 18 + sen;
    return int16_t{-1};
  };
  // The page gets only the indexes 0 and 1 from the picker and reads the row itself: the second
  // number, 8, goes to imAssyuku and the fifth, 180, to imHippari.
  SankouOuryoku[0][1] = {21, 8, 0.39, 1.4, 180, ""};
  p.pickOuryoku = [](QWidget*, int16_t& bunken, int16_t& no) {
    bunken = 0;
    no = 1;
    return int16_t{-1};
  };
  p.CommandDeltaFs->click();
  p.CommandDokaiW->click();
  p.CommandTumeW->click();
  p.CommandKyodo->click();
  EXPECT_EQ(p.imDeltaFs->Text(), "0.20");
  EXPECT_EQ(p.imDokaiW->Text(), "18.0");
  EXPECT_EQ(p.imTumeW->Text(), "20.0");
  EXPECT_EQ(p.imAssyuku->Text(), "8.0");
  EXPECT_EQ(p.imHippari->Text(), "180");
  p.GetData(data);
  EXPECT_EQ(data.Assyuku, 8);
  EXPECT_EQ(data.Hippari, 180);
  EXPECT_EQ(data.TumeW, 20);
  ui::ModalRecorder modal;
  p.CmdKaburi->Click();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].name, "DlgKaisetuKaburi");
  IniModule::SetDefaultSettings();
}

}  // namespace
