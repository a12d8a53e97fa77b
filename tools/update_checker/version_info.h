// The installed version from the local manifest, the newest one from the
// update server, and the comparison of the two.
#pragma once

#include <string>

namespace brisnel {

inline constexpr const char* kManifestFile = "current_version.txt";
inline constexpr const char* kReplyFile = "tmp.txt";
// The update_type of a mandatory update.
inline constexpr const char* kNecessary = "necessary";

// Texts in UTF-8. The local record takes softname, ver and url from the
// manifest, the server record ver, msg, url and update_type from the reply.
struct VersionInfo {
  std::string ver;
  std::string msg;
  std::string url;
  std::string update_type;
  std::string softname;
};

struct QueryOptions {
  long connectTimeoutMs = 10000;
  long timeoutMs = 30000;  // the whole request; a silent server must not hold the checker
};

// Fills softname, ver and url from the manifest entry whose "tag" is the
// product tag; an empty path means "current_version.txt" in the program
// folder. True when an entry matched and both url and ver are non-empty.
bool ReadLocalVersion(VersionInfo& record, const std::string& productTag, const std::string& manifestPath);

// Asks the server (address + "&sky=" + the escaped customer code, basic
// authentication) and fills ver, msg, url and update_type from its answer,
// which stays in "tmp.txt" of the folder. False when the request failed,
// the server answered with an error status, or the reply cannot be stored
// or read back: an error page is not a reply.
bool QueryServerVersion(VersionInfo& record, const std::string& address, const std::string& userName,
                        const std::string& password, const std::string& customerCode,
                        const std::string& programFolder, const QueryOptions& options = {});

// Major and minor number joined by "." ("%d.%d"): "5.04" and "5.4" are both
// (5, 4); "5" and "" fail.
bool ParseVersion(const std::string& text, int& major, int& minor);
// False when either text does not parse.
bool IsNewerVersion(const std::string& localVersion, const std::string& serverVersion);

}  // namespace brisnel
