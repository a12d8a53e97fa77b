// The layout page of the free-shape cases: the design load typed or
// computed from the restraint data on the page, the frames each choice
// shows, φ and tanφ from each other, the restraint-effect formula, and the
// flags and loads every edit recomputes.
#include "pages/frame/frm_haiti.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include <tuple>

#include "cases/case_factory.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/im_text.h"
#include "tests/pages/frame_page_fixture.h"
#include "tests/shell/sample_documents.h"

namespace {

using Host = PageHost<frmHaiti>;

// Runs the page on a whole sample document held in the shared state, not on loose structs. The
// constructor creates the design cases, fills the document, adjusts the current slope and only
// then loads the page. The destructor takes the shared state down again so that the next test can
// build its own.
struct Filled {
  explicit Filled(int16_t caseNo = 15, int16_t method = kKouhouFukituke, int16_t senPt = 0) : host(method) {
    MainModule2::CreateDesignCases();
    samples::BuildDocument(caseNo, method, false);
    CNoriBase& c = CurNori();
    c.DataKajyu().senPt = senPt;
    // Starts with φ as the given value: 30 degrees, with tanφ calculated from it, whatever the
    // sample held.
    c.DataYokusi().senFai = 0;
    c.DataYokusi().Fai = 30;
    c.DataYokusi().Cal_Fai_TanFai();
    heiyou = caseNo == 16 ? 1 : 0;
    CurStepNo = 4;
    // The hook is set before SetData, so calls made while the page loads are recorded too. A test
    // that counts calls has to clear the list first.
    frame::ChangeTreeBoxEnabled = [this](int16_t index, int16_t selNum, int16_t enable) {
      enabled.emplace_back(index, selNum, enable);
    };
    EXPECT_TRUE(host.ready);
    host.page->SetData(heiyou, c.DataNoriwaku(), c.DataJyuuryo(), c.DataHaiti(), c.DataYokusi(), c.DataKajyu(),
                       c.DataTikei());
  }
  ~Filled() {
    // The hook captures this object, so it must be gone before the object is, or a later call
    // would write into a destroyed list.
    frame::ChangeTreeBoxEnabled = nullptr;
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
  }
  frmHaiti& page() { return *host.page; }
  bool Shows(const QWidget* w) { return !w->isHidden(); }
  void ClearFlags() { CalcDirtyFlags[CurNoriNo].fill(0); }
  // True when the flags from the given index up to 9 are all -1. Starting at 2 leaves out the
  // lower stages, which an edit may already have brought up to date.
  bool FlagsRaised(int from) {
    for (int i = from; i <= 9; ++i)
      if (CalcDirtyFlags[CurNoriNo][i] != -1) return false;
    return true;
  }

  Host host;
  int16_t heiyou = 0;
  std::vector<std::tuple<int16_t, int16_t, int16_t>> enabled;
};

TEST(frmHaiti, ATypedDesignLoadHidesTheComputedOne) {
  for (const int16_t method : {kKouhouFukituke, kKouhouSoilCrete}) {
    SCOPED_TRACE(method);
    const bool soilCrete = method == kKouhouSoilCrete;
    Filled f(15, method);
    EXPECT_EQ(f.Shows(f.page().FrameHaiti), !soilCrete) << "soil-crete lays its bolts out on its frame page";
    EXPECT_TRUE(f.Shows(f.page().FrameYokusi[0]));
    EXPECT_FALSE(f.Shows(f.page().FrameYokusi[1]));
    EXPECT_TRUE(f.Shows(f.page().FrameRockbolt));
    EXPECT_FALSE(f.Shows(f.page().FrameAnchor));
    EXPECT_EQ(f.Shows(f.page().FrameYokusiKouka), !soilCrete);
    EXPECT_EQ(f.Shows(f.page().CheckAnzen), !soilCrete);
    f.enabled.clear();
    f.page().CheckPt->click();
    EXPECT_EQ(f.page().DataKajyu.senPt, 1);
    EXPECT_FALSE(f.Shows(f.page().FrameYokusi[0]));
    EXPECT_TRUE(f.Shows(f.page().FrameYokusi[1]));
    EXPECT_FALSE(f.Shows(f.page().FrameRockbolt));
    EXPECT_FALSE(f.Shows(f.page().FrameYokusiKouka));
    EXPECT_FALSE(f.Shows(f.page().CheckAnzen));
    // Switching to the typed load calls the hook not once. Switching back calls it exactly once,
    // with index 5, selection 4 and -1 to enable.
    EXPECT_TRUE(f.enabled.empty());
    f.page().CheckPt->click();
    EXPECT_TRUE(f.Shows(f.page().FrameYokusi[0]));
    EXPECT_TRUE(f.Shows(f.page().FrameRockbolt));
    EXPECT_EQ(f.Shows(f.page().CheckAnzen), !soilCrete);
    ASSERT_EQ(f.enabled.size(), 1u);
    EXPECT_EQ(f.enabled[0], std::make_tuple(int16_t{5}, int16_t{4}, int16_t{-1}));
  }
}

TEST(frmHaiti, PhiAndTanPhiFollowEachOther) {
  Filled f;
  EXPECT_TRUE(f.page().FrameFai->isEnabled());
  EXPECT_FALSE(f.page().FrameTanFai->isEnabled());
  // φ is already 30 from the fixture, so going through 35 makes the second entry a real change
  // that recalculates tanφ: tan 30° = 0.57735.
  f.host.Leave(f.page().imFai, "35");
  f.host.Leave(f.page().imFai, "30.00");
  EXPECT_EQ(f.page().imTanFai->Text(), "0.57735");
  f.page().senFai[1].click();
  EXPECT_FALSE(f.page().FrameFai->isEnabled());
  EXPECT_TRUE(f.page().FrameTanFai->isEnabled());
  f.host.Leave(f.page().imTanFai, "0.50000");
  // The other direction: arctan 0.5 = 26.565°, shown with two decimals as 26.57.
  EXPECT_EQ(f.page().imFai->Text(), "26.57");
  EXPECT_EQ(f.page().DataYokusi.TanFai, 0.5);
  EXPECT_TRUE(f.host.messages.Shown().empty());
}

TEST(frmHaiti, TheRestraintEffectChoosesTheFormula) {
  struct Case {
    int effect;
    int16_t anzen;
    const char* formula;
    bool checkable;
  };
  for (const Case& c : {Case{0, 0, "cosβ", true}, Case{0, 1, "cosβ･PFs", true}, Case{1, 1, "sinβ･tanφ", false},
                        Case{2, 0, "sinβ･tanφ+cosβ", true}, Case{2, 1, "sinβ･tanφ+cosβ･PFs", true}}) {
    SCOPED_TRACE(c.formula);
    Filled f;
    // The safety box is set before the effect is chosen, because effect 1 disables it. That effect
    // has no PFs in its formula even with the box ticked, as the third case shows.
    if (c.anzen != f.page().DataYokusi.senAnzen) f.page().CheckAnzen->click();
    if (f.page().senYokusi.Selected() != c.effect) f.page().senYokusi[c.effect].click();
    EXPECT_EQ(f.page().LabelHippari->text(), c.formula);
    EXPECT_EQ(f.page().CheckAnzen->isEnabled(), c.checkable);
  }
}

TEST(frmHaiti, EveryEditMarksTheLaterStagesAndShowsTheNewLoad) {
  Filled f;
  ASSERT_NE(f.page().imHippari->Text(), "") << "the sample computes a design load";
  const QString pt = f.page().imHippari->Text();
  f.ClearFlags();
  f.host.Leave(f.page().imPr, "80");
  EXPECT_TRUE(f.FlagsRaised(2));
  EXPECT_EQ(CalcDirtyFlags[CurNoriNo][kDirtyKajyu], 0) << "the loads were recomputed at once";
  EXPECT_NE(f.page().imHippari->Text(), pt);

  const QString now = f.page().imHippari->Text();
  // The box is clicked before the flags are cleared, so that the flags checked next come from the
  // edit of imPt alone.
  f.page().CheckPt->click();
  f.ClearFlags();
  f.host.Leave(f.page().imPt, "12");
  EXPECT_EQ(f.page().imPt->Text(), "12.0");
  EXPECT_EQ(f.page().DataKajyu.PtInput, 12.0);
  EXPECT_TRUE(f.FlagsRaised(1)) << "a typed load is not recomputed";
  EXPECT_EQ(f.page().imHippari->Text(), now);
  // Goes back to the computed load. The layout edits below must change that load, and the last
  // comparison with the remembered text depends on it.
  f.page().CheckPt->click();

  f.ClearFlags();
  TypeCell(*f.page().ssHaiti, 4, 2, "2.5");
  EXPECT_EQ(f.page().imSuihei->Text(), "2.500");
  EXPECT_TRUE(f.FlagsRaised(2));
  TypeCell(*f.page().ssHaiti, 1, 1, "4");
  EXPECT_EQ(f.page().imDansuu->Text(), "4");
  EXPECT_NE(f.page().imHippari->Text(), now);

  // Enter ends the entry as Tab does: the totals follow at once.
  ui::Spread& grid = *f.page().ssHaiti;
  grid.View()->setFocus(Qt::MouseFocusReason);
  reference_test::Goto(grid, 4, 2);
  reference_test::Type(grid, "3.5");
  reference_test::Key(grid, Qt::Key_Return);
  // Lets events still queued after the key run before the total is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.page().imSuihei->Text(), "3.500");
}

TEST(frmHaiti, AnchorCasesSayAnchor) {
  Filled f(16);
  EXPECT_EQ(f.page().windowTitle(), "アンカーの配置計画");
  EXPECT_EQ(f.page().ssHaiti->GetText(1, ui::kSpreadHeader + 1), "アンカー");
  EXPECT_EQ(f.page().LabelHaiti->text(), "アンカーの配置");
  EXPECT_TRUE(f.Shows(f.page().FrameAnchor));
  EXPECT_FALSE(f.Shows(f.page().FrameRockbolt));
  // Anchor cases show the computed load in a box of their own, imHippariA.
  EXPECT_NE(f.page().imHippariA->Text(), "");
}

TEST(frmHaiti, LeavingRechecksTheLoadBoxesAndTheLayout) {
  Filled f;
  EXPECT_EQ(f.page().CheckData(), -1);
  // SetText changes the box without leaving it, so no check runs at this point and CheckData has
  // to find the 95 itself. The valid angle is put back before GetData, so the commit starts from
  // accepted input.
  f.page().imAlpha->SetText("95");
  EXPECT_EQ(f.page().CheckData(), 0);
  EXPECT_EQ(Shown(f.host.messages), std::vector<std::string>{"打設傾角に範囲外の数値が入力されました。\r入力範囲：　0.00 ～ 90.00"});
  f.page().imAlpha->SetText("15.00");
  f.host.messages.Clear();
  f.page().GetData(CurNori().DataNoriwaku(), CurNori().DataHaiti(), CurNori().DataYokusi(), CurNori().DataKajyu());
  // The commit goes into the current slope of the shared document, so the derived values, the
  // levels and the computed load, must arrive there as well as the typed ones.
  EXPECT_EQ(CurNori().DataYokusi().Dansuu, f.page().DataYokusi.Dansuu);
  EXPECT_EQ(CurNori().DataKajyu().PtCalc, f.page().DataKajyu.PtCalc);
}

}  // namespace
