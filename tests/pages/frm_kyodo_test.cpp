// The strength page: the five cells checked as they are left, the reference
// set, the formula labels, the commit and the re-check.
#include "pages/conditions/frm_kyodo.h"

#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/fraction_label.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "reference/dlg_sankou_ouryoku.h"
#include "tests/pages/material_page_fixture.h"

namespace {

using Host = PageHost<frmKyodo>;

TEST(frmKyodo, ANewCaseShowsEmptyCellsAndTheLeftOptions) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKyodo data;
  h.page->SetData(data);
  // Columns 1 to 5 hold the values and column 6 the reference button, all in row 1.
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(h.page->ssOuryoku->GetText(col, 1), "") << col;
  EXPECT_TRUE(h.page->senSendanOuryoku.Value(0));
  EXPECT_TRUE(h.page->senSendanStarrap.Value(0));
  EXPECT_EQ(h.page->CheckData(), -1);
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmKyodo, ACellIsCheckedWhenItsEditEnds) {
  struct Case {
    int col;
    const char* typed;
    const char* shown;
    double stored;
    const char* message;  // "" for none
  };
  // The column decides range and format: 17.5 lies within 1 to 999 but is refused in column 5 for
  // its decimal, while 0.5 is taken in column 3 and shown as 0.50. A refused text puts back the
  // value that SetData loaded.
  const Case cases[] = {
      {1, "24", "24", 24, ""},
      {1, "100", "18", 18, "設計基準強度に範囲外の数値が入力されました。\r入力範囲：　1 ～ 99"},
      {3, "0.5", "0.50", 0.5, ""},
      {3, "1", "0.36", 0.36, "許容せん断応力度に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 0.99"},
      {5, "17.5", "176", 176, "許容引張応力度に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {2, "7..0", "7.0", 7, "許容圧縮応力度に数値以外の文字が入力されました。\r数値を入力してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKyodo data;
    data.Kyodo = 18;
    data.Assyuku = 7;
    data.Sendan = 0.36;
    data.Hippari = 176;
    h.page->SetData(data);
    EditCell(*h.page->ssOuryoku, c.col, 1, c.typed);
    EXPECT_EQ(h.page->ssOuryoku->GetText(c.col, 1), c.shown);
    // Listed in column order, so that col - 1 finds the field belonging to the edited cell.
    const double stored[] = {h.page->DataKyodo.Kyodo, h.page->DataKyodo.Assyuku, h.page->DataKyodo.Sendan,
                             h.page->DataKyodo.futyaku, h.page->DataKyodo.Hippari};
    EXPECT_DOUBLE_EQ(stored[c.col - 1], c.stored);
    if (*c.message) {
      ASSERT_EQ(h.Texts().size(), 1u);
      EXPECT_EQ(h.Texts()[0], c.message);
      EXPECT_EQ(h.messages.Shown()[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(h.Texts().empty());
    }
  }
}

TEST(frmKyodo, EmptyingACellStoresNoValueAtOnce) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKyodo data;
  data.futyaku = 1.6;
  h.page->SetData(data);
  ui::Spread& grid = *h.page->ssOuryoku;
  reference_test::Goto(grid, 4, 1);
  // The typed 1 replaces the 1.6 and Backspace rubs it out, so Return ends an edit whose text is
  // empty.
  reference_test::Type(grid, "1");
  reference_test::Key(grid, Qt::Key_Backspace);
  reference_test::Key(grid, Qt::Key_Return);
  EXPECT_EQ(grid.GetText(4, 1), "");
  EXPECT_EQ(h.page->DataKyodo.futyaku, kNoValue);
  EXPECT_EQ(h.page->CheckData(), -1);
  h.page->GetData(data);
  EXPECT_EQ(data.futyaku, kNoValue);
}

TEST(frmKyodo, AReferenceSetFillsAllFiveCellsAndACancelChangesNothing) {
  IniModule::SetDefaultSettings();
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKyodo data;
  data.futyaku = 1.6;
  h.page->SetData(data);
  OuryokuRow& row = SankouOuryoku[1][2];
  // The fourth value is kNoValue: taking the row has to overwrite the 1.6 in column 4 with an
  // empty cell instead of skipping it.
  row = {21, 7.0, 0.36, kNoValue, 176, ""};
  int16_t answer = 0;
  // The variable answer is captured by reference, so the same picker cancels first and accepts
  // after it becomes -1. It writes both indexes even when it cancels, so the page has to go by the
  // return value alone.
  h.page->pickOuryoku = [&](QWidget*, int16_t& bunken, int16_t& no) {
    bunken = 1;
    no = 2;
    return answer;
  };
  ui::Spread& grid = *h.page->ssOuryoku;
  reference_test::Click(grid, 6, 1);
  EXPECT_EQ(grid.GetText(4, 1), "1.6") << "cancelled";
  answer = -1;
  reference_test::Click(grid, 6, 1);
  const char* expected[] = {"21", "7.0", "0.36", "", "176"};
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(grid.GetText(col, 1), expected[col - 1]) << col;
  EXPECT_EQ(h.page->DataKyodo.futyaku, kNoValue);
  IniModule::SetDefaultSettings();
}

TEST(frmKyodo, TheReferenceButtonPicksARowOfTheAllowableStressTable) {
  IniModule::SetDefaultSettings();
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKyodo data;
  h.page->SetData(data);
  ui::ModalRecorder modal;
  // Runs while the picker's window is open. An ASSERT here leaves only the lambda, so a window
  // that fails to open shows up in the checks after the click.
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouOuryoku&>(d);
    ASSERT_TRUE(reference_test::Open(dialog, *dialog.ssOuryoku));
    reference_test::Click(*dialog.ssOuryoku, 2, 3);
    dialog.cmdOK->click();
  });
  reference_test::Click(*h.page->ssOuryoku, 6, 1);
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouOuryoku");
  // Grid rows count from 1, so row 3 clicked in the window is index 2 of the first table.
  const OuryokuRow& row = SankouOuryoku[0][2];
  // Without a real number here the comparisons below could hold with nothing picked, since an
  // untouched page has empty values as well.
  ASSERT_NE(row.Sigmaca, kNoValue);
  EXPECT_EQ(h.page->DataKyodo.Assyuku, row.Sigmaca);
  EXPECT_EQ(h.page->DataKyodo.Hippari, row.Sigmasa);
  EXPECT_EQ(h.page->ssOuryoku->GetText(2, 1).toDouble(), row.Sigmaca);
}

TEST(frmKyodo, ClickingAFormulaSelectsItsOption) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKyodo data;
  h.page->SetData(data);
  // A click on one part of the fraction has to count as a click on the whole formula.
  h.page->LabelStarrap1->Denominator()->Click();
  EXPECT_TRUE(h.page->senSendanStarrap.Value(1));
  EXPECT_EQ(h.page->DataKyodo.senSendanStarrap, 1);
  h.page->LabelStarrap->Numerator()->Click();
  EXPECT_EQ(h.page->DataKyodo.senSendanStarrap, 0);
  h.page->senSendanOuryoku[1].click();
  EXPECT_EQ(h.page->DataKyodo.senSendanOuryoku, 1);
}

TEST(frmKyodo, LeavingWithoutAChangeMarksNothingAndADocumentValueOutOfRangeIsNamed) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKyodo data;
  data.Kyodo = 24;
  data.Hippari = 1500;  // from a document
  h.page->SetData(data);
  ModifyFlag = InsKekkaDirtyFlag = 0;
  EXPECT_EQ(h.page->CheckData(), 0);
  ASSERT_EQ(h.Texts().size(), 1u);
  EXPECT_EQ(h.Texts()[0], "許容引張応力度に範囲外の数値が入力されました。\r入力範囲：　1 ～ 999");
  EXPECT_EQ(h.page->ssOuryoku->ActiveCol(), 5);
  // A failed check is not an edit: GetData still leaves both marks at 0. They go to -1 only after
  // the cell is really changed to 30.
  h.page->GetData(data);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  h.page->SetData(data);
  EditCell(*h.page->ssOuryoku, 1, 1, "30");
  h.page->GetData(data);
  EXPECT_EQ(data.Kyodo, 30);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, -1);
}

}  // namespace
