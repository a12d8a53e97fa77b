/*
 * Maps each Stage value to one calculation and hands it the objects that the case itself owns, so
 * a table row can name its work without knowing any signature. Results stay in those objects,
 * where a later stage or the page's SetData picks them up. Callers reach the calculations through
 * CurrentStageRunner, which prefers a runner set with SetStageRunner and otherwise falls back to a
 * built-in one. StageName turns the same values into text labels.
 */
#include "cases/stage_runner.h"

#include "core/calc/gt_frame_calc.h"
#include "core/common/no_value.h"
#include "core/design_case.h"

namespace {

// Not owned: whoever sets a runner must keep it alive until another one or nullptr replaces it.
StageRunner* g_runner = nullptr;

}  // namespace

// Runs the named stage alone and none that it builds on, so the caller must put the stages in
// order. The sprayed-frame result step, for example, lists Cal_Kajyu, Cal_MmtSdr, Cal_Sendan,
// Cal_Kekka, because Cal_Kekka takes the DataMmtSdr that Cal_MmtSdr worked on. Only Cal_Kekka and
// Cal_KekkaRTFrame use syousaType.
void CalcStageRunner::Run(Stage stage, CNoriBase& n, int16_t syousaType) {
  switch (stage) {
    case Stage::Cal_Kajyu:
      n.DataKajyu().Cal_Kajyu(n.DataTikei(), n.DataNoriwaku(), n.DataJyuuryo());
      break;
    case Stage::Cal_MmtSdr:
      n.DataMmtSdr().Cal_MmtSdr(n.DataTikei(), n.DataNoriwaku(), n.DataKajyu(), n.DataSyousa());
      break;
    case Stage::Cal_Sendan:
      n.DataAncBar().Cal_Sendan(n.DataKajyu());
      break;
    case Stage::Cal_Kekka:
      n.DataKekka().Cal_Kekka(n.DataNoriwaku(), n.DataMmtSdr(), n.DataSeinouKeisuu(), n.DataStarrap(), n.DataKyodo(),
                              syousaType);
      break;
    case Stage::Cal_KekkaSoilCrete:
      n.DataKekka().Cal_KekkaSoilCrete(n.DataNoriwaku(), n.DataMmtSdr());
      break;
    case Stage::Cal_KekkaEasyShelf:
      n.DataKekka().Cal_KekkaEasyShelf(n.DataNoriwaku(), n.DataMmtSdr());
      break;
    case Stage::Cal_KekkaRTFrame:
      n.DataKekka().Cal_KekkaRTFrame(n.DataNoriwaku(), n.DataMmtSdr(), n.DataSeinouKeisuu(), n.DataStarrap(),
                                     n.DataKyodo(), syousaType);
      break;
    case Stage::Cal_Pr:
      n.DataYokusi().Cal_Pr(n.DataTikei(), n.DataNoriwaku(), n.DataJyuuryo());
      break;
    case Stage::Cal_RockboltTpa:
      MainModule2::Cal_RockboltTpa(n.DataTeityaku(), n.DataRockbolt(), n.DataYokusi());
      break;
    case Stage::Cal_KajyuHeiyouRock:
      n.DataKajyu().Cal_KajyuHeiyou(0, n.DataTikei(), n.DataNoriwaku(), n.DataJyuuryo(), n.DataHaiti(),
                                    n.DataYokusi());
      break;
    case Stage::Cal_RockboltKyoyou:
      n.DataRockbolt().Cal_Kyoyou(n.DataKajyu());
      break;
    case Stage::Cal_LRock:
      n.DataTeityaku().Cal_L(0, n.DataKajyu());
      break;
    case Stage::Cal_JibanShijiryokuNori:
      MainModule2::Cal_JibanShijiryokuNori(n);
      break;
    case Stage::Cal_MmtSdrHeiyou:
      n.DataMmtSdr().Cal_MmtSdrHeiyou(n.DataNoriwaku(), n.DataHaiti(), n.DataKajyu(), n.DataSyousa());
      break;
    case Stage::Cal_ShiatuOuryokudo:
      n.DataPlate().Cal_ShiatuOuryokudo(n.DataNoriwaku(), n.DataKajyu(), n.DataKyodo(), n.DataSeinouKeisuu());
      break;
    case Stage::Cal_KajyuHeiyouAnchor:
      n.DataKajyu().Cal_KajyuHeiyou(1, n.DataTikei(), n.DataNoriwaku(), n.DataJyuuryo(), n.DataHaiti(),
                                    n.DataYokusi());
      break;
    case Stage::Cal_AnchorKyoyou:
      n.DataAnchor().Cal_Kyoyou(n.DataKajyu());
      break;
    case Stage::Cal_LAnchor:
      n.DataTeityaku().Cal_L(1, n.DataKajyu());
      break;
    case Stage::Cal_Plate:
      n.DataPlate().Cal_Plate(n.DataNoriwaku(), n.DataKajyu(), n.DataKyodo(), n.DataSeinouKeisuu());
      break;
    case Stage::CalcGTFrameWhileEmpty:
      // A list that already holds candidates is kept: with a count of 3 the stage ends here, with
      // 0 it falls through to the calculation below.
      if (n.DataGTFrame().DataKekkaList().Count() != 0) break;
      [[fallthrough]];
    case Stage::CalcGTFrame:
      // The input test guards both GT-frame stages; while it does not give kTrue, CalcGTFrame is
      // not called.
      if (basCalcGTFrame::IsCalcDataGTFrame(n.DataGTFrame()) == kTrue) basCalcGTFrame::CalcGTFrame(n.DataGTFrame());
      break;
  }
}

// The choice is made on every call, so a runner set between two stages takes effect from the next
// lookup. The fallback is built on first use and lives until the program ends.
StageRunner& CurrentStageRunner() {
  static CalcStageRunner calc;
  return g_runner ? *g_runner : calc;
}

void SetStageRunner(StageRunner* runner) { g_runner = runner; }

// Labels tell apart stages that share a method name, by the flag passed or by the class.
const char* StageName(Stage stage) {
  switch (stage) {
    case Stage::Cal_Kajyu: return "Cal_Kajyu";
    case Stage::Cal_MmtSdr: return "Cal_MmtSdr";
    case Stage::Cal_Sendan: return "Cal_Sendan";
    case Stage::Cal_Kekka: return "Cal_Kekka";
    case Stage::Cal_KekkaSoilCrete: return "Cal_KekkaSoilCrete";
    case Stage::Cal_KekkaEasyShelf: return "Cal_KekkaEasyShelf";
    case Stage::Cal_KekkaRTFrame: return "Cal_KekkaRTFrame";
    case Stage::Cal_Pr: return "Cal_Pr";
    case Stage::Cal_RockboltTpa: return "Cal_RockboltTpa";
    case Stage::Cal_KajyuHeiyouRock: return "Cal_KajyuHeiyou(0)";
    case Stage::Cal_RockboltKyoyou: return "Cal_Kyoyou";
    case Stage::Cal_LRock: return "Cal_L(0)";
    case Stage::Cal_JibanShijiryokuNori: return "Cal_JibanShijiryokuNori";
    case Stage::Cal_MmtSdrHeiyou: return "Cal_MmtSdrHeiyou";
    case Stage::Cal_ShiatuOuryokudo: return "Cal_ShiatuOuryokudo";
    case Stage::Cal_KajyuHeiyouAnchor: return "Cal_KajyuHeiyou(1)";
    case Stage::Cal_AnchorKyoyou: return "CDataAnchor.Cal_Kyoyou";
    case Stage::Cal_LAnchor: return "Cal_L(1)";
    case Stage::Cal_Plate: return "Cal_Plate";
    case Stage::CalcGTFrame: return "CalcGTFrame";
    case Stage::CalcGTFrameWhileEmpty: return "CalcGTFrame(empty list)";
  }
  // Reached only by a value outside the enumerators, as the switch has no default.
  return "?";
}
