// Start-up to the main window shown, offscreen: the design cases, a new
// document with its method lists, the main window and its first refresh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"

namespace {

void BM_StartToMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    AppTitle = kAppTitle;
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    {
      MainFrame frame;
      frame.RefreshMainFrame();
      frame.show();
      QApplication::processEvents();
    }
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
  }
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);

void BM_NewDocument(benchmark::State& state) {
  MainModule2::CreateDesignCases();
  for (auto _ : state) FileModule::NewDocument();
  MainModule2::ReleaseDesignCases();
  for (auto& list : KouhouLists) list.reset();
}
BENCHMARK(BM_NewDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
