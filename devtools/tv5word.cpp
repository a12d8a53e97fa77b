// Writes the Word report of one design case of a document as .docx, or one
// chapter or section of it alone:
//   tv5word FILE CASE [LoStartFlg [ReportSyousaType]] [options] OUT.docx
// The case is prepared as tv5report prepares it; without --chapter or
// --section the case's report class writes the document through the
// report driver, as the Word buttons do, into OUT, and nothing is opened.
// LoStartFlg 0 is the short report, 1 the full one (default 1). A chapter
// or section alone follows a caption paragraph naming what was rendered.
// --plan lists the templates opened, the breaks, joins and fits, --fields
// every text and picture set and the placeholders left unset, keyed as
// tv5report keys its value slots. Read the document with
// soffice --headless --convert-to pdf OUT.docx, then pdftotext -layout.
// Exit status 2 for bad input, 1 for a render that failed (a template
// missing, a chapter that raised: what was written is kept).
#include <QApplication>

#include "report/harness/tool.h"
#include "shell/app_paths.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  return harness::RunTool(harness::Rendering::Word, argc, argv);
}
