// The update server's user name and password: settings of the installation,
// never part of the program. They live in "BrisnelServer.ini" in the program
// folder, section "server", keys "user" and "password"; the environment
// variables BRISNEL_USER and BRISNEL_PASSWORD override them. The file is
// read only while nobody but its owner may read or write it, so that a
// password left open to other users is not used. Neither value is ever
// logged or shown.
#pragma once

#include <string>

namespace brisnel {

inline constexpr const char* kServerAccountFile = "BrisnelServer.ini";
inline constexpr const char* kUserVariable = "BRISNEL_USER";
inline constexpr const char* kPasswordVariable = "BRISNEL_PASSWORD";
inline constexpr const char* kDefaultUserName = "melko";

struct ServerAccount {
  std::string userName = kDefaultUserName;
  std::string password;  // no default: without one the server is not asked
};

ServerAccount ReadServerAccount(const std::string& programFolder);

}  // namespace brisnel
