/*
 * Carries the program from process start to its exit code. Main sets up Qt and the program folder,
 * keeps a splash up while StartUp fills the shared state, then loads a document or makes a new one
 * before the main window is built on it. The command-line text decides both that branch and
 * whether ShowMainWindow may open the selection dialog. ShutdownApplication runs once the event
 * loop has ended.
 */
#include "app/startup.h"

#include <QApplication>
#include <QStringList>
#include <cmath>

#include "app/register_pages.h"
#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/common/mlength.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "pages/conditions/sen_nori_dlg.h"
#include "reference/sankou_menu.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_translations.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/frm_splash.h"
#include "shell/install_settings.h"
#include "shell/main_frame.h"
#include "shell/shell_helpers.h"
#include "shell/word_out_host.h"

namespace MainModule2 {

namespace {

// The arguments as the one command-line text the design reads.
std::string CommandLineText(const QStringList& arguments) {
  // Drops the program name and joins the rest with blanks, so a path split at its blanks, such as
  // "my" and "slope.tv5", becomes "my slope.tv5" again. Without arguments the text is empty, which
  // the callers test.
  return arguments.mid(1).join(' ').toStdString();
}

}  // namespace

void ShutdownApplication() {
  // Main's frame still exists here, as that local is destroyed only when Main returns.
  ReleaseDesignCases();
  for (auto& list : KouhouLists) list.reset();
  IniModule::SaveSettings();
}

void ShowMainWindow(MainFrame& frame, const std::string& commandLine) {
  frame.RefreshMainFrame();
  frame.show();
  if (CheckKidouValue == 1 && commandLine.empty()) frame.SelectDesignCase();
}

void StartUp() {
  shell::InstallWordOutHost();
  AppTitle = kAppTitle;
  shell::LoadInstallSettings(shell::ProgramFolder());
  ProjectFormat::SetMLengthType(kMLengthM);
  // The arctangent of 1 is a quarter of pi, so this fills the shared Pi to double precision.
  Pi = 4.0 * std::atan(1.0);
  IniModule::LoadSettings();
  CreateDesignCases();
  shell::RegisterPages();
  SankouMenu::Install();
  SenNori::InstallSelectionDialog();
}

int Main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(ui::DesignFont(ui::kUIGothicFace, 10));
  // Must precede the translations and StartUp, which both read the folder back through
  // ProgramFolder.
  shell::SetProgramFolder(QCoreApplication::applicationDirPath());
  ui::InstallQtTranslations(shell::ProgramFolder());

  frmSplash splash;
  splash.show();
  // The event loop starts only at exec, so the splash needs this call to be painted before the
  // long work.
  QApplication::processEvents();

  StartUp();
  StartBrisnel(false);

  const std::string commandLine = CommandLineText(QCoreApplication::arguments());
  if (commandLine.empty()) {
    FileModule::NewDocument();  // builds the method lists too
  } else {
    // Built before the path is looked at, so the lists exist even when no document gets opened.
    CreateMethodLists();
    // A document that cannot be opened leaves the initial state, with the
    // reason in a message.
    const std::string path = DocumentPathFromCommandLine(commandLine);
    if (!path.empty()) FileModule::OpenDocument(path);
  }

  splash.close();
  MainFrame frame;
  ShowMainWindow(frame, commandLine);
  const int exitCode = QApplication::exec();
  ShutdownApplication();
  return exitCode;
}

}  // namespace MainModule2
