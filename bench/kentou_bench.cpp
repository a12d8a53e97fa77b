// The recomputation the reference-study result page runs after an edit of
// a depth: both standard frames studied for the four depths, by collapse
// kind.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "core/data/data_kentou.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

void BM_StudyBothFrames(benchmark::State& state) {
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  CDataKentou k;
  k.senHoukai = static_cast<int16_t>(state.range(0));
  k.Thita = 60;
  k.deltaFs = 0.2;
  k.L3 = 1.5;
  k.DokaiW = 18;
  k.WakuW = 22;
  k.TumeW = 19;
  k.Assyuku = 7;
  k.Hippari = 176;
  for (auto _ : state) {
    for (CDataKentouKekka& f : k.KentouKekka) k.Cal_KekkaLine(f);
    benchmark::DoNotOptimize(k.KentouKekka[1].L1);
  }
}
BENCHMARK(BM_StudyBothFrames)->Arg(0)->Arg(1);

}  // namespace
