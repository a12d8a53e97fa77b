// The load page: a new data set, the overhang box and the staggered layout,
// the words of the rock-bolt and anchor cases, the soil-crete options and
// the picture of the chosen sharing lengths.
#include "pages/conditions/frm_kajyu.h"

#include <gtest/gtest.h>

#include <QGroupBox>

#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Holds a hosted page with the two data objects it is filled from. CurNoriNo is one global for all
// of them, and the constructor body sets it once the host is built but before Fill runs, so
// building a second Loads switches the case for the first one too.
struct Loads {
  explicit Loads(int16_t caseNo, int16_t method = kKouhouFukituke) : host(method) { CurNoriNo = caseNo; }
  void Fill(int16_t heiyou) { host.page->SetData(heiyou, kajyu, haiti); }
  frmKajyu& p() { return *host.page; }

  PageHost<frmKajyu> host;
  CDataKajyu kajyu;
  CDataHaiti haiti;
};

TEST(frmKajyu, ANewDataSetSharesOverTheWholeLengthsWithTheCrossingsConsidered) {
  Loads l(4);
  ASSERT_TRUE(l.host.ready);
  l.Fill(0);
  frmKajyu& p = l.p();
  // Option 0 of either group shares over the full length and option 1 over the pitch.
  EXPECT_TRUE(p.senTateNaga.Value(0));
  EXPECT_TRUE(p.senYokoNaga.Value(0));
  EXPECT_TRUE(p.senToubunpu.Value(1));
  EXPECT_EQ(p.ChkHaridashi->Value(), ui::kUnchecked);
  EXPECT_TRUE(p.ChkHaridashi->isVisible());
  EXPECT_EQ(p.PicSayou->ImageIndex(), 4);
  EXPECT_EQ(p.LabelTateNaga1[0]->Caption(), "ロックボルト本数");
  EXPECT_EQ(p.LabelYokoNaga2[1]->Caption(), "ロックボルト横ピッチ");
  EXPECT_EQ(p.CheckData(), -1);
  // Cleared after the load, so a mark seen below could come only from GetData, which has to find
  // the page equal to the data it was filled from.
  ModifyFlag = 0;
  p.GetData(l.kajyu);
  EXPECT_EQ(ModifyFlag, 0);
}

TEST(frmKajyu, ThePictureShowsTheChosenSharingLengths) {
  struct Case {
    int tate, yoko, item;
  };
  Loads l(4);
  ASSERT_TRUE(l.host.ready);
  l.Fill(0);
  // The image number is 4 - tate - 2 * yoko: the pitch down and the full length across give 4 - 1
  // - 0 = 3. The pair 0, 0 comes last and leaves both groups on the full length, which the
  // senTateNaga check after GetData relies on.
  for (const Case c : {Case{1, 0, 3}, Case{0, 1, 2}, Case{1, 1, 1}, Case{0, 0, 4}}) {
    l.p().senTateNaga[c.tate].click();
    l.p().senYokoNaga[c.yoko].click();
    EXPECT_EQ(l.p().PicSayou->ImageIndex(), c.item) << c.tate << c.yoko;
  }
  l.p().senToubunpu[3].click();
  l.p().GetData(l.kajyu);
  EXPECT_EQ(l.kajyu.senToubunpu, 3);
  EXPECT_EQ(l.kajyu.senTateNaga, 0);
}

TEST(frmKajyu, LeavingOutTheOverhangsTakesThePitchesAndLocksTheFullLengths) {
  Loads l(4);
  ASSERT_TRUE(l.host.ready);
  l.Fill(0);
  frmKajyu& p = l.p();
  p.ChkHaridashi->click();
  EXPECT_TRUE(p.senTateNaga.Value(1));
  EXPECT_TRUE(p.senYokoNaga.Value(1));
  EXPECT_EQ(p.DataKajyu.IsRockNonHaridashi, kTrue);
  for (ui::OptionButton* o : {p.senTateNaga.Button(0), p.senYokoNaga.Button(0)}) EXPECT_FALSE(o->isEnabled());
  for (ui::Label* label : p.LabelTateNaga1) {
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(label->BackColor(), ui::VbColor(ui::kButtonFace));
  }
  EXPECT_EQ(p.LineTate->BorderColor(), ui::VbColor(ui::kButtonShadow));
  EXPECT_EQ(p.LineYoko->BorderColor(), ui::VbColor(ui::kButtonShadow));
  EXPECT_EQ(p.PicSayou->ImageIndex(), 1);
  // Taking the check back unlocks the full lengths but does not reselect them, so the user has to
  // choose them again.
  p.ChkHaridashi->click();
  EXPECT_EQ(p.DataKajyu.IsRockNonHaridashi, kFalse);
  EXPECT_TRUE(p.senTateNaga.Button(0)->isEnabled());
  EXPECT_TRUE(p.senTateNaga.Value(1)) << "the pitch is kept";
  EXPECT_EQ(p.LabelYokoNaga1[2]->BackColor(), ui::VbColor(ui::kWindowBackground));
  EXPECT_EQ(p.LineTate->BorderColor(), QColor(Qt::black));
  // A stored choice comes back checked, and the full lengths locked.
  l.kajyu.IsRockNonHaridashi = kTrue;
  l.kajyu.senTateNaga = l.kajyu.senYokoNaga = 1;
  Loads again(4);
  ASSERT_TRUE(again.host.ready);
  // The stored data must be in place before Fill, because SetData is what turns IsRockNonHaridashi
  // into the check mark and the locks.
  again.kajyu.Copy(l.kajyu);
  again.Fill(0);
  EXPECT_EQ(again.p().ChkHaridashi->Value(), ui::kChecked);
  EXPECT_FALSE(again.p().senYokoNaga.Button(0)->isEnabled());
  EXPECT_TRUE(again.host.Texts().empty());
}

TEST(frmKajyu, AStaggeredLayoutRefusesToLeaveOutTheOverhangs) {
  Loads l(4);
  ASSERT_TRUE(l.host.ready);
  // 1 is the staggered layout that the message names. It goes in before Fill, which hands haiti to
  // the page.
  l.haiti.senHaiti = 1;
  l.Fill(0);
  frmKajyu& p = l.p();
  p.ChkHaridashi->click();
  ASSERT_EQ(l.host.messages.Shown().size(), 1u);
  EXPECT_EQ(l.host.messages.Shown()[0].text, "千鳥配置にする場合は、「張出し部を考慮しない」は選択できません。");
  EXPECT_EQ(l.host.messages.Shown()[0].icon, ui::MsgIcon::Information);
  // The refused click is undone as a whole: the check mark springs back, the flag stays kFalse,
  // and the sharing lengths are neither switched nor locked.
  EXPECT_EQ(p.ChkHaridashi->Value(), ui::kUnchecked);
  EXPECT_EQ(p.DataKajyu.IsRockNonHaridashi, kFalse);
  EXPECT_TRUE(p.senTateNaga.Value(0));
  EXPECT_TRUE(p.senTateNaga.Button(0)->isEnabled());
}

TEST(frmKajyu, TheCaseKindAndTheMethodChooseWhatIsOffered) {
  Loads anchor(5);
  ASSERT_TRUE(anchor.host.ready);
  anchor.Fill(1);
  EXPECT_EQ(anchor.p().LabelTateNaga1[0]->Caption(), "アンカー本数");
  EXPECT_EQ(anchor.p().LabelTateNaga2[1]->Caption(), "アンカー縦ピッチ");
  EXPECT_FALSE(anchor.p().ChkHaridashi->isVisible());
  EXPECT_TRUE(anchor.p().FrameTate->isVisible());
  EXPECT_FALSE(anchor.p().FrameSoilCrete->isVisible());
  EXPECT_TRUE(anchor.p().senToubunpu[3].isVisible());

  Loads soil(4, kKouhouSoilCrete);
  ASSERT_TRUE(soil.host.ready);
  soil.Fill(0);
  frmKajyu& s = soil.p();
  EXPECT_FALSE(s.ChkHaridashi->isVisible());
  EXPECT_FALSE(s.FrameTate->isVisible());
  EXPECT_FALSE(s.FrameYoko->isVisible());
  EXPECT_TRUE(s.FrameSoilCrete->isVisible());
  EXPECT_TRUE(s.senToubunpu[0].isVisible());
  EXPECT_TRUE(s.senToubunpu[1].isVisible());
  // Soil-crete offers just options 0 and 1 of the distribution, while the anchor case above shows
  // option 3 too.
  EXPECT_FALSE(s.senToubunpu[2].isVisible());
  EXPECT_FALSE(s.senToubunpu[3].isVisible());
  EXPECT_FALSE(s.FrameShiki2->isVisible());
  ui::ModalRecorder modal;
  s.CmdBunpu->Click();
  // The soil-crete host was built last, so the method is set back by hand before the older anchor
  // page is clicked; the window that opens depends on it.
  KouhouType = kKouhouFukituke;
  anchor.p().CmdBunpu->Click();
  ASSERT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[0].name, "DlgKaisetuSoirCreteToubunpu");
  EXPECT_EQ(modal.shown[1].name, "DlgKaisetuBunpu");
}

}  // namespace
