// Reading and writing the settings file and the start-up catalogues in a
// program folder of their own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app_path.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/gtframe_setting_files.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
    AppPath = path_.string();
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    AppPath.clear();
  }

 private:
  std::filesystem::path path_;
};

// Start-up with all files in place: the settings and three catalogues.
void BM_LoadSettings(benchmark::State& state) {
  BenchFolder folder;
  IniModule::LoadSettings();
  IniModule::SaveSettings();
  for (auto _ : state) {
    IniModule::LoadSettings();
    benchmark::DoNotOptimize(KikakuTekkin[11].Menseki);
  }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond);

// The catalogue files alone, each value looked up by section and key in
// the private-profile files as start-up and the GT-frame pages read them.
void BM_ReadCatalogues(benchmark::State& state) {
  BenchFolder folder;
  IniModule::LoadSettings();
  IniFile::ReadIniWaku();
  IniFile::ReadIniGTFormGeoGrid();
  IniFile::ReadIniFukitukeAtu();
  IniFile::ReadIniAnzenKeisuu();
  for (auto _ : state) {
    IniFile::ReadIniSoilCrete();
    IniFile::ReadIniEasyShelf();
    IniFile::ReadIniRTFrame();
    IniFile::ReadIniWaku();
    IniFile::ReadIniGTFormGeoGrid();
    IniFile::ReadIniFukitukeAtu();
    IniFile::ReadIniAnzenKeisuu();
    benchmark::DoNotOptimize(DefaultRTFrameList.Count());
  }
}
BENCHMARK(BM_ReadCatalogues)->Unit(benchmark::kMillisecond);

void BM_SaveSettings(benchmark::State& state) {
  BenchFolder folder;
  IniModule::LoadSettings();
  for (auto _ : state) benchmark::DoNotOptimize(IniModule::SaveSettings());
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// The settings text alone, without the file system.
void BM_SettingsTextRoundTrip(benchmark::State& state) {
  IniModule::SetDefaultSettings();
  for (auto _ : state) {
    std::string text = IniModule::SettingsText();
    benchmark::DoNotOptimize(IniModule::ReadSettingsText(std::move(text)));
  }
}
BENCHMARK(BM_SettingsTextRoundTrip)->Unit(benchmark::kMicrosecond);

// The first start: every catalogue file written from the built-in rows.
void BM_FirstStartWritesCatalogues(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchFolder folder;
      state.ResumeTiming();
      IniModule::LoadSettings();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStartWritesCatalogues)->Unit(benchmark::kMillisecond);

}  // namespace
