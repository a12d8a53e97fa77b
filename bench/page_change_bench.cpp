// A step change through the real controller in the main window: the
// terrain page is committed, the next page's stages run and it is filled
// and shown; then back to the terrain page. Also the result page of the
// case with the most stages entered, and one member line recomputed after
// a bar change, for the straight, arc and two-stage cases. Each must stay
// within one display frame (16 ms). On the sprayed-frame sample document.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdio>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "results/frm_kekka.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "app/register_pages.h"

namespace {

struct Program {
  Program() {
    AppTitle = kAppTitle;
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    shell::RegisterPages();
    FileModule::NewDocument();
    FileModule::OpenDocument(TARVO_SOURCE_DIR "/tests/data/samples/method0-sprayed-frame.tv5");
    frame.RefreshMainFrame();
    frame.show();
    QApplication::processEvents();
  }
  ~Program() {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
  }
  void Choose(int16_t caseNo, int16_t syousaType = -1) {
    MainFrame::SetSelectionDialog([=](int16_t& kouhou, int16_t& syousa, int16_t& nori, int, int) -> int16_t {
      kouhou = kKouhouFukituke;
      if (syousaType >= 0) syousa = syousaType;
      nori = caseNo;
      return -1;
    });
    frame.SelectDesignCase();
    MainFrame::SetSelectionDialog(nullptr);
  }
  void Step(int16_t index) {
    frame.ShapeL_Sen[static_cast<std::size_t>(index)]->onClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  ui::MessageRecorder messages;  // a refused page must not wait for a click
  MainFrame frame;
};

// Terrain is step 1, frame sections step 2. Two changes an iteration: the
// time shown is for both.
void TerrainToFrameAndBack(benchmark::State& state, int16_t caseNo, const char* form) {
  Program program;
  program.Choose(caseNo);
  program.Step(1);
  if (!shell::LoadedPage(form)) {
    state.SkipWithError("the case does not show its terrain page");
    return;
  }
  for (auto _ : state) {
    program.Step(2);
    program.Step(1);
  }
}

// Case 4: straight collapse with rock bolts.
void BM_StraightTerrainToFrameAndBack(benchmark::State& state) { TerrainToFrameAndBack(state, 4, "frmTikeiLine"); }
BENCHMARK(BM_StraightTerrainToFrameAndBack)->Unit(benchmark::kMillisecond);

// Case 1: circular arc, frames alone.
void BM_ArcTerrainToFrameAndBack(benchmark::State& state) { TerrainToFrameAndBack(state, 1, "frmTikeiEnko"); }
BENCHMARK(BM_ArcTerrainToFrameAndBack)->Unit(benchmark::kMillisecond);

// Case 13: two-stage slope with rock bolts.
void BM_TwoStageTerrainToFrameAndBack(benchmark::State& state) {
  TerrainToFrameAndBack(state, 13, "frmTikeiKusabi2");
}
BENCHMARK(BM_TwoStageTerrainToFrameAndBack)->Unit(benchmark::kMillisecond);

// Case 4 in allowable-stress design runs the most stages before its result
// page (step 11): restraint, bolts, loads, anchorage, bearing, moments,
// bearing stresses and both member designs, then fills both grids of both
// directions. Every iteration enters it from the step before with all of
// it to compute again.
constexpr int16_t kResultCase = 4;
constexpr int16_t kResultStep = 11;

bool WalkTo(Program& program, int16_t step) {
  for (int16_t s = 1; s <= step; ++s) {
    program.Step(s);
    if (CurStepNo != s) return false;
  }
  return true;
}

// The step of the case's result page, walked to through every page before
// it; 0 when it is not reached.
int16_t WalkToResultPage(Program& program) {
  for (int16_t s = 1; s <= 20; ++s) {
    program.Step(s);
    if (CurStepNo != s) return 0;
    if (shell::LoadedPage("frmKekka")) return s;
  }
  return 0;
}

void EnterResultPage(benchmark::State& state, int16_t caseNo) {
  Program program;
  program.Choose(caseNo, 1);
  const int16_t step = WalkToResultPage(program);
  if (step == 0) {
    state.SkipWithError("the case does not reach its result page");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    program.Step(step - 1);
    MainModule2::MarkCaseDirty(caseNo);
    state.ResumeTiming();
    program.Step(step);
  }
}

void BM_EnterResultPage(benchmark::State& state) { EnterResultPage(state, kResultCase); }
BENCHMARK(BM_EnterResultPage)->Unit(benchmark::kMillisecond);

// The arc and two-stage cases' result pages, entered the same way.
void BM_EnterArcResultPage(benchmark::State& state) { EnterResultPage(state, 1); }
BENCHMARK(BM_EnterArcResultPage)->Unit(benchmark::kMillisecond);

void BM_EnterTwoStageResultPage(benchmark::State& state) { EnterResultPage(state, 13); }
BENCHMARK(BM_EnterTwoStageResultPage)->Unit(benchmark::kMillisecond);

// The chosen vertical line's bar switched between D13 and D16: the line is
// designed again and its row refilled.
void BM_RecomputeLineAfterBarChange(benchmark::State& state) {
  Program program;
  program.Choose(kResultCase, 1);
  auto* page = WalkTo(program, kResultStep) ? dynamic_cast<frmKekka*>(shell::LoadedPage("frmKekka")) : nullptr;
  if (!page) {
    state.SkipWithError("the case does not reach its result page");
    return;
  }
  UCtrlKekkaOuryoku& control = *page->UCtrlKekkaOuryoku1;
  int bar = 1;
  for (auto _ : state) {
    bar = 3 - bar;
    control.ssSenKekka->SetComboIndex(2, 1, bar);
    control.ssSenKekka_Change(2, 1);
  }
}
BENCHMARK(BM_RecomputeLineAfterBarChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
