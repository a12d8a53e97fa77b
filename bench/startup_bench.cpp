// Start-up to the main window shown, offscreen: the design cases, a new
// document with its method lists, the main window and its first refresh.
// Then whole processes: the program started with a sample document to its
// first idle window, against the floor of a bare Qt Widgets window.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// --- whole processes ---------------------------------------------------------------

namespace fs = std::filesystem;

// Seconds from starting the program to its end; negative when it could not
// start or failed.
double RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  for (const std::string& e : extraEnvironment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The program folder as installed, without the update checker (the program
// starts it detached when it is there, and it is no part of the start), and
// a copy of the sample document. Removed when the benchmarks end.
struct StartFolder {
  StartFolder() {
    std::error_code error;
    root = fs::temp_directory_path() / ("tarvo-start-" + std::to_string(getpid()));
    fs::remove_all(root, error);
    fs::create_directories(root / "Tarvo5");
    // TARVO_START_PROGRAM names another build of the program to start (to
    // compare two builds on one machine in one run).
    const char* other = std::getenv("TARVO_START_PROGRAM");
    const fs::path built = other && *other ? fs::path(other) : fs::path(TARVO_PROGRAM);
    const fs::path installed = fs::path(TARVO_PROGRAM).parent_path();
    for (const auto& entry : fs::directory_iterator(installed)) {
      const fs::path name = entry.path().filename();
      const fs::path to = root / "Tarvo5" / name;
      if (name == "Brisnel") continue;
      if (name == fs::path(TARVO_PROGRAM).filename()) {
        // The program finds its folder from its own path: it must be a file
        // here, not a link to the build's.
        fs::create_hard_link(built, to, error);
        if (error) fs::copy_file(built, to, error);
      } else {
        fs::create_symlink(entry.path(), to, error);
      }
    }
    program = (root / "Tarvo5" / fs::path(TARVO_PROGRAM).filename()).string();
    document = (root / "sample.tv5").string();
    fs::copy_file(TARVO_SAMPLE_DOCUMENT, document, error);
  }
  ~StartFolder() {
    std::error_code error;
    fs::remove_all(root, error);
  }
  fs::path root;
  std::string program;
  std::string document;
};

StartFolder& Folder() {
  static StartFolder folder;
  return folder;
}

double StartBareWindow() { return RunProcess({BARE_WINDOW}, {}); }

double StartWithDocument() {
  return RunProcess({Folder().program, Folder().document}, {"LD_PRELOAD=" START_IDLE_PROBE});
}

void BM_StartBareWindowProcess(benchmark::State& state) {
  for (auto _ : state) {
    const double seconds = StartBareWindow();
    if (seconds < 0) {
      state.SkipWithError("the bare window did not start");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartBareWindowProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

// Each start of the program follows a start of the bare window, so that the
// ratio between them sees the same load of a shared machine.
void BM_StartWithDocumentProcess(benchmark::State& state) {
  double program = 0, floor = 0;
  for (auto _ : state) {
    const double bare = StartBareWindow();
    const double seconds = StartWithDocument();
    if (bare < 0 || seconds < 0) {
      state.SkipWithError("a process did not start or failed");
      return;
    }
    floor += bare;
    program += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["floor_ms"] = benchmark::Counter(1000 * floor, benchmark::Counter::kAvgIterations);
  state.counters["x_floor"] = floor > 0 ? program / floor : 0;
}
BENCHMARK(BM_StartWithDocumentProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
