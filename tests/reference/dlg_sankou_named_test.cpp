// The tables of named rows (pull-out safety, plate bending, steel stresses)
// and what every edit dialog shares: キャンセル changes no table, and no
// text a user types or pastes shifts the settings file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <algorithm>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "platform/ui/forms.h"
#include "platform/ui/shape_label.h"
#include "reference/dlg_sankou_futyaku_anchor.h"
#include "reference/dlg_sankou_futyaku_rockbolt.h"
#include "reference/dlg_sankou_hiki_anzen.h"
#include "reference/dlg_sankou_masatu_anchor.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "reference/dlg_sankou_ouryoku.h"
#include "reference/dlg_sankou_plate_mage.h"
#include "reference/dlg_sankou_zai_ouryoku.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;
using reference_test::Type;

class NamedTables : public reference_test::DialogTest {};

TEST_F(NamedTables, PullOutSafetyHeadingByTableAndFreeNames) {
  struct Case {
    int16_t sen;
    const char* heading;
    const char* firstName;
  };
  const Case cases[] = {
      {0, "引き抜きに対する安全率\nロックボルト工", "仮設"},
      {1, "引き抜きに対する安全率\nグラウンドアンカー工", "仮設アンカー"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sen);
    DlgSankouHikiAnzen dialog;
    // The first argument picks the table and the second the mode. Heading and rows are filled in
    // by this call, so they can be read without showing the dialog.
    dialog.SetSankouMode(c.sen, -1);
    EXPECT_EQ(dialog.ShapeLabel1->Caption().toStdString(), c.heading);
    EXPECT_EQ(dialog.vaSpread1->GetText(1, 1).toStdString(), c.firstName);
  }

  DlgSankouHikiAnzen dialog;
  dialog.SetSankouMode(1, -1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  ui::Spread& grid = *dialog.vaSpread1;
  // The quotes and the comma belong to the name and must reach the table exactly as typed.
  Enter(grid, 1, 5, "仮設\"A\",B");
  // 1.25 has two decimals where one is allowed, and the cell ends up empty. The 3 entered next is
  // accepted and shown as 3.0.
  Enter(grid, 2, 5, "1.25");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "安全率に有効桁以上の数値が入力されました。\r有効桁数：　小数第1位");
  EXPECT_EQ(grid.GetText(2, 5), "");
  Enter(grid, 2, 5, "3");
  EXPECT_EQ(grid.GetText(2, 5), "3.0");
  dialog.cmdOK->click();
  // Row 5 of table 1 is element [1][4]. The check after it shows that the edit did not spill into
  // table 0, which shares the dialog.
  EXPECT_EQ(SankouHikiAnzen[1][4], (NamedValueRow{"仮設\"A\",B", 3.0}));
  EXPECT_EQ(SankouHikiAnzen[0][0], (NamedValueRow{"仮設", 1.5}));
}

TEST_F(NamedTables, SteelStressesOfRockBoltsHandBothStressesOfTheRow) {
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouZaiOuryoku&>(d);
    EXPECT_EQ(dialog.ShapeLabel1->Caption(), "ロックボルトの許容応力度");
    ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
    // Any column would do for this choice: the click is in column 3, but what comes back is the
    // row alone, 0 for row 1.
    Click(*dialog.vaSpread1, 3, 1);
    dialog.cmdOK->click();
  });
  int16_t selectNo = 9;
  ASSERT_EQ(DlgSankouZaiOuryoku::Select(nullptr, 1, selectNo), -1);
  EXPECT_EQ(selectNo, 0);
  // Here the row is the first index and the table number the second, the reverse of
  // SankouHikiAnzen.
  EXPECT_EQ(SankouZaiOuryoku[0][1].Tausa, 80);
  EXPECT_EQ(SankouZaiOuryoku[0][1].Sigmasa, 200);

  DlgSankouZaiOuryoku dialog;
  dialog.SetSankouMode(0, -1);
  EXPECT_EQ(dialog.ShapeLabel1->Caption(), "主アンカーの許容応力度");
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  // The two entries fail for different reasons: 1000 is over the limit of 999, and 150.5 has a
  // decimal in a column of whole numbers.
  Enter(*dialog.vaSpread1, 2, 2, "1000");
  Enter(*dialog.vaSpread1, 3, 2, "150.5");
  // The whole list is compared, so the order and the number of messages count as well as their
  // wording.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "許容せん断応力度に範囲外の数値が入力されました。\r入力範囲：　1 ～ 999",
                         "許容引張応力度に有効桁以上の数値が入力されました。\r有効桁数：　整数"}));
  Enter(*dialog.vaSpread1, 3, 2, "150");
  dialog.cmdOK->click();
  // The refused 1000 left the shear stress at 80, while the 150 typed after the refused 150.5 is
  // what OK stores.
  EXPECT_EQ(SankouZaiOuryoku[1][0], (ZaiOuryokuRow{"北海道開発局", 80, 150}));
}

TEST_F(NamedTables, PlateBendingSelectHandsBackTheRow) {
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouPlateMage&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
    EXPECT_TRUE(dialog.vaSpread1->Locked(1, 2));
    Click(*dialog.vaSpread1, 1, 2);
    dialog.cmdOK->click();
  });
  // It starts at 0 so that the 1 expected for row 2 can come from Select alone.
  int16_t selectNo = 0;
  ASSERT_EQ(DlgSankouPlateMage::Select(nullptr, selectNo), -1);
  EXPECT_EQ(selectNo, 1);
  EXPECT_EQ(SankouPlateMage[1].Value, 210);
}

// Every SetSankouMode dialog in edit mode: a changed value and a pasted
// name, then キャンセル.
TEST_F(NamedTables, CancelChangesNoTable) {
  struct Case {
    const char* name;
    // Each case builds its own dialog because SetSankouMode is not the same for all: HikiAnzen and
    // ZaiOuryoku take a table number before the mode. The loop needs just the base type for the
    // grid, the Cancel button and bOKCancel.
    std::function<std::unique_ptr<DlgSankouBase>()> open;
    int col, row;
  };
  const Case cases[] = {
      {"MasatuRockbolt", [] { auto d = std::make_unique<DlgSankouMasatuRockbolt>(); d->SetSankouMode(-1); return d; }, 1, 1},
      {"MasatuAnchor", [] { auto d = std::make_unique<DlgSankouMasatuAnchor>(); d->SetSankouMode(-1); return d; }, 3, 1},
      {"FutyakuRockbolt", [] { auto d = std::make_unique<DlgSankouFutyakuRockbolt>(); d->SetSankouMode(-1); return d; }, 1, 1},
      {"FutyakuAnchor", [] { auto d = std::make_unique<DlgSankouFutyakuAnchor>(); d->SetSankouMode(-1); return d; }, 2, 2},
      {"HikiAnzen", [] { auto d = std::make_unique<DlgSankouHikiAnzen>(); d->SetSankouMode(0, -1); return d; }, 2, 1},
      {"PlateMage", [] { auto d = std::make_unique<DlgSankouPlateMage>(); d->SetSankouMode(-1); return d; }, 2, 1},
      {"ZaiOuryoku", [] { auto d = std::make_unique<DlgSankouZaiOuryoku>(); d->SetSankouMode(1, -1); return d; }, 2, 1},
      {"Ouryoku", [] { auto d = std::make_unique<DlgSankouOuryoku>(); d->SetSankouMode(-1); return d; }, 2, 1},
  };
  // The settings text stands in for the tables, so one comparison covers what the file would hold.
  // It is taken once, before the loop, so a change left by one dialog would also fail the cases
  // after it.
  const std::string before = IniModule::SettingsText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<DlgSankouBase> dialog = c.open();
    ui::Spread& grid = *dialog->vaSpread1;
    ASSERT_TRUE(Open(*dialog, grid));
    // The column and row of each case point at a cell that takes 5 without a message, so Cancel
    // really has an accepted change to drop.
    Enter(grid, c.col, c.row, "5");
    EXPECT_TRUE(messages.Shown().empty());
    Click(grid, 1, 2);
    // This entry is left unfinished on purpose. Cancel then meets both a finished edit and one
    // still open in its cell.
    Type(grid, "x");
    dialog->cmdCancel->click();
    EXPECT_EQ(dialog->bOKCancel, 0);
    EXPECT_EQ(IniModule::SettingsText(), before);
  }
}

// A name pasted with line breaks and double quotes, and one of any length,
// go into the table; the settings file keeps one line per record.
TEST_F(NamedTables, PastedNamesNeverShiftTheSettingsFile) {
  auto lineCount = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  const auto lines = lineCount(IniModule::SettingsText());
  DlgSankouPlateMage dialog;
  dialog.SetSankouMode(-1);
  ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
  ui::Spread& grid = *dialog.vaSpread1;
  Click(grid, 1, 3);
  // Typing a character opens the cell for editing, so the focus is inside the cell and Ctrl+V goes
  // to its text rather than to the grid.
  Type(grid, "x");
  QApplication::clipboard()->setText(QString("一行目\n二行目 \"引用\",") + QString(2000, QChar(u'長')));
  qt_test::PressKey(*QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // Moving down leaves the cell and finishes the edit before OK is clicked.
  reference_test::Key(grid, Qt::Key_Down);
  dialog.cmdOK->click();
  // The paste ends in 2000 repeated characters after some other text, so a name cut to 2000 or
  // fewer would fail here.
  EXPECT_GT(SankouPlateMage[2].Name.size(), 2000u);
  const std::string text = IniModule::SettingsText();
  EXPECT_EQ(lineCount(text), lines);
  // The tables go back to their defaults first, so the pasted name left in memory cannot hide a
  // bad read.
  IniModule::SetDefaultSettings();
  ASSERT_TRUE(IniModule::ReadSettingsText(text));
  // Element 3 comes right after the pasted name in element 2. A name that spilled onto a second
  // line would show up in the rows that follow it.
  EXPECT_EQ(SankouPlateMage[3], (NamedValueRow{}));
  EXPECT_EQ(SankouPlateMage[1], (NamedValueRow{"短期許容応力度", 210}));
}

}  // namespace
