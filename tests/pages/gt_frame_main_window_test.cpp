// The GT-frame terrain and frame pages as a new user meets them: the method
// and case chosen, the steps clicked, values typed, the document saved under
// a new name and opened again.
#include "core/common/no_value.h"
#include "pages/frame/frm_gt_frame_waku.h"
#include "pages/terrain/frm_tikei_gt_frame_enko.h"
#include "pages/terrain/frm_tikei_gt_frame_kusabi.h"
#include "platform/ui/im_number.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// Types the terrain and frame values of cases 20 and 21 into their pages and checks them on the
// page and in the stored data after a save and reopen. Steps are found by caption, and the terrain
// step shows a different form for each case. Values are typed box by box with the focus moved on,
// then the next step is clicked to leave the page. An empty message list shows that a page was
// accepted; one test expects a refusal instead.
class GTFrameInTheMainWindow : public page_test::MainWindowFixture<> {};

// A step is matched by its whole caption once line breaks are removed, so these strings must equal
// the visible text; a miss is reported as a failure.
constexpr const char* kTerrainStep = "のり勾配と崩壊規模";
constexpr const char* kFrameStep = "枠の設定";

TEST_F(GTFrameInTheMainWindow, TheCircularSlipAndTheFrameAreTypedSavedAndOpenedAgain) {
  Choose(kKouhouGTFrame, 20);
  ClickStep(kTerrainStep);
  auto* terrain = Shown<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko");
  ASSERT_NE(terrain, nullptr);
  Type(terrain->imNL, "3", terrain->imND);
  Type(terrain->imND, "1", terrain->imNThita);
  // Tabbing on leaves the angle box, after which the gradient can be read: 1 / tan 30° = 1.732,
  // shown as 1.73.
  Type(terrain->imNThita, "30", terrain->imNKoubaiHi);
  EXPECT_EQ(terrain->imNKoubaiHi->Text(), "1.73");
  ClickStep(kFrameStep);
  auto* frame = Shown<frmGTFrameWaku>("frmGTFrameWaku");
  ASSERT_NE(frame, nullptr);
  Type(frame->imNWakuHaba, "0.5", frame->imNWakuTakasa);
  ClickStep("係数の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, kTrue);

  SaveAsAndOpen("case20.tv5");
  ASSERT_EQ(CurNoriNo, 20);
  ClickStep(kTerrainStep);
  // The page is looked up again after reopening, so the checks do not go through a pointer from
  // before the new document.
  terrain = Shown<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko");
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->imNL->Text(), "3.00");
  EXPECT_EQ(terrain->imND->Text(), "1.00");
  // The width across was never typed; it shows the same 3.00 as the slip length and cannot be
  // edited.
  EXPECT_EQ(terrain->imNLx->Text(), "3.00");
  EXPECT_TRUE(terrain->imNLx->isReadOnly());
  EXPECT_EQ(terrain->imNThita->Text(), "30.00");
  EXPECT_EQ(terrain->imNKoubaiHi->Text(), "1.73");
  ClickStep(kFrameStep);
  frame = Shown<frmGTFrameWaku>("frmGTFrameWaku");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->imNWakuHaba->Text(), "0.50");
  // Form name and bond value were not typed either, so these two lines pin what the page supplies
  // by itself.
  EXPECT_EQ(frame->imTGTForm->Text(), "GTフォームⅠ");
  EXPECT_EQ(frame->imNNentyaku->Text(), "40.0");
  const CDataGTFTikei& stored = NoriArray[20]->DataGTFrame().DataTikei();
  EXPECT_EQ(stored.EnkoHoukai.SuberiL.mm(), 3000);
  // The stored gradient is the rounded 1.73, not 1.7320508, so an exact comparison holds.
  EXPECT_EQ(stored.EnkoHoukai.NoriKoubaiHi, 1.73);
  // The slip of the other shape must stay null: case 20 fills only the circular one.
  EXPECT_TRUE(stored.NorikataHoukai.SuberiL.IsNull());
  EXPECT_TRUE(messages_.Shown().empty());
}

// A slip too deep for its length keeps the user on the terrain page.
TEST_F(GTFrameInTheMainWindow, ACircularSlipTooDeepIsNotLeft) {
  Choose(kKouhouGTFrame, 20);
  ClickStep(kTerrainStep);
  auto* terrain = Shown<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko");
  ASSERT_NE(terrain, nullptr);
  // The depth of 1 m passes over 3 m in the test above; over 2 m it is refused.
  Type(terrain->imNL, "2", terrain->imND);
  Type(terrain->imND, "1", terrain->imNThita);
  ClickStep(kFrameStep);
  // Asserted rather than expected, because the next line reads the first message.
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Information);
  EXPECT_NE(Shown<frmTikeiGTFrameEnko>("frmTikeiGTFrameEnko"), nullptr);
  // The refusal comes before the frame page is even loaded, not after it was shown and taken back.
  EXPECT_EQ(shell::LoadedPage("frmGTFrameWaku"), nullptr);
}

TEST_F(GTFrameInTheMainWindow, TheShoulderSlipWithItsSurchargeIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouGTFrame, 21);
  ClickStep(kTerrainStep);
  auto* terrain = Shown<frmTikeiGTFrameKusabi>("frmTikeiGTFrameKusabi");
  ASSERT_NE(terrain, nullptr);
  Type(terrain->imNL, "3", terrain->imND);
  Type(terrain->imND, "1", terrain->imNThita);
  Type(terrain->imNThita, "45", terrain->imNKoubaiHi);
  // The surcharge is ticked before its load is typed; after reopening, the load box must be
  // enabled along with the tick.
  terrain->ChkJyousai->click();
  Type(terrain->imNJyousaiKajyuu, "10", terrain->imNL);
  // The height agrees with 3 × sin 45° = 2.12. The angle agrees with that height over the
  // horizontal run plus the 1 m depth: atan(2.12 / (2.12 + 1)) = 34.20°.
  EXPECT_EQ(terrain->LblHoukaiH->Caption(), "2.12");
  EXPECT_EQ(terrain->LblHoukaiAlpha->Caption(), "34.20");
  ClickStep(kFrameStep);
  auto* frame = Shown<frmGTFrameWaku>("frmGTFrameWaku");
  ASSERT_NE(frame, nullptr);
  Type(frame->imNWakuHaba, "0.5", frame->imTGTForm);
  // Replaces the form name the page supplied with the special type, so that reopening has to bring
  // back a choice and not the preset.
  Type(frame->imTGTForm, "GTフォーム特型", frame->imNGTKyoudo);
  ClickStep("係数の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveAsAndOpen("case21.tv5");
  ASSERT_EQ(CurNoriNo, 21);
  ClickStep(kTerrainStep);
  terrain = Shown<frmTikeiGTFrameKusabi>("frmTikeiGTFrameKusabi");
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->imNL->Text(), "3.00");
  EXPECT_EQ(terrain->imND->Text(), "1.00");
  EXPECT_EQ(terrain->imNLx->Text(), "3.00");
  EXPECT_EQ(terrain->imNThita->Text(), "45.00");
  EXPECT_EQ(terrain->imNKoubaiHi->Text(), "1.00");
  EXPECT_EQ(terrain->LblHoukaiH->Caption(), "2.12");
  EXPECT_EQ(terrain->LblHoukaiAlpha->Caption(), "34.20");
  EXPECT_EQ(terrain->ChkJyousai->Value(), 1);
  EXPECT_TRUE(terrain->imNJyousaiKajyuu->isEnabled());
  EXPECT_EQ(terrain->imNJyousaiKajyuu->Text(), "10.00");
  ClickStep(kFrameStep);
  frame = Shown<frmGTFrameWaku>("frmGTFrameWaku");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->imTGTForm->Text(), "GTフォーム特型");
  // This width was never typed; it equals the 0.5 entered as the frame width.
  EXPECT_EQ(frame->imNGTBuzaihaba->Text(), "0.50");
  const CDataGTFHoukaiInf& stored = NoriArray[21]->DataGTFrame().DataTikei().NorikataHoukai;
  EXPECT_EQ(stored.JyousaiKajyuu, 10.0);
  EXPECT_EQ(stored.IsJyousai, kTrue);
  EXPECT_TRUE(NoriArray[21]->DataGTFrame().DataTikei().EnkoHoukai.SuberiL.IsNull());
  EXPECT_TRUE(messages_.Shown().empty());
}

}  // namespace
