// Where the result screens start their reports. Each entry returns when its
// report has ended (the preview closed, the Word document written or the
// output cancelled, or the report failed, which a message says). A report is put in place by the library that composes
// it; until then the entry says that this version has none.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kNoReportText = "計算書の出力は、この版ではまだ使用できません。";
// A report that failed; its reason follows on the next line.
inline constexpr const char* kReportFailedText = "計算書を作成できませんでした。";

// The printed report of the current case: InsFlg 0 short, otherwise full.
void ShowPrintPreview(int16_t InsFlg);
// The Word report of the current case: flag 0 short, 1 full.
void PrintWordReport(int16_t flag);
// The printed and the Word report of the reference study.
void PrintSankouReport();
void PrintSankouWordReport(int16_t flag);

// The reports in place; an empty one gives the notice.
struct ReportEntries {
  std::function<void(int16_t InsFlg)> printPreview;
  std::function<void(int16_t flag)> wordReport;
  std::function<void()> sankouPreview;
  std::function<void(int16_t flag)> sankouWordReport;
};
ReportEntries& CurrentReportEntries();

// Tests: every report started is kept (its name and argument) and the
// scripted action, if any, runs while it "runs"; the entries before are
// back when the recorder goes.
class ReportRecorder {
 public:
  struct Started {
    std::string report;  // "ShowPrintPreview", "PrintWordReport", ...
    int16_t argument = 0;
  };

  ReportRecorder();
  ~ReportRecorder();
  ReportRecorder(const ReportRecorder&) = delete;
  ReportRecorder& operator=(const ReportRecorder&) = delete;

  std::vector<Started> started;
  // Runs inside every report, after it was recorded.
  std::function<void(const Started&)> whileRunning;

 private:
  void Run(const char* report, int16_t argument);
  ReportEntries saved_;
};

}  // namespace shell
