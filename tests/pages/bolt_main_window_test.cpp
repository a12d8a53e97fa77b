// The rock-bolt and ground-anchor steps as a new user meets them: the case
// chosen in the real main window, the page filled, another step clicked,
// the document saved under a name and opened again, every value back.

#include "pages/conditions/frm_anc_bar.h"
#include "pages/conditions/frm_anchor.h"
#include "pages/conditions/frm_plate.h"
#include "pages/conditions/frm_rockbolt.h"
#include "pages/conditions/frm_shiatu.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "tests/pages/main_window_fixture.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Drives five bolt and anchor pages through a full round trip in the real main window. Each test
// picks a case, fills the page, moves to another step so that the page is left, then saves and
// reopens the document. It then reads the values twice: from the case's entry in the global
// NoriArray, and from the page fetched again. The order matters, because values are typed into a
// page but saved from the case's data, and a page pointer must not be carried across a change of
// step.
class BoltsInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  // Takes the design before the case, while the fixture takes the case before the design.
  // Choose(kKouhouFukituke, 1, 4) therefore means design 1, case 4. Both are int16_t, so the
  // compiler will not notice a swap.
  void Choose(int16_t method, int16_t design, int16_t caseNo) { MainWindowFixture::Choose(method, caseNo, design); }
  // Leaves the page for another step.
  void Away(int16_t step) {
    frame_->ShapeL_Sen[static_cast<std::size_t>(step)]->onClick();
    // Runs pending deleteLater calls now instead of at the next turn of the event loop. Treat any
    // page pointer taken before this call as dangling afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(CurStepNo, step);
  }
  // Types into a box and leaves it as the user does, by the next box.
  static void Type(ui::ImText* box, const QString& text) {
    // The focus has to arrive before the text changes and go afterwards, because leaving the box
    // is what makes it count as a finished entry. SetText alone would not imitate that.
    box->setFocus(Qt::MouseFocusReason);
    box->SetText(text);
    box->clearFocus();
  }
};

TEST_F(BoltsInTheMainWindow, TheRockBoltStepIsSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 4);
  auto* page = Step<frmRockbolt>(6, "frmRockbolt");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(frame_->ShapeL_Sen[6]->Caption(), "ロックボルト材の選定");
  // Stands in for the steel picker, so no dialog opens. It hands over name, diameter and area, and
  // returns -1 for a choice made. The area 2.865 reaches the document as 286.5, a factor of 100,
  // while the diameter 19.1 is kept as it is.
  page->pickKouzai = [](QWidget*, std::string& name, double& ds, double& area) {
    name = "D19";
    ds = 19.1;
    area = 2.865;
    return int16_t{-1};
  };
  page->CommandKouzai->click();
  Type(page->imKyoyouHippari, "200");
  Type(page->imSakkoukei, "65");
  Type(page->imMasatu, "0.20");
  Type(page->imFutyaku, "1.60");
  Type(page->imFs, "2.0");
  Type(page->imLLa, "2.00");
  page->ChkJibanshiji->click();
  Type(page->imTqa, "150");
  // Opening step 7 also leaves the rock-bolt page, which must happen before the save.
  ASSERT_NE((Step<QWidget>(7, "frmKajyu")), nullptr);
  // The streamed Texts()[0] is evaluated only when the expectation fails, so an empty list is
  // never indexed.
  EXPECT_TRUE(Texts().empty()) << Texts()[0];

  SaveAsAndOpen("case4-bolt.tv5");
  ASSERT_EQ(CurNoriNo, 4);
  // Bound after the reopening, so that the references show what was read from the document. The
  // page's values are split: steel and allowable stress in DataRockbolt, hole, friction, bond and
  // lengths in DataTeityaku.
  const CDataRockbolt& bolt = NoriArray[4]->DataRockbolt();
  const CDataTeityaku& anchorage = NoriArray[4]->DataTeityaku();
  EXPECT_EQ(bolt.Kouzai, "D19");
  EXPECT_EQ(bolt.Menseki, 286.5);
  EXPECT_EQ(bolt.KyoyouHippari, 200);
  EXPECT_EQ(anchorage.Tyokkei, 19.1);
  EXPECT_EQ(anchorage.Sakkoukei, 65);
  EXPECT_EQ(anchorage.Masatu, 0.2);
  EXPECT_EQ(anchorage.futyaku, 1.6);
  EXPECT_EQ(anchorage.fs, 2.0);
  EXPECT_EQ(anchorage.LLa, 2.0);
  EXPECT_EQ(anchorage.Jibanshiji, 1);
  EXPECT_EQ(anchorage.qa, 150);
  // Fetched again, as the earlier pointer belongs to the page from before the save.
  page = Step<frmRockbolt>(6, "frmRockbolt");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imKouzai->Text(), "D19");
  EXPECT_EQ(page->imTyokkei->Text(), "19.1");
  EXPECT_EQ(page->imMenseki->Text(), "286.5");
  EXPECT_EQ(page->imKyoyouHippari->Text(), "200");
  EXPECT_EQ(page->imSakkoukei->Text(), "65");
  // The document holds the number 0.2; the page has to restore the two decimals.
  EXPECT_EQ(page->imMasatu->Text(), "0.20");
  EXPECT_EQ(page->imFutyaku->Text(), "1.60");
  EXPECT_EQ(page->imFs->Text(), "2.0");
  EXPECT_EQ(page->imLLa->Text(), "2.00");
  EXPECT_EQ(page->ChkJibanshiji->Value(), 1);
  EXPECT_EQ(page->imTqa->Text(), "150");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(BoltsInTheMainWindow, TheAnchorStepIsSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 5);
  auto* page = Step<frmAnchor>(6, "frmAnchor");
  ASSERT_NE(page, nullptr);
  Type(page->imTus, "300");
  Type(page->imTys, "250");
  Type(page->imLLa, "4.00");
  Type(page->imLLf, "5.00");
  ASSERT_NE((Step<QWidget>(7, "frmKajyu")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  SaveAsAndOpen("case5-anchor.tv5");
  const CDataAnchor& anchor = NoriArray[5]->DataAnchor();
  EXPECT_EQ(anchor.Tus, 300);
  EXPECT_EQ(anchor.Tys, 250);
  // The two lengths typed on the anchor page live in DataTeityaku, not in DataAnchor.
  EXPECT_EQ(NoriArray[5]->DataTeityaku().LLa, 4.0);
  EXPECT_EQ(NoriArray[5]->DataTeityaku().LLf, 5.0);
  page = Step<frmAnchor>(6, "frmAnchor");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imTus->Text(), "300");
  EXPECT_EQ(page->imTys->Text(), "250");
  EXPECT_EQ(page->imLLa->Text(), "4.00");
  EXPECT_EQ(page->imLLf->Text(), "5.00");
}

TEST_F(BoltsInTheMainWindow, TheAnchorBarStepIsSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 3);
  auto* page = Step<frmAncBar>(6, "frmAncBar");
  ASSERT_NE(page, nullptr);
  // The switch comes first, since the inputs are disabled while it is off.
  page->ChkKentou->click();
  KikakuTekkin[3].Name = "D19";
  KikakuTekkin[3].Menseki = 2.865;
  // This picker returns just a table index, so entry 3 is filled beforehand. The page looks up
  // name and area there, and 2.865 again becomes 286.5.
  page->pickTekkin = [](QWidget*, int16_t& no) {
    no = 3;
    return int16_t{-1};
  };
  page->CommandKouzai->click();
  Type(page->imAnzen, "1.2");
  Type(page->imKyoyouSendan, "80");
  // Read before the page is left. The test compares the judgement with itself after reopening, so
  // it holds whatever verdict these inputs give.
  const QString judged = page->LabelHanteiOK->Caption();
  Away(7);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  SaveAsAndOpen("case3-ancbar.tv5");
  const CDataAncBar& bar = NoriArray[3]->DataAncBar();
  EXPECT_EQ(bar.IsAncBar, kTrue);
  EXPECT_EQ(bar.Kouzai, "D19");
  EXPECT_EQ(bar.Menseki, 286.5);
  EXPECT_EQ(bar.Anzen, 1.2);
  EXPECT_EQ(bar.KyoyouSendan, 80);
  page = Step<frmAncBar>(6, "frmAncBar");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ChkKentou->Value(), 1);
  EXPECT_EQ(page->imKouzai->Text(), "D19");
  EXPECT_EQ(page->imMenseki->Text(), "286.5");
  EXPECT_EQ(page->imAnzen->Text(), "1.2");
  EXPECT_EQ(page->imKyoyouSendan->Text(), "80");
  EXPECT_EQ(page->LabelHanteiOK->Caption(), judged);
}

TEST_F(BoltsInTheMainWindow, TheBearingStressStepIsSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 4);
  auto* page = Step<frmShiatu>(10, "frmShiatu");
  ASSERT_NE(page, nullptr);
  page->ChkShiatuOuryoku->click();
  page->ChkPlateKentou->click();
  Type(page->imPlateHaba, "250");
  // Kept as a string copy, because the page it comes from is left on the next line.
  const QString judged = page->check.LabelHanteiOK->Caption();
  Away(9);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  SaveAsAndOpen("case4-shiatu.tv5");
  const CDataPlate& plate = NoriArray[4]->DataPlate();
  EXPECT_EQ(plate.IsSiatuOuryoku, kTrue);
  EXPECT_EQ(plate.IsPlateKentou, kTrue);
  EXPECT_EQ(plate.Haba, 250);
  page = Step<frmShiatu>(10, "frmShiatu");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ChkShiatuOuryoku->Value(), 1);
  EXPECT_EQ(page->ChkPlateKentou->Value(), 1);
  EXPECT_EQ(page->imPlateHaba->Text(), "250");
  EXPECT_EQ(page->check.LabelHanteiOK->Caption(), judged);
}

TEST_F(BoltsInTheMainWindow, TheBearingPlateStepIsSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 5);
  auto* page = Step<frmPlate>(10, "frmPlate");
  ASSERT_NE(page, nullptr);
  Type(page->imHaba, "250");
  Type(page->imKyoyouMage, "140");
  Type(page->imAtusa, "16");
  // Leaves the plate page before saving, so its three values are in the case's data by then.
  Away(9);
  SaveAsAndOpen("case5-plate.tv5");
  const CDataPlate& plate = NoriArray[5]->DataPlate();
  EXPECT_EQ(plate.Haba, 250);
  EXPECT_EQ(plate.KyoyouMage, 140);
  EXPECT_EQ(plate.Atusa, 16);
  page = Step<frmPlate>(10, "frmPlate");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imAtusa->Text(), "16");
}

}  // namespace
