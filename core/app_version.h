// The application's title and version.
#pragma once

#include <cstdio>
#include <string>

inline constexpr const char* kAppTitle = "Tarvo Version5";
// Minor and revision are padded to two digits in the text, so 5 and 4 read "5.04"; a minor of 10
// would read "5.10" and sort after it.
inline constexpr int kAppMajor = 5;
inline constexpr int kAppMinor = 4;
inline constexpr int kAppRevision = 0;

namespace FileModule {

// "5.04", or "5.04.00" with the revision.
inline std::string AppVersionText(bool withRevision) {
  char buf[32];
  if (withRevision)
    std::snprintf(buf, sizeof buf, "%d.%02d.%02d", kAppMajor, kAppMinor, kAppRevision);
  else
    std::snprintf(buf, sizeof buf, "%d.%02d", kAppMajor, kAppMinor);
  return buf;
}

}  // namespace FileModule
