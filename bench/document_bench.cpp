// Open and save of a whole project: all 24 design cases of all six
// construction methods filled in, through the document file as the menu
// commands use it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "shell/document_file.h"
#include "tests/shell/sample_documents.h"

namespace {

class Project {
 public:
  Project() {
    AppTitle = kAppTitle;
    Pi = 4.0 * std::atan(1.0);
    MainModule2::CreateDesignCases();
    samples::BuildDocument(4, kKouhouFukituke, true);
    path_ = (folder_.path() + "/project.tv5").toStdString();
    CurFilePath = path_;
    FileModule::SaveDocument(path_, -1);
  }
  ~Project() {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
  }
  const std::string& Path() const { return path_; }

 private:
  QTemporaryDir folder_;
  std::string path_;
};

void BM_OpenDocument(benchmark::State& state) {
  Project project;
  for (auto _ : state) {
    CurFilePath.clear();  // not the open document: no question
    if (FileModule::OpenDocument(project.Path()) != -1) state.SkipWithError("the document did not open");
  }
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
  Project project;
  for (auto _ : state)
    if (FileModule::SaveDocument(project.Path(), -1) != -1) state.SkipWithError("the document was not saved");
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
