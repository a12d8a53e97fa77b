#include "report/print/print_driver.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include "core/shared_state.h"
#include "platform/print/print_control.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "report/common/case_table.h"
#include "report/print/engine/form.h"
#include "report/print/engine/preview_dlg.h"
#include "report/print/report_scripts.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "shell/document_file.h"

namespace PrintModule {

namespace {

// The end of a run on every way out, an error included: the main window's
// cursor back, no script drawing, no form left filled for the next report.
class ReportRun {
 public:
  explicit ReportRun(QWidget* mainFrame) : mainFrame_(mainFrame) {
    // On the main window itself: an application-wide cursor would cover
    // the preview window too.
    if (mainFrame_) mainFrame_->setCursor(Qt::WaitCursor);
  }
  ~ReportRun() {
    if (mainFrame_) mainFrame_->unsetCursor();
    CurrentPrint = nullptr;
    report::UnloadAll();
  }
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  QWidget* MainFrame() const { return mainFrame_; }

 private:
  QPointer<QWidget> mainFrame_;
};

}  // namespace

void ShowPrintPreview(int16_t InsFlg) {
  if (!report::HasCaseReport(CurNoriNo)) return;
  PreviewDlg preview;
  PrintReport(*preview.vsPrint, InsFlg);
}

void PrintReport(print::PrintControl& ctlVs, int16_t InsFlg) {
  std::unique_ptr<CPrint> script = CreateReportScript(CurNoriNo);
  if (!script) {
    // A case without a script composes the empty document.
    ctlVs.Surface().StartDoc();
    ctlVs.Surface().EndDoc();
    return;
  }
  // The forms compiled from the section texts, once a run of the program.
  static const bool compiledForms = !report::RegisterCompiledForms().isEmpty();
  (void)compiledForms;
  const ReportRun run(ui::FindForm(QStringLiteral("MainFrame")));
  ctlVs.SetOrientation(print::kPortrait);
  CurrentPrint = script.get();
  QCoreApplication::processEvents();
  report::ClearMissingSections();
  CurrentPrint->DrawReport(ctlVs.Surface(), InsFlg, 0);
  // The rest of the report is shown all the same, after the pages it lacks
  // are named.
  if (const std::string missing = report::MissingSectionsMessage(); !missing.empty())
    ui::MsgBox(missing, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AppTitle);
  if (auto* window = qobject_cast<QDialog*>(ctlVs.window())) ui::ShowModal(*window, run.MainFrame());
}

}  // namespace PrintModule
