// The restraint-force stage of each collapse shape, flag raised every
// round so that the whole calculation runs, on the inputs the tests check
// by hand.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "tests/core/restraint_fixture.h"

namespace {

using namespace restraint_fixture;

// The shape each benchmarked case number computes, and its method.
const struct ShapeCase {
  int16_t caseNo;
  int16_t kouhou;
  Inputs (*inputs)();
} kShapes[] = {
    {4, kKouhouFukituke, [] { return Straight(1); }},
    {18, kKouhouFukituke, UpperSlope},
    {6, kKouhouFukituke, WedgeA},
    {8, kKouhouFukituke, WedgeB},
    {11, kKouhouFukituke, TwoStageA},
    {13, kKouhouSoilCrete, TwoStageB},
};

void BM_CalPr(benchmark::State& state) {
  const auto caseNo = static_cast<int16_t>(state.range(0));
  SetSharedTables();
  Inputs in;
  for (const ShapeCase& shape : kShapes) {
    if (shape.caseNo != caseNo) continue;
    KouhouType = shape.kouhou;
    in = shape.inputs();
  }
  for (auto _ : state) {
    RunStage(caseNo, in);
    benchmark::DoNotOptimize(in.yokusi.Pr);
  }
  if (in.yokusi.Pr == kNoValue) state.SkipWithError("no restraint force");
}
// Straight, upper slope, wedge A and B, two-stage A and B.
BENCHMARK(BM_CalPr)->ArgName("case")->Arg(4)->Arg(18)->Arg(6)->Arg(8)->Arg(11)->Arg(13);

// A stage whose results are current costs one comparison.
void BM_CalPrCurrent(benchmark::State& state) {
  SetSharedTables();
  KouhouType = kKouhouFukituke;
  Inputs in = Straight(1);
  CurNoriNo = 4;
  CalcDirtyFlags[4][kDirtyYokusi] = 0;
  for (auto _ : state) {
    in.yokusi.Cal_Pr(in.tikei, in.waku, in.jyuuryo);
    benchmark::DoNotOptimize(in.yokusi.Pr);
  }
}
BENCHMARK(BM_CalPrCurrent);

}  // namespace
