// Renders the printed report of one design case of a document to PDF:
//   tv5report FILE CASE [InsFlg [ReportSyousaType]] OUT.pdf
// The document is opened as the program opens it, the case's result stages
// run as tv5calc runs them, the report is composed as the print button
// composes it (without showing the preview) and written as PDF. InsFlg 0 is
// the short report, anything else the full one (default 1);
// ReportSyousaType 1 gives the allowable-stress chapters, 0 the limit-state
// ones (default: the document's design method). Look at the pages with
// pdftoppm -r 80 -png OUT.pdf PREFIX.
// Exit status 2 for a bad argument, an unreadable document or a case
// without a printed report (17, the reference study, has its own).
#include <QApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/app_version.h"
#include "core/common/mlength.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "devtools/case_run.h"
#include "platform/print/print_control.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "report/print/engine/preview_dlg.h"
#include "report/print/print_driver.h"
#include "report/print/report_scripts.h"
#include "cases/case_factory.h"
#include "shell/document_file.h"

namespace {

int Usage(const char* why) {
  std::fprintf(stderr, "tv5report: %s\nusage: tv5report FILE CASE [InsFlg [ReportSyousaType]] OUT.pdf\n", why);
  return 2;
}

int Run(const std::string& path, int16_t caseNo, int16_t insFlg, int16_t syousaType, const QString& out) {
  {
    ui::MessageRecorder messages;
    const int16_t opened = FileModule::OpenDocument(path);
    for (const auto& m : messages.Shown()) std::fprintf(stderr, "tv5report: %s\n", m.text.c_str());
    if (opened == 0) {
      std::fprintf(stderr, "tv5report: cannot read %s\n", path.c_str());
      return 2;
    }
  }
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);
  devtools::RunResultStages(CurNori(), caseNo);
  ReportSyousaType = syousaType >= 0 ? syousaType : static_cast<int16_t>(CurSyousaType != 0 ? 1 : 0);

  // The preview window as the print button loads it; the recorder stands
  // in for its modal loop, so it is never shown.
  PreviewDlg preview;
  print::PrintControl& control = *preview.vsPrint;
  ui::ModalRecorder modal;
  try {
    PrintModule::PrintReport(control, insFlg);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tv5report: the report failed: %s\n", e.what());
    return 1;
  }
  if (!control.SavePdf(out)) {
    std::fprintf(stderr, "tv5report: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s: case %d, %d page(s)\n", qPrintable(out), caseNo, control.PageCount());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 4 || argc > 6) return Usage("wrong number of arguments");
  int16_t caseNo = 0, insFlg = 1, syousaType = -1;
  if (!devtools::ParseNumber(argv[2], -32768, 32767, caseNo)) return Usage("CASE is not a number");
  if (caseNo < 0 || caseNo >= kCaseCount) return Usage("CASE must be 0 to 23");
  if (!FindReportScript(caseNo)) return Usage("case 17 (the reference study) has a report of its own");
  if (argc >= 5 && !devtools::ParseNumber(argv[3], -32768, 32767, insFlg)) return Usage("InsFlg is not a number");
  if (argc == 6 && !devtools::ParseNumber(argv[4], 0, 1, syousaType)) return Usage("ReportSyousaType must be 0 or 1");
  const QString out = QString::fromLocal8Bit(argv[argc - 1]);
  if (!out.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return Usage("OUT must name a .pdf file");

  devtools::StartAsProgram();
  const int result = Run(argv[1], caseNo, insFlg, syousaType, out);
  devtools::EndProgram();
  return result;
}
