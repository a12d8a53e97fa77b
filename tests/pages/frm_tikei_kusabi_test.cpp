// The wedge terrain pages: wedge A and B of the combined cases with their
// computed slope length and gradients, the copy and the commit; the
// mid-slope wedge of the frame-only case.
#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "pages/terrain/frm_tikei_kusabi.h"
#include "pages/terrain/frm_tikei_kusabi1.h"
#include "pages/terrain/frm_tikei_kusabi_t1.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "shell/document_file.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

CDataTikei Empty() { return CDataTikei(); }

// The wedge of both pages typed as a user does.
template <class Page>
void TypeWedge(PageHost<Page>& h, const char* b) {
  // The ratio 0.5 gives 63.43°, and the other inputs are fixed except b, which may be an empty
  // string to leave the width open.
  h.Leave(h.page->imKoubaiHi, "0.5");
  h.Leave(h.page->imH1, "10");
  h.Leave(h.page->imHd1, "2");
  h.Leave(h.page->imB1, b);
}

// Wedge B: tan α1 = (H - Hd)/(H·n) = 8/5, so 57.99°, and tan α2 = Hd/B, 2/3 giving 33.69° and 2/1
// giving 63.43°. It is refused when α1 exceeds α2. Wedge A has one gradient, with the width in the
// divisor: 8/(5 + 3) = 1, so 45°.
TEST(WedgePages, TheGeometryOfBothWedgesComesFromHeightWidthAndDepth) {
  AppTitle = "Tarvo Version5";
  struct Case {
    bool typeA;
    const char* b;
    const char* alpha1;
    const char* alpha2;
    const char* refusal;  // nullptr: the page may be left
  };
  const Case cases[] = {
      {false, "3", "57.99", "33.69", "［すべり面勾配 α1］＞［すべり面勾配 α2］以上となっています。"},
      {false, "1", "57.99", "63.43", nullptr},
      {true, "3", "45.00", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typeA ? "A " : "B ") + c.b);
    // A generic lambda serves both page types. A failed ASSERT inside it leaves the lambda alone,
    // and the loop goes on with the next case.
    auto check = [&](auto& h) {
      ASSERT_TRUE(h.ready);
      h.page->SetData(0, Keep(Empty()), Keep(Empty()));
      TypeWedge(h, c.b);
      EXPECT_EQ(h.page->imThita0->Text(), "63.43");
      // The length is computed from the angle already rounded to two decimals: 10/sin 63.43° =
      // 11.181. Working from the ratio 0.5 directly would give 11.180, so changing the source of
      // this computation changes the last digit.
      EXPECT_EQ(h.page->imL1->Text(), "11.181");
      EXPECT_EQ(h.page->imAlpha1->Text(), c.alpha1);
      // Wedge A has no second gradient box, and its pointer is null.
      if (h.page->imAlpha2) {
        EXPECT_EQ(h.page->imAlpha2->Text(), c.alpha2);
      }
      EXPECT_TRUE(h.page->imL1->isReadOnly());
      EXPECT_EQ(h.page->DataTikei.HeiyouL[0], 11.181);
      EXPECT_EQ(h.page->CheckData(), c.refusal ? 0 : -1);
      EXPECT_EQ(h.Texts(), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    };
    if (c.typeA) {
      PageHost<frmTikeiKusabiT1> h;
      check(h);
    } else {
      PageHost<frmTikeiKusabi1> h;
      check(h);
    }
  }
}

// The two wedges differ in what they need: α1 of wedge B does without the width, while wedge A has
// the width in its divisor and shows nothing until B is typed.
TEST(WedgePages, AMissingOrTooDeepOperandEmptiesTheGradientsAndTheAngleRecomputesAtOnce) {
  PageHost<frmTikeiKusabi1> b;
  ASSERT_TRUE(b.ready);
  b.page->SetData(0, Keep(Empty()), Keep(Empty()));
  TypeWedge(b, "");
  EXPECT_EQ(b.page->imAlpha1->Text(), "57.99");
  EXPECT_EQ(b.page->imAlpha2->Text(), "") << "no B, no α2";
  // One new angle must refresh the whole chain without any other box being left: ratio 1.00,
  // length 10/sin 45° = 14.142 and α1 from 8/10, which is 38.66°.
  b.Leave(b.page->imThita0, "45");
  EXPECT_EQ(b.page->imKoubaiHi->Text(), "1.00");
  EXPECT_EQ(b.page->imL1->Text(), "14.142");
  EXPECT_EQ(b.page->imAlpha1->Text(), "38.66");
  // With H equal to Hd the wedge has no height left. The gradient is emptied in the box and in the
  // document, and the check then names the depth and not the missing gradient.
  b.Leave(b.page->imH1, "2");
  EXPECT_EQ(b.page->imAlpha1->Text(), "");
  EXPECT_EQ(b.page->DataTikei.HeiyouAlpha[0], kNoValue);
  EXPECT_FALSE(b.page->CheckData());
  EXPECT_EQ(b.Texts(), std::vector<std::string>{"［すべり面深度 Hd］が［のり高 H］以上となっています。"});

  PageHost<frmTikeiKusabiT1> a;
  ASSERT_TRUE(a.ready);
  a.page->SetData(0, Keep(Empty()), Keep(Empty()));
  TypeWedge(a, "");
  EXPECT_EQ(a.page->imAlpha1->Text(), "") << "wedge A has no α without B";
  a.Leave(a.page->imB1, "3");
  EXPECT_EQ(a.page->imAlpha1->Text(), "45.00");
}

// A complete source whose gradients belong to wedge B with B = 1. It also carries the shoulder
// choice and the surcharge, so that the copy can be tested for more than geometry.
CDataTikei Companion() {
  CDataTikei d;
  d.koubaiHi = 0.5;
  d.thita0 = 63.43;
  d.HeiyouH[0] = 10;
  d.HeiyouB[0] = 1;
  d.HeiyouHd[0] = 2;
  d.HeiyouL[0] = 11.181;
  // The third entry belongs to a second stage, which these pages do not have, so it holds no
  // value.
  d.HeiyouAlpha = {57.99, 63.43, kNoValue};
  d.senKataSyori = 1;
  d.JyousaiOption = 1;
  d.JyousaiKajyuu = 10;
  d.JyousaiFsOption = 1;
  return d;
}

// The prompt names the method of the companion, 1 for the rock bolt text and 0 for the ground
// anchor text, together with the page's own wedge. An incomplete source gets a plain message
// instead and changes nothing.
TEST(WedgePages, TheCopyAsksByShapeAndCompanionAndTakesTheSurchargeToo) {
  struct Case {
    bool typeA;
    int16_t heiyou;
    bool complete;
    std::string prompt;
  };
  const Case cases[] = {
      {false, 1, true, "ロックボルト工併用 [ くさびＢ ] で入力してある地形データを取り込みます。よろしいですか？"},
      {true, 1, true, "ロックボルト工併用 [ くさびＡ ] で入力してある地形データを取り込みます。よろしいですか？"},
      {false, 0, true, "グラウンドアンカー工併用 [ くさびＢ ] で入力してある地形データを取り込みます。よろしいですか？"},
      {true, 0, true, "グラウンドアンカー工併用 [ くさびＡ ] で入力してある地形データを取り込みます。よろしいですか？"},
      {false, 0, false, "コピー元のデータが入力されていません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    auto check = [&](auto& h) {
      ASSERT_TRUE(h.ready);
      // Yes has to be ready before the click, since ShapeCopy asks and copies within the same
      // call.
      h.messages.Answer(ui::MsgResult::Yes);
      CDataTikei source = Companion();
      // The depth is a typed value; without it the source counts as incomplete although its
      // gradients are still there.
      if (!c.complete) source.HeiyouHd[0] = kNoValue;
      h.page->SetData(c.heiyou, Keep(Empty()), Keep(source));
      h.page->ShapeCopy->Click();
      EXPECT_EQ(h.Texts(), std::vector<std::string>{c.prompt});
      if (!c.complete) {
        EXPECT_EQ(h.page->imH1->Text(), "");
        return;
      }
      EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::YesNo);
      EXPECT_EQ(h.page->imH1->Text(), "10.000");
      // On wedge A the copied inputs would give 8/(5 + 1), or 53.13°, so 57.99 can come only from
      // the stored value.
      EXPECT_EQ(h.page->imAlpha1->Text(), "57.99") << "the stored gradient, not recomputed";
      EXPECT_TRUE(h.page->senKataSyori.Value(1));
      EXPECT_EQ(h.page->JyousaiFrame->imq->Text(), "10.00");
      EXPECT_TRUE(h.page->JyousaiFrame->OpFsType.Value(1));
      // Entering and leaving the load box without typing must not lose the copied value.
      h.Pass(h.page->JyousaiFrame->imq);
      EXPECT_EQ(h.page->DataTikei.JyousaiKajyuu, 10);
      // The copied surcharge tick also switches the picture list. The list name starts with the
      // page's object name, which lets one check serve both wedges.
      EXPECT_EQ(h.page->Image1->ImageList(), QString("%1/ImageListJyousai").arg(h.page->objectName()));
      EXPECT_EQ(h.page->Image1->ImageIndex(), 2);
    };
    if (c.typeA) {
      PageHost<frmTikeiKusabiT1> h;
      check(h);
    } else {
      PageHost<frmTikeiKusabi1> h;
      check(h);
    }
  }
}

// The surcharge shows itself in three ways. The methods with a shoulder keep index 2 but change to
// another list, those with ImageListKani keep the list and move from 1 to 2, and the remaining two
// change neither.
TEST(WedgePages, EachMethodShowsItsPictureAndOnlyTheFrameMethodsTheShoulderAndCopy) {
  struct Case {
    int16_t method;
    bool shoulder;
    const char* list;      // "" : the form's own picture stays
    int withoutQ, withQ;
  };
  const Case cases[] = {
      {kKouhouFukituke, true, "ImageList1", 2, 2},   {kKouhouDaikei, true, "ImageList1", 2, 2},
      {kKouhouSoilCrete, false, "ImageListKani", 1, 2}, {kKouhouRTFrame, false, "ImageListKani", 1, 2},
      {kKouhouEasyShelf, false, "", 1, 1},           {kKouhouGTFrame, false, "", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    PageHost<frmTikeiKusabi1> h(c.method);
    ASSERT_TRUE(h.ready);
    CDataTikei data;
    data.senKataSyori = 1;
    h.page->SetData(0, data, Keep(Empty()));
    EXPECT_EQ(h.page->PicNorikataSyori->isVisible(), c.shoulder);
    EXPECT_EQ(h.page->ShapeCopy->isVisible(), c.shoulder);
    // An empty entry stands for the picture set by the form itself, which is the first one of
    // ImageList1.
    const QString list = QString("frmTikeiKusabi1/") + (*c.list ? c.list : "ImageList1");
    EXPECT_EQ(h.page->Image1->ImageList(), list);
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.withoutQ);
    h.page->JyousaiFrame->ChkJyousai->click();
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.withQ);
    if (c.shoulder) {
      EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiKusabi1/ImageListJyousai");
    }
  }
}

// The working values reach the document through GetData alone. It also sets the slope of the case
// from the wedge, H0 from HeiyouH[0] and L0 from HeiyouL[0].
TEST(WedgePages, GetDataMarksOnlyAChangeAndSetsTheSlopeOfTheCase) {
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    PageHost<frmTikeiKusabiT1> h;
    ASSERT_TRUE(h.ready);
    CurNoriNo = 6;
    CDataTikei caseData = Companion();
    h.page->SetData(0, caseData, Keep(Empty()));
    // The height 12 gives a length of 12/sin 63.43° = 13.417, again from the rounded angle.
    if (edit) h.Leave(h.page->imH1, "12");
    h.page->GetData(caseData);
    EXPECT_EQ(ModifyFlag, edit ? -1 : 0);
    EXPECT_EQ(InsKekkaDirtyFlag, edit ? -1 : 0);
    // Companion leaves L0 and H0 unset, yet the untouched round expects 11.181 and 10 here with
    // both flags down. Filling these two does not count as a change.
    EXPECT_EQ(caseData.L0, edit ? 13.417 : 11.181);
    EXPECT_EQ(caseData.H0, edit ? 12 : 10);
  }
}

TEST(WedgePages, BadInputKeepsTheStoredValueAndADamagedDocumentNamesItsFirstProblem) {
  PageHost<frmTikeiKusabi1> h;
  ASSERT_TRUE(h.ready);
  CDataTikei damaged = Companion();
  // Height, gradient and shoulder choice are all out of range. The page still opens, and the check
  // reports the height and stops there.
  damaged.HeiyouH[0] = 250;
  damaged.HeiyouAlpha[0] = -12;
  damaged.senKataSyori = 7;
  h.page->SetData(0, damaged, Keep(Empty()));
  EXPECT_EQ(h.page->imAlpha1->Text(), "-12.00");
  // With the focus elsewhere beforehand, finding it in imH1 shows that the check leads the user to
  // the box at fault.
  h.other->setFocus();
  h.messages.Clear();
  EXPECT_FALSE(h.page->CheckData());
  ASSERT_EQ(h.Texts().size(), 1u);
  EXPECT_EQ(h.Texts()[0], "のり高に範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 99.999");
  EXPECT_TRUE(h.page->imH1->hasFocus());
  h.Leave(h.page->imH1, "10");
  // Letters, a negative number, two decimal points and a sign without digits: each raises one
  // message and brings back the stored depth of 2.000.
  for (const char* typed : {"abc", "-1", "1.2.3", "+"}) {
    SCOPED_TRACE(typed);
    h.messages.Clear();
    h.Leave(h.page->imHd1, typed);
    EXPECT_EQ(h.Texts().size(), 1u);
    EXPECT_EQ(h.page->imHd1->Text(), "2.000");
    EXPECT_EQ(h.page->DataTikei.HeiyouHd[0], 2);
  }
}

// --- the mid-slope wedge of the frame-only case ----------------------------------

using Mid = PageHost<frmTikeiKusabi>;

// The rule is L1 + L3 ≤ L, and equality passes: 6 + 4 = 10 is accepted and 6 + 4.5 = 10.5 is not.
// A missing part counts as 0, so L1 = 11 alone is already too long. Without L there is no limit,
// and even 50 + 50 passes.
TEST(frmTikeiKusabi, TheLengthTestCountsAMissingPartAsZeroAndLeavesItsBoxEmpty) {
  AppTitle = "Tarvo Version5";
  struct Case {
    const char *l0, *l1, *l3;
    bool passes;
  };
  const Case cases[] = {
      {"10", "9", "", true}, {"10", "11", "", false}, {"10", "", "10.5", false},
      {"10", "6", "4", true}, {"10", "6", "4.5", false}, {"", "", "", true}, {"", "50", "50", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.l0) + " " + c.l1 + " " + c.l3);
    Mid h;
    ASSERT_TRUE(h.ready);
    h.page->SetData(Keep(Empty()));
    h.Leave(h.page->imThita0, "45");
    h.Leave(h.page->imL0, c.l0);
    h.Leave(h.page->imL1, c.l1);
    h.Leave(h.page->imL3, c.l3);
    EXPECT_EQ(h.page->CheckData(), c.passes ? -1 : 0);
    if (!c.passes) {
      EXPECT_EQ(h.Texts(), std::vector<std::string>{
                               "［崩壊の長さ L1］+［崩壊上端までの距離 L3］が［のり長 L］を超えています。"});
    }
    if (!*c.l3) {
      EXPECT_EQ(h.page->imL3->Text(), "") << "the zero it counted is not shown";
      EXPECT_EQ(h.page->DataTikei.L3, kNoValue);
    }
  }
}

// The two angles have different lower ends: α starts at 0.00 and θ at 0.01. A slope of zero would
// also leave the length H/sin θ undefined.
TEST(frmTikeiKusabi, AlphaMayBeZeroButNotTheSlopeAndABadAlphaIsEmptiedOnLeavingThePage) {
  Mid h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(Keep(Empty()));
  h.Leave(h.page->imAlpha, "0");
  EXPECT_TRUE(h.Texts().empty());
  EXPECT_EQ(h.page->imAlpha->Text(), "0.00");
  EXPECT_EQ(h.page->DataTikei.Alpha, 0);
  h.Leave(h.page->imThita0, "0");
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"のり勾配に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 89.99"});
  h.Leave(h.page->imThita0, "45");
  h.Leave(h.page->imH0, "10");
  EXPECT_EQ(h.page->imL0->Text(), "14.142");
  EXPECT_TRUE(h.page->LabKome1[0]->Bold());
  // The lengths of the collapse are still empty and α is 0, below θ = 45, so nothing stands
  // against leaving the page.
  EXPECT_EQ(h.page->CheckData(), -1);

  // A document's α beyond the range: the message, an empty box, the focus.
  CDataTikei stored;
  // The slope pair is valid and consistent, so the α set next is the only value the check can
  // object to.
  stored.thita0 = 45;
  stored.koubaiHi = 1;
  stored.Alpha = 95;
  h.page->SetData(stored);
  h.other->setFocus();
  h.messages.Clear();
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"すべり面勾配に範囲外の数値が入力されました。\r入力範囲：　0.00 ～ 89.99"});
  // The bad α is removed here, unlike the out-of-range text typed on the two-stage and wedge
  // pages, where the stored value returns.
  EXPECT_EQ(h.page->imAlpha->Text(), "");
  EXPECT_TRUE(h.page->imAlpha->hasFocus());

  // α equal to θ is already refused, because the slip surface must be flatter than the slope.
  stored.Alpha = 45;
  h.page->SetData(stored);
  h.messages.Clear();
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"［すべり面勾配 α］が［のり勾配 θ］以上となっています。"});
}

TEST(frmTikeiKusabi, TheRTFrameTakesTheThirdPictureAndTheOthersKeepTheirOwn) {
  struct Case {
    int16_t method;
    bool shoulder;
    int image;
  };
  // All four methods draw from the same list and differ in the index. The shoulder choice is
  // stored as 1 in each case, so the different pictures come from the method.
  for (const Case& c : {Case{kKouhouFukituke, true, 2}, Case{kKouhouDaikei, true, 2},
                        Case{kKouhouRTFrame, false, 3}, Case{kKouhouSoilCrete, false, 1}}) {
    SCOPED_TRACE(c.method);
    Mid h(c.method);
    ASSERT_TRUE(h.ready);
    CDataTikei data;
    data.senKataSyori = 1;
    h.page->SetData(data);
    EXPECT_EQ(h.page->PicNorikataSyori->isVisible(), c.shoulder);
    EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiKusabi/ImageList1");
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.image);
  }
}

}  // namespace
