/*
 * Composes the reference study's printed page and shows it in a preview window, behind the result
 * page's print button. PrintSankouReport guards the run, picks the script by the study's kind and
 * lets it draw; the script calls back into the fill procedures here, which load and fill one form
 * each. CurrentPrint and the loaded forms are shared program state, so the guard clears both at
 * the end of each run.
 */
#include "report/sankou/print_sankou_report.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/print/print_control.h"
#include "platform/ui/forms.h"
#include "report/print/engine/form.h"
#include "report/print/engine/preview_dlg.h"
#include "report/print/engine/report_picture.h"
#include "report/sankou/print_sankou_word_module.h"
#include "report/sankou/sankou_scripts.h"
#include "report/sankou/sankou_texts.h"
#include "report/sections/compiled_forms.h"
#include "shell/app_paths.h"
#include "shell/report_seam.h"

namespace PrintSankouModule {

namespace {

constexpr int16_t kStudyCase = 17;

// The end of a run on every way out: buttons on, cursor back, no script
// drawing, no form left filled.
class SankouRun {
 public:
  SankouRun() : mainFrame_(ui::FindForm(QStringLiteral("MainFrame"))) {
    if (mainFrame_) mainFrame_->setCursor(Qt::WaitCursor);
    SetKentouPrintButtons(0);
  }
  ~SankouRun() {
    SetKentouPrintButtons(-1);
    if (mainFrame_) mainFrame_->unsetCursor();
    CurrentPrint = nullptr;
    report::UnloadAll();
  }
  SankouRun(const SankouRun&) = delete;
  SankouRun& operator=(const SankouRun&) = delete;

  QWidget* MainFrame() const { return mainFrame_; }

 private:
  // A guarded pointer: it turns null if the main window is destroyed while the preview is open, so
  // the destructor's test holds.
  QPointer<QWidget> mainFrame_;
};

}  // namespace

void PrintSankouReport(print::PrintControl& ctlVs) {
  static const bool compiledForms = !report::RegisterCompiledForms().isEmpty();
  (void)compiledForms;
  // Declared before the script, so destroyed after it: CurrentPrint is cleared and the forms are
  // unloaded on a normal return and on an exception alike.
  const SankouRun run;
  ctlVs.SetOrientation(print::kPortrait);
  std::unique_ptr<CPrint> script;
  if (ReportKentou().senHoukai != 0)
    script = std::make_unique<CPrnSankouArc>();
  else
    script = std::make_unique<CPrnSankouWedge>();
  CurrentPrint = script.get();
  // Handles the events already waiting before the drawing starts. The report buttons are off by
  // now, so a click still queued for them starts no second run.
  QCoreApplication::processEvents();
  CurrentPrint->DrawReport(ctlVs.Surface(), 0, 0);
  if (auto* window = qobject_cast<QDialog*>(ctlVs.window())) ui::ShowModal(*window, run.MainFrame());
}

void ShowSankouPreview() {
  PreviewDlg preview;
  PrintSankouReport(*preview.vsPrint);
}

void SetKentouPrintButtons(int16_t flag) {
  QWidget* page = ui::FindForm(QStringLiteral("frmKentouKekka"));
  if (!page) return;
  for (const char* name : {"CommandPrintWord", "CommandPrintAll"})
    if (auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name))) button->setEnabled(flag != 0);
}

// The static empty study gives the returned reference something lasting to refer to while slot 17
// is empty.
const CDataKentou& ReportKentou() {
  static const CDataKentou none;
  const std::unique_ptr<CNoriBase>& nori = NoriArray[kStudyCase];
  return nori ? nori->DataKentou() : none;
}

report::Form* FillJouken(const CDataKentou& k, bool arc) {
  report::Form* frm = report::Load(QStringLiteral("InsatuJouken"));
  report::Fill(*frm, sankou::JoukenTexts(k, arc, sankou::Rendering::Printed));
  return frm;
}

report::Form* FillKekka(const CDataKentou& k) {
  report::Form* frm = report::Load(QStringLiteral("InsatuKekka"));
  report::Fill(*frm, sankou::KekkaTexts(k, sankou::Rendering::Printed));
  return frm;
}

// The flag chooses the form and its figure together, so InsatuEnko goes with NoriArc.wmf and
// InsatuKusabi with NoriWedge.wmf.
report::Form* FillKeijyou(bool arc) {
  report::Form* frm = report::Load(arc ? QStringLiteral("InsatuEnko") : QStringLiteral("InsatuKusabi"));
  const QString path = shell::ProgramFolder() + QStringLiteral("\\Report\\") +
                       (arc ? QStringLiteral("NoriArc.wmf") : QStringLiteral("NoriWedge.wmf"));
  try {
    frm->Item(u"ImgKeijyou").Picture = report::LoadReportPicture(path);
  } catch (const std::exception&) {
    frm->Item(u"ImgKeijyou").Picture.reset();
  }
  return frm;
}

void InstallSankouReports() {
  shell::ReportEntries& e = shell::CurrentReportEntries();
  e.sankouPreview = &ShowSankouPreview;
  e.sankouWordReport = [](int16_t flag) {
    // The Word entry takes its flag by reference, so it gets a local copy; nothing is handed back
    // to the button.
    int32_t f = flag;
    PrintSankouWordModule::PrintSankouWordReport(f);
  };
}

}  // namespace PrintSankouModule
