/*
 * Connects the checker to Qt: each window call first makes sure an application object exists, and
 * the notice runs modally.
 */
#include "tools/update_checker/qt_shell.h"

#include <QApplication>

#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "tools/update_checker/brisnel_dlg.h"

namespace brisnel {

QtBrisnelShell::QtBrisnelShell(int& argc, char** argv) : argc_(argc), argv_(argv) {}

// Defined here because destroying the unique_ptr needs the full QApplication type, which the
// header only declares.
QtBrisnelShell::~QtBrisnelShell() = default;

void QtBrisnelShell::EnsureApplication() {
  // Qt allows one application object per process, so one that exists already is used and not
  // owned.
  if (!app_ && !QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
}

NoticeOutcome QtBrisnelShell::ShowNotice(const NoticeRequest& request) {
  EnsureApplication();
  CBrisnelDlg dialog;
  dialog.SetVersionInfo(request.local, request.server, request.ignored, request.userRequested, request.newer);
  const int result = dialog.exec();
  // The dialog object outlives its closed window, so the tick can still be read here.
  return {result == QDialog::Accepted, dialog.IgnoreTicked()};
}

void QtBrisnelShell::ShowMessage(const std::string& text) {
  EnsureApplication();
  ui::MsgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::None, "Brisnel");
}

void QtBrisnelShell::OpenAddress(const std::string& url) {
  EnsureApplication();
  ui::OpenOrSay(url, "Brisnel");
}

}  // namespace brisnel
