/*
 * Decides whether the user hears of an update, and carries out what the user then chooses.
 * InitInstance takes the command line through a row of gates: enough words, a readable local
 * version, a configured account, a server reply, and either a newer version or an explicit
 * request. Only then does it look up the version the user chose to ignore and show the notice
 * through the shell. The outcome may open the download address, and it rewrites the ignore file
 * for the next run. Most gates end the check silently with exit code 0.
 */
#include "tools/update_checker/brisnel_app.h"

#include <fcntl.h>
#include <unistd.h>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cctype>
#include <optional>
#include <sstream>

#include "tools/update_checker/server_account.h"
#include "tools/update_checker/varrow/file_util.h"

namespace brisnel {

namespace {

// Written beside the target and renamed over it, so that a checker that
// stops half-way never leaves a broken file for the next one to report.
bool ReplaceFile(const std::string& path, const std::string& content) {
  // The process id keeps checkers running at the same time from writing into one part file.
  // Staying in the target's folder keeps the rename within one file system, where it replaces the
  // target in one step.
  const std::string part = path + "." + std::to_string(getpid()) + ".part";
  const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The order matters: close runs in every case, and the rename is reached only when closing
  // succeeded and all bytes were written.
  const bool ok = close(fd) == 0 && done == content.size() && std::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) unlink(part.c_str());
  return ok;
}

std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, which a plain char above 0x7F could
  // give, hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < commandLine.size()) {
    // Runs of blanks make no empty words: " A  B" gives "A" and "B".
    const std::size_t start = commandLine.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    const std::size_t end = commandLine.find(' ', start);
    words.push_back(commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start));
    pos = end == std::string::npos ? commandLine.size() : end;
  }
  return words;
}

std::string JoinArguments(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    // An argument that itself holds a blank is split into several words later on, since quoting
    // does not survive the joining.
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

bool IsWebAddress(const std::string& url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  const std::string scheme = Lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return false;
  const std::size_t hostStart = colon + 3;
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
    return false;
  // Blanks and control characters have no place in an address.
  for (const char c : url) {
    // The cast keeps bytes from 0x80 up positive, so that UTF-8 text in an address is not taken
    // for control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

void SaveIgnoreSetting(const std::string& programFolder, const std::string& value) {
  boost::property_tree::ptree tree;
  // The dot in the key is a path separator for the tree, so the value lands under the section
  // "property" as "notify_ignore_version".
  tree.put(kIgnoreKey, value);
  std::ostringstream text;
  try {
    boost::property_tree::write_ini(text, tree);
  } catch (const boost::property_tree::ptree_error&) {
    return;
  }
  ReplaceFile(programFolder + "/" + kIgnoreFile, text.str());
}

int CBrisnelApp::InitInstance(const std::string& commandLine) {
  const std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.size() < 2) return 0;
  const std::string& productTag = words[0];
  std::string customerCode = words[1];
  // The mere presence of a third word marks a check the user asked for; its text is not looked at.
  const bool userRequested = words.size() >= 3;

  if (varrow::FileExists(programFolder_ + "/" + kMarkerFile)) customerCode = kMarkerFile;

  VersionInfo local;
  if (!ReadLocalVersion(local, productTag, programFolder_ + "/" + kManifestFile)) return 0;

  const ServerAccount account = ReadServerAccount(programFolder_);
  if (account.password.empty()) return 0;  // not configured: nothing to ask
  VersionInfo server;
  if (!QueryServerVersion(server, local.url, account.userName, account.password, customerCode, programFolder_,
                          options_))
    return 0;

  const bool newer = IsNewerVersion(local.ver, server.ver);
  // A user who asked gets the notice even without a newer version; an automatic check stays quiet.
  if (!newer && !userRequested) return 0;

  bool ignored = false;
  const std::string iniPath = programFolder_ + "/" + kIgnoreFile;
  std::optional<std::string> ignoredVersion;
  if (varrow::FileExists(iniPath)) {
    try {
      boost::property_tree::ptree tree;
      boost::property_tree::read_ini(iniPath, tree);
      if (auto value = tree.get_optional<std::string>(kIgnoreKey)) ignoredVersion = *value;
    } catch (const boost::property_tree::ptree_error&) {
      // After the message the check goes on as if no version were ignored, and the file is written
      // anew at the end.
      shell_.ShowMessage(iniPath + " file format is incorrect.");
    }
  }
  // Just the exact version text counts as ignored. An automatic check then stops unless the update
  // is mandatory; a requested one goes on with the box ticked.
  if (ignoredVersion && *ignoredVersion == server.ver) {
    ignored = true;
    if (!userRequested) {
      if (server.update_type != kNecessary) return 0;
      ignored = false;  // a mandatory update is always announced
    }
  }

  const NoticeOutcome outcome = shell_.ShowNotice({local, server, ignored, userRequested, newer});
  if (outcome.download && IsWebAddress(server.url)) shell_.OpenAddress(server.url);
  // Written after either choice: closing with the box ticked stores this version, and leaving it
  // unticked clears an earlier one.
  SaveIgnoreSetting(programFolder_, outcome.ticked ? server.ver : std::string());
  return outcome.download ? 1 : 0;
}

}  // namespace brisnel
