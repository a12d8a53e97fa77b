/*
 * Tests the unit-weight dialog, which shows one block of SankouJyuuryo, indexed by literature set,
 * kind and row. SetSankouMode picks the kind, the mode and the sets on offer, and it has to come
 * before the grid is read. In edit mode the dialog holds the changes of each shown set until OK
 * writes them back; Select instead fills the caller's weight, title and remark from the clicked
 * row. The edit tests compare the table with a copy taken beforehand to show what stayed
 * untouched.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/twips.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;
using reference_test::Type;

class Jyuuryo : public reference_test::DialogTest {};


TEST_F(Jyuuryo, HeadingAndLiteratureByKind) {
  struct Case {
    int16_t sen, kousyu;
    const char* heading;
    const char* nameHeader;
    int literature;
    int16_t set;
    const char* row1;
  };
  // Among these cases a kousyu of 1 matters for kind 1 alone: it offers a single literature, and
  // list entry 0 then stands for set 2. Kind 0 gives the same result with kousyu 1 as with 0.
  const Case cases[] = {
      {0, 0, "移動土塊の単位体積重量", "土質", 2, 0, "礫質土"},
      {1, 0, "のり枠の単位体積重量", "材料名", 2, 0, "鉄筋コンクリート"},
      {2, 0, "中詰め材の単位体積重量", "材料名", 2, 0, "コンクリート"},
      {1, 1, "のり枠の単位体積重量", "材料名", 1, 2, "改良土"},
      {0, 1, "移動土塊の単位体積重量", "土質", 2, 0, "礫質土"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    DlgSankouJyuuryo dialog;
    dialog.SetSankouMode(c.sen, -1, c.kousyu);
    ASSERT_TRUE(Open(dialog, *dialog.ssJyuuryo));
    EXPECT_EQ(dialog.ShapeLabel1->Caption(), c.heading);
    EXPECT_EQ(dialog.ssJyuuryo->GetText(1, ui::kSpreadHeader), c.nameHeader);
    EXPECT_EQ(dialog.ComboBunken->ListCount(), c.literature);
    EXPECT_EQ(dialog.ComboBunken->ListIndex(), 0);
    EXPECT_EQ(dialog.ShownSet(), c.set);
    EXPECT_EQ(dialog.ssJyuuryo->GetText(1, 1), c.row1);
    EXPECT_TRUE(dialog.ComboBunken->isVisible());
    EXPECT_FALSE(dialog.ssJyuuryo->ColHidden(3));
  }
  DlgSankouJyuuryo gt;
  // This dialog is never opened, so its list and grid must be filled by SetSankouMode alone.
  gt.SetSankouMode(1, -1, 1);
  EXPECT_EQ(gt.ComboBunken->List(0), "ＧＴフレーム工法　設計・施工マニュアル　(2009.4)");
  EXPECT_EQ(gt.ssJyuuryo->GetText(2, 1), "20.0");
}

TEST_F(Jyuuryo, SnowTakesItsCompactLayout) {
  DlgSankouJyuuryo dialog;
  dialog.SetSankouMode(3, -1, 0);
  ASSERT_TRUE(Open(dialog, *dialog.ssJyuuryo));
  EXPECT_EQ(dialog.ShapeLabel1->Caption(), "積雪の単位体積重量");
  EXPECT_EQ(dialog.ssJyuuryo->GetText(1, ui::kSpreadHeader), "備考");
  EXPECT_TRUE(dialog.ssJyuuryo->ColHidden(3));
  EXPECT_FALSE(dialog.ComboBunken->isVisible());
  EXPECT_FALSE(dialog.LblBunken->isVisible());
  auto twips = [](int pixels) { return ui::PixelsToTwips(pixels); };
  // Controls sit on whole pixels, so a twip position may fall between two. At 15 twips to the
  // pixel, a height of 5125 lies between 341 pixels (5115) and 342 (5130), and both pass.
  auto near = [](int a, int b) { return std::abs(a - b) <= 15; };  // one pixel
  EXPECT_TRUE(near(twips(dialog.ssJyuuryo->x()), 180));
  EXPECT_TRUE(near(twips(dialog.ssJyuuryo->y()), 600));
  EXPECT_TRUE(near(twips(dialog.cmdOK->y()), 4170));
  EXPECT_TRUE(near(twips(dialog.cmdCancel->y()), 4170));
  EXPECT_TRUE(near(twips(dialog.cmdOK->x()), 1050));
  EXPECT_TRUE(near(twips(dialog.cmdCancel->x()), 2610));
  EXPECT_TRUE(near(twips(dialog.height()), 5125));
  EXPECT_TRUE(near(twips(dialog.width()), 4260));
  // The grid and the buttons lie inside the dialog, the buttons below the grid.
  EXPECT_LE(dialog.ssJyuuryo->geometry().bottom(), dialog.cmdOK->y());
  EXPECT_LE(dialog.cmdCancel->geometry().right(), dialog.width());
  EXPECT_LE(dialog.ssJyuuryo->geometry().right(), dialog.width());
}

TEST_F(Jyuuryo, EditKeepsEachSetAndWritesAllBack) {
  const auto before = SankouJyuuryo;
  DlgSankouJyuuryo dialog;
  dialog.SetSankouMode(0, -1, 0);
  ASSERT_TRUE(Open(dialog, *dialog.ssJyuuryo));
  ui::Spread& grid = *dialog.ssJyuuryo;
  EXPECT_EQ(dialog.windowTitle(), "参考値の編集");
  dialog.ComboBunken->SetListIndex(1);
  EXPECT_EQ(dialog.ShownSet(), 1);
  EXPECT_EQ(grid.GetText(2, 1), "21.0");

  struct Case {
    const char* typed;
    const char* shown;
    const char* message;
  };
  // A refused weight brings back the last accepted text, while 19 is accepted and shown with one
  // decimal. The cases run in order, so 21.0 must survive two refusals before 19.0 replaces it.
  const Case cases[] = {
      {"18.25", "21.0", "単位体積重量に有効桁以上の数値が入力されました。\r有効桁数：　小数第1位"},
      {"100", "21.0", "単位体積重量に範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 99.9"},
      {"19", "19.0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    Enter(grid, 2, 1, c.typed);
    EXPECT_EQ(grid.GetText(2, 1).toStdString(), c.shown);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
  Enter(grid, 1, 6, "まさ土");
  // A remark typed just before the switch belongs to set 1.
  Click(grid, 3, 6);
  Type(grid, "x");
  dialog.ComboBunken->SetListIndex(0);
  EXPECT_EQ(grid.GetText(2, 1), "20.0");
  EXPECT_EQ(grid.GetText(1, 6), "軟岩");
  // Set 0 is left and shown again after this, so the emptied weight has to survive the switches
  // before OK stores it as the no-value. The name in the same row must stay.
  reference_test::Empty(grid, 2, 2);
  dialog.ComboBunken->SetListIndex(1);
  EXPECT_EQ(grid.GetText(1, 6), "まさ土");
  dialog.ComboBunken->SetListIndex(0);
  dialog.cmdOK->click();
  EXPECT_EQ(dialog.bOKCancel, -1);
  EXPECT_EQ(SankouJyuuryo[1][0][0].W, 19.0);
  EXPECT_EQ(SankouJyuuryo[1][0][5].Name, "まさ土");
  EXPECT_EQ(SankouJyuuryo[1][0][5].Bikou, "x");
  EXPECT_EQ(SankouJyuuryo[0][0][0], before[0][0][0]);
  EXPECT_EQ(SankouJyuuryo[0][0][1].W, kNoValue);
  EXPECT_EQ(SankouJyuuryo[0][0][1].Name, "砂質土");
  EXPECT_EQ(SankouJyuuryo[2][0], before[2][0]);  // never shown: as read
  // Only kind 0 was edited, so the other kinds must be unchanged in every set.
  for (int kind = 1; kind < kJyuuryoKindCount; ++kind)
    for (int set = 0; set < kJyuuryoSourceCount; ++set) EXPECT_EQ(SankouJyuuryo[set][kind], before[set][kind]);
}

TEST_F(Jyuuryo, TheGTFrameManualSetAloneIsEdited) {
  const auto before = SankouJyuuryo;
  DlgSankouJyuuryo dialog;
  dialog.SetSankouMode(1, -1, 1);
  ASSERT_TRUE(Open(dialog, *dialog.ssJyuuryo));
  EXPECT_EQ(dialog.ssJyuuryo->GetText(1, 1), "改良土");
  Enter(*dialog.ssJyuuryo, 2, 1, "19.5");
  dialog.cmdOK->click();
  // List entry 0 has to write to set 2 here. Sets 0 and 1 of the same kind are compared as well,
  // which would reveal a write that went by list position.
  EXPECT_EQ(SankouJyuuryo[2][1][0].W, 19.5);
  EXPECT_EQ(SankouJyuuryo[2][1][0].Name, "改良土");
  EXPECT_EQ(SankouJyuuryo[0][1], before[0][1]);
  EXPECT_EQ(SankouJyuuryo[1][1], before[1][1]);
}

TEST_F(Jyuuryo, SelectHandsBackTheEntryOfTheShownSet) {
  // These two entries appear in grid rows 2 and 4, as the grid counts rows from one. The script
  // clicks column 1, yet weight and remark must come back together with the name.
  SankouJyuuryo[0][3][1] = {"多雪地", 5.0, ""};
  SankouJyuuryo[1][2][3] = {"客土", 17.5, "仮"};
  struct Case {
    const char* what;
    int16_t sen;
    int set;  // list index chosen
    int row;
    const char* title;
    double w;
    const char* bikou;
  };
  // An empty row is accepted as well: OK returns -1, and the weight becomes the no-value in place
  // of the 1.0 passed in.
  const Case cases[] = {
      {"snow, row 2", 3, 0, 2, "多雪地", 5.0, ""},
      {"filling, second literature, row 4", 2, 1, 4, "客土", 17.5, "仮"},
      {"an empty row", 0, 0, 9, "", kNoValue, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouJyuuryo&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.ssJyuuryo));
      EXPECT_TRUE(dialog.ssJyuuryo->Locked(2, 1));
      dialog.ComboBunken->SetListIndex(c.set);
      Click(*dialog.ssJyuuryo, 1, c.row);
      dialog.cmdOK->click();
    });
    double w = 1.0;
    std::string title = "t", bikou = "b";
    EXPECT_EQ(DlgSankouJyuuryo::Select(nullptr, c.sen, 0, w, title, bikou), -1);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(bikou, c.bikou);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].title, "参考値の選択");
  }
  // キャンセル leaves the page's values alone.
  ui::ModalRecorder modal;
  double w = 1.0;
  std::string title = "t", bikou = "b";
  EXPECT_EQ(DlgSankouJyuuryo::Select(nullptr, 0, 0, w, title, bikou), 0);
  EXPECT_EQ(w, 1.0);
  EXPECT_EQ(title, "t");
}

}  // namespace
