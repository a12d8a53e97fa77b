// A report the length of the largest case's full report, composed onto the
// recording the way a script composes it: 80 pages, each with three filled
// forms of 40 controls (30 value labels, 10 rules). Composing should stay
// well under half a second; writing the PDF of the pages is measured beside
// it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/print/print_control.h"
#include "report/common/print_module.h"
#include "report/common/prn_tools.h"
#include "report/print/engine/prn_script.h"

namespace {

constexpr int kPages = 80;
constexpr int kFormsPerPage = 3;
constexpr int kValueLabels = 30;
constexpr int kRules = 10;
// Where the second and third form of a page stand, in template twips.
constexpr double kFormHeights[kFormsPerPage] = {0, 4500, 9000};

std::unique_ptr<report::Form> BuildForm(const QString& name) {
  auto form = std::make_unique<report::Form>(name);
  for (int i = 0; i < kValueLabels; ++i)
    form->AddLabel(QStringLiteral("V%1Label").arg(i), -1, 300 + (i % 3) * 2700, (i / 3) * 400, 2400, 300,
                   QStringLiteral("0.000"));
  for (int i = 0; i < kRules; ++i) form->AddLine(QStringLiteral("Rule%1").arg(i), -1, 0, i * 400 + 350, 8400, i * 400 + 350);
  return form;
}

class CPrnBench : public CPrnScript {
 public:
  CPrnBench() {
    for (int f = 0; f < kFormsPerPage; ++f) {
      const QString name = QStringLiteral("InsBench%1").arg(f);
      report::RegisterForm(name, [name] { return BuildForm(name); });
    }
  }
  void DrawReport(print::PageSurface& ctlVs, int16_t, int16_t intPage) override {
    SetPrintPage(intPage);
    DrawCorrect(ctlVs);
    ctlVs.StartDoc();
    for (int page = 1; page <= kPages; ++page) {
      if (page == 1) {
        SetCurPage(1);
      } else {
        PrintModule::CountPage(*this);
        if (PrintPage() == 0) ctlVs.NewPage();
      }
      for (int f = 0; f < kFormsPerPage; ++f) {
        report::Form* frm = report::Load(QStringLiteral("InsBench%1").arg(f));
        for (int i = 0; i < kValueLabels; ++i)
          CPrnTools::SetFieldFormatText(*frm, "V" + std::to_string(i), page * 1.234 + i, 4, 3, 0);
        const int16_t top = f == 0 ? Top().value_or(0) : ToPrintInteger(kFormHeights[f] * WidthRatio());
        DrawFrm(ctlVs, frm, Left().value_or(0), top);
      }
    }
    ctlVs.EndDoc();
  }
};

void Compose(print::PrintControl& control) {
  CPrnBench script;
  CurrentPrint = &script;
  script.DrawReport(control.Surface(), 1, 0);
  CurrentPrint = nullptr;
}

void BM_ComposeFullReport(benchmark::State& state) {
  for (auto _ : state) {
    print::RecordingSurface surface;
    CPrnBench script;
    CurrentPrint = &script;
    script.DrawReport(surface, 1, 0);
    CurrentPrint = nullptr;
    benchmark::DoNotOptimize(surface.Pages().size());
  }
}
BENCHMARK(BM_ComposeFullReport)->Unit(benchmark::kMillisecond);

void BM_WriteFullReportPdf(benchmark::State& state) {
  print::PrintControl control;
  control.SetPageNumberFormat(QStringLiteral("%d"));
  Compose(control);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));
  for (auto _ : state) benchmark::DoNotOptimize(control.SavePdf(file));
}
BENCHMARK(BM_WriteFullReportPdf)->Unit(benchmark::kMillisecond);

// Drawing the preview window's page area: the whole page, and all 80
// pages as thumbnails.
void BM_PaintPreview(benchmark::State& state) {
  print::PrintControl control;
  control.SetPageNumberFormat(QStringLiteral("%d"));
  Compose(control);
  control.resize(1000, 740);
  control.SetZoomMode(state.range(0) ? print::ZoomMode::Thumbnails : print::ZoomMode::WholePage);
  control.show();
  QApplication::processEvents();
  for (auto _ : state) benchmark::DoNotOptimize(control.grab());
}
BENCHMARK(BM_PaintPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
