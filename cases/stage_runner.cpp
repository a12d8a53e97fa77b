#include "cases/stage_runner.h"

#include "core/design_case.h"

namespace {

StageRunner* g_runner = nullptr;

}  // namespace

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
  }
}

StageRunner& CurrentStageRunner() {
  static CalcStageRunner calc;
  return g_runner ? *g_runner : calc;
}

void SetStageRunner(StageRunner* runner) { g_runner = runner; }

const char* StageName(Stage stage) {
  switch (stage) {
    case Stage::Cal_Kajyu: return "Cal_Kajyu";
    case Stage::Cal_MmtSdr: return "Cal_MmtSdr";
    case Stage::Cal_Sendan: return "Cal_Sendan";
    case Stage::Cal_Kekka: return "Cal_Kekka";
    case Stage::Cal_KekkaSoilCrete: return "Cal_KekkaSoilCrete";
    case Stage::Cal_KekkaEasyShelf: return "Cal_KekkaEasyShelf";
    case Stage::Cal_KekkaRTFrame: return "Cal_KekkaRTFrame";
  }
  return "?";
}
