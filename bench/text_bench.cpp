/*
 * Times number formatting, rounding and parsing and a CP932 conversion; the numeric inputs change
 * from pass to pass, so no single value decides the result.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"

namespace {

void BM_Format(benchmark::State& state, const char* pattern) {
  double v = 1.005;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vb::Format(v, pattern));
    // Reaches the first thousands separator after 2,700 passes: 1.005 + 2700 × 0.37 = 1000.005.
    v += 0.37;
  }
}
BENCHMARK_CAPTURE(BM_Format, int, "0");
BENCHMARK_CAPTURE(BM_Format, two_places, "0.00");
BENCHMARK_CAPTURE(BM_Format, hash_three_places, "##0.000");
BENCHMARK_CAPTURE(BM_Format, grouped, "#,##0.0");

void BM_CStr(benchmark::State& state) {
  double v = 1.0 / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vb::CStr(v));
    v *= 1.7;
    // Without the restart the value would grow to infinity; from 1/3 it passes 1e30 after 133
    // multiplications.
    if (v > 1e30) v = 1.0 / 3;
  }
}
BENCHMARK(BM_CStr);

void BM_RoundByPattern(benchmark::State& state) {
  double v = 2.675;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vb::RoundByPattern(v, "#0.00"));
    v += 0.013;
  }
}
BENCHMARK(BM_RoundByPattern);

void BM_ParseNumber(benchmark::State& state) {
  const std::string texts[] = {"12.5", " -0.00125 ", "1.23456789012346E+20", "abc"};
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask relies on there being exactly four texts: the index runs 0, 1, 2, 3, 0.
    benchmark::DoNotOptimize(vb::ParseNumber(texts[i++ & 3]));
  }
}
BENCHMARK(BM_ParseNumber);

void BM_Cp932RoundTrip(benchmark::State& state) {
  const std::string line = "【吹付枠工】のり肩に発生する直線(平面)すべり 有効桁数：　小数第2位";
  for (auto _ : state) {
    const std::string bytes = cp932::FromUtf8(line);
    benchmark::DoNotOptimize(cp932::ToUtf8(bytes));
  }
  // Counts the UTF-8 bytes once a pass, though each pass converts both ways.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_Cp932RoundTrip);

}  // namespace
