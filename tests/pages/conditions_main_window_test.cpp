// The stability, load and verified-section pages as a new user meets them:
// the case chosen, the pages filled in the main window, the document saved
// under a name and opened again, every value back on its page and in the
// case's data.
#include <gtest/gtest.h>

#include "pages/conditions/frm_antei_keisan.h"
#include "pages/conditions/frm_kajyu.h"
#include "pages/conditions/frm_syousa.h"
#include "pages/conditions/frm_syousa_heiyou.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// Checks that the choices made on the stability, load and section pages survive a save and a
// reopening. The tests walk through the steps in order, and opening the next step is what leaves
// the previous page. After the reopening they look at the case's data in NoriArray and then at
// freshly fetched pages. The step numbers depend on the case: the section page is step 8 for case
// 4 but step 4 for case 1.
class ConditionsInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  void Choose(int16_t method, int16_t design, int16_t caseNo) { MainWindowFixture::Choose(method, caseNo, design); }
};

TEST_F(ConditionsInTheMainWindow, TheRockBoltCaseKeepsItsStabilityLoadAndSectionChoices) {
  Choose(kKouhouFukituke, 1, 4);
  auto* antei = Step<frmAnteiKeisan>(5, "frmAnteiKeisan");
  ASSERT_NE(antei, nullptr);
  // The third argument is the box the user goes to next. The four calls form a ring that ends at
  // the first box, so all four boxes are left before the step changes.
  Type(antei->imPFs, "1.20", antei->imFs);
  Type(antei->imFs, "1.05", antei->imC);
  Type(antei->imC, "5.0", antei->imAlpha);
  Type(antei->imAlpha, "20.00", antei->imPFs);
  auto* kajyu = Step<frmKajyu>(7, "frmKajyu");
  ASSERT_NE(kajyu, nullptr);
  kajyu->ChkHaridashi->click();
  auto* syousa = Step<frmSyousaHeiyou>(8, "frmSyousaHeiyou");
  ASSERT_NE(syousa, nullptr);
  syousa->senSyousaIti[1].click();
  syousa->senBunken[1].click();
  ASSERT_NE((Step<QWidget>(9, "frmKyodo")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  // A ModifyFlag of -1 means that the document has unsaved changes.
  EXPECT_EQ(ModifyFlag, -1);

  SaveAsAndOpen("case4.tv5");
  ASSERT_EQ(CurNoriNo, 4);
  CNoriBase& c = *NoriArray[4];
  EXPECT_EQ(c.DataYokusi().PFs, 1.2);
  EXPECT_EQ(c.DataYokusi().fs, 1.05);
  EXPECT_EQ(c.DataYokusi().C, 5);
  EXPECT_EQ(c.DataYokusi().Alpha, 20);
  EXPECT_EQ(c.DataKajyu().IsRockNonHaridashi, kTrue);
  // Not clicked by this test: the value 1 must come from the case itself and show up below as
  // senYokoNaga option 1.
  EXPECT_EQ(c.DataKajyu().senTateNaga, 1);
  EXPECT_EQ(c.DataSyousa().senSyousaIti, 1);
  EXPECT_EQ(c.DataSyousa().senMmtSdr, 1);
  antei = Step<frmAnteiKeisan>(5, "frmAnteiKeisan");
  ASSERT_NE(antei, nullptr);
  EXPECT_EQ(antei->imPFs->Text(), "1.20");
  EXPECT_EQ(antei->imFs->Text(), "1.05");
  EXPECT_EQ(antei->imC->Text(), "5.0");
  EXPECT_EQ(antei->imAlpha->Text(), "20.00");
  kajyu = Step<frmKajyu>(7, "frmKajyu");
  ASSERT_NE(kajyu, nullptr);
  EXPECT_EQ(kajyu->ChkHaridashi->Value(), ui::kChecked);
  EXPECT_TRUE(kajyu->senYokoNaga.Value(1));
  syousa = Step<frmSyousaHeiyou>(8, "frmSyousaHeiyou");
  ASSERT_NE(syousa, nullptr);
  EXPECT_TRUE(syousa->senSyousaIti.Value(1));
  EXPECT_TRUE(syousa->senBunken.Value(1));
  // With option 1 of senSyousaIti restored, the box for a typed position must be disabled again as
  // well.
  EXPECT_FALSE(syousa->imSyousaX->isEnabled());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(ConditionsInTheMainWindow, TheFrameOnlyCaseKeepsItsDeltaFs) {
  Choose(kKouhouFukituke, 1, 1);
  auto* syousa = Step<frmSyousa>(4, "frmSyousa");
  ASSERT_NE(syousa, nullptr);
  Type(syousa->imDeltaFs, "0.20", syousa->imSyousaX);
  ASSERT_NE((Step<QWidget>(5, "frmKyodo")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  SaveAsAndOpen("case1.tv5");
  ASSERT_EQ(CurNoriNo, 1);
  // Typed on the section page but stored with the load data, so look in DataKajyu when this fails.
  EXPECT_EQ(NoriArray[1]->DataKajyu().deltaFs, 0.2);
  syousa = Step<frmSyousa>(4, "frmSyousa");
  ASSERT_NE(syousa, nullptr);
  EXPECT_EQ(syousa->imDeltaFs->Text(), "0.20");
}

}  // namespace
