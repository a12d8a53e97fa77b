// The terrain page of the straight collapse: the paired inputs, the input
// method, the surcharge, the copy, the commit and the checks of leaving.
#include "pages/terrain/frm_tikei_line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "core/common/no_value.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/control_color.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

using Host = PageHost<frmTikeiLine>;

// A terrain record with its defaults. The tests below rely on InputOption starting at 0, which
// makes α the computed member and L2 the typed one.
CDataTikei Empty() { return CDataTikei(); }

// The ratio is the horizontal run for a rise of 1, so the angle is atan(1 / ratio): 0.5 gives
// 63.43°, and 45° gives back 1.00. senKoubai records which member was typed, 1 for the ratio and 2
// for the angle, and the bold mark at index 0 or 1 follows it.
TEST(frmTikeiLine, TheSlopePairComputesTheOtherMemberAndBoldsTheTypedOne) {
  Host h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(0, Keep(Empty()), Keep(Empty()));
  h.Leave(h.page->imKoubaiHi, "0.5");
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "0.50");
  EXPECT_EQ(h.page->imThita0->Text(), "63.43");
  EXPECT_TRUE(h.page->LabKome0[0]->Bold());
  EXPECT_FALSE(h.page->LabKome0[1]->Bold());
  h.Leave(h.page->imThita0, "45");
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "1.00");
  EXPECT_EQ(h.page->imThita0->Text(), "45.00");
  EXPECT_FALSE(h.page->LabKome0[0]->Bold());
  EXPECT_TRUE(h.page->LabKome0[1]->Bold());
  EXPECT_EQ(h.page->DataTikei.senKoubai, 2);

  // Leaving the ratio unchanged leaves the mark; a digit key moves it at once.
  h.Pass(h.page->imKoubaiHi);
  EXPECT_TRUE(h.page->LabKome0[1]->Bold());
  h.page->imKoubaiHi->setFocus();
  // End enters no digit, so focus plus a navigation key must leave senKoubai alone; otherwise
  // merely moving about in the box would turn the computed member into the typed one.
  qt_test::PressKey(*h.page->imKoubaiHi, Qt::Key_End);
  EXPECT_TRUE(h.page->LabKome0[1]->Bold()) << "a key that enters no number moves nothing";
  // The mark and senKoubai change on the key itself, before the box is left.
  qt_test::PressKey(*h.page->imKoubaiHi, Qt::Key_0, Qt::NoModifier, "0");
  EXPECT_TRUE(h.page->LabKome0[0]->Bold());
  EXPECT_EQ(h.page->DataTikei.senKoubai, 1);
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmTikeiLine, ClearingTheTypedRatioEmptiesWhatDependsOnIt) {
  Host h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(0, Keep(Empty()), Keep(Empty()));
  h.Leave(h.page->imKoubaiHi, "0.5");
  h.Leave(h.page->imH1, "10");
  h.Leave(h.page->imL2, "2");
  // L1 is taken from the angle as rounded to two decimals: 10 / sin 63.43° = 11.181, where the
  // unrounded angle would give 11.180. α comes from the run of the face plus the depth: atan(10 /
  // (10 × 0.5 + 2)) = 55.01°.
  EXPECT_EQ(h.page->imL1->Text(), "11.181");
  EXPECT_EQ(h.page->imAlpha->Text(), "55.01");
  // An empty text is a valid entry that means no value. It has to travel down the whole chain,
  // from ratio to angle to L1 and α, or the page would go on showing results of a slope that is
  // gone. The record takes kNoValue, not 0.
  h.Leave(h.page->imKoubaiHi, "");
  EXPECT_EQ(h.page->imThita0->Text(), "");
  EXPECT_EQ(h.page->imL1->Text(), "");
  EXPECT_EQ(h.page->imAlpha->Text(), "");
  EXPECT_EQ(h.page->DataTikei.thita0, kNoValue);
}

TEST(frmTikeiLine, TheInputMethodSwitchesWhichOfAlphaAndDepthIsComputed) {
  Host h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(0, Keep(Empty()), Keep(Empty()));
  h.Leave(h.page->imKoubaiHi, "0.50");
  h.Leave(h.page->imH1, "10");
  h.Leave(h.page->imL2, "2");
  // What the input method changes about a box: a computed box is read-only, flat and pale yellow,
  // a typed one is editable, raised and white. The colours carry red in the low byte, so 0xC1FFFF
  // is full red and green with less blue.
  struct Look {
    ui::ImText* box;
    bool readOnly;
    const char* text;
  };
  auto expectLook = [](const Look& l) {
    SCOPED_TRACE(l.box->objectName().toStdString());
    EXPECT_EQ(l.box->isReadOnly(), l.readOnly);
    EXPECT_EQ(l.box->GetAppearance(), l.readOnly ? ui::Appearance::Flat : ui::Appearance::ThreeD);
    EXPECT_EQ(ui::ControlBackColor(*l.box), ui::VbColor(l.readOnly ? 0xC1FFFF : 0xFFFFFF));
    EXPECT_EQ(l.box->Text(), l.text);
  };
  expectLook({h.page->imAlpha, true, "55.01"});
  expectLook({h.page->imL2, false, "2.000"});
  // Switching makes α the given value and works the depth back from its two shown decimals: 10 /
  // tan 55.01° − 10 / tan 63.43° = 6.999 − 5.001 = 1.998. The 2.000 typed before is not kept, so
  // changing the method can shift the last digit.
  h.page->OptInput[1].click();
  EXPECT_EQ(h.page->DataTikei.InputOption, 1);
  expectLook({h.page->imAlpha, false, "55.01"});
  expectLook({h.page->imL2, true, "1.998"});
}

TEST(frmTikeiLine, AlphaNotBelowThetaEmptiesTheDepthAndIsRefusedOnLeaving) {
  Host h;
  ASSERT_TRUE(h.ready);
  AppTitle = "Tarvo Version5";
  h.page->SetData(0, Keep(Empty()), Keep(Empty()));
  h.page->OptInput[1].click();
  h.Leave(h.page->imKoubaiHi, "0.5");
  h.Leave(h.page->imH1, "10");
  // α equal to θ already counts as too steep, because the slip surface would lie on the face and
  // leave no depth. L2 is emptied rather than shown as 0.000, and exactly one message stands after
  // both this edit and CheckData.
  h.Leave(h.page->imAlpha, "63.43");
  EXPECT_EQ(h.page->imL2->Text(), "");
  EXPECT_FALSE(h.page->CheckData());
  ASSERT_EQ(h.messages.Shown().size(), 1u);
  EXPECT_EQ(h.messages.Shown()[0].text, "［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
  EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::Ok);
  // The message about the two angles takes its title from the global AppTitle, which is why the
  // test sets that first; the range errors are titled 入力エラー instead.
  EXPECT_EQ(h.messages.Shown()[0].title, "Tarvo Version5");
  h.Leave(h.page->imAlpha, "40");
  EXPECT_TRUE(h.page->CheckData());
}

TEST(frmTikeiLine, CheckDataNamesABoxThatHoldsAValueThatCouldNotBeTyped) {
  struct Case {
    const char* what;
    CDataTikei data;
    const char* message;
    // A pointer to member lets the table name a box before any page exists; each pass builds its
    // own Host and applies the pointer to that page with ->*.
    ui::ImText* frmTikeiLine::*box;
  };
  CDataTikei longL1;  // an L1 computed from the height beyond what may be typed
  longL1.koubaiHi = 0.5;
  longL1.thita0 = 63.43;
  longL1.senHL1 = 0;
  CDataTikei fromDocument;  // a stored ratio out of range
  fromDocument.koubaiHi = 12.0;
  const Case cases[] = {
      {"computed L1", longL1, "崩壊の長さに範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 99.999", &frmTikeiLine::imL1},
      {"document ratio", fromDocument, "のり勾配比に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99",
       &frmTikeiLine::imKoubaiHi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host h;
    ASSERT_TRUE(h.ready);
    h.page->SetData(0, Keep(c.data), Keep(Empty()));
    if (std::string(c.what) == "computed L1") {
      // The typed height is accepted, yet 99.999 / sin 63.43° = 111.807 passes the upper limit of
      // 99.999 for the length. The computed value is not refused when it appears, so CheckData has
      // to catch it.
      h.Leave(h.page->imH1, "99.999");
      EXPECT_EQ(h.page->imL1->Text(), "111.807");
      EXPECT_TRUE(h.messages.Shown().empty()) << "a computed value is shown without a word";
    }
    // With the focus elsewhere, hasFocus below can only hold because CheckData moved the focus to
    // the refused box.
    h.other->setFocus();
    h.messages.Clear();  // the box entered at start-up was checked on leaving
    EXPECT_FALSE(h.page->CheckData());
    ASSERT_EQ(h.messages.Shown().size(), 1u) << h.messages.Shown()[0].text;
    EXPECT_EQ(h.messages.Shown()[0].text, c.message);
    EXPECT_EQ(h.messages.Shown()[0].title, "入力エラー");
    EXPECT_TRUE((h.page->*c.box)->hasFocus());
    EXPECT_FALSE((h.page->*c.box)->Text().isEmpty()) << "the text stays";
  }
}

TEST(frmTikeiLine, TheSurchargeReachesTheTerrainAndPicksThePicture) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataTikei data;
  data.senKataSyori = 1;
  h.page->SetData(0, data, Keep(Empty()));
  EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiLine/ImageList1");
  // senKataSyori 1 selects picture 2. Ticking the surcharge swaps the list but keeps the index, so
  // the two lists are indexed alike by the shoulder shape.
  EXPECT_EQ(h.page->Image1->ImageIndex(), 2);
  UCtrlJyousaiFrame& q = *h.page->JyousaiFrame;
  EXPECT_FALSE(q.imq->isEnabled());
  q.ChkJyousai->click();
  EXPECT_EQ(h.page->DataTikei.JyousaiOption, 1);
  EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiLine/ImageListJyousai");
  EXPECT_EQ(h.page->Image1->ImageIndex(), 2);
  h.Leave(q.imq, "12.5");
  EXPECT_EQ(h.page->DataTikei.JyousaiKajyuu, 12.5);
  // 1000 is past the limit of 999.99. The entry is refused with one message, and box and record
  // both stay at the last accepted 12.5 instead of being emptied.
  h.Leave(q.imq, "1000");
  ASSERT_EQ(h.messages.Shown().size(), 1u);
  EXPECT_EQ(h.messages.Shown()[0].text, "上載荷重に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 999.99");
  EXPECT_EQ(h.messages.Shown()[0].title, "入力エラー");
  EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
  EXPECT_EQ(q.imq->Text(), "12.50");
  EXPECT_EQ(h.page->DataTikei.JyousaiKajyuu, 12.5);
  q.OpFsType[1].click();
  EXPECT_EQ(h.page->DataTikei.JyousaiFsOption, 1);
  // Unticking resets JyousaiOption but leaves the load, so a load in the record does not by itself
  // mean that a surcharge applies.
  q.ChkJyousai->click();
  EXPECT_EQ(h.page->DataTikei.JyousaiOption, 0);
  EXPECT_EQ(ui::ControlBackColor(*q.imq), ui::VbColor(0x80000016));
  EXPECT_EQ(h.page->DataTikei.JyousaiKajyuu, 12.5) << "an unticked surcharge keeps its value";
  EXPECT_TRUE(q.OpFsType[0].isVisible()) << "the combined cases show the safety-factor options";
}

TEST(frmTikeiLine, OtherMethodsHaveNoShoulderNorCopyAndTheCataloguePicture) {
  for (const int16_t method : {kKouhouSoilCrete, kKouhouEasyShelf, kKouhouGTFrame, kKouhouRTFrame}) {
    SCOPED_TRACE(method);
    Host h(method);
    ASSERT_TRUE(h.ready);
    CDataTikei data;
    // A shoulder shape is stored although these methods do not offer one, and it must not
    // influence the picture: the index follows the surcharge alone, 1 without it and 2 with it.
    data.senKataSyori = 1;
    h.page->SetData(0, data, Keep(Empty()));
    EXPECT_FALSE(h.page->PicNorikataSyori->isVisible());
    EXPECT_FALSE(h.page->ShapeCopy->isVisible());
    EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiLine/ImageListKani");
    EXPECT_EQ(h.page->Image1->ImageIndex(), 1);
    h.page->JyousaiFrame->ChkJyousai->click();
    EXPECT_EQ(h.page->Image1->ImageIndex(), 2);
  }
  // The trapezoid frame is the counter-case: it keeps both the shoulder choice and the copy.
  Host trapezoid(kKouhouDaikei);
  trapezoid.page->SetData(0, Keep(Empty()), Keep(Empty()));
  EXPECT_TRUE(trapezoid.page->PicNorikataSyori->isVisible());
  EXPECT_TRUE(trapezoid.page->ShapeCopy->isVisible());
}

TEST(frmTikeiLine, TheCopyAsksAndTakesTheCompanionsTerrainWithItsSurcharge) {
  // The values differ from those the page is given as its own, so a value that is not copied shows
  // up. The slope agrees with itself: atan(1 / 0.8) = 51.34° and 8 / sin 51.34° = 10.245.
  CDataTikei companion;
  companion.koubaiHi = 0.8;
  companion.thita0 = 51.34;
  companion.Alpha = 40;
  companion.H1 = 8;
  companion.L1 = 10.245;
  companion.L2 = 1.5;
  companion.InputOption = 1;
  companion.senKataSyori = 1;
  companion.JyousaiOption = 1;
  companion.JyousaiKajyuu = 20;
  struct Case {
    int16_t heiyou;
    bool complete;
    ui::MsgResult answer;
    std::vector<std::string> messages;
    bool copied;
  };
  // The question names the source of the data: with heiyou 0 the companion is the ground anchor
  // case, with heiyou 1 the rock bolt case.
  const std::string toAnchor = "グラウンドアンカー工併用 [ 直線 ] で入力してある地形データを取り込みます。よろしいですか？";
  const std::string toBolt = "ロックボルト工併用 [ 直線 ] で入力してある地形データを取り込みます。よろしいですか？";
  // An incomplete companion is turned down before any question, so the Yes prepared for that row
  // is never asked for. A No leaves the page as it was, and only the Yes of the last row copies.
  const Case cases[] = {
      {0, false, ui::MsgResult::Yes, {"コピー元のデータが入力されていません。"}, false},
      {1, true, ui::MsgResult::No, {toBolt}, false},
      {0, true, ui::MsgResult::Yes, {toAnchor}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heiyou);
    Host h;
    ASSERT_TRUE(h.ready);
    h.messages.Answer(c.answer);
    CDataTikei own;
    own.koubaiHi = 0.3;
    own.thita0 = 73.3;
    // A load other than the companion's 20 reveals a surcharge control that still holds the old
    // value: passing through its box would then put 5 back over the copied load.
    own.JyousaiKajyuu = 5;
    CDataTikei source = c.complete ? companion : CDataTikei();
    h.page->SetData(c.heiyou, own, source);
    h.page->ShapeCopy->Click();
    EXPECT_EQ(h.Texts(), c.messages);
    if (c.messages.size() == 1 && c.complete) {
      EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::YesNo);
      EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::Information);
    }
    if (!c.copied) {
      EXPECT_EQ(h.page->imKoubaiHi->Text(), "0.30");
      EXPECT_EQ(h.page->DataTikei.koubaiHi, 0.3);
      continue;
    }
    EXPECT_EQ(h.page->imKoubaiHi->Text(), "0.80");
    EXPECT_EQ(h.page->imAlpha->Text(), "40.00");
    EXPECT_TRUE(h.page->imL2->isReadOnly()) << "the companion's input method";
    EXPECT_TRUE(h.page->senKataSyori.Value(1));
    // The surcharge control shows the copied values at once; passing
    // through q' keeps them.
    EXPECT_EQ(h.page->JyousaiFrame->imq->Text(), "20.00");
    EXPECT_EQ(h.page->JyousaiFrame->ChkJyousai->Value(), 1);
    h.Pass(h.page->JyousaiFrame->imq);
    EXPECT_EQ(h.page->DataTikei.JyousaiKajyuu, 20);
    EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiLine/ImageListJyousai");
  }
}

TEST(frmTikeiLine, GetDataMarksOnlyAChangeButAlwaysSetsTheSlopeFromTheCollapse) {
  CDataTikei stored;
  stored.koubaiHi = 0.5;
  stored.thita0 = 63.43;
  stored.H1 = 10;
  stored.L1 = 11.181;
  stored.L2 = 2;
  stored.Alpha = 55.01;
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    Host h;
    ASSERT_TRUE(h.ready);
    // CurNoriNo picks the row of CalcDirtyFlags that GetData marks, here row 4.
    CurNoriNo = 4;
    CDataTikei caseData;
    // Each pass gets a fresh copy, since GetData writes into the record it is given and the edited
    // pass must start from the stored values.
    caseData.Copy(stored);
    h.page->SetData(0, caseData, Keep(Empty()));
    if (edit) h.Leave(h.page->imH1, "12");
    h.page->GetData(caseData);
    // Minus one is the set state of these flags. L0 and H0 are filled from L1 and H1 in both
    // passes, though stored never assigns them; that alone must not count as a change, or merely
    // opening the page would mark the document as modified.
    const int16_t mark = edit ? -1 : 0;
    EXPECT_EQ(ModifyFlag, mark);
    EXPECT_EQ(InsKekkaDirtyFlag, mark);
    for (int f = 0; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[4][f], mark) << f;
    EXPECT_EQ(caseData.L0, caseData.L1);
    EXPECT_EQ(caseData.H0, caseData.H1);
    EXPECT_EQ(caseData.H1, edit ? 12 : 10);
  }
}

TEST(frmTikeiLine, BadInputAndDamagedDocumentsChangeNothingAndNeverCrash) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataTikei damaged;
  damaged.InputOption = 7;
  damaged.senKataSyori = 5;
  damaged.senKoubai = -3;
  damaged.senHL1 = 9;
  damaged.JyousaiFsOption = 4;
  damaged.koubaiHi = 1e6;
  damaged.H1 = -5;
  // The selectors match no option and the ratio is far out of range, yet the page must open and
  // show some text for the ratio.
  h.page->SetData(0, damaged, Keep(Empty()));
  EXPECT_EQ(h.page->imKoubaiHi->Text().isEmpty(), false);
  // A good value is put into record and box directly, without typing, so every refused entry below
  // has a known 0.50 to fall back to.
  h.page->DataTikei.koubaiHi = 0.5;
  h.page->imKoubaiHi->SetText("0.50");
  // Exponent notation is refused although it is a number to C++ parsers. A single blank is refused
  // too and not taken for an empty box, which would clear the value.
  for (const char* typed : {"abc", "-1", "1e3", "1.2.3", " ", "+", "０.５ａ"}) {
    SCOPED_TRACE(typed);
    h.messages.Clear();
    h.Leave(h.page->imKoubaiHi, typed);
    EXPECT_EQ(h.messages.Shown().size(), 1u);
    EXPECT_EQ(h.page->imKoubaiHi->Text(), "0.50");
    EXPECT_EQ(h.page->DataTikei.koubaiHi, 0.5);
  }
  // Full-width digits, as an input method gives them, are a number.
  h.messages.Clear();
  h.Leave(h.page->imKoubaiHi, "０.６");
  EXPECT_TRUE(h.messages.Shown().empty());
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "0.60");
  EXPECT_EQ(h.page->DataTikei.koubaiHi, 0.6);
}

}  // namespace

namespace {

// Tab leads through the page's inputs top to bottom and, within a line,
// left to right; the computed α box only shows its value and is passed by.
TEST(frmTikeiLine, TabGoesDownThePageLineByLineAndPassesTheComputedBox) {
  Host h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(0, Keep(Empty()), Keep(Empty()));
  QApplication::processEvents();
  ui::OrderTabsByPlace(*h.page);  // as the page host does when it shows a page
  // With InputOption 0 α is the computed box, so Tab must not stop there even though the box is
  // visible.
  EXPECT_FALSE(h.page->imAlpha->focusPolicy() & Qt::TabFocus);
  std::vector<QWidget*> stops;
  QWidget* w = h.page;
  // The focus chain is a ring that can lead through widgets outside the page, so the walk ends
  // when it is back at the page and keeps only the page's own widgets. A widget with a focus proxy
  // hands the focus on and is no stop of its own.
  do {
    w = w->nextInFocusChain();
    if (h.page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !w->focusProxy())
      stops.push_back(w);
  } while (w != h.page);
  // Without a minimum, a page with no stops at all would pass the pairwise loop below.
  ASSERT_GE(stops.size(), 5u);
  EXPECT_EQ(std::find(stops.begin(), stops.end(), h.page->imAlpha), stops.end());
  for (std::size_t i = 1; i < stops.size(); ++i) {
    // Stops may sit in different containers, so their places are compared in the coordinates of
    // the page.
    const QRect a(stops[i - 1]->mapTo(h.page, QPoint(0, 0)), stops[i - 1]->size());
    const QRect b(stops[i]->mapTo(h.page, QPoint(0, 0)), stops[i]->size());
    auto describe = [](const QWidget* w, const QRect& r) {
      return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " at " +
             std::to_string(r.x()) + "," + std::to_string(r.y());
    };
    SCOPED_TRACE(describe(stops[i - 1], a) + " -> " + describe(stops[i], b));
    // Two stops share a line when the centre of the second lies within the height of the first.
    // With the first at 100 to 119, a centre at 110 is the same line and the left edge must grow.
    // A box from 115 to 134 has its centre at 124 and counts as the next line; its top need only
    // be below the first one's centre, 109, so slightly overlapping rows still pass.
    const bool sameLine = b.center().y() >= a.top() && b.center().y() <= a.bottom();
    EXPECT_TRUE(sameLine ? b.left() > a.left() : b.top() > a.center().y());
  }
}

}  // namespace
