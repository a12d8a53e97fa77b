// The update check from the command line to the notice: which version is
// installed, which one the server offers, whether the user is to be told,
// and what the user chose. The windows sit behind BrisnelShell, so that the
// whole check runs without a display.
#pragma once

#include <string>
#include <vector>

#include "tools/update_checker/version_info.h"

namespace brisnel {

inline constexpr const char* kMarkerFile = "MELKO_USER";
inline constexpr const char* kIgnoreFile = "Brisnel.ini";
inline constexpr const char* kIgnoreKey = "property.notify_ignore_version";

// Words are runs of characters other than the blank (U+0020).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);
// The arguments after the program name as the one text the check splits.
std::string JoinArguments(int argc, char** argv);

struct NoticeRequest {
  VersionInfo local;
  VersionInfo server;
  bool ignored = false;
  bool userRequested = false;
  bool newer = false;
};

struct NoticeOutcome {
  bool download = false;  // the download button, not the close button
  bool ticked = false;    // "do not tell me about this version again"
};

class BrisnelShell {
 public:
  virtual ~BrisnelShell() = default;
  // Shows the notice modally and tells what the user chose.
  virtual NoticeOutcome ShowNotice(const NoticeRequest& request) = 0;
  // A message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // Hands a web address to the desktop's browser.
  virtual void OpenAddress(const std::string& url) = 0;
};

// An http or https address with a host: the only kind of address the
// server's reply may have opened on the user's desktop.
bool IsWebAddress(const std::string& url);

// Replaces "Brisnel.ini" with the one key; a folder that cannot be written
// keeps the old file and the notice closes all the same.
void SaveIgnoreSetting(const std::string& programFolder, const std::string& value);

class CBrisnelApp {
 public:
  CBrisnelApp(BrisnelShell& shell, std::string programFolder, QueryOptions options = {})
      : shell_(shell), programFolder_(std::move(programFolder)), options_(options) {}

  // The whole check; the result is the exit code: 1 when the user chose
  // the download button, 0 otherwise.
  int InitInstance(const std::string& commandLine);

 private:
  BrisnelShell& shell_;
  std::string programFolder_;
  QueryOptions options_;
};

}  // namespace brisnel
