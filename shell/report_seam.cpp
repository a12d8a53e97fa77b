/*
 * Starts reports through a replaceable set of entries, so the screens need not know who composes
 * them. Every start goes through one runner, which shows a notice for an empty entry and turns an
 * exception into a message instead of passing it to the caller. The recorder swaps in its own
 * entries and restores the former ones.
 */
#include "shell/report_seam.h"

#include <exception>

#include "shell/document_file.h"
#include "platform/ui/message_service.h"

namespace shell {

namespace {

void NoReport() { ui::MsgBox(kNoReportText, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle); }

// A report that fails says so and the screen goes on: a report only reads
// the case, so nothing of it is lost.
template <typename Entry, typename... Args>
void Run(Entry entry, Args... args) {  // a copy: the report may replace the entries
  if (!entry) {
    NoReport();
    return;
  }
  std::string reason;
  try {
    entry(args...);
    return;
  } catch (const std::exception& e) {
    // Copied because the exception is gone once the handler ends. Anything not derived from
    // std::exception leaves the reason empty, and the message then has only its first line.
    reason = e.what();
  } catch (...) {
  }
  ui::MsgBox(std::string(kReportFailedText) + (reason.empty() ? "" : "\r" + reason), ui::MsgButtons::Ok,
             ui::MsgIcon::Exclamation, AppTitle);
}

}  // namespace

ReportEntries& CurrentReportEntries() {
  static ReportEntries entries;
  return entries;
}

void ShowPrintPreview(int16_t InsFlg) {
  Run(CurrentReportEntries().printPreview, InsFlg);
}

void PrintWordReport(int16_t flag) {
  Run(CurrentReportEntries().wordReport, flag);
}

void PrintSankouReport() {
  Run(CurrentReportEntries().sankouPreview);
}

void PrintSankouWordReport(int16_t flag) {
  Run(CurrentReportEntries().sankouWordReport, flag);
}

// The former entries are saved in the initializer, before the body overwrites them. The new ones
// capture this, so they must not be called after the recorder is destroyed.
ReportRecorder::ReportRecorder() : saved_(CurrentReportEntries()) {
  ReportEntries& e = CurrentReportEntries();
  e.printPreview = [this](int16_t v) { Run("ShowPrintPreview", v); };
  e.wordReport = [this](int16_t v) { Run("PrintWordReport", v); };
  // This report takes no argument, so 0 is recorded.
  e.sankouPreview = [this] { Run("PrintSankouReport", 0); };
  e.sankouWordReport = [this](int16_t v) { Run("PrintSankouWordReport", v); };
}

ReportRecorder::~ReportRecorder() { CurrentReportEntries() = saved_; }

void ReportRecorder::Run(const char* report, int16_t argument) {
  // Recorded before the action runs, so the action already finds its own report in the list.
  started.push_back({report, argument});
  if (whileRunning) whileRunning(started.back());
}

}  // namespace shell
