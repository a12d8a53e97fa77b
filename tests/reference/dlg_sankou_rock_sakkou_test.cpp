/*
 * Checks a dialog that picks a drilling diameter from a table of machines and can show figures
 * instead. Select runs it modally and hands back the diameter of the active row. The other tests
 * create the dialog themselves, so they call Load() before opening it, then follow the feature
 * text and the switch between table and figures. OK is enabled while the table is showing.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_sankou_rock_sakkou.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Key;
using reference_test::Open;

class RockSakkou : public reference_test::DialogTest {};

TEST_F(RockSakkou, OkHandsBackTheStandardDiameterOfTheRow) {
  struct Case {
    int row;
    int16_t da;
  };
  const Case cases[] = {{1, 42}, {4, 65}, {9, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouRockSakkou&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.ssRockSakkou));
      // Row 1 is left unclicked, so this case also shows that the row active on opening counts as
      // the choice.
      if (c.row != 1) Click(*dialog.ssRockSakkou, 2, c.row);
      dialog.CommandOK->click();
    });
    int16_t da = 0;
    EXPECT_EQ(DlgSankouRockSakkou::Select(nullptr, da), -1);
    EXPECT_EQ(da, c.da);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgSankouRockSakkou");
    EXPECT_EQ(modal.shown[0].title, "参考値の選択");
  }
  // No answer is queued here. Select then returns 0 and da keeps its 7.
  ui::ModalRecorder modal;
  int16_t da = 7;
  EXPECT_EQ(DlgSankouRockSakkou::Select(nullptr, da), 0);
  EXPECT_EQ(da, 7);
}

TEST_F(RockSakkou, EnteringARowShowsItsFeatures) {
  DlgSankouRockSakkou dialog;
  dialog.Load();
  ASSERT_TRUE(Open(dialog, *dialog.ssRockSakkou));
  ui::Spread& grid = *dialog.ssRockSakkou;
  EXPECT_EQ(grid.GetText(ui::kSpreadHeader, 7), "ロータリーパーカッション\nボーリングマシン 定置式");
  EXPECT_EQ(grid.GetText(2, 1), "42～46");
  EXPECT_TRUE(dialog.Text1->toPlainText().startsWith("本工法は、仮設の場合にのみ用いる。\n人力によって"));
  Click(grid, 1, 3);
  EXPECT_TRUE(dialog.Text1->toPlainText().startsWith("駆動装置を有しない"));
  EXPECT_TRUE(dialog.Text1->toPlainText().endsWith("通常の補強材に替えて自穿孔式の補強材が使用できる。"));
  // The text has to follow the keyboard as well as the mouse: Down moves from row 3 to row 4 and
  // brings up that row's features.
  Key(grid, Qt::Key_Down);
  EXPECT_TRUE(dialog.Text1->toPlainText().startsWith("削孔機をクレーンに吊り下げ"));
  EXPECT_EQ(grid.ActiveRow(), 4);
}

TEST_F(RockSakkou, AFigureHidesTheMachinePageAndDisablesOk) {
  DlgSankouRockSakkou dialog;
  dialog.Load();
  ASSERT_TRUE(Open(dialog, *dialog.ssRockSakkou));
  ASSERT_EQ(dialog.ComboSakkou->ListCount(), 4);
  EXPECT_EQ(dialog.ComboSakkou->ListIndex(), 0);
  // The order ends with 0, so coming back from a figure must show the table page again and enable
  // OK.
  for (int source : {1, 2, 3, 0}) {
    SCOPED_TRACE(source);
    dialog.ComboSakkou->SetListIndex(source);
    const bool table = source == 0;
    EXPECT_EQ(dialog.machinePage->isVisible(), table);
    EXPECT_EQ(dialog.CommandOK->isEnabled(), table);
    EXPECT_EQ(dialog.Lblda->isVisible(), table);
    for (int i = 0; i < 3; ++i) {
      // Source 0 is the table, so figure i belongs to source i + 1. Source 2, for example, shows
      // Picture[1] and hides the other two.
      EXPECT_EQ(dialog.Picture[i]->isVisible(), source == i + 1);
      EXPECT_EQ(dialog.Picture[i]->ImageIndex(), i + 1);  // its own figure, drawn
      EXPECT_FALSE(dialog.Picture[i]->Picture().isNull());
    }
  }
}

}  // namespace
