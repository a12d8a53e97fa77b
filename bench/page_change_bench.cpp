// A step change through the real controller in the main window: the
// terrain page is committed, the next page's stages run and it is filled
// and shown; then back to the terrain page. Each change must stay within
// one display frame (16 ms). On the sprayed-frame sample document.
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
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "shell/register_pages.h"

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
  void Choose(int16_t caseNo) {
    MainFrame::SetSelectionDialog([=](int16_t& kouhou, int16_t&, int16_t& nori, int, int) -> int16_t {
      kouhou = kKouhouFukituke;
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
