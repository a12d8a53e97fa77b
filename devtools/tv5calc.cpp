// Runs the calculations of one design case of a document and lists the
// results:  tv5calc FILE CASE [METHOD]
// The document is opened as the program opens it; METHOD (0 to 5) switches
// to the case set of another construction method first. The stages of the
// result step run through the stage runner in the order of the case's
// table, then every field of the objects they compute is printed as
// "case N / object / name = value" lines. The settings and catalogues are
// the built-in defaults.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "devtools/case_run.h"
#include "devtools/result_printer.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace {

int Run(const std::string& path, int16_t caseNo, int16_t method) {
  ui::MessageRecorder messages;
  const int16_t opened = FileModule::OpenDocument(path);
  for (const auto& m : messages.Shown()) std::fprintf(stderr, "tv5calc: %s\n", m.text.c_str());
  if (opened == 0) return 1;
  if (method >= 0 && method != KouhouType) {
    MainModule2::StoreWorkingSet(static_cast<int16_t>(KouhouType + 1));
    KouhouType = method;
    MainModule2::LoadWorkingSet(static_cast<int16_t>(method + 1));
  }
  if (!CaseOffered(KouhouType, caseNo)) {
    std::fprintf(stderr, "tv5calc: case %d is not offered under method %d\n", caseNo, KouhouType);
    return 1;
  }
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);

  Out out;
  out.SetPrefix("case " + std::to_string(caseNo));
  out.Put("KouhouType", KouhouType);
  out.Put("CurSyousaType", CurSyousaType);
  devtools::RunResultStages(CurNori(), caseNo);
  devtools::PrintResults(out, CurNori(), caseNo);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int16_t caseNo = 0, method = -1;
  if ((argc != 3 && argc != 4) || !devtools::ParseNumber(argv[2], 0, kCaseCount - 1, caseNo) ||
      (argc == 4 && !devtools::ParseNumber(argv[3], 0, kMethodCount - 1, method))) {
    std::fprintf(stderr, "usage: tv5calc FILE CASE [METHOD]   (CASE 0 to 23, METHOD 0 to 5)\n");
    return 2;
  }
  devtools::StartAsProgram();
  const int result = Run(argv[1], caseNo, method);
  devtools::EndProgram();
  return result;
}
