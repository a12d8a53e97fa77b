#include "shell/report_seam.h"

#include "shell/document_file.h"
#include "platform/ui/message_service.h"

namespace shell {

namespace {

void NoReport() { ui::MsgBox(kNoReportText, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle); }

}  // namespace

ReportEntries& CurrentReportEntries() {
  static ReportEntries entries;
  return entries;
}

void ShowPrintPreview(int16_t InsFlg) {
  const auto entry = CurrentReportEntries().printPreview;  // a copy: the report may replace the entries
  entry ? entry(InsFlg) : NoReport();
}

void PrintWordReport(int16_t flag) {
  const auto entry = CurrentReportEntries().wordReport;
  entry ? entry(flag) : NoReport();
}

void PrintSankouReport() {
  const auto entry = CurrentReportEntries().sankouPreview;
  entry ? entry() : NoReport();
}

void PrintSankouWordReport(int16_t flag) {
  const auto entry = CurrentReportEntries().sankouWordReport;
  entry ? entry(flag) : NoReport();
}

ReportRecorder::ReportRecorder() : saved_(CurrentReportEntries()) {
  ReportEntries& e = CurrentReportEntries();
  e.printPreview = [this](int16_t v) { Run("ShowPrintPreview", v); };
  e.wordReport = [this](int16_t v) { Run("PrintWordReport", v); };
  e.sankouPreview = [this] { Run("PrintSankouReport", 0); };
  e.sankouWordReport = [this](int16_t v) { Run("PrintSankouWordReport", v); };
}

ReportRecorder::~ReportRecorder() { CurrentReportEntries() = saved_; }

void ReportRecorder::Run(const char* report, int16_t argument) {
  started.push_back({report, argument});
  if (whileRunning) whileRunning(started.back());
}

}  // namespace shell
