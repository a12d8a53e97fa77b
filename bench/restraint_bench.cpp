// The restraint-force stage of each collapse shape, flag raised every
// round so that the whole calculation runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

struct Inputs {
  CDataTikei tikei;
  CDataNoriwaku waku;
  CDataJyuuryo jyuuryo;
  CDataYokusi yokusi;
};

// A sprayed frame on one or two slopes, snow and fill counted, the current
// factor computed from c and phi.
Inputs Common() {
  Pi = 4.0 * std::atan(1.0);
  KouhouType = kKouhouFukituke;
  SnowDepthKoubai = {0.6, 1.0};
  SnowDepthRate = {0, 50, 100};
  Inputs in;
  CDataNoriwaku& w = in.waku;
  w.by = w.hy = 300;
  w.dy = 235;
  w.SpanY = 3;
  w.ly = 2.0;
  w.SpanX = 4;
  w.lx = 2.0;
  w.SuiheiAki = 40;
  w.MinKaburi = 36;
  w.l1y = 186;
  w.totalLy = 6.0;
  w.SpanY2 = 2;
  w.ly2 = 2.0;
  w.SpanX2 = 4;
  w.lx2 = 2.0;
  w.TotalLy2 = 4.0;
  CDataJyuuryo& j = in.jyuuryo;
  j.senYuki = 1;
  j.DokaiW = 18;
  j.WakuW = 24;
  j.TumeW = 14;
  j.TumeH = 100;
  j.YukiW = 3.5;
  j.YukiH = 1.0;
  CDataYokusi& y = in.yokusi;
  y.PFs = 1.2;
  y.senFs = 0;
  y.C = 3;
  y.Fai = 25;
  y.TanFai = 0.46631;
  CDataTikei& t = in.tikei;
  t.JyousaiOption = 1;
  t.JyousaiKajyuu = 10;
  return in;
}

Inputs Shape(int16_t caseNo) {
  Inputs in = Common();
  CDataTikei& t = in.tikei;
  switch (caseNo) {
    case 4:
    case 18:
      t.thita0 = 55;
      t.koubaiHi = 0.70;
      t.Alpha = 30;
      t.beta = 15;
      t.BetaHi = 3.73;
      t.H1 = 5;
      t.L1 = 6.104;
      t.L2 = 3;
      break;
    case 6:
    case 8:
      t.thita0 = 60;
      t.koubaiHi = 0.58;
      t.HeiyouH[0] = 5;
      t.HeiyouB[0] = 3;
      t.HeiyouHd[0] = 1.5;
      t.HeiyouL[0] = 5.774;
      t.HeiyouAlpha = {caseNo == 6 ? 31.34 : 50.49, 26.57, kNoValue};
      break;
    default:  // two-stage
      t.thita0 = 45;
      t.koubaiHi = 1.00;
      t.Thita1 = 60;
      t.KoubaiHi1 = 0.58;
      t.HeiyouH = {5, 4};
      t.HeiyouB = {1.5, 2};
      t.HeiyouHd = {0.5, 1};
      t.HeiyouL = {7.071, 4.619};
      t.HeiyouAlpha = {34.70, caseNo == 11 ? 39.08 : 56.58, 26.57};
      break;
  }
  return in;
}

void BM_CalPr(benchmark::State& state) {
  const auto caseNo = static_cast<int16_t>(state.range(0));
  Inputs in = Shape(caseNo);
  CurNoriNo = caseNo;
  for (auto _ : state) {
    CalcDirtyFlags[caseNo][kDirtyYokusi] = -1;
    in.yokusi.Cal_Pr(in.tikei, in.waku, in.jyuuryo);
    benchmark::DoNotOptimize(in.yokusi.Pr);
  }
  if (in.yokusi.Pr == kNoValue) state.SkipWithError("no restraint force");
}
// Straight, upper slope, wedge A and B, two-stage A and B.
BENCHMARK(BM_CalPr)->ArgName("case")->Arg(4)->Arg(18)->Arg(6)->Arg(8)->Arg(11)->Arg(13);

// A stage whose results are current costs one comparison.
void BM_CalPrCurrent(benchmark::State& state) {
  Inputs in = Shape(4);
  CurNoriNo = 4;
  CalcDirtyFlags[4][kDirtyYokusi] = 0;
  for (auto _ : state) {
    in.yokusi.Cal_Pr(in.tikei, in.waku, in.jyuuryo);
    benchmark::DoNotOptimize(in.yokusi.Pr);
  }
}
BENCHMARK(BM_CalPrCurrent);

}  // namespace
