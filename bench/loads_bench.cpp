// The load stages and the member-force stage, flag raised every round so
// that the whole calculation runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "core/data/data_haiti.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_syousa.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

struct Inputs {
  CDataTikei tikei;
  CDataNoriwaku waku;
  CDataJyuuryo jyuuryo;
  CDataHaiti haiti;
  CDataYokusi yokusi;
  CDataKajyu kajyu;
  CDataSyousa syousa;
  CDataMmtSdr mmt;
};

// A sprayed frame of 300 mm members over an 8.0 m slope at 45 degrees,
// fill and snow counted; bolts 3 x 4 at 2.0 m for the combined cases.
Inputs Common() {
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  KouhouType = kKouhouFukituke;
  Inputs in;
  CDataTikei& t = in.tikei;
  t.thita0 = 45;
  t.koubaiHi = 0.8;
  t.H0 = 5.657;
  t.L0 = 8.0;
  t.Alpha = 30;
  t.H1 = 3.0;
  t.L1 = 4.0;
  t.L2 = 2.0;
  CDataNoriwaku& w = in.waku;
  w.by = w.hy = 300;
  w.dy = 235;
  w.SpanY = 4;
  w.ly = 2.0;
  w.lc = w.ld = 0;
  w.SpanX = 3;
  w.lx = 2.0;
  w.la = 0.5;
  w.lb = 0;
  w.SuiheiAki = 50;
  w.MinKaburi = 40;
  w.l1y = 186;
  w.totalLy = 8.0;
  w.TotalLx = 6.0;
  CDataJyuuryo& j = in.jyuuryo;
  j.senYuki = 1;
  j.senYukiWakuHoukou = 1;
  j.DokaiW = 18;
  j.WakuW = 24;
  j.TumeW = 14;
  j.TumeH = 100;
  j.YukiW = 3.5;
  j.YukiH = 1.0;
  CDataHaiti& h = in.haiti;
  h.ny = 3;
  h.nx = 4;
  h.lpy = h.lpx = 2.0;
  h.lpa = h.lpb = h.lpc = h.lpd = 1.0;
  CDataYokusi& y = in.yokusi;
  y.PFs = 1.2;
  y.Pr = 50;
  y.Thita = 35;
  y.Suihei = 2.0;
  y.Dansuu = 4;
  y.Alpha = 25;
  y.Fai = 31;
  y.TanFai = 0.6;
  y.senYokusi = 2;
  y.KentouType = 1;
  in.kajyu.deltaFs = 0.2;
  return in;
}

// Shoulder collapse (case 3): vertical and horizontal members.
void BM_Cal_Kajyu(benchmark::State& state) {
  Inputs in = Common();
  CurNoriNo = 3;
  for (auto _ : state) {
    MainModule2::MarkCaseDirty(CurNoriNo);
    in.kajyu.Cal_Kajyu(in.tikei, in.waku, in.jyuuryo);
    benchmark::DoNotOptimize(in.kajyu.TatePr);
  }
  if (in.kajyu.TatePr == kNoValue || in.kajyu.Yoko_w == kNoValue) state.SkipWithError("no loads");
}
BENCHMARK(BM_Cal_Kajyu);

// Free shape with rock bolts (case 15): the frame's weight, the design
// force and the uniform loads.
void BM_Cal_KajyuHeiyou(benchmark::State& state) {
  Inputs in = Common();
  CurNoriNo = 15;
  for (auto _ : state) {
    MainModule2::MarkCaseDirty(CurNoriNo);
    in.kajyu.Cal_KajyuHeiyou(0, in.tikei, in.waku, in.jyuuryo, in.haiti, in.yokusi);
    benchmark::DoNotOptimize(in.kajyu.Tate_w);
  }
  if (in.kajyu.DeltaPr == kNoValue || in.kajyu.Tate_w == kNoValue) state.SkipWithError("no design loads");
}
BENCHMARK(BM_Cal_KajyuHeiyou);

// Member forces of the shoulder collapse from loads computed once.
void BM_Cal_MmtSdr(benchmark::State& state) {
  Inputs in = Common();
  CurNoriNo = 3;
  MainModule2::MarkCaseDirty(CurNoriNo);
  in.kajyu.Cal_Kajyu(in.tikei, in.waku, in.jyuuryo);
  for (auto _ : state) {
    MainModule2::MarkMmtSdrDirty(CurNoriNo);
    in.mmt.Cal_MmtSdr(in.tikei, in.waku, in.kajyu, in.syousa);
    benchmark::DoNotOptimize(in.mmt.Mmax);
  }
  if (in.mmt.Mmax == kNoValue) state.SkipWithError("no member forces");
}
BENCHMARK(BM_Cal_MmtSdr);

}  // namespace
