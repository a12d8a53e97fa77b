#include "shell/shell_helpers.h"

#include <QFileInfo>

#include "platform/ui/forms.h"
#include "platform/ui/launcher.h"
#include "shell/app_paths.h"
#include "shell/install_settings.h"
#include "shell/pages.h"

namespace MainModule2 {

std::string DocumentPathFromCommandLine(const std::string& commandLine) {
  if (commandLine.empty() || commandLine.back() != '"') return commandLine;
  if (commandLine.size() < 2) return {};
  return commandLine.substr(1, commandLine.size() - 2);
}

void StartBrisnel(bool fromUser) {
  const QString program = shell::ProgramFolder() + "/Brisnel";
  if (!QFileInfo(program).isFile()) return;
  std::vector<std::string> arguments{"Tarvo", shell::Install().customerCode.toStdString()};
  if (fromUser) arguments.push_back("FromUser");
  ui::CurrentLauncher().StartDetached(program.toStdString(), arguments);
}

void OpenWithShell(QWidget* /*owner*/, const std::string& target) { ui::CurrentLauncher().OpenWithShell(target); }

void UnloadSubForms() {
  if (shell::PageRecorder* recorder = shell::PageRecorder::Current()) recorder->Record({"", "UnloadSubForms", {}, {}, {}});
  ui::UnloadFormsExcept("MainFrame");
}

}  // namespace MainModule2
