/*
 * Tests two bond-stress dialogs, one for anchors with a two-way table and one for rock bolts with
 * a single row of three values. Editing goes from typed cells through OK into the shared tables,
 * and selecting goes from a clicked cell through OK into the caller's zero-based indexes.
 * Selection runs modally, so its script is registered before Select is called.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/reference/reference_tables.h"
#include "platform/ui/forms.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_futyaku_anchor.h"
#include "reference/dlg_sankou_futyaku_rockbolt.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;

class Futyaku : public reference_test::DialogTest {};

TEST_F(Futyaku, AnchorCellsMapToGroutStrengthAndTendonKind) {
  DlgSankouFutyakuAnchor dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  ui::Spread& grid = *dialog.vaSpread1;
  EXPECT_EQ(grid.GetText(1, 1), "1.00");
  EXPECT_EQ(grid.GetText(1, 3), "");  // no permanent anchor on 18 N/mm2 grout
  EXPECT_EQ(grid.GetText(4, 2), "2.00");
  // Row 3, permanent use: the second index.
  Enter(grid, 2, 3, "1.9");
  dialog.cmdOK->click();
  // The table is indexed column first: grid cell (2, 3) is [1][2]. Its mirror [2][1] still holding
  // 1.8 shows that the indexes are not swapped.
  EXPECT_EQ(SankouFutyakuAnchor[1][2], 1.9);
  EXPECT_EQ(SankouFutyakuAnchor[2][1], 1.8);
  EXPECT_EQ(SankouFutyakuAnchor[0][2], kNoValue);

  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& picker = static_cast<DlgSankouFutyakuAnchor&>(d);
    ASSERT_TRUE(Open(picker, *picker.vaSpread1));
    EXPECT_EQ(picker.windowTitle(), "参考値の選択");
    Click(*picker.vaSpread1, 3, 4);
    picker.cmdOK->click();
  });
  int16_t row = 0, col = 0;
  EXPECT_EQ(DlgSankouFutyakuAnchor::Select(nullptr, row, col), -1);
  // Cell (3, 4) comes back as column 2 and row 3, both counted from zero.
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 3);
}

TEST_F(Futyaku, RockboltShowsTheChosenColumnInTheSelectionColours) {
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouFutyakuRockbolt&>(d);
    ui::Spread& grid = *dialog.vaSpread1;
    ASSERT_TRUE(Open(dialog, grid));
    const QColor white = ui::VbColor(ui::kWhite), black = ui::VbColor(0x000000);
    auto expectChosen = [&](int chosen) {
      for (int col = 1; col <= 3; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(grid.BackColor(col, 1), col == chosen ? grid.SelBackColor() : white);
        EXPECT_EQ(grid.ForeColor(col, 1), col == chosen ? grid.SelForeColor() : black);
      }
    };
    // Column 1 is marked before any click. Checking all three columns each time also shows that
    // the previous choice loses its colours.
    expectChosen(1);
    Click(grid, 3, 1);
    expectChosen(3);
    Click(grid, 2, 1);
    expectChosen(2);
    dialog.cmdOK->click();
  });
  int16_t selectNo = 0;
  EXPECT_EQ(DlgSankouFutyakuRockbolt::Select(nullptr, selectNo), -1);
  EXPECT_EQ(selectNo, 1);
}

TEST_F(Futyaku, RockboltEditChecksTheBondStress) {
  DlgSankouFutyakuRockbolt dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  ui::Spread& grid = *dialog.vaSpread1;
  Click(grid, 2, 1);
  reference_test::Type(grid, "10");
  // Leaving the cell ends the edit: 10 is above 9.99, so one message appears and 1.70 returns. The
  // move to column 3 still takes place, so the 2 typed next, with no click after it, becomes the
  // third value.
  Click(grid, 3, 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "許容付着応力度に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99");
  EXPECT_EQ(grid.GetText(2, 1), "1.70");
  reference_test::Type(grid, "2");
  dialog.cmdOK->click();
  EXPECT_EQ(SankouFutyakuRockbolt, (std::array<double, 3>{1.6, 1.7, 2.0}));
}

}  // namespace
