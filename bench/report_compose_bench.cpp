// The largest report of the samples as the result page's buttons make it:
// the printed report composed onto the preview's recording (it should stay
// well under half a second), the PDF of its pages written, the preview
// painted, and the Word report written, zipped and saved with the document
// opened and the case prepared (under two seconds).
//
// The writing of the Word report and of the PDF is set against a floor
// measured in the same process: deflating the report's own document.xml
// with the zlib that zips the package. Their "floors" counter is the time
// of one report in floors (the aim: within 10); "first_floors" that of the
// run's first Word report, before any template or figure was read.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/shared_state.h"
#include "docout/word_out_host.h"
#include "docout/word_print_out.h"
#include "platform/print/print_control.h"
#include "platform/word/package.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/print_driver.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/word/print_word_module.h"
#include "shell/app_paths.h"
#include "shell/word_out.h"

namespace {

// The full report with the most pages (42 printed): the ground anchors of
// the sprayed-frame sample in limit-state design, with two frame sections.
const std::string kSample = TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5";
constexpr int16_t kCase = 18;
constexpr int16_t kDesign = 0;  // limit state
const harness::Crafting kCrafting{{{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "400"}}, {}, -1};

// The case prepared as the program holds it when its result page shows.
bool Prepare(benchmark::State& state) {
  report::RegisterReports();
  report::RegisterCompiledForms();
  harness::StartAsProgram();
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  if (harness::PrepareCase("bench", kSample, kCase, kCrafting, 2, 2) != 0) {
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

// The program's host: events pumped while the engine works, the written
// document handed over to nobody.
class BenchWordHost : public docout::WordOutHost {
 public:
  BenchWordHost() { docout::SetWordOutHost(this); }
  ~BenchWordHost() override { docout::SetWordOutHost(nullptr); }
  void PumpEvents() override { QCoreApplication::processEvents(); }
  void Message(const std::string&, const std::string&) override {}
  void ShowModal(QDialog&) override {}
  bool OpenDocument(const std::string&) override { return true; }
};

// The Word report of the prepared case, as its button writes it.
bool WriteWordReport(const std::string& path) {
  docout::WordOutSettings& settings = shell::NewWordOutSettings();
  const docout::WordOutSettings saved = settings;
  settings.outputPath = path;
  QFile::remove(QString::fromStdString(path));
  int32_t flag = 1;
  PrintWordModule::PrintWordReport(flag);
  settings = saved;
  report::UnloadAll();
  return QFileInfo::exists(QString::fromStdString(path));
}

// Seconds of one raw deflate (level 6, as the package is zipped) of the
// text, the best of a few.
double DeflateSeconds(const std::string& text, int rounds) {
  std::string out(deflateBound(nullptr, text.size()) + 64, '\0');
  double best = 1e9;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    deflateEnd(&z);
    benchmark::DoNotOptimize(out.data());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Seconds of the first Word report of the run: no template or figure
// read yet.
double& FirstReportSeconds() {
  static double seconds = 0;
  return seconds;
}

// The report's own document.xml, written once for the process.
const std::string& DocumentXml() {
  static const std::string xml = [] {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("floor.docx")).toStdString();
    const auto start = std::chrono::steady_clock::now();
    const bool written = WriteWordReport(path);
    FirstReportSeconds() = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!written) return std::string();
    for (word::PackageEntry& e : word::ReadPackage(path))
      if (e.name == "word/document.xml") return std::move(e.data);
    return std::string();
  }();
  return xml;
}

// Runs the loop timing each round, and gives the mean round in floors.
template <typename F>
void TimedAgainstFloor(benchmark::State& state, const std::string& xml, F&& round) {
  if (xml.empty()) {
    state.SkipWithError("the Word report of the sample cannot be written");
    return;
  }
  const double floor = DeflateSeconds(xml, 20);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    round();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["floor_ms"] = floor * 1e3;
  state.counters["floors"] = total / static_cast<double>(state.iterations()) / floor;
}

// The floor itself: deflating the Word report's document.xml.
void BM_DeflateWordDocumentXml(benchmark::State& state) {
  if (!Prepare(state)) return;
  BenchWordHost host;
  const std::string& xml = DocumentXml();
  if (xml.empty()) {
    state.SkipWithError("the Word report of the sample cannot be written");
    harness::EndProgram();
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(DeflateSeconds(xml, 1));
  state.counters["bytes"] = static_cast<double>(xml.size());
  harness::EndProgram();
}
BENCHMARK(BM_DeflateWordDocumentXml)->Unit(benchmark::kMillisecond);

// Writing the Word report of the prepared case: templates opened, filled,
// appended, the package zipped and saved.
void BM_WriteWordReport(benchmark::State& state) {
  if (!Prepare(state)) return;
  BenchWordHost host;
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("report.docx")).toStdString();
  const std::string& xml = DocumentXml();
  TimedAgainstFloor(state, xml, [&] { benchmark::DoNotOptimize(WriteWordReport(file)); });
  if (state.counters.count("floor_ms"))
    state.counters["first_floors"] = FirstReportSeconds() * 1e3 / state.counters["floor_ms"];
  harness::EndProgram();
}
BENCHMARK(BM_WriteWordReport)->Unit(benchmark::kMillisecond);

void BM_WritePrintedReportPdf(benchmark::State& state) {
  if (!Prepare(state)) return;
  BenchWordHost host;
  const std::string& xml = DocumentXml();
  print::PrintControl control;
  Compose(control);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  TimedAgainstFloor(state, xml, [&] { benchmark::DoNotOptimize(control.SavePdf(file)); });
  state.counters["pages"] = static_cast<double>(control.PageCount());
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
  r.crafting = kCrafting;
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
