/*
 * Exercises the cross-section dialog in both uses: picking a row for the caller, and editing the
 * table SankouDanmen with its limits SankouDanmenJouken. Grid row r shows table element r - 1, and
 * the edit tests compare the two after OK has been clicked. SetSankouMode(-1) turns on editing
 * before the dialog is opened, while Select runs the dialog modally and needs its scripted answer
 * registered beforehand. Emptied cells and limit boxes are stored as the no-value.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "reference/dlg_sankou_danmen.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Key;
using reference_test::Open;
using reference_test::Type;

class Danmen : public reference_test::DialogTest {};


TEST_F(Danmen, SelectReadsDaiNyuAndHandsBackTheRow) {
  struct Case {
    const char* what;
    int clickRow;  // 0: untouched
    bool ok;
    int16_t result, slctNo;
  };
  // Clicking row 4 yields 3, and OK without a click yields 0, the first row. The start value 77
  // matches neither, so finding it after a cancel shows that the argument was not written.
  const Case cases[] = {{"row 4", 4, true, -1, 3}, {"untouched", 0, true, -1, 0}, {"cancel", 4, false, 0, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouDanmen&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.SprdDanmenList));
      EXPECT_EQ(dialog.cmdOK->text(), "代入");
      EXPECT_TRUE(dialog.SprdDanmenList->Locked(1, 1));
      if (c.clickRow) Click(*dialog.SprdDanmenList, 1, c.clickRow);
      (c.ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    int16_t slctNo = 77;
    EXPECT_EQ(DlgSankouDanmen::Select(nullptr, slctNo), c.result);
    EXPECT_EQ(slctNo, c.slctNo);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgSankouDanmen");
    EXPECT_EQ(modal.shown[0].title, "参考値の選択");
  }
}

TEST_F(Danmen, BarColumnsShowNamesAndGiveBackIndexes) {
  // Grid row 2 shows this element. None of the three numbers names a bar: the cells come up blank,
  // and OK later replaces 12 and -3 in the table by the no-value instead of keeping them.
  SankouDanmen[1].TekkinNo1 = kNoValueInt16;  // unset
  SankouDanmen[1].TekkinNo2 = 12;             // beyond the bar table
  SankouDanmen[1].StarrapNo = -3;
  DlgSankouDanmen dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.SprdDanmenList));
  ui::Spread& grid = *dialog.SprdDanmenList;
  EXPECT_EQ(dialog.cmdOK->text(), "OK");
  EXPECT_EQ(grid.GetText(6, 5), "D16");
  EXPECT_EQ(grid.GetText(7, 5), "D25");
  EXPECT_EQ(grid.GetText(10, 5), "D16");
  for (int col : {6, 7, 10}) EXPECT_EQ(grid.GetText(col, 2), "") << col;
  // Typing on a list cell neither opens nor changes it.
  grid.SetActiveCell(6, 5);
  grid.View()->setFocus();
  Type(grid, "D51");
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetText(6, 5), "D16");
  // Index 11 is still inside the bar table, 12 being already outside, and must arrive in TekkinNo2
  // unchanged. The untouched D16 in column 6 must come back as index 2.
  grid.SetComboIndex(7, 5, 11);
  dialog.cmdOK->click();
  EXPECT_EQ(SankouDanmen[4].TekkinNo1, 2);
  EXPECT_EQ(SankouDanmen[4].TekkinNo2, 11);
  EXPECT_EQ(SankouDanmen[4].StarrapNo, 2);
  EXPECT_EQ(SankouDanmen[1].TekkinNo1, kNoValueInt16);
  EXPECT_EQ(SankouDanmen[1].TekkinNo2, kNoValueInt16);
  EXPECT_EQ(SankouDanmen[1].StarrapNo, kNoValueInt16);
}

TEST_F(Danmen, EditStoresEmptiedCellsAsNoValueAndZeroPlacementAsNotPlaced) {
  // A copy is taken because OK overwrites the element; fields that were not edited are compared
  // with it afterwards.
  const SankouDanmenRow before = SankouDanmen[3];
  ASSERT_EQ(before.IsStarrap, kTrue);
  DlgSankouDanmen dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.SprdDanmenList));
  ui::Spread& grid = *dialog.SprdDanmenList;
  EXPECT_EQ(grid.GetText(1, 4), "400");
  EXPECT_EQ(grid.GetText(9, 4), "1");
  EXPECT_EQ(grid.GetText(9, 1), "0");
  // Emptying a cell and entering 0 differ: the emptied column 11 becomes a no-value, while 0 in
  // column 9 is a real answer and turns IsStarrap to kFalse.
  reference_test::Empty(grid, 11, 4);
  Enter(grid, 9, 4, "0");
  Enter(grid, 1, 4, "450");
  // Delete empties the active cell.
  Click(grid, 13, 4);
  Key(grid, Qt::Key_Delete);
  EXPECT_EQ(grid.GetText(13, 4), "");
  // Column 10 is a list cell. Typing does not change such a cell, but Delete clears it, and
  // StarrapNo becomes the no-value.
  grid.SetActiveCell(10, 4);
  grid.View()->setFocus();
  Key(grid, Qt::Key_Delete);
  EXPECT_EQ(grid.GetText(10, 4), "");
  dialog.cmdOK->click();
  EXPECT_EQ(dialog.bOKCancel, -1);
  const SankouDanmenRow& after = SankouDanmen[3];
  EXPECT_EQ(after.StarrapHonsuu, kNoValueInt16);
  EXPECT_EQ(after.IsStarrap, kFalse);
  EXPECT_EQ(after.b, 450.0);
  EXPECT_EQ(after.KankakuMax, kNoValueInt16);
  EXPECT_EQ(after.StarrapNo, kNoValueInt16);
  EXPECT_EQ(after.KankakuMin, before.KankakuMin);
  EXPECT_EQ(after.Name, before.Name);
  EXPECT_EQ(after.l1, before.l1);
  EXPECT_EQ(SankouDanmen[0].Sinkaburi, kNoValue);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Danmen, ALimitOutOfRangeEmptiesItsBoxAndOkStoresTheNoValue) {
  DlgSankouDanmen dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.SprdDanmenList));
  EXPECT_EQ(dialog.imTMinAki->Text(), "40");
  EXPECT_EQ(dialog.imTMinKaburi->Text(), "36");
  EXPECT_EQ(dialog.imTMarume->Text(), "50");
  struct Case {
    ui::ImText* box;
    const char* typed;
    const char* shown;
    const char* message;  // empty: none
  };
  // One dialog serves the four cases, so their results add up: the first two boxes end empty, and
  // imTMarume, refused for x, ends with 25. OK then stores these final states.
  const Case cases[] = {
      {dialog.imTMinKaburi, "150", "", "最小かぶりに範囲外の数値が入力されました。\r入力範囲：　1 ～ 99"},
      {dialog.imTMinAki, "4.5", "", "最小水平あきに有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {dialog.imTMarume, "x", "", "スターラップの配置丸めに数値以外の文字が入力されました。\r数値を入力してください。"},
      {dialog.imTMarume, "25", "25", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    c.box->setFocus();
    c.box->selectAll();
    qt_test::Type(*c.box, c.typed);
    // Moving the focus to the grid ends the entry, so the box text and the message are read only
    // after this step.
    dialog.SprdDanmenList->View()->setFocus();
    EXPECT_EQ(c.box->Text().toStdString(), c.shown);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
      EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
  dialog.SprdDanmenList->View()->setFocus();
  dialog.cmdOK->click();
  EXPECT_EQ(SankouDanmenJouken.Kaburi, kNoValue);
  EXPECT_EQ(SankouDanmenJouken.SuiheiAki, kNoValue);
  EXPECT_EQ(SankouDanmenJouken.Marume, 25.0);
}

TEST_F(Danmen, EachExplanationButtonOpensItsWindow) {
  DlgSankouDanmen dialog;
  dialog.SetSankouMode(-1);
  struct Case {
    QPushButton* button;
    const char* window;
  };
  const Case cases[] = {{dialog.CmdHonsuu, "DlgSetTekkinHonsuu"},
                        {dialog.CmdKaburi, "DlgKaisetuKaburi"},
                        {dialog.CmdStirrup, "DlgKaisetuStirrup"}};
  for (const auto& c : cases) {
    // A new recorder for each button keeps the count of shown windows at one.
    ui::ModalRecorder modal;
    c.button->click();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, c.window);
  }
}

}  // namespace
