// Walks the steps of one design case of a document as a user does, through
// the real controller and pages, offscreen:
//   tv5walk FILE CASE [METHOD [DESIGN]] [--save OUT]
// METHOD (0 to 5) switches to the case set of another construction method,
// DESIGN (0 limit state, 1 allowable stress) sets the design method. From
// step 0 each step's check runs and the next step is entered, printing
// "step n: form" for the page shown; at the result step every result field
// is printed as tv5calc prints it, then every grid of the result page cell
// by cell (devtools/spread_listing.h) and the page its information panel
// shows (`form/WebBrowser "html/..."`). A refused check prints its message and
// ends with status 1; so do a case the method does not offer and an
// unreadable file. --save writes the document after the walk.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "report/harness/case_run.h"
#include "devtools/result_printer.h"
#include "devtools/spread_listing.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "app/register_pages.h"

namespace {

// The page the main window shows: the visible form of the page area.
QWidget* ShownForm(MainFrame& frame) {
  for (QWidget* w : frame.PageArea()->findChildren<QWidget*>())
    if (w->objectName().startsWith("frm") && w->isVisible()) return w;
  return nullptr;
}

std::string ShownPage(MainFrame& frame) {
  QWidget* form = ShownForm(frame);
  return form ? form->objectName().toStdString() : "(none)";
}

// The form the case's page list names for a step, or empty without a list.
std::string ListedForm(int16_t caseNo, int16_t step) {
  const CaseTable* table = FindCaseTable(caseNo);
  const PageList* list = table ? table->ListFor(KouhouType) : nullptr;
  const StepRow* row = list ? list->Row(step) : nullptr;
  const char* form = row ? row->Form(CurSyousaType).form : nullptr;
  return form ? form : "";
}

void PrintMessages(ui::MessageRecorder& messages) {
  for (const auto& m : messages.Shown()) std::printf("message: %s\n", m.text.c_str());
  messages.Clear();
}

int Walk(const std::string& path, int16_t caseNo, int16_t method, int16_t design, const std::string& saveTo) {
  ui::MessageRecorder messages;
  ui::FileDialogRecorder dialogs;  // no dialog ever waits for an answer
  if (FileModule::OpenDocument(path) == 0) {
    for (const auto& m : messages.Shown()) std::fprintf(stderr, "tv5walk: %s\n", m.text.c_str());
    std::fprintf(stderr, "tv5walk: cannot read %s\n", path.c_str());
    return 1;
  }
  messages.Clear();
  if (method >= 0 && method != KouhouType) {
    MainModule2::StoreWorkingSet(static_cast<int16_t>(KouhouType + 1));
    KouhouType = method;
    MainModule2::LoadWorkingSet(static_cast<int16_t>(method + 1));
  }
  if (design >= 0) CurSyousaType = design;
  if (!DesignOffered(KouhouType, CurSyousaType, caseNo)) {
    std::fprintf(stderr, "tv5walk: case %d is not offered under method %d with design method %d\n", caseNo, KouhouType,
                 CurSyousaType);
    return 1;
  }
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);

  MainFrame frame;
  frame.resize(1200, 800);
  frame.show();
  frame.RefreshMainFrame();  // captions the steps and enters step 0
  const int16_t last = CurNori().SetTree(CurSyousaType);
  std::printf("step 0: %s\n", ShownPage(frame).c_str());
  PrintMessages(messages);
  for (int16_t step = 0; step < last; ++step) {
    if (CurNori().CheckFormData(step, CurSyousaType) == 0) {
      std::printf("step %d refused\n", step);
      PrintMessages(messages);
      return 1;
    }
    CurNori().ShowForm(step, static_cast<int16_t>(step + 1), CurSyousaType, CurSyousaType, -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::string shown = ShownPage(frame);
    std::printf("step %d: %s\n", step + 1, shown.c_str());
    const std::string listed = ListedForm(caseNo, static_cast<int16_t>(step + 1));
    if (!listed.empty() && listed != shown)
      std::printf("step %d shows %s, its row names %s\n", step + 1, shown.c_str(), listed.c_str());
    PrintMessages(messages);
  }

  Out out;
  out.SetPrefix("case " + std::to_string(caseNo));
  out.Put("KouhouType", KouhouType);
  out.Put("CurSyousaType", CurSyousaType);
  devtools::PrintResults(out, CurNori(), caseNo);
  if (QWidget* form = ShownForm(frame)) {
    for (const QString& line : ListSpreads(*form)) std::printf("%s\n", line.toUtf8().constData());
    // The information panel of the result pages: the page it shows.
    if (auto* panel = form->findChild<QWidget*>("WebBrowser"); panel && panel->property("page").isValid())
      std::printf("%s/WebBrowser \"%s\"\n", form->objectName().toUtf8().constData(),
                  panel->property("page").toString().toUtf8().constData());
  }

  if (!saveTo.empty()) {
    // The page shown is committed first, as the main window does before a command.
    CurNori().ShowForm(CurStepNo, CurStepNo, CurSyousaType, CurSyousaType, -1);
    if (FileModule::SaveDocument(saveTo, -1) == 0) {
      PrintMessages(messages);
      std::fprintf(stderr, "tv5walk: %s was not written\n", saveTo.c_str());
      return 1;
    }
  }
  CurNori().ShowForm(CurStepNo, -1, CurSyousaType, CurSyousaType, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> args;
  std::string saveTo;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
      saveTo = argv[++i];
    else
      args.push_back(argv[i]);
  }
  int16_t caseNo = 0, method = -1, design = -1;
  if (args.size() < 2 || args.size() > 4 || !harness::ParseNumber(args[1], 0, kCaseCount - 1, caseNo) ||
      (args.size() >= 3 && !harness::ParseNumber(args[2], 0, kMethodCount - 1, method)) ||
      (args.size() == 4 && !harness::ParseNumber(args[3], 0, 1, design))) {
    std::fprintf(stderr,
                 "usage: tv5walk FILE CASE [METHOD [DESIGN]] [--save OUT]   (CASE 0 to 23, METHOD 0 to 5, DESIGN 0 "
                 "limit state or 1 allowable stress)\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  harness::StartAsProgram();
  shell::RegisterPages();
  const int result = Walk(args[0], caseNo, method, design, saveTo);
  harness::EndProgram();
  return result;
}
