// The RT-frame method as a new user meets it in the main window: an entry
// ticked, a standard span picked, the document saved under another name and
// opened again; the entry's steel grade reaches the limit-state page.
#include <QPushButton>

#include "pages/conditions/frm_seinou_keisuu.h"
#include "pages/frame/frm_noriwaku_rt_frame.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_rt_frame_span.h"
#include "tests/pages/frame_page_fixture.h"
#include "tests/pages/main_window_fixture.h"
#include "tests/pages/rt_catalogue.h"

namespace {

class RTFrameInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  // The order matters: the base fixture runs first, the catalogue is filled next, and the document
  // is made anew last. A document made before the filling would carry copies of the earlier
  // catalogue.
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The cases of a new document copy the program's catalogue.
    BuiltInCatalogue();
    FileModule::NewDocument();
  }
};

TEST_F(RTFrameInTheMainWindow, TheEntryAndSpanAreSavedAndTheGradeShowsOnTheLimitStatePage) {
  Choose(kKouhouRTFrame, 3, 0);
  ClickStep(2);
  auto* page = Shown<frmNoriwakuRTFrame>("frmNoriwakuRTFrame");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->sprdRTFrameList->MaxRows(), 6);
  page->sprdRTFrameList->View()->setFocus();
  reference_test::Click(*page->sprdRTFrameList, 2, 2);
  ASSERT_EQ(page->sprdRTFrameList->GetText(1, 2), "RTⅡ型");
  // The recorder must exist and hold its answer before CmdSelectSpan is clicked, because the
  // lambda runs inside that click. An ASSERT that fails in it leaves only the lambda, so OK is
  // then not pressed.
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgRTFrameSpan&>(d);
    ASSERT_TRUE(reference_test::Open(dialog, *dialog.SprdSpan));
    reference_test::Click(*dialog.SprdSpan, 1, 3);
    dialog.cmdOK->click();
  });
  page->CmdSelectSpan->click();
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 1), "1.500");
  ClickStep(3);
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);
  const CNoriBase& nori = *NoriArray[3];
  EXPECT_EQ(nori.DataNoriwaku().RTFrameSelectIndex, 2);
  // The strength has to be in the limit-state data already, although that page is first opened at
  // step 4 below.
  EXPECT_EQ(nori.DataSeinouKeisuu().fyk, 295.0);

  SaveAsAndOpen("rt3.tv5");
  ASSERT_EQ(CurNoriNo, 3);
  ASSERT_EQ(KouhouType, kKouhouRTFrame);
  ClickStep(2);
  page = Shown<frmNoriwakuRTFrame>("frmNoriwakuRTFrame");
  ASSERT_NE(page, nullptr);
  // Just one tick may survive the round trip: row 2 is ticked and the other five are not.
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(page->sprdRTFrameList->Checked(2, row), row == 2) << row;
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 1), "1.500");
  EXPECT_EQ(page->ssWakuZentai->GetText(2, 1), "1.500");
  EXPECT_EQ(page->PicRTFrame->ImageIndex(), 2);
  // NoriArray is read again because nori was taken before the document was opened anew. The value
  // 1.5 is the one behind both 1.500 cells.
  const CDataNoriwaku& n = NoriArray[3]->DataNoriwaku();
  EXPECT_EQ(n.lx, 1.5);
  EXPECT_EQ(n.ly, 1.5);
  EXPECT_EQ(n.dy, 105.0);
  EXPECT_EQ(n.hx, 150.0);

  ClickStep(4);
  auto* seinou = Shown<frmSeinouKeisuu>("frmSeinouKeisuu");
  ASSERT_NE(seinou, nullptr);
  EXPECT_EQ(seinou->imTTekkinZai->Text(), "SD295A");
  EXPECT_EQ(seinou->imTfyk->Text(), "295");
  EXPECT_TRUE(seinou->imTfyk->isReadOnly());
  EXPECT_TRUE(messages_.Shown().empty());
}

}  // namespace
