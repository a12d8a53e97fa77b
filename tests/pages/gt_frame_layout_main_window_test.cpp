// The factor and layout steps of the GT-frame cases as a new user meets
// them: the slip and frame of the earlier steps in the case, the factor
// page filled with a picked unit weight, the layout typed with its rule,
// the document saved under a name and opened again, the same values and
// counts on both pages.

#include "core/data/data_gtframe.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "pages/frame/frm_gt_frame_haiti.h"
#include "pages/frame/frm_gt_frame_keisuu.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "tests/pages/main_window_fixture.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Drives the factor and layout steps of cases 20 and 21 through a real main window, then checks
// that the results survive a save and reopen. The slip and frame width go straight into the
// current case, while the factors and layout are entered through the pages. A case must be chosen
// first, because the data access follows CurNoriNo. Each test then fills the factors before the
// layout and returns to the factor step, so the layout page is left before saving. The checks
// after reopening read both stored values and page texts.
class GTFrameLayoutInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  static constexpr int16_t kFactorStep = 3, kLayoutStep = 4;

  // What the terrain and frame steps leave in the case.
  CDataGTFrame& GT() { return NoriArray[static_cast<std::size_t>(CurNoriNo)]->DataGTFrame(); }
  // Fills just the slip of the chosen shape: true gives KeijyouType 1, EnkoHoukai and 30 degrees,
  // false gives 0, NorikataHoukai and 45. Both get a length of 3 m and a depth of 1 m, from which
  // the expected counts follow.
  void GiveSlip(bool enko, double q) {
    CDataGTFTikei& tikei = GT().DataTikei();
    tikei.KeijyouType = enko ? 1 : 0;
    CDataGTFHoukaiInf& slip = enko ? tikei.EnkoHoukai : tikei.NorikataHoukai;
    slip.SuberiL.SetM(3.0);
    slip.SuberiD.SetM(1.0);
    slip.SuberiLx.SetM(3.0);
    slip.NoriShita = enko ? 30 : 45;
    // kNoValue means no surcharge: flag and load then stay as the new case had them.
    if (q != kNoValue) {
      slip.IsJyousai = kTrue;
      slip.JyousaiKajyuu = q;
    }
    GT().DataWakuInf().WakuHaba.SetM(0.5);
  }

  // Step 3: γ1 picked (粘性土 18.0 of the first literature), d typed.
  void FillFactors() {
    auto* page = Step<frmGTFrameKeisuu>(kFactorStep, "frmGTFrameKeisuu");
    ASSERT_NE(page, nullptr);
    ui::ModalRecorder modal;
    // The answer is set up before the click that opens the picker, since a modal dialog holds the
    // caller until it is closed.
    modal.Answer([](QDialog& d) {
      auto& dialog = static_cast<DlgSankouJyuuryo&>(d);
      ASSERT_TRUE(reference_test::Open(dialog, *dialog.ssJyuuryo));
      reference_test::Click(*dialog.ssJyuuryo, 1, 3);
      dialog.cmdOK->click();
    });
    reference_test::Click(*page->SpdJyuuryou, 3, 1);
    // Without this count, a picker that never opened would go unnoticed here, because the
    // assertions inside the answer would not run.
    ASSERT_EQ(modal.shown.size(), 1u);
    // The picker was the active window; the user is back in the main one.
    ASSERT_TRUE(qt_test::ShowActive(*frame_));
    Type(page->imNFukituke, "0.05");
  }
  // Checks the picked and typed factors together with 1.20 and 0.25, which no test here enters, so
  // values the user left alone are covered too.
  void ExpectFactors() {
    auto* page = Step<frmGTFrameKeisuu>(kFactorStep, "frmGTFrameKeisuu");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SpdJyuuryou->GetText(1, 1), "粘性土");
    EXPECT_EQ(page->SpdJyuuryou->GetText(2, 1), "18.0");
    EXPECT_EQ(page->imNFukituke->Text(), "0.05");
    EXPECT_EQ(page->SpdAnzen->GetText(7, 1), "1.20");
    EXPECT_EQ(page->imNDeltaFs->Text(), "0.25");
  }
};

TEST_F(GTFrameLayoutInTheMainWindow, CircularSlipFactorsAndOneLayoutAreSavedAndOpenedAgain) {
  Choose(kKouhouGTFrame, 20);
  GiveSlip(true, kNoValue);
  FillFactors();
  auto* layout = Step<frmGTFrameHaiti>(kLayoutStep, "frmGTFrameHaiti");
  ASSERT_NE(layout, nullptr);
  // Case 20 offers no choice of span type, so one typed spacing serves the whole width.
  EXPECT_FALSE(layout->OptSpanType[0].isVisible());
  Type(layout->imNTateSpan, "1.00");
  Type(layout->imNYokoSpan, "0.50");
  // Typing leaves the focus in the spacing box; moving it here makes the user leave that box
  // before the rules are chosen.
  layout->CmbHasuuNy->setFocus();
  layout->CmbHasuuNy->SetListIndex(0);
  layout->CmbHasuuNx->SetListIndex(0);
  // The counts agree with the 3 m slip: 3.0 / 1.00 = 3 along the slope and 3.0 / 0.50 = 6 across.
  EXPECT_EQ(layout->imTNy->Text(), "3");
  EXPECT_EQ(layout->imTNx->Text(), "6");
  ASSERT_NE((Step<frmGTFrameKeisuu>(kFactorStep, "frmGTFrameKeisuu")), nullptr);
  // The streamed text is evaluated only on failure, so the index never touches an empty list.
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  EXPECT_EQ(ModifyFlag, -1);

  SaveAsAndOpen("case20.tv5");
  ASSERT_EQ(CurNoriNo, 20);
  const CDataGTFKeisuu& k = GT().DataKeisuu();
  EXPECT_EQ(k.SuberiGamma, 18);
  // Lengths are typed in metres and read here in millimetres: 0.05 becomes 50, and the 1.00
  // spacing becomes 1000.
  EXPECT_DOUBLE_EQ(k.FukitukeAtu.mm(), 50);
  EXPECT_DOUBLE_EQ(GT().DataHaiti().TateSpan.mm(), 1000);
  ExpectFactors();
  layout = Step<frmGTFrameHaiti>(kLayoutStep, "frmGTFrameHaiti");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->imNTateSpan->Text(), "1.00");
  EXPECT_EQ(layout->imNYokoSpan->Text(), "0.50");
  EXPECT_EQ(layout->CmbHasuuNy->Text(), "最小本数とする");
  EXPECT_EQ(layout->CmbHasuuNx->Text(), "最小本数とする");
  EXPECT_EQ(layout->imTNy->Text(), "3");
  EXPECT_EQ(layout->imTNx->Text(), "6");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(GTFrameLayoutInTheMainWindow, ShoulderSlipWithIndividualSpacingsIsSavedAndOpenedAgain) {
  Choose(kKouhouGTFrame, 21);
  GiveSlip(false, 10.0);
  FillFactors();
  auto* layout = Step<frmGTFrameHaiti>(kLayoutStep, "frmGTFrameHaiti");
  ASSERT_NE(layout, nullptr);
  EXPECT_FALSE(layout->CmbHasuuNx->isVisible());
  Type(layout->imNTateSpan, "1.00");
  // Switches to individual spacings, stored as YokoSpanType 1; the column count is then typed
  // instead of derived from a rule.
  layout->OptSpanType[1].click();
  Type(layout->imNYokoHonsuu, "4");
  ui::Spread& grid = *layout->SpdSpan;
  // Four columns have three gaps between them, hence three cells, and three list entries and grid
  // rows after reopening.
  EditCell(grid, 1, 1, "0.50");
  EditCell(grid, 1, 2, "0.50");
  EditCell(grid, 1, 3, "0.50");
  layout->CmbHasuuNy->SetListIndex(0);
  EXPECT_EQ(layout->imTNy->Text(), "3");
  EXPECT_EQ(layout->imTNx->Text(), "4");
  EXPECT_EQ(layout->PicWaku->ImageIndex(), 2);
  ASSERT_NE((Step<frmGTFrameKeisuu>(kFactorStep, "frmGTFrameKeisuu")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];

  SaveAsAndOpen("case21.tv5");
  ASSERT_EQ(CurNoriNo, 21);
  EXPECT_EQ(GT().DataTikei().NorikataHoukai.JyousaiKajyuu, 10.0);
  const CDataGTFHaiti& stored = GT().DataHaiti();
  EXPECT_EQ(stored.YokoSpanType, 1);
  EXPECT_EQ(stored.YokoDanSuu, 4);
  ASSERT_EQ(stored.YokoSpanList.Count(), 3);
  ExpectFactors();
  layout = Step<frmGTFrameHaiti>(kLayoutStep, "frmGTFrameHaiti");
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->OptSpanType[1].Value());
  EXPECT_EQ(layout->imNYokoHonsuu->Text(), "4");
  // The row count is asserted first, so the loop reads only rows that exist.
  ASSERT_EQ(layout->SpdSpan->MaxRows(), 3);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(layout->SpdSpan->GetText(1, row), "0.50") << row;
  EXPECT_EQ(layout->imTNy->Text(), "3");
  EXPECT_EQ(layout->imTNx->Text(), "4");
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
