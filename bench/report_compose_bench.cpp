// The largest report of the samples as the result page's buttons make it:
// the printed report composed onto the preview's recording (it should stay
// well under half a second), the PDF of its pages written, the preview
// painted, and the Word report written, zipped and saved with the document
// opened and the case prepared (under two seconds).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "platform/print/print_control.h"
#include "report/common/print_module.h"
#include "report/harness/registry.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/print_driver.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "shell/app_paths.h"

namespace {

// The full report with the most pages: the two-stage ground anchors of the
// sprayed-frame sample in limit-state design.
const std::string kSample = TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5";
constexpr int16_t kCase = 12;
constexpr int16_t kDesign = 0;  // limit state

// The case prepared as the program holds it when its result page shows.
bool Prepare(benchmark::State& state) {
  report::RegisterReports();
  report::RegisterCompiledForms();
  harness::StartAsProgram();
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  if (harness::PrepareCase("bench", kSample, kCase, {}, 2, 2) != 0) {
    state.SkipWithError("the sample case cannot be prepared");
    harness::EndProgram();
    return false;
  }
  ReportSyousaType = kDesign;
  return true;
}

void Compose(print::PrintControl& control) {
  PrintModule::PrintReport(control, 1);
  report::UnloadAll();
}

void BM_ComposePrintedReport(benchmark::State& state) {
  if (!Prepare(state)) return;
  std::size_t pages = 0;
  for (auto _ : state) {
    print::PrintControl control;
    Compose(control);
    pages = control.Surface().Pages().size();
  }
  state.counters["pages"] = static_cast<double>(pages);
  harness::EndProgram();
}
BENCHMARK(BM_ComposePrintedReport)->Unit(benchmark::kMillisecond);

void BM_WritePrintedReportPdf(benchmark::State& state) {
  if (!Prepare(state)) return;
  print::PrintControl control;
  Compose(control);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  for (auto _ : state) benchmark::DoNotOptimize(control.SavePdf(file));
  harness::EndProgram();
}
BENCHMARK(BM_WritePrintedReportPdf)->Unit(benchmark::kMillisecond);

// Drawing the preview window's page area: the whole page, and all pages as
// thumbnails.
void BM_PaintPreview(benchmark::State& state) {
  if (!Prepare(state)) return;
  print::PrintControl control;
  Compose(control);
  control.resize(1000, 740);
  control.SetZoomMode(state.range(0) ? print::ZoomMode::Thumbnails : print::ZoomMode::WholePage);
  control.show();
  QApplication::processEvents();
  for (auto _ : state) benchmark::DoNotOptimize(control.grab());
  harness::EndProgram();
}
BENCHMARK(BM_PaintPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WordReport(benchmark::State& state) {
  report::RegisterReports();
  QTemporaryDir dir;
  harness::RenderRequest r;
  r.rendering = harness::Rendering::Word;
  r.document = kSample;
  r.caseNo = kCase;
  r.design = kDesign;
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
BENCHMARK(BM_WordReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
