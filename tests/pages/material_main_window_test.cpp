// The material pages as a new user meets them: the case chosen, the pages
// filled in the main window, the document saved under a name and opened
// again, every value back on its page.

#include "core/reference/reference_tables.h"
#include "pages/conditions/frm_ganma.h"
#include "pages/conditions/frm_kentou_jouken.h"
#include "pages/conditions/frm_kyodo.h"
#include "pages/conditions/frm_seinou_keisuu.h"
#include "platform/ui/picture_box.h"
#include "tests/pages/main_window_fixture.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Each test picks a case with Choose, fetches its pages by step number and edits them through
// their controls. SaveAsAndOpen then writes the document and loads it back. The values are read
// from the pages again and, in the first two tests, also from the data held in NoriArray. Pages
// are fetched anew after the reopening, because a pointer taken earlier may belong to a form that
// is gone.
class MaterialsInTheMainWindow : public page_test::MainWindowFixture<> {};

TEST_F(MaterialsInTheMainWindow, UnitWeightsAndStrengthsOfAnAllowableStressDesignAreSavedAndOpenedAgain) {
  // The last argument is the design type. With 1, step 5 is frmKyodo; with 0, as in the next test,
  // it is frmSeinouKeisuu.
  Choose(kKouhouFukituke, 3, 1);
  auto* ganma = Step<frmGanma>(3, "frmGanma");
  ASSERT_NE(ganma, nullptr);
  ui::Spread& weights = *ganma->ssWeight;
  // The column comes before the row, so this is column 3 of row 1.
  EditCell(weights, 3, 1, "18.0");
  EditCell(weights, 3, 2, "22.0");
  reference_test::Click(weights, 1, 4);
  EditCell(weights, 3, 4, "3.0");
  ASSERT_TRUE(ganma->imT_hs->isEnabled());
  Type(ganma->imT_hs, "1.000");
  auto* kyodo = Step<frmKyodo>(5, "frmKyodo");
  ASSERT_NE(kyodo, nullptr);
  EditCell(*kyodo->ssOuryoku, 1, 1, "18");
  EditCell(*kyodo->ssOuryoku, 2, 1, "7.0");
  // Moving on to step 4 makes the user leave frmKyodo, so the message check below covers that too.
  ASSERT_NE((Step<QWidget>(4, "frmSyousa")), nullptr);
  // The streamed text is evaluated only on failure, when the list has a first entry.
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  EXPECT_EQ(ModifyFlag, -1);

  SaveAsAndOpen("case3.tv5");
  ASSERT_EQ(CurNoriNo, 3);
  const CDataJyuuryo& stored = NoriArray[3]->DataJyuuryo();
  // The data holds the number 18, while the grid must show it as "18.0" again.
  EXPECT_EQ(stored.DokaiW, 18);
  EXPECT_EQ(stored.senYuki, 1);
  EXPECT_EQ(stored.YukiH, 1);
  ganma = Step<frmGanma>(3, "frmGanma");
  ASSERT_NE(ganma, nullptr);
  EXPECT_EQ(ganma->ssWeight->GetText(3, 1), "18.0");
  EXPECT_EQ(ganma->ssWeight->GetText(3, 2), "22.0");
  EXPECT_TRUE(ganma->ssWeight->Checked(1, 4));
  EXPECT_EQ(ganma->ssWeight->GetText(3, 4), "3.0");
  EXPECT_EQ(ganma->imT_hs->Text(), "1.000");
  kyodo = Step<frmKyodo>(5, "frmKyodo");
  ASSERT_NE(kyodo, nullptr);
  EXPECT_EQ(kyodo->ssOuryoku->GetText(1, 1), "18");
  EXPECT_EQ(kyodo->ssOuryoku->GetText(2, 1), "7.0");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(MaterialsInTheMainWindow, PickedLimitStateFactorsAreSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 3, 0);
  auto* page = Step<frmSeinouKeisuu>(5, "frmSeinouKeisuu");
  ASSERT_NE(page, nullptr);
  // Replaces the picker and leaves the record untouched, so the factors checked below do not come
  // from the stub.
  page->pickAnzenKeisuu = [](QWidget*, AnzenKeisuuRec&) { return int16_t{-1}; };
  page->CmdAnzenKeisuu->click();
  Type(page->imTfck, "24");
  ASSERT_NE((Step<QWidget>(4, "frmSyousa")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];

  SaveAsAndOpen("case3-seinou.tv5");
  const CDataSeinouKeisuu& stored = NoriArray[3]->DataSeinouKeisuu();
  EXPECT_EQ(stored.fck, 24);
  EXPECT_EQ(stored.Ganmab[1], 1.15);
  page = Step<frmSeinouKeisuu>(5, "frmSeinouKeisuu");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imTfck->Text(), "24");
  EXPECT_EQ(page->SprdAnzenKeisuu->GetText(1, 1), "1.30");
  EXPECT_EQ(page->SprdAnzenKeisuu->GetText(4, 1), "1.15");
}

TEST_F(MaterialsInTheMainWindow, TheReferenceStudyConditionsAreSavedAndOpenedAgain) {
  // In this case step 0 is the study conditions, not the site page.
  Choose(kKouhouFukituke, 17, 1);
  auto* page = Step<frmKentouJouken>(0, "frmKentouJouken");
  ASSERT_NE(page, nullptr);
  page->Picture1[1]->Click();
  Type(page->imThita, "60");
  Type(page->imL3, "1.5");
  Type(page->imHippari, "176");
  ASSERT_NE((Step<QWidget>(1, "frmKentouKekka")), nullptr);
  SaveAsAndOpen("case17.tv5");
  page = Step<frmKentouJouken>(0, "frmKentouJouken");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->senHoukai.Value(1));
  // The typed "1.5" comes back with three decimals, while the whole number 176 stays as typed.
  EXPECT_EQ(page->imL3->Text(), "1.500");
  EXPECT_EQ(page->imHippari->Text(), "176");
}

}  // namespace
