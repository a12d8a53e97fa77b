// The member design of one case: twelve bar sizes per direction searched
// for their smallest passing count, by each design method.
#include <benchmark/benchmark.h>

#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

// A ground-anchor case with its own horizontal section: 300 x 300 vertical
// and 250 x 250 horizontal members, D10 stirrups, both design methods'
// strengths and factors.
void PlausibleCase(CNoriBase& nori) {
  // The reset comes before the shared values below are set. CurNoriNo then selects the row of
  // CalcDirtyFlags that RunDesign raises.
  ResetSharedState();
  IniModule::SetDefaultSettings();
  KouhouType = kKouhouFukituke;
  CurNoriNo = 5;

  CDataNoriwaku& w = nori.DataNoriwaku();
  w.by = w.hy = 300;
  w.dy = 235;
  w.senDanmen = 1;
  w.bx = w.hx = 250;
  w.dx = 190;
  w.SpanY = w.SpanX = 3;
  w.ly = w.lx = 2.0;
  w.SuiheiAki = 40;
  w.MinKaburi = 30;
  w.l1Type = 0;
  w.Sinkaburiy = 55;
  w.Sinkaburix = 50;
  w.Hakonuki = 89;

  // The member forces are given rather than calculated, so no load stage is needed and the timing
  // covers the member design alone.
  CDataMmtSdr& f = nori.DataMmtSdr();
  f.TateMmax = 24.5;
  f.TateSmax = 52.3;
  f.YokoMmax = 12.8;
  f.YokoSmax = 30.1;

  CDataKyodo& a = nori.DataKyodo();
  a.Kyodo = 18, a.Hippari = 180, a.Assyuku = 8, a.Sendan = 0.39, a.futyaku = 1.6;

  CDataStarrap& s = nori.DataStarrap();
  s.IsStarrap = kTrue, s.StarrapNo = 0, s.Honsuu = 2, s.KankakuMin = 100, s.KankakuMax = 300, s.Marume = 25;

  CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
  k.fck = 24, k.fyk = 345, k.fwyk = 295, k.Es = 200, k.Ec = 25, k.GanmaS = 1.0;
  // The first entry of each factor list is kNoValue, so the factors count from 1: GanmaC[1] is 1.3
  // and GanmaC[2] is 1.0.
  k.GanmaC = {kNoValue, 1.3, 1.0};
  k.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
  k.Ganmai = {kNoValue, 1.2, 1.0};
  k.Ganmaf = {kNoValue, 1.0, 1.0};
  k.Ganmaa = {kNoValue, 1.0, 1.0};

  // Both benchmarks share this case, so the line is filled in for both result forms, with bar
  // number 2 and 4 bars in each.
  nori.DataKekka().TekkinEvenNum = 0;
  nori.DataKekka().TateInsKekkaLine.TekkinNo = 2;
  nori.DataKekka().TateInsKekkaLine.TekkinHonsuu = 4;
  nori.DataKekka().TateInsKekkaLineSeinou.Tekkin.TekkinNo = 2;
  nori.DataKekka().TateInsKekkaLineSeinou.Tekkin.Honsuu = 4;
  nori.DataKekka().TateInsKekkaLineSeinou.Starrap.TekkinNo = 0;
  nori.DataKekka().TateInsKekkaLineSeinou.Starrap.Honsuu = 2;
}

// Times Cal_Kekka on one prepared case. The two benchmarks differ only in the flag passed here;
// the inputs and CurSyousaType are the same for both.
void RunDesign(benchmark::State& state, DirtyFlag flag) {
  CNoriBase nori;
  PlausibleCase(nori);
  for (auto _ : state) {
    // Raised inside the loop so that every round calculates again instead of timing a result that
    // is already up to date.
    CalcDirtyFlags[CurNoriNo][flag] = -1;
    nori.DataKekka().Cal_Kekka(nori.DataNoriwaku(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
                               nori.DataStarrap(), nori.DataKyodo(), CurSyousaType);
    // Handing one result to the benchmark library keeps the compiler from dropping the calculation
    // as unused.
    benchmark::DoNotOptimize(nori.DataKekka().TateKekkaLine[2].TekkinHonsuu);
  }
  // Benchmarks in one process share these globals, so the case set up here is not left behind for
  // the next one.
  ResetSharedState();
}

void BM_Cal_Kekka_AllowableStress(benchmark::State& state) { RunDesign(state, kDirtyKekkaOuryoku); }
BENCHMARK(BM_Cal_Kekka_AllowableStress);

void BM_Cal_Kekka_LimitState(benchmark::State& state) { RunDesign(state, kDirtyKekkaSeinou); }
BENCHMARK(BM_Cal_Kekka_LimitState);

}  // namespace
