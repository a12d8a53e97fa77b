/*
 * Checks the frame span table, whose grid mixes lengths, whole numbers and a list column for the
 * bar. The edit test changes SankouSpan first, loads it with SetSankouMode(-1), types into one row
 * and compares the table after OK. The selection test goes through Select and gets a row number
 * from zero.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/forms.h"
#include "reference/dlg_sankou_span.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;
using reference_test::Type;

class Span : public reference_test::DialogTest {};

TEST_F(Span, EditChecksEachColumnAndWritesTheRowsBack) {
  // The table has to be changed before SetSankouMode, which fills the grid from it.
  SankouSpan[10].TekkinNo = kNoValueInt16;  // an unset bar
  SankouSpan[9].TekkinNo = 40;              // a hand-edited settings file
  DlgSankouSpan dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.ssSpan));
  ui::Spread& grid = *dialog.ssSpan;
  EXPECT_EQ(grid.GetText(1, 1), "1.150");
  EXPECT_EQ(grid.GetText(3, 1), "150");
  EXPECT_EQ(grid.GetText(6, 4), "D13");
  // Row 11 has no bar and row 10 has the number 40; both show an empty list cell. OK stores
  // kNoValueInt16 for both, so the 40 does not survive.
  EXPECT_EQ(grid.GetText(6, 11), "");
  EXPECT_EQ(grid.GetText(6, 10), "");

  struct Case {
    int col;
    const char* typed;
    const char* shown;
    const char* message;  // empty: none
  };
  // The cases share row 1 and run in order: 12.5 falls back to the 2.000 accepted just before it,
  // while 1.2345 in column 2 falls back to that column's 1.150. The 25 digits at the end are too
  // long for an integer type, yet must be refused as out of range like 1001.
  const Case cases[] = {
      {1, "2", "2.000", ""},
      {1, "12.5", "2.000", "横枠スパン長に範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 9.999"},
      {2, "1.2345", "1.150", "縦枠スパン長に有効桁以上の数値が入力されました。\r有効桁数：　小数第3位"},
      {3, "1001", "150", "枠幅に範囲外の数値が入力されました。\r入力範囲：　1 ～ 1000"},
      {5, "110", "110", ""},
      {7, "1.5", "1", "鉄筋本数に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {7, "3", "3", ""},
      {4, "1234567890123456789012345", "150", "枠高に範囲外の数値が入力されました。\r入力範囲：　1 ～ 1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    Enter(grid, c.col, 1, c.typed);
    EXPECT_EQ(grid.GetText(c.col, 1).toStdString(), c.shown);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
  grid.SetComboIndex(6, 2, 3);
  dialog.cmdOK->click();
  EXPECT_EQ(dialog.bOKCancel, -1);
  // The fields follow the columns: 2.0, 110 and 3 were accepted, and the rest are the values
  // loaded at the start.
  EXPECT_EQ(SankouSpan[0], (SankouSpanRow{2.0, 1.15, 150, 150, 110, 0, 3}));
  EXPECT_EQ(SankouSpan[1].TekkinNo, 3);
  EXPECT_EQ(SankouSpan[10].TekkinNo, kNoValueInt16);
  EXPECT_EQ(SankouSpan[9].TekkinNo, kNoValueInt16);
  // An unset bar must not cost the row its other values, so the bar count stays 4.
  EXPECT_EQ(SankouSpan[10].TekkinHonsuu, 4);
}

TEST_F(Span, SelectHandsBackTheRow) {
  ui::ModalRecorder modal;
  modal.Answer([&](QDialog& d) {
    auto& dialog = static_cast<DlgSankouSpan&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.ssSpan));
    EXPECT_TRUE(dialog.ssSpan->Locked(1, 1));
    Click(*dialog.ssSpan, 2, 5);
    dialog.cmdOK->click();
  });
  int16_t selectNo = 99;
  EXPECT_EQ(DlgSankouSpan::Select(nullptr, selectNo), -1);
  EXPECT_EQ(selectNo, 4);
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouSpan");
  EXPECT_EQ(modal.shown[0].title, "参考値の選択");
}

}  // namespace
