/*
 * Wraps the launcher, message and form services in plain calls, and shows failures in message
 * boxes titled AppTitle.
 */
#include "shell/shell_helpers.h"

#include <QFileInfo>

#include "platform/ui/forms.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"
#include "shell/app_paths.h"
#include "shell/install_settings.h"
#include "shell/pages.h"

namespace MainModule2 {

std::string DocumentPathFromCommandLine(const std::string& commandLine) {
  if (commandLine.empty() || commandLine.back() != '"') return commandLine;
  // A lone quote ends here, before size() - 2 could wrap around; a quoted "a.x" has size 5, so
  // substr(1, 3) gives a.x.
  if (commandLine.size() < 2) return {};
  return commandLine.substr(1, commandLine.size() - 2);
}

void StartBrisnel(bool fromUser) {
  const QString program = shell::ProgramFolder() + "/Brisnel";
  if (!QFileInfo(program).isFile()) {
    if (fromUser) ui::SayFileMissing(program.toStdString(), AppTitle);
    return;
  }
  std::vector<std::string> arguments{"Tarvo", shell::Install().customerCode.toStdString()};
  if (fromUser) arguments.push_back("FromUser");
  // The launch is the left operand, so it runs for both kinds of call; fromUser only decides
  // whether its failure is shown.
  if (!ui::CurrentLauncher().StartDetached(program.toStdString(), arguments) && fromUser)
    ui::MsgBox(std::string(ui::kCannotOpenText) + "\r" + program.toStdString(), ui::MsgButtons::Ok,
               ui::MsgIcon::Exclamation, AppTitle);
}

void OpenWithShell(QWidget* /*owner*/, const std::string& target) { ui::OpenOrSay(target, AppTitle); }

void UnloadSubForms() {
  // Recorded before the forms are unloaded; without a current recorder only the unloading happens.
  if (shell::PageRecorder* recorder = shell::PageRecorder::Current()) recorder->Record({"", "UnloadSubForms", {}, {}, {}});
  ui::UnloadFormsExcept("MainFrame");
}

}  // namespace MainModule2
