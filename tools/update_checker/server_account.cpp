/*
 * Builds the account in layers: the defaults, then the ini file if its permissions pass, then the
 * environment, whose non-empty values win.
 */
#include "tools/update_checker/server_account.h"

#include <sys/stat.h>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cstdlib>

namespace brisnel {

namespace {

// Mode 0600 passes and 0640 does not, as one group or other bit is enough to refuse. stat follows
// a link, so the target's mode decides.
bool OwnerOnly(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

void Override(std::string& value, const char* variable) {
  const char* text = std::getenv(variable);
  // A variable set to empty text counts as unset and cannot blank a value from the file.
  if (text && *text) value = text;
}

}  // namespace

ServerAccount ReadServerAccount(const std::string& programFolder) {
  ServerAccount account;
  const std::string path = programFolder + "/" + kServerAccountFile;
  if (OwnerOnly(path)) {
    try {
      boost::property_tree::ptree tree;
      boost::property_tree::read_ini(path, tree);
      const std::string user = tree.get<std::string>("server.user", "");
      if (!user.empty()) account.userName = user;
      account.password = tree.get<std::string>("server.password", "");
    } catch (const boost::property_tree::ptree_error&) {
      // A broken file counts as absent; its content is not echoed anywhere.
    }
  }
  Override(account.userName, kUserVariable);
  Override(account.password, kPasswordVariable);
  return account;
}

}  // namespace brisnel
