// Every sample's whole result set, calculated once with the direct rounding
// and once with every value taken through its text, is the same to the
// last digit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "devtools/result_printer.h"
#include "platform/text/vb_number.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace {

const char* const kSamples[] = {"method0-sprayed-frame.tv5", "method1-soil-crete.tv5",
                                "method2-easy-shelf.tv5",    "method3-gt-frame.tv5",
                                "method4-trapezoid-frame.tv5", "method5-rt-frame.tv5"};

// The listing tv5calc prints for the case under the design method, from the
// document as stored; empty for a case the method does not offer.
std::string Results(const std::string& path, int16_t caseNo, int16_t design) {
  CurFilePath.clear();
  if (FileModule::OpenDocument(path) != -1) return "not opened";
  if (!CaseOffered(KouhouType, caseNo)) return {};
  CurNoriNo = caseNo;
  CurSyousaType = design;
  MainModule2::MarkCaseDirty(caseNo);
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  {
    Out out(memory);
    harness::RunResultStages(CurNori(), caseNo);
    devtools::PrintResults(out, CurNori(), caseNo);
  }
  std::fclose(memory);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Runs in a child process: the tools' start-up fills the settings tables and
// catalogues, which must not reach the other tests. Exits 0 when every case
// agrees, else lists the cases that differ.
void CompareEverySample() {
  ui::MessageRecorder messages;
  harness::StartAsProgram();
  int compared = 0, differing = 0;
  for (const char* sample : kSamples) {
    const std::string path = std::string(TARVO_TEST_DATA_DIR) + "/samples/" + sample;
    for (int16_t c = 0; c < kCaseCount; ++c) {
      for (int16_t design = 0; design <= 1; ++design) {
        const std::string direct = Results(path, c, design);
        vb::SetRoundingThroughText(true);
        const std::string text = Results(path, c, design);
        vb::SetRoundingThroughText(false);
        if (direct == "not opened" || direct != text) {
          std::fprintf(stderr, "%s case %d design %d differs\n", sample, c, design);
          ++differing;
        }
        if (!direct.empty()) ++compared;
      }
    }
  }
  if (compared < 100) std::fprintf(stderr, "only %d cases calculated\n", compared);
  // No static destructors in the forked copy.
  std::fflush(stderr);
  std::_Exit(differing == 0 && compared >= 100 ? 0 : 1);
}

TEST(RoundingRoutes, EverySampleCalculatesTheSameThroughTheText) {
  EXPECT_EXIT(CompareEverySample(), testing::ExitedWithCode(0), "");
}

}  // namespace
