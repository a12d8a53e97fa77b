/*
 * Exercises the two material tables, reinforcing bars and rock bolts, as grids that either edit
 * the shared table or let a row be picked. Edits stay in the grid until OK, which writes them to
 * the global arrays; Select instead hands the chosen row back through its reference arguments and
 * leaves them untouched on cancel. Grid rows count from 1 and table entries from 0, so row 5 is
 * entry 4. The dialogs treat bad input differently: the bar table restores the old value and
 * refuses empty cells on OK, while the bolt table empties the cell and stores it without a value.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_kikaku_rockbolt.h"
#include "reference/dlg_kikaku_tekkin.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;

class KikakuTekkin_ : public reference_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ResetSharedState();
    // Picks the case whose dirty flags OK must raise; 5 is distinct from the neighbouring case
    // checked for staying clear.
    CurNoriNo = 5;
  }
  void TearDown() override {
    ResetSharedState();
    DialogTest::TearDown();
  }
  void OpenEdit() {
    // The mode goes in before the dialog is shown; -1 edits the table, whereas Select opens it
    // with locked cells.
    dialog.SetSankouMode(-1);
    ASSERT_TRUE(Open(dialog, *dialog.ssTekkin));
  }
  DlgKikakuTekkin dialog;
};

TEST_F(KikakuTekkin_, ValuesShowByTheirSizeWithTrailingBlanks) {
  OpenEdit();
  EXPECT_EQ(dialog.windowTitle(), "異形鉄筋の編集");
  struct Case {
    int col, row;
    const char* shown;
  };
  // Fewer decimals are shown as a value grows, with one blank for each dropped: the area 0.7133
  // has four, 1.267 three and a blank, 13.40 two and two blanks. The weight does the same from
  // three decimals down.
  const Case cases[] = {
      {1, 1, "D10"},     {2, 1, "10"},       {3, 1, "0.560"},  {4, 1, "0.7133"}, {5, 1, "3.0"},
      {3, 2, "0.995"},   {4, 2, "1.267 "},   {3, 4, "2.25 "},  {3, 12, "15.9  "}, {4, 11, "13.40  "},
      {4, 12, "20.27  "}, {3, 11, "10.5  "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dialog.ssTekkin->GetText(c.col, c.row).toStdString(), c.shown) << c.col << "," << c.row;
}

TEST_F(KikakuTekkin_, EditedCellsShowAsDisplayedAndOkStoresTheShownValue) {
  OpenEdit();
  ui::Spread& grid = *dialog.ssTekkin;
  struct Case {
    int col, row;
    const char* typed;
    const char* shown;
    bool refused;
  };
  // The order matters: the refused 100 falls back to the 0.7000 entered just before it, not to the
  // 0.7133 of the table. Too many digits are not refused everywhere: 12.345 is cut to 12.3 in the
  // weight column, while 16.5 in the diameter column brings the old 16 back.
  const Case cases[] = {
      {4, 1, "0.7", "0.7000", false},  {4, 1, "100", "0.7000", true}, {3, 5, "12.345", "12.3  ", false},
      {3, 6, "2.25", "2.25 ", false},  {4, 2, "1.267", "1.267 ", false}, {2, 3, "16.5", "16", true},
      {5, 3, "x", "5.0", true},        {2, 4, "20", "20", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    Enter(grid, c.col, c.row, c.typed);
    EXPECT_EQ(grid.GetText(c.col, c.row).toStdString(), c.shown);
    EXPECT_EQ(messages.Shown().size(), c.refused ? 1u : 0u);
  }
  Enter(grid, 4, 3, "100");
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "公称断面積に範囲外の数値が入力されました。\r入力範囲：　0.0001 ～ 99.9900");
  EXPECT_EQ(grid.GetText(4, 3), "1.986 ");
  messages.Clear();
  dialog.cmdOK->click();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(dialog.bOKCancel, -1);
  EXPECT_EQ(KikakuTekkin[0].Menseki, 0.7);
  // The stored weight is the 12.3 on display, so the digits of the typed 12.345 are gone for good.
  EXPECT_EQ(KikakuTekkin[4].Weight, 12.3);
  EXPECT_EQ(KikakuTekkin[5].Weight, 2.25);
  EXPECT_EQ(KikakuTekkin[3].Kei, 20.0);
  EXPECT_EQ(KikakuTekkin[2].Kei, 16.0);
  EXPECT_EQ(KikakuTekkin[2].Menseki, 1.986);
  EXPECT_EQ(KikakuTekkin[11].Name, "D51");
}

TEST_F(KikakuTekkin_, OkRaisesBothMemberDesignsOfTheCurrentCase) {
  OpenEdit();
  // Nothing was edited, yet OK alone marks both results as needing recalculation.
  dialog.cmdOK->click();
  CaseDirtyFlags expected{};
  expected[kDirtyKekkaOuryoku] = -1;
  expected[kDirtyKekkaSeinou] = -1;
  EXPECT_EQ(CalcDirtyFlags[5], expected);
  EXPECT_EQ(CalcDirtyFlags[4], CaseDirtyFlags{});
}

TEST_F(KikakuTekkin_, AnEmptyCellRefusesOkAndWritesNothing) {
  const auto before = KikakuTekkin;
  OpenEdit();
  ui::Spread& grid = *dialog.ssTekkin;
  // A valid edit sits ahead of the empty cell, so a table written row by row before the check was
  // complete would differ from before.
  Enter(grid, 4, 1, "0.7");
  reference_test::Empty(grid, 1, 12);
  EXPECT_EQ(grid.GetText(1, 12), "");
  messages.Clear();
  dialog.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "未入力のテキストがあります。値を入れて下さい。");
  EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
  EXPECT_EQ(dialog.bOKCancel, 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(KikakuTekkin, before);
  EXPECT_EQ(CalcDirtyFlags[5], CaseDirtyFlags{});
  // An emptied number cell is refused the same way.
  Enter(grid, 1, 12, "D51");
  reference_test::Empty(grid, 5, 7);
  messages.Clear();
  dialog.cmdOK->click();
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(KikakuTekkin, before);
}

TEST_F(KikakuTekkin_, SelectHandsBackTheChosenRowAndLeavesTheTableAlone) {
  struct Case {
    const char* what;
    int clickRow;  // 0: untouched
    bool ok;
    int16_t result, slctNo;
  };
  // Row 6 comes back as index 5, and without a click the first row counts as chosen. 77 is no
  // result of the dialog, so finding it after cancel shows the argument was not written.
  const Case cases[] = {{"row 6", 6, true, -1, 5}, {"untouched", 0, true, -1, 0}, {"cancel", 6, false, 0, 77}};
  const auto before = KikakuTekkin;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      // This name hides the fixture's own dialog; the one to operate is the dialog that Select
      // opened and the recorder passes in.
      auto& dialog = static_cast<DlgKikakuTekkin&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.ssTekkin));
      EXPECT_TRUE(dialog.ssTekkin->Locked(4, 1));
      if (c.clickRow) Click(*dialog.ssTekkin, 2, c.clickRow);
      (c.ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    int16_t slctNo = 77;
    EXPECT_EQ(DlgKikakuTekkin::Select(nullptr, slctNo), c.result);
    EXPECT_EQ(slctNo, c.slctNo);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgKikakuTekkin");
    EXPECT_EQ(modal.shown[0].title, "異形鉄筋の選択");
  }
  EXPECT_EQ(KikakuTekkin, before);
  EXPECT_EQ(CalcDirtyFlags[5], CaseDirtyFlags{});
}

class KikakuRockbolt_ : public reference_test::DialogTest {};

TEST_F(KikakuRockbolt_, SelectTakesTheCorrosionColumnsWhileTheBoxIsTicked) {
  KikakuRockbolt[3].FusyokuKei = kNoValue;  // D29 without the corroded ds
  struct Case {
    const char* what;
    int row;
    bool untick, ok;
    int16_t result;
    const char* kei;
    double ds, as;
  };
  // Columns 3 and 4 hold the general diameter and area, 5 and 6 the corroded pair. A missing
  // corroded diameter does not block OK: D29 returns kNoValue with its area 5.983, and the general
  // diameter is not used instead.
  const Case cases[] = {
      {"D25 corroded", 3, false, true, -1, "D25", 24.4, 4.676},
      {"D25 general", 3, true, true, -1, "D25", 25.4, 5.067},
      {"D29 no corroded ds", 4, false, true, -1, "D29", kNoValue, 5.983},
      {"cancel", 3, false, false, 0, "keep", 1.0, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgKikakuRockbolt&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.ssRockbolt));
      ui::Spread& grid = *dialog.ssRockbolt;
      EXPECT_EQ(dialog.cmdCancel->text(), "ｷｬﾝｾﾙ");
      EXPECT_TRUE(dialog.ChkFusyoku->isVisible());
      EXPECT_TRUE(dialog.ChkFusyoku->isChecked());
      EXPECT_EQ(grid.GetText(3, 3), "25.4");
      EXPECT_EQ(grid.GetText(6, 1), "2.573");
      Click(grid, 1, c.row);
      // Unticking comes after the row click, so the chosen row has to survive the switch of
      // columns.
      if (c.untick) dialog.ChkFusyoku->click();
      // The columns on offer are white, the others greyed and locked.
      const int offered = dialog.ChkFusyoku->isChecked() ? 5 : 3, other = offered == 5 ? 3 : 5;
      for (int col : {offered, offered + 1}) {
        EXPECT_FALSE(grid.Locked(col, 2)) << col;
        EXPECT_EQ(grid.BackColor(col, 2), ui::VbColor(ui::kWhite)) << col;
      }
      for (int col : {other, other + 1}) {
        EXPECT_TRUE(grid.Locked(col, 2)) << col;
        EXPECT_EQ(grid.BackColor(col, 2), ui::VbColor(ui::kButtonFace)) << col;
        EXPECT_EQ(grid.ForeColor(col, 2), ui::VbColor(ui::kGrayText)) << col;
      }
      (c.ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    std::string kei = "keep";
    double ds = 1.0, as = 2.0;
    EXPECT_EQ(DlgKikakuRockbolt::Select(nullptr, kei, ds, as), c.result);
    EXPECT_EQ(kei, c.kei);
    EXPECT_EQ(ds, c.ds);
    EXPECT_EQ(as, c.as);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgKikakuRockbolt");
    EXPECT_EQ(modal.shown[0].title, "ロックボルト材の選択");
  }
}

TEST_F(KikakuRockbolt_, EditEmptiesARefusedCellAndWritesTheFirstTenEntries) {
  // The grid covers ten entries; filling the eleventh with real values makes an overwrite or a
  // clearing of it visible.
  KikakuRockbolt[10] = {"D32", 6.23, 31.8, 7.942, 30.8, 7.45};
  const RockboltKikaku eleventh = KikakuRockbolt[10];
  DlgKikakuRockbolt dialog;
  ui::ModalRecorder modal;
  modal.Answer([&](QDialog& d) {
    ASSERT_TRUE(Open(static_cast<QDialog&>(d), *dialog.ssRockbolt));
    ui::Spread& grid = *dialog.ssRockbolt;
    EXPECT_FALSE(dialog.ChkFusyoku->isVisible());
    EXPECT_FALSE(grid.Locked(3, 1));
    EXPECT_EQ(grid.GetText(2, 1), "2.25");
    struct Case {
      int col, row;
      const char* typed;
      const char* shown;
      bool refused;
    };
    const Case cases[] = {
        {3, 1, "100", "", true},   {4, 2, "3.5", "3.500", false}, {2, 3, "4.005", "", true},
        {1, 5, "D32", "D32", false}, {6, 5, "7.45", "7.450", false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      messages.Clear();
      Enter(grid, c.col, c.row, c.typed);
      EXPECT_EQ(grid.GetText(c.col, c.row).toStdString(), c.shown);
      EXPECT_EQ(messages.Shown().size(), c.refused ? 1u : 0u);
      if (c.refused) {
        // The cursor stays on the refused cell, so the user can type again at once.
        EXPECT_EQ(grid.ActiveCol(), c.col);
        EXPECT_EQ(grid.ActiveRow(), c.row);
      }
    }
    dialog.cmdOK->click();
  });
  std::string kei;
  double ds = 0, as = 0;
  EXPECT_EQ(dialog.ShowForm(-1, kei, ds, as), -1);
  EXPECT_EQ(modal.shown[0].title, "ロックボルト材の編集");
  // The cell emptied by the refused 100 is stored as kNoValue and does not stop OK; the corroded
  // diameter in the same row keeps its value.
  EXPECT_EQ(KikakuRockbolt[0].Kei, kNoValue);
  EXPECT_EQ(KikakuRockbolt[0].FusyokuKei, 18.1);
  EXPECT_EQ(KikakuRockbolt[1].Menseki, 3.5);
  EXPECT_EQ(KikakuRockbolt[2].Weight, kNoValue);
  EXPECT_EQ(KikakuRockbolt[4].Name, "D32");
  EXPECT_EQ(KikakuRockbolt[4].FusyokuMenseki, 7.45);
  EXPECT_EQ(KikakuRockbolt[4].Kei, kNoValue);
  EXPECT_EQ(KikakuRockbolt[10], eleventh);
}

}  // namespace
