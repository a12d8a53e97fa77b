// The circular-arc terrain page: the depth warning and the limits of the
// collapse against the slope.
#include "pages/terrain/frm_tikei_enko.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "platform/ui/control_color.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

using Host = PageHost<frmTikeiEnko>;

// The angle typed gives the ratio, 1/tan 50° = 0.839, shown as 0.84, and the height gives the
// slope length, 7/sin 50° = 9.138. Typing the length turns the last step round: 10·sin 50° =
// 7.660. The bold mark shows which box of a pair was typed: index 1 of LabKome0 for the angle,
// index 0 of LabKome1 for the height and 1 for the length.
TEST(frmTikeiEnko, TheSlopeLengthFollowsTheHeightAndTheMarksFollowTheTypedBox) {
  Host h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(CDataTikei()));
  h.Leave(h.page->imThita0, "50");
  h.Leave(h.page->imH0, "7");
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "0.84");
  EXPECT_EQ(h.page->imL0->Text(), "9.138");
  EXPECT_TRUE(h.page->LabKome1[0]->Bold());
  h.Leave(h.page->imL0, "10");
  EXPECT_EQ(h.page->imH0->Text(), "7.660");
  EXPECT_TRUE(h.page->LabKome1[1]->Bold());
  EXPECT_TRUE(h.page->LabKome0[1]->Bold());
}

// Cancel puts the last accepted depth back and keeps the focus in the box. Ok keeps the new depth
// but leaves a lasting sign: red digits and a yellow button.
TEST(frmTikeiEnko, ADepthOverOneMetreIsConfirmedOrWithdrawn) {
  struct Case {
    ui::MsgResult answer;
    const char* shown;
    uint32_t text;
    uint32_t button;
    bool focusKept;
  };
  const Case cases[] = {
      {ui::MsgResult::Cancel, "0.800", 0, ui::kButtonFace, true},
      {ui::MsgResult::Ok, "1.200", 255, 0xFFFF, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Host h;
    ASSERT_TRUE(h.ready);
    h.page->SetData(Keep(CDataTikei()));
    // This first depth does two jobs: it shows that 0.8 raises no question, and it is the value
    // that Cancel must bring back as 0.800.
    h.Leave(h.page->imL2, "0.8");
    EXPECT_TRUE(h.messages.Shown().empty());
    // The answer has to be set before the box is left, because the question comes up during Leave
    // itself.
    h.messages.Answer(c.answer);
    h.Leave(h.page->imL2, "1.2");
    ASSERT_EQ(h.messages.Shown().size(), 1u);
    EXPECT_EQ(h.messages.Shown()[0].text, "崩壊深さが 1.0m を越えましたが計算を続けますか？");
    EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::OkCancel);
    EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(h.page->imL2->Text(), c.shown);
    EXPECT_EQ(h.page->imL2->ForeColor(), ui::VbColor(c.text));
    EXPECT_EQ(ui::ControlBackColor(*h.page->CmdFukasa), ui::VbColor(c.button));
    EXPECT_EQ(h.page->imL2->hasFocus(), c.focusKept);
  }
  // 1.000 is not over the limit; the soil-crete method never asks.
  for (const int16_t method : {kKouhouFukituke, kKouhouSoilCrete}) {
    Host h(method);
    h.page->SetData(Keep(CDataTikei()));
    // Each method gets the value that tests its own reason for silence: exactly 1.000 where the
    // limit applies, and 1.2 where it does not.
    h.Leave(h.page->imL2, method == kKouhouFukituke ? "1.000" : "1.2");
    EXPECT_TRUE(h.messages.Shown().empty()) << method;
  }
}

TEST(frmTikeiEnko, CheckDataRefusesACollapseBeyondTheSlope) {
  struct Case {
    int16_t method;
    const char* l0;
    const char* l1;
    const char* l2;
    const char* l3;
    const char* message;  // "" passes
  };
  const Case cases[] = {
      {kKouhouSoilCrete, "9.000", "6.000", "", "", ""},
      {kKouhouSoilCrete, "9.000", "6.001", "", "", "［崩壊の長さ L1］が［のり長 L］の2/3を超えています。"},
      {kKouhouSoilCrete, "10.000", "6.666", "", "", ""},
      {kKouhouSoilCrete, "10.000", "6.667", "", "", "［崩壊の長さ L1］が［のり長 L］の2/3を超えています。"},
      {kKouhouSoilCrete, "10.000", "4", "1.2", "", "崩壊部分の深さが 1.0m をを超えています。"},
      {kKouhouFukituke, "", "4", "2.001", "", "［崩壊の深さ L2］が［円の半径（のり長 L1/2)］を超えています。"},
      {kKouhouFukituke, "", "4", "2.000", "", ""},
      {kKouhouFukituke, "9", "9", "", "", ""},  // L3 empty, L1 = L
      {kKouhouFukituke, "9", "6", "", "3.5",
       "［崩壊の長さ L1］+［崩壊上端までの距離 L3］が［のり長 L］を超えています。"},
      {kKouhouFukituke, "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.l0) + " " + c.l1 + " " + c.l2 + " " + c.l3);
    Host h(c.method);
    ASSERT_TRUE(h.ready);
    h.page->SetData(Keep(CDataTikei()));
    // Depths such as 2.001 ask for confirmation while they are typed. Ok lets them stay in the
    // box, so that CheckData has them to judge.
    h.messages.Answer(ui::MsgResult::Ok);
    h.Leave(h.page->imL0, c.l0);
    h.Leave(h.page->imL1, c.l1);
    h.Leave(h.page->imL2, c.l2);
    h.Leave(h.page->imL3, c.l3);
    // The depth question from typing must go, or it would be counted with the messages of
    // CheckData.
    h.messages.Clear();
    EXPECT_EQ(h.page->CheckData(), *c.message ? 0 : -1);
    if (*c.message) {
      ASSERT_EQ(h.messages.Shown().size(), 1u);
      EXPECT_EQ(h.messages.Shown()[0].text, c.message);
      EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::Ok);
    } else {
      EXPECT_TRUE(h.messages.Shown().empty());
    }
  }
}

// The choice depends on the method alone, since the same data is loaded in each case. A deep
// collapse that comes from the document is coloured like a confirmed one, but loading it asks
// nothing.
TEST(frmTikeiEnko, TheMethodChoosesShoulderExplanationAndPicture) {
  struct Case {
    int16_t method;
    bool shoulder;
    bool explanation;
    const char* list;
    int image;
  };
  const Case cases[] = {
      {kKouhouFukituke, true, false, "frmTikeiEnko/ImageList1", 2},
      {kKouhouSoilCrete, false, true, "frmTikeiEnko/ImageListKani", 1},
      {kKouhouDaikei, false, false, "frmTikeiEnko/ImageList1", 2},
      {kKouhouRTFrame, false, false, "frmTikeiEnko/ImageListKani", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Host h(c.method);
    CDataTikei data;
    data.senKataSyori = 1;
    data.L2 = 1.5;
    h.page->SetData(data);
    EXPECT_EQ(h.page->PicNorikataSyori->isVisible(), c.shoulder);
    EXPECT_EQ(h.page->CmdKaisetu1->isVisible(), c.explanation);
    EXPECT_EQ(h.page->Image1->ImageList(), c.list);
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.image);
    EXPECT_EQ(h.page->imL2->ForeColor(), ui::VbColor(255)) << "a stored deep collapse shows red";
    EXPECT_TRUE(h.messages.Shown().empty());
  }
}

}  // namespace

namespace {

TEST(frmTikeiEnko, TheButtonsOpenTheirExplanations) {
  // This method is used because it is the one for which the previous test expects CmdKaisetu1 to
  // be visible.
  PageHost<frmTikeiEnko> h(kKouhouSoilCrete);
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(CDataTikei()));
  // The recorder has to exist before the clicks. It lists the dialogs in the order they open, so
  // the indices below follow the order of the clicks.
  ui::ModalRecorder dialogs;
  h.page->CmdFukasa->click();
  h.page->CmdKaisetu1->Click();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].name, "DlgKaisetuFukasaSeigen");
  EXPECT_EQ(dialogs.shown[1].name, "DlgKaisetuSoirCreteHoukaikibo");
}

}  // namespace
