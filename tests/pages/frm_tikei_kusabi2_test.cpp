// The two-stage terrain pages: both slopes' pairs, the lengths and the
// slip-surface gradients under both stages, the checks, copy and commit.
#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "pages/terrain/frm_tikei_kusabi2.h"
#include "pages/terrain/frm_tikei_kusabi_t2.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "shell/document_file.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

CDataTikei Empty() { return CDataTikei(); }

// The inputs that vary between cases, as typed text. The order of the members matters, because the
// cases fill them by position: {"1", "7"} means b2 = 1 and hd2 = 7, with the rest at their
// defaults.
struct Stages {
  const char *b2 = "3", *hd2 = "2", *h1 = "10", *hd1 = "2";
};

// Fills both stages as a user would. The ratios 1 and 0.5 give slopes of 45° and 63.43°; an empty
// string in s leaves that box empty.
template <class Page>
void TypeStages(PageHost<Page>& h, const Stages& s = {}) {
  h.Leave(h.page->imKoubaiHi, "1");
  h.Leave(h.page->imH1, s.h1);
  h.Leave(h.page->imB1, "2");
  h.Leave(h.page->imHd1, s.hd1);
  h.Leave(h.page->imKoubaiHi1, "0.5");
  h.Leave(h.page->imH2, "5");
  h.Leave(h.page->imB2, s.b2);
  h.Leave(h.page->imHd2, s.hd2);
}

// Runs the check on a fresh page of the shape.
template <class F>
void OnPage(bool typeA, F&& check) {
  // The two pages are unrelated types for the callback, so it has to be a generic lambda that
  // compiles for both. Each call builds a new page, and nothing carries over from one case to the
  // next.
  if (typeA) {
    PageHost<frmTikeiKusabiT2> h;
    ASSERT_TRUE(h.ready);
    check(h);
  } else {
    PageHost<frmTikeiKusabi2> h;
    ASSERT_TRUE(h.ready);
    check(h);
  }
}

// Lower stage: tan α1 = (H1 - Hd1)/(H1·n + B1), by default 8/12, so 33.69°. Upper stage, shape A:
// tan α2 = (H2 + Hd1 - Hd2)/(H2·n + B2) = 5/5.5, so 42.27°. Shape B leaves B2 out, 5/2.5 giving
// 63.43°, and adds tan α3 = Hd2/B2, 2/3 giving 33.69°. Shape B refuses α2 above α3 but accepts
// them equal.
TEST(TwoStagePages, TheSlipSurfaceUnderBothStagesAndItsChecks) {
  AppTitle = "Tarvo Version5";
  struct Case {
    bool typeA;
    Stages stages;
    const char *alpha1, *alpha2, *alpha3;
    const char* refusal;  // nullptr: the page may be left
  };
  const Case cases[] = {
      {true, {}, "33.69", "42.27", nullptr, nullptr},
      {false, {}, "33.69", "63.43", "33.69", "［すべり面勾配 α2］＞［すべり面勾配 α3］以上となっています。"},
      {false, {"1"}, "33.69", "63.43", "63.43", nullptr},
      {false, {"1", "7"}, "33.69", "", "81.87",
       "［すべり面深度 Hd2］が［のり高 H2］+［すべり面深度 Hd］以上となっています。"},
      {true, {"3", "7"}, "33.69", "", nullptr,
       "［すべり面深度 Hd2］が［のり高 H2］+［すべり面深度 Hd］以上となっています。"},
      // A lower depth at or below the lower height: α1 falls to 0 or below
      // and is refused.
      {true, {"3", "2", "10", "10"}, "0.00", "67.07", nullptr, "［すべり面深度 Hd］が［のり高 H］以上となっています。"},
      {false, {"1", "2", "5", "8"}, "-23.20", "77.19", "63.43", "［すべり面深度 Hd］が［のり高 H］以上となっています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typeA ? "A " : "B ") + c.stages.b2 + " " + c.stages.hd2 + " " + c.stages.hd1);
    OnPage(c.typeA, [&](auto& h) {
      h.page->SetData(0, Keep(Empty()), Keep(Empty()));
      TypeStages(h, c.stages);
      EXPECT_EQ(h.page->imThita0->Text(), "45.00");
      EXPECT_EQ(h.page->imThita1->Text(), "63.43");
      EXPECT_EQ(h.page->imL2->Text(), "5.590");
      EXPECT_EQ(h.page->imAlpha1->Text(), c.alpha1);
      EXPECT_EQ(h.page->imAlpha2->Text(), c.alpha2);
      // Shape A has no third gradient and its pointer is null, so the test must ask before reading
      // it.
      if (h.page->imAlpha3) {
        EXPECT_EQ(h.page->imAlpha3->Text(), c.alpha3);
      }
      EXPECT_EQ(h.page->CheckData(), c.refusal ? 0 : -1);
      // Exactly one message is expected even if several rules are broken. In the last case α2 =
      // 77.19 also exceeds α3 = 63.43, but the lower depth is reported first and ends the check.
      EXPECT_EQ(h.Texts(), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    });
  }
}

TEST(TwoStagePages, TheLowerSlopeLengthAndTheUpperPairAreTheirOwn) {
  PageHost<frmTikeiKusabiT2> h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(0, Keep(Empty()), Keep(Empty()));
  TypeStages(h);
  EXPECT_EQ(h.page->imL1->Text(), "14.142");
  // The document holds the lengths as rounded for display, 14.142 and 5.59, which is why they can
  // be compared exactly.
  EXPECT_EQ(h.page->DataTikei.HeiyouL, (std::array<double, 2>{14.142, 5.59}));
  EXPECT_TRUE(h.page->LabKome0[0]->Bold());
  EXPECT_TRUE(h.page->LabKome1[0]->Bold());
  // Typing the upper angle moves the mark within the upper pair and recomputes its ratio and
  // length, 5/sin 45° = 7.071. The lower pair has the same kind of boxes and must not react.
  h.Leave(h.page->imThita1, "45");
  EXPECT_EQ(h.page->imKoubaiHi1->Text(), "1.00");
  EXPECT_FALSE(h.page->LabKome1[0]->Bold());
  EXPECT_TRUE(h.page->LabKome1[1]->Bold());
  EXPECT_TRUE(h.page->LabKome0[0]->Bold()) << "the lower pair keeps its marks";
  EXPECT_EQ(h.page->imL2->Text(), "7.071");
  EXPECT_EQ(h.page->imKoubaiHi->Text(), "1.00");
  EXPECT_EQ(h.page->imThita0->Text(), "45.00");
}

// The quotient for α2 does not contain H1, so shape A can still show 42.27 without it. Shape B
// leaves α2 empty all the same.
TEST(TwoStagePages, WithoutTheLowerHeightShapeBHasNoUpperGradientButShapeAHas) {
  for (const bool typeA : {true, false}) {
    SCOPED_TRACE(typeA);
    OnPage(typeA, [&](auto& h) {
      h.page->SetData(0, Keep(Empty()), Keep(Empty()));
      TypeStages(h, {"3", "2", ""});
      EXPECT_EQ(h.page->imAlpha1->Text(), "");
      EXPECT_EQ(h.page->imAlpha2->Text(), typeA ? "42.27" : "");
    });
  }
}

// A complete terrain whose derived values fit shape B: Hd2/B2 = 2/1 gives the stored 63.43 for α3.
// The value 2 in senKoubai1 marks the upper angle as the typed one.
CDataTikei Companion() {
  CDataTikei d;
  d.koubaiHi = 1;
  d.thita0 = 45;
  d.KoubaiHi1 = 0.5;
  d.Thita1 = 63.43;
  d.senKoubai1 = 2;
  d.HeiyouH = {10, 5};
  d.HeiyouB = {2, 1};
  d.HeiyouHd = {2, 2};
  d.HeiyouL = {14.142, 5.59};
  d.HeiyouAlpha = {33.69, 63.43, 63.43};
  d.JyousaiOption = 1;
  d.JyousaiKajyuu = 8;
  return d;
}

TEST(TwoStagePages, TheCopyNamesTheShapeAndRefusesAnIncompleteCompanion) {
  struct Case {
    bool typeA;
    int16_t heiyou;
    bool complete;
    std::string prompt;
  };
  const Case cases[] = {
      {false, 1, true, "ロックボルト工併用 [ ２段Ｂ ] で入力してある地形データを取り込みます。よろしいですか？"},
      {true, 0, true, "グラウンドアンカー工併用 [ ２段Ａ ] で入力してある地形データを取り込みます。よろしいですか？"},
      {true, 1, false, "コピー元のデータが入力されていません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    OnPage(c.typeA, [&](auto& h) {
      h.messages.Answer(ui::MsgResult::Yes);
      CDataTikei source = Companion();
      // A missing derived length is enough to make the source incomplete, even with all the typed
      // values present.
      if (!c.complete) source.HeiyouL[1] = kNoValue;
      h.page->SetData(c.heiyou, Keep(Empty()), Keep(source));
      h.page->ShapeCopy->Click();
      EXPECT_EQ(h.Texts(), std::vector<std::string>{c.prompt});
      if (!c.complete) {
        // The refusal has to come before anything is copied, so the target's boxes are still
        // empty.
        EXPECT_EQ(h.page->imH2->Text(), "");
        return;
      }
      EXPECT_EQ(h.page->imH2->Text(), "5.000");
      EXPECT_EQ(h.page->imL2->Text(), "5.590");
      // On shape A the copied inputs would give 5/3.5, or 55.01°. Seeing 63.43 there shows that
      // the copy takes the stored gradient and does not recompute it.
      EXPECT_EQ(h.page->imAlpha2->Text(), "63.43");
      EXPECT_TRUE(h.page->LabKome1[1]->Bold()) << "the companion's typed upper angle";
      EXPECT_EQ(h.page->JyousaiFrame->imq->Text(), "8.00");
      EXPECT_EQ(h.page->JyousaiFrame->ChkJyousai->Value(), 1);
    });
  }
}

// In ImageListKani the surcharge moves the picture from 1 to 2; in ImageList1 it changes nothing.
TEST(TwoStagePages, OtherMethodsHideShoulderAndCopyAndTakeTheCataloguePictureOrNone) {
  struct Case {
    int16_t method;
    bool shoulder;
    const char* list;
    int withoutQ, withQ;
  };
  const Case cases[] = {
      {kKouhouDaikei, true, "ImageList1", 1, 1},
      {kKouhouSoilCrete, false, "ImageListKani", 1, 2},
      {kKouhouRTFrame, false, "ImageListKani", 1, 2},
      {kKouhouEasyShelf, false, "ImageList1", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    PageHost<frmTikeiKusabi2> h(c.method);
    ASSERT_TRUE(h.ready);
    h.page->SetData(0, Keep(Empty()), Keep(Empty()));
    EXPECT_EQ(h.page->PicNorikataSyori->isVisible(), c.shoulder);
    EXPECT_EQ(h.page->ShapeCopy->isVisible(), c.shoulder);
    EXPECT_EQ(h.page->Image1->ImageList(), QString("frmTikeiKusabi2/") + c.list);
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.withoutQ);
    h.page->JyousaiFrame->ChkJyousai->click();
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.withQ);
  }
}

TEST(TwoStagePages, GetDataMarksOnlyAChangeAndADamagedDocumentOpens) {
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    PageHost<frmTikeiKusabi2> h;
    ASSERT_TRUE(h.ready);
    CurNoriNo = 13;
    CDataTikei caseData = Companion();
    h.page->SetData(0, caseData, Keep(Empty()));
    // Changing B2 from 1 to 1.5 alters α3 alone among the gradients of this shape: 2/1.5 gives
    // 53.13°. Without the edit the stored 63.43 must come back as it was.
    if (edit) h.Leave(h.page->imB2, "1.5");
    h.page->GetData(caseData);
    EXPECT_EQ(ModifyFlag, edit ? -1 : 0);
    EXPECT_EQ(caseData.HeiyouAlpha[2], edit ? 53.13 : 63.43);
  }
  PageHost<frmTikeiKusabiT2> h;
  ASSERT_TRUE(h.ready);
  CDataTikei damaged = Companion();
  // Three values are damaged at once. The page has to open regardless and show the stored -30.00
  // instead of computing a new gradient.
  damaged.HeiyouH[1] = 400;
  damaged.HeiyouAlpha[0] = -30;
  damaged.senKoubai1 = 9;
  h.page->SetData(1, damaged, Keep(Empty()));
  EXPECT_EQ(h.page->imAlpha1->Text(), "-30.00");
  // The focus is moved away first, so that finding it in imH2 later proves that CheckData put it
  // there.
  h.other->setFocus();
  h.messages.Clear();
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"のり高に範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 99.999"});
  EXPECT_TRUE(h.page->imH2->hasFocus());
  // The height is repaired before the next inputs, so that the single message counted for each
  // belongs to the angle.
  h.Leave(h.page->imH2, "5");
  for (const char* typed : {"x", "1..2", "-3"}) {
    SCOPED_TRACE(typed);
    h.messages.Clear();
    h.Leave(h.page->imThita1, typed);
    EXPECT_EQ(h.Texts().size(), 1u);
    // A rejected text gives way to the stored angle. The box is not emptied, so the last good
    // value survives each attempt.
    EXPECT_EQ(h.page->imThita1->Text(), "63.43");
  }
}

}  // namespace
