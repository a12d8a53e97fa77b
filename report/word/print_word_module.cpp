#include "report/word/print_word_module.h"

#include <memory>
#include <stdexcept>

#include "core/shared_state.h"
#include "docout/word_out_host.h"
#include "docout/word_print_out.h"
#include "report/common/print_module.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"
#include "report/word/word_report_table.h"
#include "shell/document_file.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"

namespace PrintWordModule {

namespace {

std::unique_ptr<CWordPrn>& CurrentSlot() {
  static std::unique_ptr<CWordPrn> current;
  return current;
}

}  // namespace

void PrintWordReport(int32_t& LoStartFlg) {
  // A cancel handled after the last report left its state in the kept
  // object; every report starts on a new one.
  shell::ReleaseWordOut();
  docout::WordPrintOut& out = shell::WordOut();
  // A case without a class ends with the empty document, as any report
  // that stops before its first chapter.
  report::ClearMissingSections();
  try {
    out.WordStart();
    DrawWordReport(LoStartFlg, out);
  } catch (...) {
    // Ended below; the state tells WordEnd whether to show what was written.
  }
  // Named before the document opens; the rest of it is written all the same.
  if (const std::string missing = report::MissingSectionsMessage(); !missing.empty())
    docout::CurrentWordOutHost().Message(missing, AppTitle);
  try {
    out.WordEnd();
  } catch (...) {
  }
  shell::ReleaseWordOut();
}

void DrawWordReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) {
  CurrentSlot() = CreateWordReport(CurNoriNo);
  if (!CurrentSlot()) throw std::out_of_range("no Word report for case " + std::to_string(CurNoriNo));
  docout::CurrentWordOutHost().PumpEvents();
  CurrentSlot()->DrawReport(LoStartFlg, WordPrnOut);
  WordPrnOut.SetPageNo(1, 0);
}

CWordPrn* CurrentWordPrn() { return CurrentSlot().get(); }

void InstallWordReport() {
  shell::CurrentReportEntries().wordReport = [](int16_t flag) {
    int32_t LoStartFlg = flag;
    PrintWordReport(LoStartFlg);
  };
}

}  // namespace PrintWordModule
