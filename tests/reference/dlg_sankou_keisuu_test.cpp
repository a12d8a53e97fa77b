/*
 * Runs two reference value dialogs through ShowForm while a queued lambda plays the user. Each
 * test hands the lambda to the modal recorder first; ShowForm then opens the dialog, the lambda
 * reads or types into SprdKeisuu and clicks OK, and control returns to the test. What is checked
 * afterwards is the return code, the arguments passed by reference and the shared tables. A first
 * argument of 0 hands a row back, while -1 edits the table.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "reference/dlg_sankou_tekkin_keisuu.h"
#include "reference/dlg_sankou_waku_zai_keisuu.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Enter;
using reference_test::Open;

// KouhouType is shared state that the first test changes. It is put back before the base TearDown
// so that the RT frame shading does not reach a later test.
class Keisuu : public reference_test::DialogTest {
 protected:
  void TearDown() override {
    KouhouType = kKouhouFukituke;
    DialogTest::TearDown();
  }
  ui::ModalRecorder modal;
};

TEST_F(Keisuu, BarSelectModeHandsBackRowTwoUntouchedAndShadesUnderTheRtFrame) {
  for (const int16_t kouhou : {kKouhouFukituke, kKouhouRTFrame}) {
    SCOPED_TRACE(kouhou);
    KouhouType = kouhou;
    modal.Answer([kouhou](QDialog& dialog) {
      auto& d = static_cast<DlgSankouTekkinKeisuu&>(dialog);
      EXPECT_EQ(d.windowTitle(), "参考値");
      // Cells are addressed as column, then row. The flag needs both probes shaded, one in the
      // name column and one in the fyk column; column 3 must stay unshaded under both values of
      // KouhouType.
      const bool shaded = d.SprdKeisuu->BackColor(1, 3) == d.SprdKeisuu->ShadowColor() &&
                          d.SprdKeisuu->BackColor(2, 1) == d.SprdKeisuu->ShadowColor();
      EXPECT_EQ(shaded, kouhou == kKouhouRTFrame);
      EXPECT_NE(d.SprdKeisuu->BackColor(3, 1), d.SprdKeisuu->ShadowColor());
      d.cmdOK->click();
    });
    double fyk = kNoValue, fwyk = kNoValue, es = kNoValue;
    std::string name;
    DlgSankouTekkinKeisuu d;
    EXPECT_EQ(d.ShowForm(0, fyk, fwyk, es, name), -1);
    // Nothing was clicked, so this is the row active on opening: grid row 2, which is element 1 of
    // the table.
    EXPECT_EQ(name, SankouTekkinKeisuu[1].Name);
    EXPECT_EQ(fyk, SankouTekkinKeisuu[1].fyk);
    EXPECT_EQ(es, SankouTekkinKeisuu[1].Es);
    EXPECT_EQ(fwyk, 0.0);
  }
  // The checks above compare with the table itself; this one pins which material element 1 holds.
  EXPECT_EQ(SankouTekkinKeisuu[1].Name, "SD345");
}

TEST_F(Keisuu, BarEditRefusesAnOutOfRangeStrengthByEmptyingItAndKeepsANewMaterial) {
  modal.Answer([this](QDialog& dialog) {
    auto& d = static_cast<DlgSankouTekkinKeisuu&>(dialog);
    ASSERT_TRUE(Open(d, *d.SprdKeisuu));
    EXPECT_EQ(d.windowTitle(), "参考値 編集");
    // 1200 is above the limit of 999. The cell is emptied, not set back to its former text, and OK
    // then stores kNoValue for it.
    Enter(*d.SprdKeisuu, 2, 1, "1200");
    EXPECT_EQ(d.SprdKeisuu->GetText(2, 1), "");
    Enter(*d.SprdKeisuu, 1, 3, "SD390");
    Enter(*d.SprdKeisuu, 2, 3, "390");
    Enter(*d.SprdKeisuu, 3, 3, "200");
    d.cmdOK->click();
  });
  double a = 0, b = 0, c = 0;
  std::string n;
  DlgSankouTekkinKeisuu d;
  EXPECT_EQ(d.ShowForm(-1, a, b, c, n), -1);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], "主鉄筋の引張降伏強度の特性値に範囲外の数値が入力されました。\r入力範囲：　1 ～ 999");
  EXPECT_EQ(SankouTekkinKeisuu[0].fyk, kNoValue);
  EXPECT_EQ(SankouTekkinKeisuu[0].fwyk, 295.0);  // not shown, not touched
  EXPECT_EQ(SankouTekkinKeisuu[2].Name, "SD390");
  EXPECT_EQ(SankouTekkinKeisuu[2].fyk, 390.0);
  EXPECT_EQ(SankouTekkinKeisuu[2].Es, 200.0);
  EXPECT_EQ(a, 0.0);  // edit mode hands nothing back
}

TEST_F(Keisuu, FrameMaterialRefusesDecimalsInFckAndHandsBackTheActiveRow) {
  modal.Answer([this](QDialog& dialog) {
    auto& d = static_cast<DlgSankouWakuZaiKeisuu&>(dialog);
    ASSERT_TRUE(Open(d, *d.SprdKeisuu));
    Enter(*d.SprdKeisuu, 1, 2, "24.5");
    EXPECT_EQ(d.SprdKeisuu->GetText(1, 2), "");
    Enter(*d.SprdKeisuu, 2, 2, "23.45");
    EXPECT_EQ(d.SprdKeisuu->GetText(2, 2), "");
    // The refused entries were in row 2, so this one goes to row 3 and shows that OK still stores
    // good values: column 2, row 3 ends up in element 2 as Ec.
    Enter(*d.SprdKeisuu, 2, 3, "26");
    d.cmdOK->click();
  });
  double fck = 0, ec = 0;
  DlgSankouWakuZaiKeisuu d;
  EXPECT_EQ(d.ShowForm(-1, fck, ec), -1);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0], "枠材の圧縮強度の特性値に有効桁以上の数値が入力されました。\r有効桁数：　整数");
  EXPECT_EQ(Texts()[1], "枠材のヤング係数に有効桁以上の数値が入力されました。\r有効桁数：　小数第1位");
  EXPECT_EQ(SankouWakuZaiKeisuu[1].fck, kNoValue);
  EXPECT_EQ(SankouWakuZaiKeisuu[2].Ec, 26.0);

  // The second dialog opens on the table the first one changed, which is why clicking row 3 hands
  // back 26.0 as ec.
  modal.Answer([](QDialog& dialog) {
    auto& w = static_cast<DlgSankouWakuZaiKeisuu&>(dialog);
    ASSERT_TRUE(Open(w, *w.SprdKeisuu));
    reference_test::Click(*w.SprdKeisuu, 1, 3);
    w.cmdOK->click();
  });
  DlgSankouWakuZaiKeisuu s;
  EXPECT_EQ(s.ShowForm(0, fck, ec), -1);
  EXPECT_EQ(fck, SankouWakuZaiKeisuu[2].fck);
  EXPECT_EQ(ec, 26.0);
}

}  // namespace
