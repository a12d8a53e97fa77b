// Renders the printed report of one design case of a document to PDF, or
// one chapter or section of it alone:
//   tv5report FILE CASE [InsFlg [ReportSyousaType]] [options] OUT.pdf
// The document is opened as the program opens it, the case's result stages
// run as tv5calc runs them (crafted with --set, --after, --method), the
// report is composed as the print button composes it (without showing the
// preview) and written as PDF. InsFlg 0 is the short report, anything else
// the full one (default 1); ReportSyousaType 1 gives the allowable-stress
// chapters, 0 the limit-state ones (default: the document's design
// method). --chapter and --section draw one alone on a fresh report;
// --plan lists the forms drawn with their pages and origins, --fields
// every value slot drawn, keyed as tv5word keys its placeholders. Look at
// the pages with pdftoppm -r 80 -png OUT.pdf PREFIX.
// Exit status 2 for bad input, 1 for a render that failed.
#include <QApplication>

#include "report/harness/tool.h"
#include "shell/app_paths.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  return harness::RunTool(harness::Rendering::Printed, argc, argv);
}
