/*
 * Checks the setting dialogs for moment and shear fractions, snow depth and tendon rates, plus one
 * that just shows a formula. An entry is checked when its box or cell is left; OK then refuses if
 * something is empty, and otherwise writes the shared tables. It also raises flags in
 * CalcDirtyFlags for the current CurNoriNo, and which flags depends on the dialog. Tests therefore
 * compare messages, tables and flags both after a refused OK and after an accepted one.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/shape_label.h"
#include "reference/dlg_set_hippari_teigen.h"
#include "reference/dlg_set_moment_sendan.h"
#include "reference/dlg_set_moment_soil_crete.h"
#include "reference/dlg_set_snow_depth.h"
#include "tests/reference/dialog_driver.h"

namespace {

// Types over a box's text and leaves it for the OK button.
void TypeInto(ui::ImText& box, const QString& text, QWidget& next) {
  box.setFocus();
  box.selectAll();
  // Typing no characters would leave the selected text in place, so an empty entry needs the
  // Delete key.
  if (text.isEmpty()) qt_test::PressKey(box, Qt::Key_Delete);
  else qt_test::Type(box, text);
  // Moving the focus away is what sets off the check of the box.
  next.setFocus();
}

// The shared state is reset before and after each test because an accepted OK leaves flags raised.
// CurNoriNo is set to 7 after the reset, so the tests look for flags in element 7.
class Setting : public reference_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ResetSharedState();
    CurNoriNo = 7;
  }
  void TearDown() override {
    ResetSharedState();
    DialogTest::TearDown();
  }
  static CaseDirtyFlags Flags(std::initializer_list<int> raised) {
    CaseDirtyFlags flags{};
    // A raised flag is -1 and the others stay 0, so comparing the whole array also catches a flag
    // raised by mistake.
    for (int f : raised) flags[static_cast<size_t>(f)] = -1;
    return flags;
  }
};

TEST_F(Setting, MomentFractionsOfASetAreCheckedAndAllNeededForOk) {
  const MomentSendanSet before = MomentSendanKeisuu[2];
  DlgSetMomentSendan dialog;
  dialog.SetBunken(2);
  ASSERT_TRUE(qt_test::ShowActive(dialog));
  EXPECT_EQ(dialog.LblTitle->Caption(), "土木学会構造力学公式集");
  EXPECT_EQ(dialog.windowTitle(), "最大曲げモーメント・最大せん断力の算出式");
  EXPECT_EQ(dialog.imMmtBunbo[4]->Text(), "28");
  EXPECT_EQ(dialog.imSdrBunsi[4]->Text(), "17");
  struct Case {
    ui::ImText* box;
    const char* typed;
    const char* shown;
    const char* message;  // empty: none
  };
  // Refused entries go back to the box's own text, 8 for the typed 0 and 2 for 2.5. An emptied box
  // passes at this stage and is held against the user at OK.
  const Case cases[] = {
      {dialog.imMmtBunbo[2], "0", "8", "Mmax 算出式 の分母に範囲外の数値が入力されました。\r入力範囲：　1 ～ 99"},
      {dialog.imSdrBunbo[1], "2.5", "2", "Smax 算出式 の分母に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {dialog.imMmtBunsi[1], "3", "3", ""},
      {dialog.imSdrBunsi[3], "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    TypeInto(*c.box, c.typed, *dialog.cmdCancel);
    EXPECT_EQ(c.box->Text().toStdString(), c.shown);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
  messages.Clear();
  dialog.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "未入力のテキストがあります。値を入れて下さい。");
  // A refused OK must write nothing: the 3 already accepted in another box is not in the table
  // yet, and no flag is raised.
  EXPECT_EQ(MomentSendanKeisuu[2], before);
  EXPECT_EQ(CalcDirtyFlags[7], CaseDirtyFlags{});
  TypeInto(*dialog.imSdrBunsi[3], "4", *dialog.cmdCancel);
  messages.Clear();
  dialog.cmdOK->click();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(dialog.bOKCancel, -1);
  EXPECT_EQ(MomentSendanKeisuu[2].MomentBunsi[1], 3);
  EXPECT_EQ(MomentSendanKeisuu[2].SendanBunsi[3], 4);
  EXPECT_EQ(MomentSendanKeisuu[2].MomentBunbo[2], 8);
  // Just set 2 was edited, so set 0 must still hold its own fractions.
  EXPECT_EQ(MomentSendanKeisuu[0], MomentSendanSet({{1, 1, 1, 1, 1}, {2, 8, 8, 10, 9}, {1, 1, 5, 3, 3}, {1, 2, 8, 5, 5}}));
  EXPECT_EQ(CalcDirtyFlags[7], Flags({kDirtyMmtSdr, kDirtyKekkaOuryoku, kDirtyKekkaSeinou}));
}

TEST_F(Setting, EachSetNamesItsSource) {
  const char* titles[] = {"全国特定法面保護協会(H15計算例)", "フリーフレーム協会(計算例)", "土木学会構造力学公式集"};
  for (int16_t set = 0; set < 3; ++set) {
    DlgSetMomentSendan dialog;
    dialog.SetBunken(set);
    EXPECT_EQ(dialog.LblTitle->Caption().toStdString(), titles[set]);
    EXPECT_EQ(dialog.imMmtBunbo[1]->Text(), "8");
  }
}

TEST_F(Setting, SoilCreteFormulaIsAnEighthUpToTwoSpansAndANinthFromThree) {
  DlgSetMomentSoilCrete dialog;
  EXPECT_EQ(dialog.windowTitle(), "最大曲げモーメンの算出式");
  EXPECT_EQ(dialog.LblTitle->Caption(), "ソイルクリート工法");
  EXPECT_EQ(dialog.imBunsi[0]->Text(), "1");
  EXPECT_EQ(dialog.imBunbo[0]->Text(), "8");
  EXPECT_EQ(dialog.imBunsi[1]->Text(), "1");
  EXPECT_EQ(dialog.imBunbo[1]->Text(), "9");
  EXPECT_TRUE(dialog.imBunbo[0]->isReadOnly());
  // The dialog is not shown in this test, so isVisible() would be false for any child.
  // isVisibleTo() tells whether the button would appear once the dialog is shown.
  EXPECT_FALSE(dialog.cmdOK->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.cmdCancel->text(), "閉じる");
}

TEST_F(Setting, SnowBoundsKeepTheirOrderAndTheirCopiesFollow) {
  DlgSetSnowDepth dialog;
  ASSERT_TRUE(qt_test::ShowActive(dialog));
  EXPECT_EQ(dialog.imKoubai[0]->Text(), "0.60");
  EXPECT_EQ(dialog.imKoubai[1]->Text(), "1.00");
  EXPECT_EQ(dialog.LblKoubai[1]->text(), "1.00");
  EXPECT_EQ(dialog.imRitu[1]->Text(), "50");
  struct Case {
    int box;  // 0, 1 gradients; 2 to 4 rates 0 to 2
    const char* typed;
    const char* g0;
    const char* g1;
    const char* rate;  // the rate box's text after, for rate cases
    bool refused;
  };
  // The cases build on each other. 1.20 passes the upper bound of 1.00 and pushes it to 1.21; 0.50
  // as the upper bound then pulls the lower one down to 0.49. 0.8 keeps the order and moves
  // nothing, and the refused 9.99 leaves both bounds as they were.
  const Case cases[] = {
      {0, "1.20", "1.20", "1.21", "", false}, {1, "0.50", "0.49", "0.50", "", false},
      {1, "0.8", "0.49", "0.80", "", false},  {0, "9.99", "0.49", "0.80", "", true},
      {2, "101", "0.49", "0.80", "0", true},  {3, "0", "0.49", "0.80", "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    // Box numbers 0 and 1 are the gradients; 2 and up map to the rates from 0, so 3 is imRitu[1].
    ui::ImText* box = c.box < 2 ? dialog.imKoubai[static_cast<size_t>(c.box)] : dialog.imRitu[static_cast<size_t>(c.box - 2)];
    TypeInto(*box, c.typed, *dialog.cmdCancel);
    EXPECT_EQ(dialog.imKoubai[0]->Text().toStdString(), c.g0);
    EXPECT_EQ(dialog.imKoubai[1]->Text().toStdString(), c.g1);
    EXPECT_EQ(dialog.LblKoubai[0]->text().toStdString(), c.g0);
    EXPECT_EQ(dialog.LblKoubai[1]->text().toStdString(), c.g1);
    if (c.box >= 2) {
      EXPECT_EQ(box->Text().toStdString(), c.rate);
    }
    EXPECT_EQ(messages.Shown().size(), c.refused ? 1u : 0u);
  }
  dialog.cmdOK->click();
  EXPECT_EQ(dialog.bOKCancel, -1);
  EXPECT_EQ(SnowDepthKoubai[0], 0.49);
  EXPECT_EQ(SnowDepthKoubai[1], 0.8);
  EXPECT_EQ(SnowDepthRate[1], 0);
  // Snow depth raises the whole set of flags, unlike the fractions, which raise three.
  CaseDirtyFlags all;
  all.fill(-1);
  EXPECT_EQ(CalcDirtyFlags[7], all);
}

TEST_F(Setting, AnEmptiedSnowBoxRefusesOk) {
  DlgSetSnowDepth dialog;
  ASSERT_TRUE(qt_test::ShowActive(dialog));
  TypeInto(*dialog.imRitu[2], "", *dialog.cmdCancel);
  dialog.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "未入力のテキストがあります。値を入れて下さい。");
  // The box is empty but the table keeps 100, since OK was refused before writing.
  EXPECT_EQ(SnowDepthRate[2], 100);
  EXPECT_EQ(CalcDirtyFlags[7], CaseDirtyFlags{});
}

TEST_F(Setting, TendonRatesAreCheckedAndOkRaisesTheAnchorAllowances) {
  DlgSetHippariTeigen dialog;
  ASSERT_TRUE(reference_test::Open(dialog, *dialog.ssHippariTeigen));
  ui::Spread& grid = *dialog.ssHippariTeigen;
  EXPECT_EQ(dialog.windowTitle(), "テンドン極限、降伏引張り力に対する低減率");
  EXPECT_EQ(grid.GetText(1, 1), "0.65");
  EXPECT_EQ(grid.GetText(2, 3), "0.90");
  // Column 1 is KeisuuTus and column 2 is KeisuuTys, and row 2 is element 1. The new value reaches
  // HippariTeigen[1] at OK.
  reference_test::Enter(grid, 1, 2, "0.65");
  EXPECT_EQ(grid.GetText(1, 2), "0.65");
  messages.Clear();
  reference_test::Enter(grid, 2, 2, "10");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "低減率に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99");
  EXPECT_EQ(grid.GetText(2, 2), "0.75");
  reference_test::Empty(grid, 2, 1);
  messages.Clear();
  dialog.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "未入力のテキストがあります。値を入れて下さい。");
  // The grid already shows 0.65 here, but the empty cell stopped OK, so the table still has 0.6.
  EXPECT_EQ(HippariTeigen[1].KeisuuTus, 0.6);
  reference_test::Enter(grid, 2, 1, "0.85");
  dialog.cmdOK->click();
  EXPECT_EQ(dialog.bOKCancel, -1);
  EXPECT_EQ(HippariTeigen[1].KeisuuTus, 0.65);
  // The 0.85 typed into column 2 of row 1 fills the emptied cell, which is what lets this second
  // OK through.
  EXPECT_EQ(HippariTeigen[0].KeisuuTys, 0.85);
  EXPECT_EQ(CalcDirtyFlags[7], Flags({kDirtyAnchorKyoyou}));
}

}  // namespace
