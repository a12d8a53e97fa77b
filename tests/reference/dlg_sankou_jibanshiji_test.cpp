/*
 * Covers the ground bearing-capacity dialog, whose grid has two capacity columns and two columns
 * of guide text. Edit mode writes changed capacities to SankouJibanshiji on OK; select mode hands
 * the clicked capacity back through value. Run registers the scripted user, calls ShowForm and
 * returns its -1 for OK or 0 for cancel. Grid row r is table element r - 1.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "reference/dlg_sankou_jibanshiji.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Open;
using reference_test::Type;

class Jibanshiji : public reference_test::DialogTest {
 protected:
  // Runs the dialog as the page or the menu does, with a scripted user.
  int16_t Run(int16_t mode, double& value, std::function<void(DlgSankouJibanshiji&)> user) {
    // The recorder must exist and hold the script before ShowForm starts, since the script is what
    // closes the modal dialog.
    ui::ModalRecorder modal;
    reference_test::Answer(modal, std::move(user));
    DlgSankouJibanshiji dialog;
    return dialog.ShowForm(mode, value);
  }
};

TEST_F(Jibanshiji, OnlyTheTwoCapacitiesAreEverEdited) {
  for (const int16_t mode : {int16_t{-1}, int16_t{0}}) {
    SCOPED_TRACE(mode);
    double value = kNoValue;
    Run(mode, value, [&](DlgSankouJibanshiji& d) {
      const ui::Spread& grid = *d.vaSpread1;
      EXPECT_EQ(d.windowTitle(), mode == -1 ? "参考値の編集" : "参考値の選択");
      EXPECT_EQ(d.Combo1->Text(), "NEXCO");
      for (int row = 1; row <= 10; ++row) {
        EXPECT_TRUE(grid.Locked(3, row));
        EXPECT_TRUE(grid.Locked(4, row));
        EXPECT_EQ(grid.Locked(1, row), mode != -1);
        EXPECT_EQ(grid.GetCellType(2, row).kind, ui::CellKind::Number);
        EXPECT_EQ(grid.GetCellType(2, row).minimum, 1);
        EXPECT_EQ(grid.GetCellType(2, row).maximum, 9999);
      }
      EXPECT_EQ(grid.GetText(1, 1), "1000");
      EXPECT_EQ(grid.GetText(4, 8), "200～400");
    });
  }
}

TEST_F(Jibanshiji, EditWritesTheNumbersBack) {
  double value = 123;
  const int16_t result = Run(-1, value, [](DlgSankouJibanshiji& d) {
    ui::Spread& grid = *d.vaSpread1;
    Click(grid, 2, 4);
    Type(grid, "950");
    Click(grid, 1, 10);
    Type(grid, "12345");  // beyond the cell's range: refused by the cell
    // This click also decides value: cell (3, 10) is guide text and still active at OK, so 123 is
    // replaced by the no-value although the result is -1.
    Click(grid, 3, 10);
    Type(grid, "7");  // locked
    d.cmdOK->click();
  });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(value, kNoValue);  // the active cell holds no capacity
  // 950 reaches column 2 of element 3, while element 9 keeps its 50: 12345 exceeds 9999 and is
  // dropped without a message.
  EXPECT_EQ(SankouJibanshiji[3], (JibanshijiRow{600, 950, "-", "-"}));
  EXPECT_EQ(SankouJibanshiji[9], (JibanshijiRow{50, 75, "4～8", "50～100"}));
  EXPECT_TRUE(messages.Shown().empty());

  // Taken after the first run has been accepted, so a difference could only come from the
  // cancelled run and its typed 1.
  const std::string before = IniModule::SettingsText();
  value = 5;
  EXPECT_EQ(Run(-1, value, [](DlgSankouJibanshiji& d) {
              Click(*d.vaSpread1, 1, 1);
              Type(*d.vaSpread1, "1");
              d.cmdCancel->click();
            }),
            0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(IniModule::SettingsText(), before);
}

// Select mode hands back a capacity only; a guide text or an empty cell is
// refused and the dialog stays open (a page would otherwise store the
// no-value as its bearing capacity).
TEST_F(Jibanshiji, SelectHandsBackACapacityAndRefusesAnythingElse) {
  // Empties column 2 of row 5, so that the last case clicks a capacity cell with nothing in it.
  SankouJibanshiji[4].Jishin = kNoValue;
  struct Case {
    int col, row;
    double value;  // kNoValue: refused
  };
  const Case cases[] = {
      {2, 3, 450}, {1, 10, 50}, {3, 6, kNoValue}, {4, 1, kNoValue}, {2, 5, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    messages.Clear();
    // No case expects -7, so finding it afterwards shows that a refusal followed by a cancel left
    // value alone.
    double value = -7;
    bool stayedOpen = false;
    const int16_t result = Run(0, value, [&](DlgSankouJibanshiji& d) {
      Click(*d.vaSpread1, c.col, c.row);
      d.cmdOK->click();
      // The state is read here because the dialog is destroyed when Run returns. After a refusal
      // the script must cancel to end the modal call, and the result 0 comes from that cancel.
      stayedOpen = d.isVisible();
      if (stayedOpen) d.cmdCancel->click();
    });
    if (c.value == kNoValue) {
      EXPECT_EQ(result, 0);
      EXPECT_TRUE(stayedOpen);
      EXPECT_EQ(value, -7);
      EXPECT_EQ(Texts(), (std::vector<std::string>{"参考値が選択されていません。"}));
      ASSERT_FALSE(messages.Shown().empty());
      EXPECT_EQ(messages.Shown()[0].title, "選択エラー");
      EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
    } else {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(value, c.value);
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
}

}  // namespace
