/*
 * Drives the page that lists GT-frame candidates and checks choosing, count edits, colours and the
 * report buttons. A test computes a case with the real calculation, sometimes overwrites a result
 * to force a situation, opens the page on it, then sets a cell and calls the page's handler by
 * hand. The page works on its own copy, so the case changes only when GetData or a report button
 * writes the copy back. Shared state is reset before and after each test, and the panel maker must
 * be set before a page is opened.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

#include "core/calc/gt_frame_calc.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "results/frm_gt_frame_kekka.h"
#include "results/web_panel.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"

namespace {

// These values carry red in the lowest byte and blue in the highest, the reverse of the usual RGB
// notation: 255 is red and 0xFF0000 is blue.
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlue = 0xFF0000;

uint32_t Fore(ui::Spread& g, int col, int row) { return ui::ToVbColor(g.ForeColor(col, row)); }

// Gives the page a widget to place and drops whatever it is asked to show, since these tests look
// at the grids alone.
class NullPanel : public results::WebPanel {
 public:
  explicit NullPanel(QWidget* parent) : widget(new QWidget(parent)) {}
  void Navigate(const QString&) override {}
  void ShowText(const QString&) override {}
  QWidget* Widget() override { return widget; }
  QWidget* widget;  // the page's child
};

class GTFramePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Set after the reset, so that the reset cannot overwrite it. atan(1) is a quarter of π, hence
    // the factor 4.
    Pi = 4.0 * std::atan(1.0);
    results::SetWebPanelMaker([](QWidget* parent) { return std::make_unique<NullPanel>(parent); });
  }
  void TearDown() override {
    results::SetWebPanelMaker(nullptr);
    ResetSharedState();
  }
  // A shoulder slide of 5 m by 4 m on a 45° slope; one layout of 2 m by 2 m,
  // or trial spans of 1.5 to 2.5 m.
  // Kept to the end of the test: the page holds the case's object.
  CDataGTFrame& Case(bool trial) {
    CDataGTFrame& gt = cases_.emplace_back();
    CDataGTFHoukaiInf& h = gt.DataTikei().NorikataHoukai;
    h.SuberiL.SetM(5);
    h.SuberiD.SetM(1);
    h.SuberiLx.SetM(4);
    h.NoriShita = 45;
    // A ratio of 1.0 belongs to the 45° above, since tan 45° = 1. Change the two together, or they
    // describe different slopes.
    h.NoriKoubaiHi = 1.0;
    CDataGTFKeisuu& k = gt.DataKeisuu();
    k.SuberiGamma = 18;
    k.WakuGamma = 23;
    k.SyokuseiGamma = 10;
    k.FukitukeAtu.SetM(0.05);
    CDataGTFHaiti& a = gt.DataHaiti();
    a.TateSpan.SetM(2);
    a.YokoSpan.SetM(2);
    if (trial) {
      a.CalcPaternType = 1;
      // From 1.5 to 2.5 in steps of 0.5 gives 1.5, 2.0 and 2.5 m in both directions. The trial
      // tests count on more than two candidates coming out of this.
      for (CDataGTFTrialRange* r : {&a.TrialRangeTate, &a.TrialRangeYoko}) {
        r->StartValue.SetM(1.5);
        r->EndValue.SetM(2.5);
        r->Pich.SetM(0.5);
      }
    }
    basCalcGTFrame::CalcGTFrame(gt);
    return gt;
  }
  frmGTFrameKekka& Open(CDataGTFrame& gt) {
    // Assigning the new page destroys the one opened before, so a reference from an earlier Open
    // is dead after this line.
    page = std::make_unique<frmGTFrameKekka>();
    page->SetData(gt);
    return *page;
  }
  // A deque, because adding at its end leaves references to earlier elements valid. A vector could
  // move the cases while a test or the page still refers to them.
  std::deque<CDataGTFrame> cases_;
  // Declared after cases_, so the page is destroyed while the case it holds still exists.
  std::unique_ptr<frmGTFrameKekka> page;
  ui::MessageRecorder messages;
};

TEST_F(GTFramePageTest, SingleLayoutHidesTheSelectionAndChoosesItsCandidate) {
  CDataGTFrame& gt = Case(false);
  ASSERT_EQ(gt.DataKekkaList().Count(), 1);
  // -32768 stands for no choice. The selection column is hidden for a single layout, so the user
  // could not tick the candidate and the page has to choose row 1 itself.
  gt.DataKekkaList().selectNo = -32768;
  frmGTFrameKekka& p = Open(gt);
  EXPECT_TRUE(p.SpdKekkaList->ColHidden(1));
  EXPECT_TRUE(p.SpdHantei->ColHidden(1));
  EXPECT_EQ(p.ChosenRow(), 1);
  EXPECT_EQ(p.Copy().DataKekkaList().selectNo, 1);
  EXPECT_EQ(gt.DataKekkaList().selectNo, -32768) << "the case changes only through GetData";
  // A computed column is locked, while the count in column 4 stays open to typing even when there
  // is nothing to select.
  EXPECT_TRUE(p.SpdKekkaList->Locked(6, 1));
  EXPECT_FALSE(p.SpdKekkaList->Locked(4, 1));
  EXPECT_EQ(p.SpdJyouken->GetText(1, 3), "5.00 (m)");
  p.GetData(gt);
  EXPECT_EQ(gt.DataKekkaList().selectNo, 1);
}

// The limit row follows the chosen candidate, and the last computed one
// while none is chosen.
TEST_F(GTFramePageTest, TheLimitRowSpeaksForTheChosenCandidate) {
  CDataGTFrame& gt = Case(true);
  CDataGTFKekkaList& list = gt.DataKekkaList();
  const int16_t last = list.Count();
  ASSERT_GT(last, 2);
  // The limit texts depend on a candidate that could be computed and has non-zero counts. Checking
  // this first keeps a change in the sample case from looking like a fault of the limit row.
  for (int16_t r : {int16_t{1}, last}) {
    ASSERT_NE(list.Item(r).Hantei, kGTFHanteiIncalculable);
    ASSERT_NE(list.Item(r).nx, 0);
    ASSERT_NE(list.Item(r).ny, 0);
  }
  // The two candidates get opposite results, so the sign tells which one the limit row reads: -1
  // gives ≦ and 0 gives ＞. The limits 1.0 and 2.0 stay the same throughout.
  list.Item(1).HippariYoko.Hantei = -1;
  list.Item(1).Le_Hantei = -1;
  list.Item(last).HippariYoko.Hantei = 0;
  list.Item(last).Le_Hantei = 0;
  list.selectNo = 1;
  frmGTFrameKekka& p = Open(gt);
  auto limits = [&p] { return p.SpdHantei->GetText(8, 1).toStdString() + " " + p.SpdHantei->GetText(10, 1).toStdString(); };
  EXPECT_EQ(limits(), "≦ 1.0 ≦ 2.0");

  p.SpdKekkaList->SetChecked(1, last, true);
  p.SpdKekkaList_ButtonClicked(1, last);
  EXPECT_EQ(limits(), "＞ 1.0 ＞ 2.0");
  p.SpdKekkaList->SetChecked(1, 1, true);
  p.SpdKekkaList_ButtonClicked(1, 1);
  EXPECT_EQ(limits(), "≦ 1.0 ≦ 2.0");
  // Unticking row 1 leaves nothing chosen, so the row falls back to the last computed candidate
  // and its ＞ signs return.
  p.SpdKekkaList->SetChecked(1, 1, false);
  p.SpdKekkaList_ButtonClicked(1, 1);
  EXPECT_EQ(limits(), "＞ 1.0 ＞ 2.0");
}

TEST_F(GTFramePageTest, ChoosingCandidates) {
  CDataGTFrame& gt = Case(true);
  const int16_t count = gt.DataKekkaList().Count();
  ASSERT_GT(count, 2);
  gt.DataKekkaList().selectNo = 2;
  frmGTFrameKekka& p = Open(gt);
  EXPECT_FALSE(p.SpdKekkaList->ColHidden(1));
  EXPECT_TRUE(p.SpdKekkaList->Checked(1, 2));
  // Cleared first, so that -1 below can only come from the click.
  ModifyFlag = 0;
  p.SpdKekkaList->SetChecked(1, 3, true);
  p.SpdKekkaList_ButtonClicked(1, 3);
  // One candidate at most is chosen: ticking row 3 makes the handler untick row 2.
  EXPECT_FALSE(p.SpdKekkaList->Checked(1, 2));
  EXPECT_EQ(p.ChosenRow(), 3);
  EXPECT_EQ(ModifyFlag, -1);
  p.SpdKekkaList->SetChecked(1, 3, false);
  p.SpdKekkaList_ButtonClicked(1, 3);
  EXPECT_EQ(p.ChosenRow(), -32768);
  p.CmdPreview[0]->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "計算結果を選択してください。");
}

TEST_F(GTFramePageTest, CountChangeRecomputesThatCandidateOnly) {
  CDataGTFrame& gt = Case(true);
  frmGTFrameKekka& p = Open(gt);
  CDataGTFrame before;
  // A snapshot taken before the edit, as the page's own copy changes under the test from here on.
  before.Copy(p.Copy());
  ModifyFlag = 0;
  p.SpdKekkaList->SetText(4, 2, "5");
  p.SpdKekkaList_Change(4, 2);
  CDataGTFrame expected;
  expected.Copy(before);
  CDataGTFKekkaItem item;
  item.TateSpan.Copy(before.DataKekkaList().Item(2).TateSpan);
  item.YokoSpan.Copy(before.DataKekkaList().Item(2).YokoSpan);
  // The expected result is computed apart from the page, with the typed count 5, the old ny and
  // the old spans. Both sides run the same calculation on the same input, so the values may be
  // compared for exact equality.
  basCalcGTFrame::CalcGTFrameItem(expected, item, 5, before.DataKekkaList().Item(2).ny, item.TateSpan, item.YokoSpan);
  const CDataGTFKekkaItem& got = p.Copy().DataKekkaList().Item(2);
  EXPECT_EQ(got.nx, 5);
  EXPECT_EQ(got.Pr, item.Pr);
  EXPECT_EQ(got.Hantei, item.Hantei);
  EXPECT_EQ(p.Copy().DataKekkaList().Item(1).Pr, before.DataKekkaList().Item(1).Pr);
  EXPECT_EQ(ModifyFlag, -1);

  // A zero count: red, and the load and check columns empty.
  p.SpdKekkaList->SetText(5, 2, "0");
  p.SpdKekkaList_Change(5, 2);
  EXPECT_EQ(Fore(*p.SpdKekkaList, 5, 2), kRed);
  for (int col = 6; col <= 10; ++col) EXPECT_EQ(p.SpdKekkaList->GetText(col, 2), "") << col;
  // Letters and out-of-range counts read as 0.
  p.SpdKekkaList->SetText(4, 1, "ab");
  p.SpdKekkaList_Change(4, 1);
  EXPECT_EQ(p.Copy().DataKekkaList().Item(1).nx, 0);
}

TEST_F(GTFramePageTest, ReportButtonsWriteThePagesCopyIntoTheCase) {
  // A case that was never calculated has no candidates. The button then reports missing conditions
  // instead of asking for a choice.
  CDataGTFrame empty;
  frmGTFrameKekka& p0 = Open(empty);
  p0.CmdPreview[1]->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "計算条件が未入力のため、計算結果がありません。条件を見直してください。");
  messages.Clear();

  CDataGTFrame& gt = Case(true);
  gt.DataKekkaList().selectNo = 99;  // outside the list: none chosen
  frmGTFrameKekka& p = Open(gt);
  EXPECT_EQ(p.ChosenRow(), -32768);
  p.SpdKekkaList->SetChecked(1, 2, true);
  p.SpdKekkaList_ButtonClicked(1, 2);
  p.SpdKekkaList->SetText(4, 2, "7");
  p.SpdKekkaList_Change(4, 2);
  // The report buttons hand the case the candidate as changed here, with
  // the choice; neither report sets the design method of the report.
  shell::ReportRecorder reports;
  // A value neither report would leave behind if it set the design method, so finding 5 at the end
  // shows that it was not touched.
  ReportSyousaType = 5;
  std::vector<int16_t> printedCounts;
  // Reads the case, not the page, while the report runs. The count 7 seen twice shows that the
  // copy is written back before the report starts and not after it.
  reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
    printedCounts.push_back(gt.DataKekkaList().Item(gt.DataKekkaList().selectNo).nx);
  };
  p.CmdPreview[0]->click();
  p.CmdWord[1]->click();
  EXPECT_EQ(gt.DataKekkaList().selectNo, 2);
  EXPECT_EQ(printedCounts, (std::vector<int16_t>{7, 7}));
  ASSERT_EQ(reports.started.size(), 2u);
  EXPECT_EQ(reports.started[1].report, "PrintWordReport");
  EXPECT_EQ(reports.started[1].argument, 1);
  EXPECT_EQ(ReportSyousaType, 5);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(GTFramePageTest, PrintRightAfterOpeningPrintsTheCandidateChosenEarlier) {
  CDataGTFrame& gt = Case(true);
  gt.DataKekkaList().selectNo = 3;
  frmGTFrameKekka& p = Open(gt);
  shell::ReportRecorder reports;
  // Starts at 0, so a result of 3 shows both that the report ran and that the case still held its
  // earlier choice.
  int16_t printed = 0;
  reports.whileRunning = [&](const shell::ReportRecorder::Started&) { printed = gt.DataKekkaList().selectNo; };
  p.CmdPreview[1]->click();
  EXPECT_EQ(printed, 3);
  EXPECT_TRUE(p.SpdKekkaList->Checked(1, 3));
}

TEST_F(GTFramePageTest, NonComputableCandidateShowsItInRed) {
  CDataGTFrame& gt = Case(false);
  // Overwritten after the calculation, so the page must follow the stored judgement although the
  // numbers beside it are still filled.
  gt.DataKekkaList().Item(1).Hantei = kGTFHanteiIncalculable;
  frmGTFrameKekka& p = Open(gt);
  EXPECT_EQ(p.SpdKekkaList->GetText(6, 1), "計算不可");
  EXPECT_EQ(Fore(*p.SpdKekkaList, 6, 1), kRed);
  for (int col = 7; col <= 11; ++col) EXPECT_EQ(p.SpdKekkaList->GetText(col, 1), "") << col;
  (void)kBlue;
}

// Filling the candidates colours each cell; the place in the grid stays
// where it was (the first candidate after loading), not on the last cell
// written.
TEST_F(GTFramePageTest, FillingTheCandidatesLeavesTheUsersPlace) {
  CDataGTFrame& gt = Case(true);
  ASSERT_GT(gt.DataKekkaList().Count(), 1);
  frmGTFrameKekka& p = Open(gt);
  const auto place = [&] { return std::make_pair(p.SpdKekkaList->ActiveCol(), p.SpdKekkaList->ActiveRow()); };
  EXPECT_EQ(place(), std::make_pair(1, 1));
  // A count typed in recomputes the list; the edited cell stays current.
  p.SpdKekkaList->SetActiveCell(4, 2);
  p.SpdKekkaList->SetText(4, 2, "5");
  p.SpdKekkaList_Change(4, 2);
  EXPECT_EQ(place(), std::make_pair(4, 2));
}

}  // namespace
