#include "devtools/case_run.h"

#include <cmath>
#include <cstdlib>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/calc/gt_frame_calc.h"
#include "core/common/mlength.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "shell/document_file.h"

namespace devtools {

bool ParseNumber(const char* text, long low, long high, int16_t& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < low || v > high) return false;
  value = static_cast<int16_t>(v);
  return true;
}

void StartAsProgram() {
  AppTitle = kAppTitle;
  Pi = 4.0 * std::atan(1.0);
  ProjectFormat::SetMLengthType(kMLengthM);
  IniModule::SetDefaultSettings();
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();
}

void EndProgram() { MainModule2::ReleaseDesignCases(); }

void RunResultStages(CNoriBase& nori, int16_t caseNo) {
  CDataTikei& tikei = nori.DataTikei();
  CDataNoriwaku& waku = nori.DataNoriwaku();
  CDataJyuuryo& jyuuryo = nori.DataJyuuryo();
  CDataHaiti& haiti = nori.DataHaiti();
  CDataYokusi& yokusi = nori.DataYokusi();
  CDataKajyu& kajyu = nori.DataKajyu();
  CDataMmtSdr& mmtSdr = nori.DataMmtSdr();
  CDataSyousa& syousa = nori.DataSyousa();
  CDataKekka& kekka = nori.DataKekka();
  const int16_t kind = MainModule2::CaseKind(caseNo);

  if (caseNo == 17) {  // the reference study
    for (CDataKentouKekka& frame : nori.DataKentou().KentouKekka) nori.DataKentou().Cal_KekkaLine(frame);
    return;
  }
  if (kind == 3) {
    basCalcGTFrame::CalcGTFrame(nori.DataGTFrame());
    return;
  }

  if (kind == 1 || kind == 2) {
    const int16_t heiyou = kind == 1 ? 0 : 1;
    yokusi.Cal_Pr(tikei, waku, jyuuryo);
    if (kind == 1) MainModule2::Cal_RockboltTpa(nori.DataTeityaku(), nori.DataRockbolt(), yokusi);
    kajyu.Cal_KajyuHeiyou(heiyou, tikei, waku, jyuuryo, haiti, yokusi);
    if (kind == 1)
      nori.DataRockbolt().Cal_Kyoyou(kajyu);
    else
      nori.DataAnchor().Cal_Kyoyou(kajyu);
    nori.DataTeityaku().Cal_L(heiyou, kajyu);
    MainModule2::Cal_JibanShijiryokuNori(nori);
    mmtSdr.Cal_MmtSdrHeiyou(waku, haiti, kajyu, syousa);
    nori.DataPlate().Cal_ShiatuOuryokudo(waku, kajyu, nori.DataKyodo(), nori.DataSeinouKeisuu());
  } else {
    kajyu.Cal_Kajyu(tikei, waku, jyuuryo);
    mmtSdr.Cal_MmtSdr(tikei, waku, kajyu, syousa);
    nori.DataAncBar().Cal_Sendan(kajyu);
  }
  kekka.Cal_Kekka(waku, mmtSdr, nori.DataSeinouKeisuu(), nori.DataStarrap(), nori.DataKyodo(), CurSyousaType);
  if (kind == 0) {
    if (KouhouType == kKouhouSoilCrete) kekka.Cal_KekkaSoilCrete(waku, mmtSdr);
    if (KouhouType == kKouhouEasyShelf) kekka.Cal_KekkaEasyShelf(waku, mmtSdr);
    if (KouhouType == kKouhouRTFrame)
      kekka.Cal_KekkaRTFrame(waku, mmtSdr, nori.DataSeinouKeisuu(), nori.DataStarrap(), nori.DataKyodo(),
                             CurSyousaType);
  }
}

}  // namespace devtools
