// Runs the calculations of one design case of a document and lists the
// results:  tv5calc FILE CASE [METHOD] [--set PATH=VALUE] [--after PATH=VALUE] [--method M]
// The document is opened as the program opens it; METHOD (0 to 5, also
// given as --method) switches to the case set of another construction
// method first. --set writes stored fields of the case before the stages,
// --after after them. The stages of the result step run through the stage
// runner in the order of the case's table, then every field of the objects
// they compute is printed as "case N / object / name = value" lines. The
// settings and catalogues are the built-in defaults.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "report/harness/case_run.h"
#include "devtools/result_printer.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tv5calc FILE CASE [METHOD] [options]   (CASE 0 to 23, METHOD 0 to 5)\n%s",
               harness::kCraftingUsage);
  return 2;
}

int Run(const std::string& path, int16_t caseNo, const harness::Crafting& crafting) {
  Out out;
  out.SetPrefix("case " + std::to_string(caseNo));
  if (const int status = harness::PrepareCase("tv5calc", path, caseNo, crafting, 1, 1)) return status;
  out.Put("KouhouType", KouhouType);
  out.Put("CurSyousaType", CurSyousaType);
  devtools::PrintResults(out, CurNori(), caseNo);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int16_t caseNo = 0;
  harness::Crafting crafting;
  std::vector<const char*> positional;
  for (int i = 1; i < argc;) {
    const int taken = harness::TakeCraftingOption("tv5calc", argc, argv, i, crafting);
    if (taken < 0) return 2;
    if (taken == 0) positional.push_back(argv[i++]);
  }
  if ((positional.size() != 2 && positional.size() != 3) ||
      !harness::ParseNumber(positional[1], 0, kCaseCount - 1, caseNo) ||
      (positional.size() == 3 && !harness::ParseNumber(positional[2], 0, kMethodCount - 1, crafting.method)))
    return Usage();
  harness::StartAsProgram();
  const int result = Run(positional[0], caseNo, crafting);
  harness::EndProgram();
  return result;
}
