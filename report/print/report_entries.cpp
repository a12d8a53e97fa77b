/*
 * Points the shell's print preview entry at ShowPrintPreview, replacing what it held.
 */
#include "report/print/report_entries.h"

#include "report/print/print_driver.h"
#include "shell/report_seam.h"

namespace PrintModule {

void InstallPrintedReport() { shell::CurrentReportEntries().printPreview = &ShowPrintPreview; }

}  // namespace PrintModule
