// Brisnel: asks the update server whether a newer version of the product
// exists and tells the user. Started by the main program with the product
// tag, the customer code and, for a check the user asked for, a third word.
#include <curl/curl.h>

#include "tools/update_checker/brisnel_app.h"
#include "tools/update_checker/qt_shell.h"
#include "tools/update_checker/varrow/file_util.h"

int main(int argc, char** argv) {
  const std::string commandLine = brisnel::JoinArguments(argc, argv);
  // Too few words: nothing is touched and no window is shown.
  if (brisnel::SplitCommandLine(commandLine).size() < 2) return 0;

  curl_global_init(CURL_GLOBAL_DEFAULT);
  int exitCode = 0;
  {
    brisnel::QtBrisnelShell shell(argc, argv);
    brisnel::CBrisnelApp app(shell, varrow::GetProgramFolder());
    exitCode = app.InitInstance(commandLine);
  }
  curl_global_cleanup();
  return exitCode;
}
