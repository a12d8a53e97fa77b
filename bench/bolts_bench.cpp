// The rock-bolt chain a rock-bolt case runs after every stability
// calculation, and the bearing-plate check the bearing page runs whenever
// its plate width or area option changes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/design_case.h"
#include "core/shared_state.h"

namespace {

// A rock-bolt case of the sprayed frame (or the soil-crete method): D25
// bolts in 65 mm holes, 2 m in stable ground, two rows 2 m apart; a 300 mm
// frame with 100 mm box-outs and a 150 mm plate under 70 kN per bolt.
void PlausibleCase(CNoriBase& nori, int16_t kouhou) {
  ResetSharedState();
  Pi = 4.0 * std::atan(1.0);
  KouhouType = kouhou;
  CurNoriNo = 4;

  CDataTeityaku& t = nori.DataTeityaku();
  t.Tyokkei = 25, t.Sakkoukei = 65, t.Masatu = 0.2, t.Masatu2 = 0.3, t.futyaku = 1.6, t.fs = 2.5;
  t.LLa = 2.0, t.LLf = 3.5, t.LLfDash = 0.8, t.LL0 = 0.3;

  CDataRockbolt& b = nori.DataRockbolt();
  b.Kouzai = "D25", b.Menseki = 490.9, b.KyoyouHippari = 200, b.KyoyouSendan = 100;

  CDataYokusi& y = nori.DataYokusi();
  y.TeigenKeisuu = 0.7, y.Suihei = 2.0, y.Dansuu = 2, y.Thita = 30, y.Alpha = 15;
  y.TanFai = 0.58, y.C = 5, y.TotalN_Dash = 180, y.TotalL = 8, y.TotalT_Dash = 120;

  CDataNoriwaku& w = nori.DataNoriwaku();
  w.by = w.hy = 300, w.dy = 235, w.Hakonuki = 100;

  CDataKajyu& k = nori.DataKajyu();
  k.Pt = 70.0, k.SS = 12.3, k.Tate_w = 17.5, k.Yoko_w = 17.5;

  nori.DataSeinouKeisuu().fck = 24;
  nori.DataKyodo().Kyodo = 18;
  CDataPlate& p = nori.DataPlate();
  p.Haba = 150, p.KyoyouMage = 140, p.CalcAType = 1;
}

void RunChain(benchmark::State& state, int16_t kouhou) {
  CNoriBase nori;
  PlausibleCase(nori, kouhou);
  for (auto _ : state) {
    MainModule2::Cal_RockboltTpa(nori.DataTeityaku(), nori.DataRockbolt(), nori.DataYokusi());
    benchmark::DoNotOptimize(nori.DataYokusi().HokyougoFs);
  }
  ResetSharedState();
}

void BM_Cal_RockboltTpa_Fukituke(benchmark::State& state) { RunChain(state, kKouhouFukituke); }
BENCHMARK(BM_Cal_RockboltTpa_Fukituke);

void BM_Cal_RockboltTpa_SoilCrete(benchmark::State& state) { RunChain(state, kKouhouSoilCrete); }
BENCHMARK(BM_Cal_RockboltTpa_SoilCrete);

// The steps the rock-bolt page adds: steel stresses (flag raised each time)
// and the anchorage lengths.
void BM_RockboltPage(benchmark::State& state) {
  CNoriBase nori;
  PlausibleCase(nori, kKouhouFukituke);
  for (auto _ : state) {
    CalcDirtyFlags[CurNoriNo][kDirtyRockboltKyoyou] = -1;
    nori.DataRockbolt().Cal_Kyoyou(nori.DataKajyu());
    nori.DataTeityaku().Cal_L(0, nori.DataKajyu());
    benchmark::DoNotOptimize(nori.DataTeityaku().ll);
  }
  ResetSharedState();
}
BENCHMARK(BM_RockboltPage);

void BM_Cal_ShiatuOuryokudo(benchmark::State& state) {
  CNoriBase nori;
  PlausibleCase(nori, kKouhouFukituke);
  for (auto _ : state) {
    nori.DataPlate().Cal_ShiatuOuryokudo(nori.DataNoriwaku(), nori.DataKajyu(), nori.DataKyodo(),
                                         nori.DataSeinouKeisuu());
    benchmark::DoNotOptimize(nori.DataPlate().HituyouAtusa);
  }
  ResetSharedState();
}
BENCHMARK(BM_Cal_ShiatuOuryokudo);

}  // namespace
