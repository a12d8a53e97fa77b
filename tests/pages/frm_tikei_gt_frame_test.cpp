// The GT-frame terrain pages of cases 20 and 21: boxes that hold their own
// ranges, the width that follows the length, the slope pair, the height and
// slip-plane angle of the shoulder slip, its surcharge and the refusal of a
// circular slip too deep for its length.
#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "core/data/data_gtf_tikei.h"
#include "pages/terrain/frm_tikei_gt_frame_enko.h"
#include "pages/terrain/frm_tikei_gt_frame_kusabi.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_number.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

using Enko = PageHost<frmTikeiGTFrameEnko>;
using Kusabi = PageHost<frmTikeiGTFrameKusabi>;

// A GT terrain that lives to the end of the test program.
CDataGTFTikei& KeepGT(const CDataGTFTikei& data = CDataGTFTikei()) {
  // A deque is needed here: adding at its end leaves references to earlier elements valid, whereas
  // a growing vector could move them and break the references already handed out.
  static std::deque<CDataGTFTikei> kept;
  kept.emplace_back().Copy(data);
  return kept.back();
}

// Empties a box by the key instead of by typed text. The key needs the focus in the box, and the
// move to the other control afterwards makes the page treat the box as left.
template <class Host>
void PressDelete(Host& h, ui::ImText* box) {
  box->setFocus();
  qt_test::PressKey(*box, Qt::Key_Delete);
  h.other->setFocus(Qt::TabFocusReason);
}

// A fresh document starts with the tick set, so the width box is read-only, flat and tinted, and
// takes whatever length is typed. Unticking gives it back to the user, and from then on the two
// values are stored apart.
TEST(frmTikeiGTFrameEnko, TheWidthFollowsTheLengthUntilUnticked) {
  Enko h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(KeepGT());
  frmTikeiGTFrameEnko& p = *h.page;
  EXPECT_EQ(p.ChkIsSameL->Value(), 1);
  EXPECT_TRUE(p.imNLx->isReadOnly());
  EXPECT_EQ(p.imNLx->GetAppearance(), ui::Appearance::Flat);
  EXPECT_EQ(p.imNLx->BackColor(), QColor(255, 255, 193));
  h.Leave(p.imNL, "5");
  EXPECT_EQ(p.imNL->Text(), "5.00");
  EXPECT_EQ(p.imNLx->Text(), "5.00");
  // The boxes show metres and the document is read here in millimetres, so 5.00 becomes 5000.
  EXPECT_EQ(p.DataGTFTikei.EnkoHoukai.SuberiLx.mm(), 5000);

  p.ChkIsSameL->click();
  EXPECT_EQ(p.DataGTFTikei.EnkoHoukai.IsSameL, kFalse);
  EXPECT_FALSE(p.imNLx->isReadOnly());
  EXPECT_EQ(p.imNLx->GetAppearance(), ui::Appearance::ThreeD);
  EXPECT_EQ(p.imNLx->BackColor(), QColor(255, 255, 255));
  h.Leave(p.imNL, "3");
  // With the tick off, the length 3 typed just before must not reach the width, and the width 4
  // must not change the length.
  h.Leave(p.imNLx, "4");
  EXPECT_EQ(p.imNLx->Text(), "4.00");
  EXPECT_EQ(p.DataGTFTikei.EnkoHoukai.SuberiL.mm(), 3000);
  EXPECT_EQ(p.DataGTFTikei.EnkoHoukai.SuberiLx.mm(), 4000);
  // The shoulder slip of the same document is not the page's.
  EXPECT_TRUE(p.DataGTFTikei.NorikataHoukai.SuberiL.IsNull());
}

// The comparison is strict: L = 2 with D = 1 is refused because 2 is not greater than 2·1, while D
// = 0.99 gives 1.98 and passes. If either value is empty there is nothing to compare and the page
// may be left.
TEST(frmTikeiGTFrameEnko, ASlipNotLongerThanTwiceItsDepthIsRefused) {
  struct Case {
    const char* l;
    const char* d;
    bool passes;
  };
  const Case cases[] = {{"2", "1", false}, {"2", "0.99", true}, {"", "1", true}, {"2", "", true}, {"1.5", "1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.l) + " / " + c.d);
    Enko h;
    ASSERT_TRUE(h.ready);
    h.page->SetData(KeepGT());
    h.Leave(h.page->imNL, c.l);
    h.Leave(h.page->imND, c.d);
    EXPECT_EQ(h.page->CheckData(), c.passes ? -1 : 0);
    if (c.passes) {
      EXPECT_TRUE(h.messages.Shown().empty());
      continue;
    }
    ASSERT_EQ(h.messages.Shown().size(), 1u);
    EXPECT_EQ(h.messages.Shown()[0].text,
              "入力値の見直しが必要です。\r\r『表層すべりの長さ ＞ 2×表層すべりの深さ』 にしてください。");
    EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::Information);
  }
}

// One box typed (or emptied by Delete), then both members of the slope pair
// as shown and stored.
TEST(frmTikeiGTFrameEnko, TheSlopeAngleAndRatioComputeEachOther) {
  // The ratio is 1/tan θ, rounded to two decimals: 30° gives 1.73, and a ratio of 1.5 gives
  // 33.69°. A result outside the partner's range empties the partner but keeps the typed value,
  // whereas a bad typed value empties both.
  struct Case {
    const char* box;  // "θ" or "n"
    const char* typed;  // nullptr: the Delete key
    const char* theta;
    const char* ratio;
    double storedTheta, storedRatio;
  };
  const Case cases[] = {
      {"θ", "30", "30.00", "1.73", 30, 1.73},
      {"n", "1.5", "33.69", "1.50", 33.69, 1.5},
      {"θ", "0.5", "0.50", "", 0.5, kNoValue},       // 114.59 lies beyond 9.99
      {"θ", "95", "", "", kNoValue, kNoValue},       // beyond 89.99: emptied, and so is the ratio
      {"n", "0", "", "", kNoValue, kNoValue},        // below the range
      {"n", "abc", "", "", kNoValue, kNoValue},      // pasted letters
      {"θ", "1.2.3", "", "", kNoValue, kNoValue},    // several points
      {"θ", nullptr, "", "", kNoValue, kNoValue},    // Delete
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + (c.typed ? c.typed : "Delete"));
    Enko h;
    ASSERT_TRUE(h.ready);
    CDataGTFTikei start;
    // The pair starts filled with 45° and 1, so an empty box at the end proves that the old value
    // was cleared and not just never set.
    start.EnkoHoukai.NoriShita = 45;
    start.EnkoHoukai.NoriKoubaiHi = 1;
    h.page->SetData(KeepGT(start));
    ui::ImNumber* box = std::string(c.box) == "θ" ? h.page->imNThita : h.page->imNKoubaiHi;
    if (c.typed)
      h.Leave(box, QString::fromUtf8(c.typed));
    else
      PressDelete(h, box);
    EXPECT_EQ(h.page->imNThita->Text().toStdString(), c.theta);
    EXPECT_EQ(h.page->imNKoubaiHi->Text().toStdString(), c.ratio);
    // The exact comparison is intended: the document must hold the rounded 33.69 that the box
    // shows, not the longer result of the arctangent.
    EXPECT_EQ(h.page->DataGTFTikei.EnkoHoukai.NoriShita, c.storedTheta);
    EXPECT_EQ(h.page->DataGTFTikei.EnkoHoukai.NoriKoubaiHi, c.storedRatio);
    // These boxes handle bad input silently, by emptying themselves.
    EXPECT_TRUE(h.messages.Shown().empty());
  }
}

TEST(frmTikeiGTFrameEnko, LengthsOutsideTheirRangeAreEmptiedAndStoreNoValue) {
  struct Case {
    const char* typed;
    const char* shown;
    double mm;
  };
  const Case cases[] = {{"9.99", "9.99", 9990}, {"0.01", "0.01", 10}, {"0", "", kNoValue}, {"x1", "", kNoValue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Enko h;
    ASSERT_TRUE(h.ready);
    CDataGTFTikei start;
    // The starting depth of 0.5 m makes the emptied cases meaningful, because an existing value
    // has to be removed from both the box and the document.
    start.EnkoHoukai.SuberiD.SetM(0.5);
    h.page->SetData(KeepGT(start));
    EXPECT_EQ(h.page->imND->Text(), "0.50");
    h.Leave(h.page->imND, c.typed);
    EXPECT_EQ(h.page->imND->Text().toStdString(), c.shown);
    // The stored length is compared with a tolerance because turning metres into millimetres, as
    // in 9.99 to 9990, need not be exact in floating point.
    EXPECT_DOUBLE_EQ(h.page->DataGTFTikei.EnkoHoukai.SuberiD.mm(), c.mm);
  }
}

// The height is L·sin θ and needs no depth: 3·sin 45° = 2.12. The slip angle also needs D, and
// 34.20° is the arctangent of 2.121/(2.121 + 1), with the depth added to the horizontal run. A
// result that lacks an operand shows "***".
TEST(frmTikeiGTFrameKusabi, HeightAndSlipAngleFollowLengthDepthAndSlope) {
  Kusabi h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(KeepGT());
  frmTikeiGTFrameKusabi& p = *h.page;
  EXPECT_EQ(p.LblHoukaiH->Caption(), "***");
  EXPECT_EQ(p.LblHoukaiAlpha->Caption(), "***");
  h.Leave(p.imNL, "3");
  h.Leave(p.imNThita, "45");
  EXPECT_EQ(p.imNKoubaiHi->Text(), "1.00");
  EXPECT_EQ(p.LblHoukaiH->Caption(), "2.12");
  // Length and slope are known by now but the depth is not, so the height appears and the angle
  // still waits.
  EXPECT_EQ(p.LblHoukaiAlpha->Caption(), "***");
  h.Leave(p.imND, "1");
  EXPECT_EQ(p.LblHoukaiH->Caption(), "2.12");
  EXPECT_EQ(p.LblHoukaiAlpha->Caption(), "34.20");
  EXPECT_EQ(p.imNLx->Text(), "3.00");
  // Removing the depth must take back the angle alone; the height does not depend on it and stays.
  PressDelete(h, p.imND);
  EXPECT_EQ(p.imND->Text(), "");
  EXPECT_TRUE(p.DataGTFTikei.NorikataHoukai.SuberiD.IsNull());
  EXPECT_EQ(p.LblHoukaiH->Caption(), "2.12");
  EXPECT_EQ(p.LblHoukaiAlpha->Caption(), "***");
  // The ratio typed gives the angle, and the height follows it.
  h.Leave(p.imNKoubaiHi, "0.5");
  EXPECT_EQ(p.imNThita->Text(), "63.43");
  // The ratio 0.5 first becomes 63.43°, then the height follows as 3·sin 63.43° = 2.68, so one
  // edit runs through two computations.
  EXPECT_EQ(p.LblHoukaiH->Caption(), "2.68");
  h.Leave(p.imNL, "");
  EXPECT_EQ(p.LblHoukaiH->Caption(), "***");
  // The width still follows the length here, so emptying the length empties the width too.
  EXPECT_EQ(p.imNLx->Text(), "");
}

TEST(frmTikeiGTFrameKusabi, TheSurchargeTickEnablesTheLoadAndChoosesThePicture) {
  Kusabi h;
  ASSERT_TRUE(h.ready);
  CDataGTFTikei start;
  // The load is stored while the surcharge itself is off, so the first state checks that a
  // disabled box still shows its value.
  start.NorikataHoukai.JyousaiKajyuu = 12.5;
  h.page->SetData(KeepGT(start));
  frmTikeiGTFrameKusabi& p = *h.page;
  struct State {
    bool ticked;
    bool enabled;
    QColor back;
    int picture;
  };
  // Checks box, labels, colour, picture and document together, so that each click is tested for
  // the whole state and not just for the part it is known to change.
  auto expect = [&p](const State& s) {
    EXPECT_EQ(p.ChkJyousai->Value(), s.ticked ? 1 : 0);
    EXPECT_EQ(p.DataGTFTikei.NorikataHoukai.IsJyousai, s.ticked ? kTrue : kFalse);
    EXPECT_EQ(p.imNJyousaiKajyuu->isEnabled(), s.enabled);
    for (QLabel* label : p.Lblq) EXPECT_EQ(label->isEnabled(), s.enabled);
    EXPECT_EQ(p.imNJyousaiKajyuu->BackColor(), s.back);
    EXPECT_EQ(p.PicKeijyou->ImageList(), "frmTikeiGTFrameKusabi/ImageList");
    EXPECT_EQ(p.PicKeijyou->ImageIndex(), s.picture);
    EXPECT_EQ(p.imNJyousaiKajyuu->Text(), "12.50");
    EXPECT_EQ(p.DataGTFTikei.NorikataHoukai.JyousaiKajyuu, 12.5);
  };
  const State off{false, false, ui::VbColor(ui::k3DLight), 1};
  const State on{true, true, QColor(255, 255, 255), 2};
  expect(off);
  // One click goes on and the next goes back, which shows that the page returns fully to its first
  // state.
  p.ChkJyousai->click();
  expect(on);
  p.ChkJyousai->click();
  expect(off);  // the load is kept while it does not count
}

TEST(GTTerrainPages, TheExplanationNamesTheCollapseType) {
  // Declared outside both blocks, so that one list collects the dialogs of both pages and outlives
  // them.
  ui::ModalRecorder modals;
  {
    Enko h;
    ASSERT_TRUE(h.ready);
    h.page->CmdKaisetu->Click();
  }
  {
    Kusabi h;
    ASSERT_TRUE(h.ready);
    h.page->CmdKaisetu->Click();
  }
  ASSERT_EQ(modals.shown.size(), 2u);
  EXPECT_EQ(modals.shown[0].name, "DlgTekiyouHani");
  EXPECT_EQ(modals.shown[1].name, "DlgTekiyouHani");
}

// GetData marks the document only when the working copy differs, and copies
// it back either way; nothing else is raised.
TEST(GTTerrainPages, GetDataMarksTheDocumentOnlyOnAChange) {
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    Kusabi h;
    ASSERT_TRUE(h.ready);
    // The same object is loaded and written back, so any difference GetData finds comes from the
    // page.
    CDataGTFTikei& data = KeepGT();
    data.NorikataHoukai.SuberiL.SetM(3);
    // Width and length must agree for the untouched round, since the tick is set by default and a
    // differing width would itself count as a change.
    data.NorikataHoukai.SuberiLx.SetM(3);  // as the page keeps it while the width follows L
    h.page->SetData(data);
    // The surcharge tick is an edit that changes no geometry, and even that has to raise both
    // flags.
    if (change) h.page->ChkJyousai->click();
    h.page->GetData(data);
    EXPECT_EQ(ModifyFlag, change ? kTrue : kFalse);
    EXPECT_EQ(InsKekkaDirtyFlag, change ? kTrue : kFalse);
    EXPECT_EQ(data.NorikataHoukai.IsJyousai, change ? kTrue : kFalse);
  }
}

}  // namespace
