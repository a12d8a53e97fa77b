#include "shell/word_out_host.h"

#include <QCoreApplication>
#include <QDialog>

#include "platform/ui/forms.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/morvane2.h"

namespace shell {

void UiWordOutHost::PumpEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void UiWordOutHost::Message(const std::string& text, const std::string& title) {
  ui::MsgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, title);
}

// The report's own windows (its error list) are messages too: no wait
// window stands over them.
void UiWordOutHost::ShowModal(QDialog& dialog) {
  CloseWaitWindows();
  ui::ShowModal(dialog);
}

bool UiWordOutHost::OpenDocument(const std::string& path) { return ui::CurrentLauncher().OpenWithShell(path); }

void InstallWordOutHost() {
  static UiWordOutHost host;
  docout::SetWordOutHost(&host);
}

}  // namespace shell
