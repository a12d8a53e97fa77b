/*
 * Checks the friction tables for rock bolts and anchors in both modes of their dialogs. Edit tests
 * call SetSankouMode(-1), open the dialog directly, type into vaSpread1 and compare the shared
 * table after OK. Selection tests go through the static Select, with a queued lambda clicking a
 * cell and a button while the dialog is modal. Messages are collected by the fixture, so a refusal
 * is seen as recorded text, and the row or column handed back counts from zero although the grid
 * counts from one.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/forms.h"
#include "reference/dlg_sankou_masatu_anchor.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;
using reference_test::Type;

class MasatuRockbolt : public reference_test::DialogTest {};

TEST_F(MasatuRockbolt, EditChecksAnEntryOnLeavingAndKeepsTheLastAcceptedText) {
  DlgSankouMasatuRockbolt dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  ui::Spread& grid = *dialog.vaSpread1;
  EXPECT_EQ(dialog.windowTitle(), "参考値の編集");
  EXPECT_EQ(grid.GetText(1, 1), "1.20");
  EXPECT_EQ(grid.GetText(1, 15), "0.8×c");

  struct Case {
    const char* typed;
    const char* shown;
    const char* message;  // empty: none
  };
  // The cases run in order on one cell, so each expected text depends on those before it. 10 is
  // refused and leaves 1.20; 0.8 is accepted and shown as 0.80, and that is the text 0.125 and abc
  // fall back to.
  const Case cases[] = {
      {"10", "1.20", "極限周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {"0.8", "0.80", ""},
      {"0.125", "0.80", "極限周面摩擦抵抗に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
      {"abc", "0.80", "極限周面摩擦抵抗に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"3", "3.00", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Messages pile up over the test, so they are cleared for the count below to cover just this
    // entry.
    messages.Clear();
    Enter(grid, 1, 1, c.typed);
    EXPECT_EQ(grid.GetText(1, 1).toStdString(), c.shown);
    if (*c.message == 0) {
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
      EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
      EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
    }
  }
  // An emptied cell is a legal entry: the no-value.
  reference_test::Empty(grid, 1, 2);
  EXPECT_EQ(grid.GetText(1, 2), "");

  // A value typed just before OK, without leaving its cell, counts.
  Click(grid, 1, 14);
  Type(grid, "0.5");
  dialog.cmdOK->click();
  EXPECT_EQ(dialog.bOKCancel, -1);
  // Row 1 is element 0 and holds 3.0, the last accepted entry, while row 14 is element 13.
  EXPECT_EQ(SankouMasatuRockbolt[0], 3.0);
  EXPECT_EQ(SankouMasatuRockbolt[1], kNoValue);
  EXPECT_EQ(SankouMasatuRockbolt[13], 0.5);
  EXPECT_EQ(SankouMasatuRockbolt[14], kNoValue);  // clay keeps its formula
}

TEST_F(MasatuRockbolt, AnInvalidValueTypedJustBeforeOkKeepsTheDialogOpen) {
  DlgSankouMasatuRockbolt dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  Click(*dialog.vaSpread1, 1, 3);
  Type(*dialog.vaSpread1, "12");
  // OK has to check the entry still being typed. 12 is over 9.99, so there is one message, the
  // cell returns to 0.48 and neither the table nor bOKCancel changes.
  dialog.cmdOK->click();
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(dialog.bOKCancel, 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.vaSpread1->GetText(1, 3), "0.48");
  EXPECT_EQ(SankouMasatuRockbolt[2], 0.48);
}

TEST_F(MasatuRockbolt, SelectRefusesClayAndHandsBackTheRow) {
  struct Case {
    const char* what;
    int clickRow;  // 0: the grid untouched
    int16_t result;
    int16_t selectNo;
  };
  // The number handed back is the row less one, so row 14 gives 13. With no click the dialog hands
  // back row 1 as 0.
  const Case cases[] = {
      {"untouched", 0, -1, 0},
      {"row 3", 3, -1, 2},
      {"row 14", 14, -1, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A recorder of its own for each case keeps the count of shown dialogs at one.
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouMasatuRockbolt&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
      EXPECT_TRUE(dialog.vaSpread1->Locked(1, 1));
      if (c.clickRow != 0) Click(*dialog.vaSpread1, 1, c.clickRow);
      dialog.cmdOK->click();
    });
    // 99 is no row of the table, so it shows whether Select wrote the argument.
    int16_t selectNo = 99;
    EXPECT_EQ(DlgSankouMasatuRockbolt::Select(nullptr, selectNo), c.result);
    EXPECT_EQ(selectNo, c.selectNo);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgSankouMasatuRockbolt");
    EXPECT_EQ(modal.shown[0].title, "参考値の選択");
  }
  EXPECT_TRUE(messages.Shown().empty());

  // Clay: the message, the dialog stays open; キャンセル after it is no choice.
  ui::ModalRecorder modal;
  modal.Answer([&](QDialog& d) {
    auto& dialog = static_cast<DlgSankouMasatuRockbolt&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
    Click(*dialog.vaSpread1, 1, 15);
    dialog.cmdOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.bOKCancel, 0);
    // The refusal left the dialog open, so the lambda has to end it here. Cancel makes Select
    // return 0 and leave selectNo at 99.
    dialog.cmdCancel->click();
  });
  int16_t selectNo = 99;
  EXPECT_EQ(DlgSankouMasatuRockbolt::Select(nullptr, selectNo), 0);
  EXPECT_EQ(selectNo, 99);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "粘性土は選択することができません。");
  EXPECT_EQ(messages.Shown()[0].title, "選択エラー");
  EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
}

class MasatuAnchor : public reference_test::DialogTest {};

TEST_F(MasatuAnchor, EditWritesBothColumnsBackFromTheirKeptTexts) {
  DlgSankouMasatuAnchor dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  ui::Spread& grid = *dialog.vaSpread1;
  EXPECT_EQ(grid.GetText(2, 1), "～");
  EXPECT_EQ(grid.GetText(1, 15), "1.0×c");
  // Column 3 is the upper value and becomes index 1 of the row; column 1 is the lower value and
  // becomes index 0. Column 2 just shows the tilde and has no place in the table.
  Enter(grid, 3, 2, "1.7");
  Enter(grid, 1, 2, "15");  // refused: the kept text stays
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(grid.GetText(3, 2), "1.70");
  dialog.cmdOK->click();
  EXPECT_EQ(SankouMasatuAnchor[1][0], 1.0);
  EXPECT_EQ(SankouMasatuAnchor[1][1], 1.7);
  // Row 15 shows a formula, not a number, and its table entry is still kNoValue after OK wrote the
  // grid back.
  EXPECT_EQ(SankouMasatuAnchor[14][0], kNoValue);
}

TEST_F(MasatuAnchor, SelectTakesALowerOrUpperValueAndRefusesTheTildeAndClay) {
  struct Case {
    int col, row;
    const char* refusal;  // empty: chosen
    int16_t selectRow, selectCol;
  };
  // Row 7 is clicked in all three columns: column 3 gives 6 and 1, column 1 gives 6 and 0, and the
  // tilde between them is refused. Row 14 is the last row before clay, so it guards the edge of
  // that refusal.
  const Case cases[] = {
      {3, 7, "", 6, 1},
      {1, 7, "", 6, 0},
      {1, 14, "", 13, 0},
      {2, 7, "参考値が選択されていません。", 99, 99},
      {1, 15, "粘性土は選択することができません。", 99, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    messages.Clear();
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouMasatuAnchor&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
      Click(*dialog.vaSpread1, c.col, c.row);
      dialog.cmdOK->click();
      // A refused choice leaves the dialog open with its message already recorded, so Cancel is
      // needed to end it. An accepted choice has closed it by now.
      if (dialog.isVisible()) dialog.cmdCancel->click();
    });
    int16_t row = 99, col = 99;
    // A case with no refusal text expects -1 from OK; the others expect 0 from Cancel, with row
    // and col left at 99.
    EXPECT_EQ(DlgSankouMasatuAnchor::Select(nullptr, row, col), *c.refusal ? 0 : -1);
    EXPECT_EQ(row, c.selectRow);
    EXPECT_EQ(col, c.selectCol);
    if (*c.refusal) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.refusal);
      EXPECT_EQ(messages.Shown()[0].title, "選択エラー");
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
}

}  // namespace
