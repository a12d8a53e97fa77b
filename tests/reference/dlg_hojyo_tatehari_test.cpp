/*
 * Drives three dialogs that help lay out vertical frames along a slope, checking how they derive
 * an overhang, add up the total length, choose texts and pictures, and accept or refuse OK. Tests
 * pass Args values through SetData, show the dialog, then type and click, and read back both the
 * controls and the dialog's public results. Messages go to a recorder, so a refusal is checked by
 * its wording. The two overhangs passed in select the layout type, which decides the length
 * formula and the picture.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_hojyo_tatehari.h"
#include "tests/platform/qt_test_util.h"

namespace {

const QColor kRed = ui::VbColor(255);
const QColor kBlack = ui::VbColor(0);

// What a page hands the aid.
struct Args {
  int16_t kata = 0;
  double l = 20.0;
  // Stays without a value in these tests; the total the dialogs show is worked out from count,
  // pitch and overhangs.
  double total = kNoValue;
  // In millimetres, unlike the lengths in metres: 300 gives b + b/2 = 0.450 m and b/2 = 0.150 m in
  // the texts.
  double bx = 300;
  // Counts spans in the frame aid but bolts in the other two: 9 at pitch 2.0 covers 18.000 m
  // there, and 8 gaps or 16.000 m here.
  int16_t n = 9;
  double p = 2.0;
  double up = 1.0;
  double down = 0.0;
  int16_t wakuUp = -1;
  int16_t wakuDown = -1;
  int16_t senHaiti = 0;
};

class LayoutAid : public testing::Test {
 protected:
  // The construction type is a global that one test switches to the RT frame; putting it back
  // keeps later tests independent of the order they run in.
  void TearDown() override { KouhouType = kKouhouFukituke; }

  // A failed ASSERT returns from this helper only, so the calling test goes on after recording the
  // failure.
  void Open(DlgHojyoTatehariAid& dialog) { ASSERT_TRUE(qt_test::ShowActive(dialog)); }
  // The frame aid's SetData takes no senHaiti. Being a plain function, this overload wins over the
  // template below for that dialog.
  void Load(DlgHojyoTatehari& d, Args a) {
    d.SetData(a.kata, a.l, a.total, a.bx, a.n, a.p, a.up, a.down, a.wakuUp, a.wakuDown);
    Open(d);
  }
  template <typename Dlg>
  void Load(Dlg& d, Args a) {
    d.SetData(a.kata, a.l, a.total, a.bx, a.n, a.p, a.up, a.down, a.wakuUp, a.wakuDown, a.senHaiti);
    Open(d);
  }
  // Types into a box and moves on, as the user does.
  static void Leave(DlgHojyoTatehariAid& d, ui::ImText* box, const QString& text) {
    // The box needs the focus first, so that moving it to Cancel counts as leaving the box and the
    // typed text is checked and stored.
    box->setFocus();
    box->SetText(text);
    d.cmdCancel->setFocus(Qt::TabFocusReason);
  }
  std::vector<ui::Message> Shown() const { return messages.Shown(); }

  ui::MessageRecorder messages;
};

TEST_F(LayoutAid, FrameAidDerivesTheUpperOverhangAndReturnsTheLayout) {
  DlgHojyoTatehari d;
  Load(d, {});
  EXPECT_EQ(d.windowTitle(), "縦枠の入力補助");
  EXPECT_EQ(d.LayoutType(), 0);
  EXPECT_EQ(d.LabelLDash->text(), "のり長");
  EXPECT_EQ(d.imLDash->Text(), "20.000");
  EXPECT_EQ(d.LabelSetumei->text(), "張出し長は b + b/2 =  0.450 m");
  EXPECT_TRUE(d.imHariUp->isReadOnly());
  EXPECT_EQ(d.imHariUp->BackColor(), ui::VbColor(ui::Rgb(224, 224, 224)));
  EXPECT_FALSE(d.imHariDown->isVisible());
  EXPECT_TRUE(d.PictureHariDown->isVisible());
  EXPECT_FALSE(d.CommandDown->isVisible());

  // The upper overhang takes up what the length leaves: 20.000 - 9 x 2.000 - 0.150 = 1.850,
  // replacing the 1.0 passed in and bringing the total to exactly 20.000.
  d.CommandUp->click();
  EXPECT_EQ(d.HariUp, 1.85);
  EXPECT_EQ(d.imHariUp->Text(), "1.850");
  EXPECT_EQ(d.imTotalLy->Text(), "20.000");
  EXPECT_EQ(d.imTotalLy->ForeColor(), kBlack);
  d.cmdOK->click();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(d.bOKCancel, -1);
  EXPECT_EQ(d.HariUp, 1.85);
  EXPECT_EQ(d.HariDown, 0.0);
  EXPECT_EQ(d.SpanY, 9);
  EXPECT_EQ(d.Pitch, 2.0);
}

TEST_F(LayoutAid, FrameAidRefusesAnOverhangAtItsMinimum) {
  DlgHojyoTatehari d;
  // 18.000 + 0.150 + 0.450 = 18.600: T = L, but the overhang is only b + b/2.
  Args a;
  a.l = 18.6;
  a.up = 0.45;
  Load(d, a);
  // The minimum itself is already refused: 0.450 equals b + b/2, so the box is red even before OK
  // is pressed.
  EXPECT_EQ(d.imHariUp->ForeColor(), kRed);
  EXPECT_EQ(d.imTotalLy->Text(), "18.600");
  d.cmdOK->click();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "上張出し長 が b + b/2 以下となっているため張出しとしては無効です。");
  EXPECT_EQ(Shown()[0].icon, ui::MsgIcon::Information);
  EXPECT_EQ(d.bOKCancel, 0);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(LayoutAid, RockBoltAidTestsOnlyThatTheTotalDoesNotExceedTheLength) {
  // Five bolts at 2.0 with 1.0 at both ends make 4 x 2.0 + 2.0 = 10.000. That exceeds 9.0 and is
  // refused, but passes under 12.0 although 2.0 m remain uncovered, where the frame aid would
  // demand equality.
  for (const double l : {9.0, 12.0}) {
    SCOPED_TRACE(l);
    messages.Clear();
    DlgHojyoTatehariRock d;
    Args a;
    a.l = l;
    a.n = 5;
    a.up = 1.0;
    a.down = 1.0;
    a.senHaiti = 1;
    Load(d, a);
    EXPECT_EQ(d.LayoutType(), 2);
    EXPECT_EQ(d.imTotalLy->Text(), "10.000");
    EXPECT_EQ(d.LabelSetumei2->text(), "上張出し長は b + b/2 =  0.450 m");
    d.cmdOK->click();
    if (l == 9.0) {
      EXPECT_EQ(d.imTotalLy->ForeColor(), kRed);
      ASSERT_EQ(Shown().size(), 1u);
      EXPECT_EQ(Shown()[0].text, "縦枠の全長 が のり長 を超えています。");
      EXPECT_EQ(Shown()[0].icon, ui::MsgIcon::None);
      EXPECT_EQ(d.bOKCancel, 0);
    } else {
      EXPECT_TRUE(Shown().empty());
      EXPECT_EQ(d.bOKCancel, -1);
      EXPECT_EQ(d.HariUp, 1.0);
      EXPECT_EQ(d.HariDown, 1.0);
    }
  }
}

TEST_F(LayoutAid, OnlyLayoutTypeZeroAcceptsASingleBolt) {
  // The overhangs keep their defaults, so only senHaiti changes between the rounds; it sets the
  // lowest bolt count, 1 for value 0 and 2 for the others.
  for (const int16_t senHaiti : {0, 1, 2}) {
    SCOPED_TRACE(senHaiti);
    messages.Clear();
    DlgHojyoTatehariRock d;
    Args a;
    a.senHaiti = senHaiti;
    Load(d, a);
    Leave(d, d.imSpanY, "1");
    if (senHaiti == 0) {
      EXPECT_TRUE(Shown().empty());
      EXPECT_EQ(d.SpanY, 1);
    } else {
      ASSERT_EQ(Shown().size(), 1u);
      EXPECT_EQ(Shown()[0].text, "ロックボルト本数に範囲外の数値が入力されました。\r入力範囲：　2 ～ 99");
      // A refused count leaves the stored value alone and puts it back in the box.
      EXPECT_EQ(d.SpanY, 9);
      EXPECT_EQ(d.imSpanY->Text(), "9");
    }
  }
}

TEST_F(LayoutAid, AnOverhangBeyondItsRangeIsRefusedOnOkAlsoWhenHidden) {
  struct Case {
    double up, down;  // type 0, 1, 2 by the overhangs
    bool upper;       // the derived side
  };
  // With one overhang only that side is derived; with both, the upper one is derived and the lower
  // one is kept.
  const Case cases[] = {{1.0, 0.0, true}, {0.0, 1.0, false}, {1.0, 1.0, true}};
  for (const auto& c : cases) {
    messages.Clear();
    DlgHojyoTatehariAnchor d;
    Args a;
    a.l = 30.0;
    a.n = 9;  // 16.000 covered
    a.up = c.up;
    a.down = c.down;
    Load(d, a);
    SCOPED_TRACE(d.LayoutType());
    (c.upper ? d.CommandUp : d.CommandDown)->click();
    // With both overhangs 30.0 - 16.0 - 1.0 = 13.0 remains; with one, the other end takes b/2, so
    // 30.0 - 16.0 - 0.15 = 13.85. Deriving does not clamp the result, and OK refuses it for being
    // above 9.999.
    EXPECT_EQ(c.upper ? d.HariUp : d.HariDown, d.LayoutType() == 2 ? 13.0 : 13.85);
    d.cmdOK->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, std::string(c.upper ? "上" : "下") +
                                   "張出し長に範囲外の数値が入力されました。\n\n入力範囲：　0.000 ～ 9.999");
    EXPECT_EQ(Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(d.bOKCancel, 0);
  }
}

TEST_F(LayoutAid, TheOverhangsChooseTheTypeAndAnEmptyCountStopsTheCalculation) {
  struct Case {
    double up, down;
    int type;
  };
  // Upper only gives type 0, lower only type 1, and both or neither type 2.
  for (const Case c : {Case{0, 0, 2}, Case{0, 1.2, 1}, Case{1.2, 0, 0}, Case{1, 1, 2}}) {
    DlgHojyoTatehariRock d;
    Args a;
    a.up = c.up;
    a.down = c.down;
    Load(d, a);
    EXPECT_EQ(d.LayoutType(), c.type);
    EXPECT_TRUE(d.OptionTateHari.Value(c.type));
  }
  DlgHojyoTatehari d;
  Load(d, {});
  const QString total = d.imTotalLy->Text();
  Leave(d, d.imPitch, "");
  EXPECT_EQ(d.Pitch, kNoValue);
  // With the pitch empty there is nothing to divide the length by, so the button keeps the old
  // overhang and the old total stays on show.
  d.CommandUp->click();
  EXPECT_EQ(d.HariUp, 1.0);
  EXPECT_EQ(d.imTotalLy->Text(), total);
  Leave(d, d.imPitch, "2");
  Leave(d, d.imSpanY, "");
  d.CommandUp->click();
  EXPECT_EQ(d.HariUp, 1.0);
  EXPECT_EQ(d.imPitch->Text(), "2.000");
  // Not numeric, too precise: the standard message, the stored value back.
  Leave(d, d.imPitch, "2.0005");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "スパン長に有効桁以上の数値が入力されました。\r有効桁数：　小数第3位");
  EXPECT_EQ(d.imPitch->Text(), "2.000");
  EXPECT_EQ(d.Pitch, 2.0);
}

TEST_F(LayoutAid, ShoulderTreatmentAndRtFrameChangeTheTexts) {
  // Set before the dialogs are loaded, since the texts checked here depend on it.
  KouhouType = kKouhouRTFrame;
  DlgHojyoTatehariRock rock;
  Args a;
  a.kata = 1;
  a.l = 9.0;
  a.n = 5;
  a.down = 1.0;
  a.wakuDown = 0;
  a.senHaiti = 1;
  Load(rock, a);
  EXPECT_EQ(rock.LabelLDash->text(), "有効のり長");
  EXPECT_EQ(rock.LabelSetumei2->text(), "上張出し長は b2 + b2/2 =  0.450 m");
  EXPECT_EQ(rock.LabelSetumei->text(), "下張出し長は b2/2 =  0.150 m");
  rock.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "縦枠の全長 が 有効のり長 を超えています。");

  messages.Clear();
  DlgHojyoTatehari frame;
  Args f;
  f.kata = 1;
  // 18.000 + 0.150 + 1.000 = 19.150 falls short of 21.0, and the frame aid refuses a shortfall as
  // well as an excess.
  f.l = 21.0;
  Load(frame, f);
  frame.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "縦枠の全長 が 有効のり長 と一致していません。");

  // Opened with the rock bolt aid's data under the same construction type, yet the anchor aid
  // keeps b where the rock bolt aid writes b2.
  DlgHojyoTatehariAnchor anchor;
  Load(anchor, a);
  EXPECT_EQ(anchor.LabelSetumei2->text(), "上張出し長は b + b/2 =  0.450 m");
}

TEST_F(LayoutAid, ThePictureFollowsTypeEndMembersAndShoulderTreatment) {
  struct Case {
    int16_t kata;
    double up, down;
    int16_t wakuUp, wakuDown;
    int frameIndex;
    int rockIndex;
  };
  // The frame picture is the type plus 1, and 3 more when kata is 1. The rock picture starts at 1,
  // 3 or 5 by type; a zero end member on an overhanging side moves it on, by 1 for type 0 or 1. In
  // type 2 a zero wakuDown adds 1 and a zero wakuUp adds 2, so both give 5 + 1 + 2 = 8.
  const Case cases[] = {
      {0, 1, 0, -1, -1, 1, 1}, {0, 1, 0, 0, -1, 1, 2}, {0, 0, 1, -1, -1, 2, 3}, {0, 0, 1, -1, 0, 2, 4},
      {0, 1, 1, -1, -1, 3, 5}, {0, 1, 1, -1, 0, 3, 6}, {0, 1, 1, 0, -1, 3, 7},  {0, 1, 1, 0, 0, 3, 8},
      {1, 1, 0, -1, -1, 4, 1}, {1, 0, 1, 0, 0, 5, 4},  {1, 0, 0, 0, 0, 6, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kata << " " << c.up << " " << c.down << " " << c.wakuUp << c.wakuDown);
    Args a;
    a.kata = c.kata;
    a.up = c.up;
    a.down = c.down;
    a.wakuUp = c.wakuUp;
    a.wakuDown = c.wakuDown;
    DlgHojyoTatehari frame;
    Load(frame, a);
    EXPECT_EQ(frame.Image1->ImageList(), "DlgHojyoTatehari/ImageList1");
    EXPECT_EQ(frame.Image1->ImageIndex(), c.frameIndex);
    DlgHojyoTatehariRock rock;
    Load(rock, a);
    // Here kata switches the image list and leaves the index alone, whereas the frame aid keeps
    // one list and shifts the index.
    EXPECT_EQ(rock.Image1->ImageList(), c.kata ? "DlgHojyoTatehariRock/ImageList2" : "DlgHojyoTatehariRock/ImageList1");
    EXPECT_EQ(rock.Image1->ImageIndex(), c.rockIndex);
  }
}

TEST_F(LayoutAid, EveryOpeningStartsUnconfirmedAndTheCloseBoxCancels) {
  ui::ModalRecorder modal;
  DlgHojyoTatehari d;
  Args a;
  d.SetData(a.kata, a.l, a.total, a.bx, a.n, a.p, a.up, a.down, a.wakuUp, a.wakuDown);
  // The upper overhang must be derived first: with the 1.0 passed in, the total is 19.150 against
  // 20.0 and OK would refuse.
  modal.Answer([](QDialog& dialog) { static_cast<DlgHojyoTatehari&>(dialog).CommandUp->click(); static_cast<DlgHojyoTatehari&>(dialog).cmdOK->click(); });
  EXPECT_EQ(d.Show(), -1);
  EXPECT_EQ(d.HariUp, 1.85);
  // The same dialog is opened again after a confirmed run, so a leftover -1 would show up as a
  // false confirmation.
  modal.Answer([](QDialog& dialog) { dialog.close(); });
  EXPECT_EQ(d.Show(), 0);
  EXPECT_EQ(d.bOKCancel, 0);
  EXPECT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[0].name, "DlgHojyoTatehari");
}

}  // namespace
