// The whole reports of the largest frame-only case as the result page's
// buttons make them: the printed report composed onto the preview's
// recording (it should stay well under half a second), and the Word report
// written as .docx with the document opened and the case prepared (under
// two seconds).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "devtools/case_run.h"
#include "platform/print/print_control.h"
#include "report/common/print_module.h"
#include "report/harness/registry.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/print_driver.h"
#include "report/sections/compiled_forms.h"
#include "shell/app_paths.h"

namespace {

const std::string kSample = TARVO_TEST_DATA_DIR "/samples/method4-trapezoid-frame.tv5";
// Its longest report: the limit-state report of the arc collapse.
constexpr int16_t kCase = 1;

void BM_PrintedCaseReport(benchmark::State& state) {
  harness::RegisterAll();
  report::RegisterCompiledForms();
  devtools::StartAsProgram();
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  if (devtools::PrepareCase("bench", kSample, kCase, {}, 2, 2) != 0) {
    state.SkipWithError("the sample case cannot be prepared");
    return;
  }
  ReportSyousaType = 0;
  std::size_t pages = 0;
  for (auto _ : state) {
    print::PrintControl control;
    PrintModule::PrintReport(control, 1);
    pages = control.Surface().Pages().size();
    report::UnloadAll();
  }
  state.counters["pages"] = static_cast<double>(pages);
  devtools::EndProgram();
}
BENCHMARK(BM_PrintedCaseReport)->Unit(benchmark::kMillisecond);

void BM_WordCaseReport(benchmark::State& state) {
  harness::RegisterAll();
  QTemporaryDir dir;
  harness::RenderRequest r;
  r.rendering = harness::Rendering::Word;
  r.document = kSample;
  r.caseNo = kCase;
  r.design = 0;
  r.out = dir.filePath(QStringLiteral("report.docx")).toStdString();
  r.programFolder = TARVO_PROGRAM_DIR;
  for (auto _ : state) {
    const harness::RenderResult result = harness::Render(r);
    if (result.status != 0) {
      state.SkipWithError(result.message.c_str());
      return;
    }
  }
}
BENCHMARK(BM_WordCaseReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
