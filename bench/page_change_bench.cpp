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

// Case 4 (straight collapse with rock bolts) where its controller leads its
// pages, else case 1 (circular arc): terrain is step 1, frame sections step 2.
void BM_TerrainToFrameAndBack(benchmark::State& state) {
  Program program;
  int16_t caseNo = 4;
  program.Choose(caseNo);
  program.Step(1);
  if (!shell::LoadedPage("frmTikeiLine")) {
    caseNo = 1;
    program.Choose(caseNo);
    program.Step(1);
  }
  // Two changes an iteration: the time shown is for both.
  state.SetLabel(caseNo == 4 ? "case 4, there and back" : "case 1, there and back");
  for (auto _ : state) {
    program.Step(2);
    program.Step(1);
  }
}
BENCHMARK(BM_TerrainToFrameAndBack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
