#include "devtools/case_run.h"

#include <cmath>
#include <cstdlib>

#include "cases/case_factory.h"
#include "cases/stage_runner.h"
#include "cases/step_table.h"
#include "core/app_version.h"
#include "core/calc/gt_frame_calc.h"
#include "core/catalogue/default_catalogues.h"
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
  // The settings and every catalogue as a fresh installation has them, so
  // what a tool prints does not depend on the files of the machine.
  IniModule::SetDefaultSettings();
  IniFile::SetDefaultCatalogues();
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();
}

void EndProgram() { MainModule2::ReleaseDesignCases(); }

void RunResultStages(CNoriBase& nori, int16_t caseNo) {
  // The reference study has no stage: its result page computes both
  // standard frames each time it is filled.
  if (caseNo == 17) {
    for (CDataKentouKekka& frame : nori.DataKentou().KentouKekka) nori.DataKentou().Cal_KekkaLine(frame);
    return;
  }
  if (const CaseTable* table = FindCaseTable(caseNo))
    if (const PageList* list = table->ListFor(KouhouType))
      for (Stage stage : list->rows.back().stages) CurrentStageRunner().Run(stage, nori, CurSyousaType);
}

}  // namespace devtools
