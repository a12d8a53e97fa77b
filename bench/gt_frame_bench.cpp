// The GT-frame trial calculation on the widest span ranges the layout page
// admits: each box takes 0.01 to 9.99 m, so one range tries up to 999
// spans, and the result page calculates at most 999 pairs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/calc/gt_frame_calc.h"
#include "core/shared_state.h"

namespace {

struct Range {
  double start, end, pitch;
};

void SetRange(CDataGTFTrialRange& r, const Range& v) {
  r.StartValue.SetM(v.start);
  r.EndValue.SetM(v.end);
  r.Pich.SetM(v.pitch);
}

// A 10 m by 8 m slide on a 45° slope, 1.5 m deep (arc) or 1 m (shoulder).
CDataGTFrame Case(int16_t shape, const Range& tate, const Range& yoko) {
  Pi = 4.0 * std::atan(1.0);
  CDataGTFrame gt;
  gt.DataTikei().KeijyouType = shape;
  CDataGTFHoukaiInf& h = shape == 0 ? gt.DataTikei().NorikataHoukai : gt.DataTikei().EnkoHoukai;
  h.SuberiL.SetM(10);
  h.SuberiD.SetM(shape == 0 ? 1.0 : 1.5);
  h.SuberiLx.SetM(8);
  h.NoriShita = 45;
  h.NoriKoubaiHi = 1.0;
  CDataGTFKeisuu& k = gt.DataKeisuu();
  k.SuberiGamma = 18;
  k.WakuGamma = 23;
  k.SyokuseiGamma = 10;
  k.FukitukeAtu.SetM(0.05);
  CDataGTFHaiti& a = gt.DataHaiti();
  a.CalcPaternType = 1;
  SetRange(a.TrialRangeTate, tate);
  SetRange(a.TrialRangeYoko, yoko);
  return gt;
}

void Run(benchmark::State& state, const Range& tate, const Range& yoko) {
  CDataGTFrame gt = Case(static_cast<int16_t>(state.range(0)), tate, yoko);
  for (auto _ : state) {
    basCalcGTFrame::CalcGTFrame(gt);
    benchmark::DoNotOptimize(gt.DataKekkaList().Count());
  }
  state.counters["candidates"] = gt.DataKekkaList().Count();
  state.counters["per_candidate"] = benchmark::Counter(
      static_cast<double>(gt.DataKekkaList().Count()), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// Every vertical span the box admits against one horizontal span: 999
// pairs, the most the result page calculates.
void BM_CalcGTFrame_WidestVertical(benchmark::State& state) {
  Run(state, {0.01, 9.99, 0.01}, {2.0, 2.0, 0.5});
}
BENCHMARK(BM_CalcGTFrame_WidestVertical)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalcGTFrame_WidestHorizontal(benchmark::State& state) {
  Run(state, {2.0, 2.0, 0.5}, {0.01, 9.99, 0.01});
}
BENCHMARK(BM_CalcGTFrame_WidestHorizontal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both ranges wide with a coarser pitch: 32 × 31 = 992 pairs.
void BM_CalcGTFrame_SquareAtThePairLimit(benchmark::State& state) {
  Run(state, {0.7, 9.99, 0.3}, {0.7, 9.7, 0.3});
}
BENCHMARK(BM_CalcGTFrame_SquareAtThePairLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The largest list the calculation makes by itself: 181 × 181 pairs.
void BM_CalcGTFrame_LargestList(benchmark::State& state) {
  Run(state, {0.2, 9.2, 0.05}, {0.2, 9.2, 0.05});
}
BENCHMARK(BM_CalcGTFrame_LargestList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both boxes at their widest with the finest pitch: 999 × 999 pairs, more
// than a list can number, refused at once.
void BM_CalcGTFrame_WidestBothRanges(benchmark::State& state) {
  Run(state, {0.01, 9.99, 0.01}, {0.01, 9.99, 0.01});
}
BENCHMARK(BM_CalcGTFrame_WidestBothRanges)->Arg(0)->Arg(1);

}  // namespace
