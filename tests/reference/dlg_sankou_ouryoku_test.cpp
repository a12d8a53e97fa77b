/*
 * Checks the allowable stress dialog, which holds several sets of rows and switches between them
 * with ComboBunken. Edits stay in the dialog while sets are switched and reach SankouOuryoku on
 * OK; the settings text serves to show that nothing changed. Renaming sets goes through a second,
 * modal dialog, whose lambda must be queued before the button is clicked. Selection hands back a
 * set number and a row number, both from zero.
 */
#include "reference/dlg_sankou_ouryoku.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "reference/dlg_sankou_ouryoku_bunken.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;

class Ouryoku : public reference_test::DialogTest {};

TEST_F(Ouryoku, OkAtOnceKeepsEverySet) {
  const std::string before = IniModule::SettingsText();
  DlgSankouOuryoku dialog;
  dialog.SetSankouMode(-1);
  EXPECT_EQ(dialog.ComboBunken->ListIndex(), 0);
  // Column 6 is the remark and column 3 the shear stress, which is shown with two decimals.
  EXPECT_EQ(dialog.ssOuryoku->GetText(6, 2), "鉄筋：SD295(土木学会より引用)");
  EXPECT_EQ(dialog.ssOuryoku->GetText(3, 1), "0.33");
  dialog.cmdOK->click();
  EXPECT_EQ(IniModule::SettingsText(), before);
}

// Edits of a set live until OK, unless that set is chosen again.
TEST_F(Ouryoku, EditsOfASetSurviveAnotherSetButNotChoosingItAgain) {
  struct Case {
    std::vector<int> setsAfterEdit;
    double stored;
  };
  // With {1} the 16 typed into set 0 is kept while set 1 is shown, and OK stores it. With {1, 0}
  // choosing set 0 again loads it afresh, so 15 and the empty remark come back.
  const Case cases[] = {{{1}, 16}, {{1, 0}, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setsAfterEdit.size());
    // The first case stores 16 in the shared table, so the defaults are needed for the second to
    // start from 15.
    IniModule::SetDefaultSettings();
    DlgSankouOuryoku dialog;
    dialog.SetSankouMode(-1);
    ASSERT_TRUE(Open(dialog, *dialog.ssOuryoku));
    Enter(*dialog.ssOuryoku, 1, 1, "16");
    Enter(*dialog.ssOuryoku, 6, 4, "備考\"の\"文");
    for (const int set : c.setsAfterEdit) dialog.ComboBunken->SetListIndex(set);
    dialog.cmdOK->click();
    EXPECT_EQ(SankouOuryoku[0][0].Sigmack, c.stored);
    EXPECT_EQ(SankouOuryoku[0][3].Bikou, c.setsAfterEdit.back() == 0 ? "" : "備考\"の\"文");
    EXPECT_EQ(SankouOuryoku[1][0].Sigmack, 15);
  }
}

TEST_F(Ouryoku, EachColumnChecksItsOwnRange) {
  DlgSankouOuryoku dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.ssOuryoku));
  ui::Spread& grid = *dialog.ssOuryoku;
  // Set 2 is chosen before any typing, so the refused and accepted entries below belong to element
  // 2 of the table.
  dialog.ComboBunken->SetListIndex(2);
  Enter(grid, 3, 2, "1.2");
  Enter(grid, 3, 2, "0.125");
  Enter(grid, 2, 2, "7.25");
  Enter(grid, 1, 2, "100");
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "許容せん断応力度に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 0.99",
                         "許容せん断応力度に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位",
                         "許容圧縮応力度に有効桁以上の数値が入力されました。\r有効桁数：　小数第1位",
                         "設計基準強度に範囲外の数値が入力されました。\r入力範囲：　1 ～ 99"}));
  const OuryokuRow before = SankouOuryoku[2][1];
  // Both shear entries were refused, so the cell must still show the table's value, formatted with
  // two decimals.
  EXPECT_EQ(grid.GetText(3, 2), DlgSankouBase::FormatValue(before.Taua, 2));
  // Emptying a cell is a legal entry, and OK stores it as kNoValue.
  reference_test::Empty(grid, 5, 2);
  Enter(grid, 2, 2, "7.5");
  dialog.cmdOK->click();
  EXPECT_EQ(SankouOuryoku[2][1].Sigmasa, kNoValue);
  EXPECT_EQ(SankouOuryoku[2][1].Sigmaca, 7.5);
  EXPECT_EQ(SankouOuryoku[2][1].Taua, before.Taua);
}

TEST_F(Ouryoku, RenamedSetsAreUndoneByCancel) {
  DlgSankouOuryoku dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.ssOuryoku));
  dialog.ComboBunken->SetListIndex(2);
  // The recorder is for the rename dialog alone; the stress dialog is opened directly and stays
  // open around it.
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& bunken = static_cast<DlgSankouOuryokuBunken&>(d);
    EXPECT_EQ(bunken.windowTitle(), "文献名の変更");
    ASSERT_TRUE(Open(bunken, *bunken.ssBunken));
    Enter(*bunken.ssBunken, 1, 3, "示方書2017");
    bunken.cmdOK->click();
  });
  dialog.CommandBunken->click();
  // The new name is in the shared table as soon as the rename dialog is accepted. Cancel in the
  // outer dialog therefore has to put the old name back, not just drop an edit.
  EXPECT_EQ(SankouOuryokuName[2], "示方書2017");
  EXPECT_EQ(dialog.ComboBunken->List(2), "示方書2017");
  EXPECT_EQ(dialog.ComboBunken->ListIndex(), 2);
  dialog.cmdCancel->click();
  EXPECT_EQ(SankouOuryokuName[2], "コンクリート標準示方書(H14.3)");
}

TEST_F(Ouryoku, SelectHandsBackTheSetAndTheRow) {
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouOuryoku&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.ssOuryoku));
    // Renaming belongs to edit mode, so its button is hidden while selecting.
    EXPECT_FALSE(dialog.CommandBunken->isVisible());
    dialog.ComboBunken->SetListIndex(1);
    // Row 3 comes back as 2, together with set 1 from the list; the clicked column plays no part.
    Click(*dialog.ssOuryoku, 4, 3);
    dialog.cmdOK->click();
  });
  int16_t bunken = 0, row = 0;
  ASSERT_EQ(DlgSankouOuryoku::Select(nullptr, bunken, row), -1);
  EXPECT_EQ(bunken, 1);
  EXPECT_EQ(row, 2);
}

}  // namespace
