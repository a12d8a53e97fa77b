// A report of 50 to 800 sections through WordPrintOut: each a template
// with a table and 20 placeholders, a figure every tenth section, then
// written. The time must grow with the sections, not faster.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "docout/word_out_host.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"

namespace {

// Stands in for the application's windows, so that a run neither waits for a dialog nor opens the
// finished report; OpenDocument still answers success.
class QuietHost : public docout::WordOutHost {
 public:
  void PumpEvents() override {}
  void Message(const std::string&, const std::string&) override {}
  void ShowModal(QDialog&) override {}
  bool OpenDocument(const std::string&) override { return true; }
};

void BM_Sections(benchmark::State& state) {
  const int64_t sections = state.range(0);
  QTemporaryDir dir;
  const std::string form = dir.filePath("WrdBench.doc").toStdString();
  const std::string figure = dir.filePath("Figure.png").toStdString();
  {
    auto doc = word::Document::NewFromBase();
    for (int i = 1; i <= 10; ++i) doc->AddParagraph({word::Run("項目 " + std::to_string(i) + " = #L" + std::to_string(i) + "# kN")});
    word::Table t = doc->AddTable({2000, 2000, 2000, 2000, 2000});
    for (int r = 0; r < 2; ++r) {
      std::vector<word::Cell> cells;
      // The numbers go on from the ten paragraphs: r = 0, c = 1 gives #L11# and r = 1, c = 5 gives
      // #L20#, the last one the timed loop fills.
      for (int c = 1; c <= 5; ++c) cells.emplace_back(std::vector<word::Run>{word::Run("#L" + std::to_string(10 + r * 5 + c) + "#")});
      doc->AddRow(t, cells);
    }
    doc->AddParagraph({word::Run("#ImgFigure#")});
    doc->Save(form);
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.save(QString::fromStdString(figure));
  }
  QuietHost host;
  // The host is a local registered by its address, so it has to be taken out again before this
  // function returns, or the pointer would dangle.
  docout::SetWordOutHost(&host);
  for (auto _ : state) {
    docout::WordPrintOut out;
    out.Settings.outputPath = dir.filePath("report.docx").toStdString();
    out.WordStart();
    for (int s = 0; s < sections; ++s) {
      out.FormName(form);
      for (int i = 1; i <= 20; ++i) out.SetFieldText("#L" + std::to_string(i) + "#", 12.5 + s + i, false);
      // True for s = 0, 10, 20 and so on, so 50 sections carry 5 figures; in the others
      // #ImgFigure# is given no image.
      if (s % 10 == 0) out.SetFieldImage("#ImgFigure#", figure);
      out.NewPage();
    }
    out.SetPageNo(0, 1);
    out.WordEnd();
  }
  docout::SetWordOutHost(nullptr);
}
BENCHMARK(BM_Sections)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

// A main of its own, because Qt's GUI classes expect an application object; this one lives until
// the last benchmark has ended.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
