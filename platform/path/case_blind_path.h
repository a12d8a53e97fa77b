// Paths written the Windows way: "\" or "/" between segments, and each
// segment matched without regard to case, because the program spells its
// folders differently in different places ("\WORDFORM\", "\WordForm\").
#pragma once

#include <QString>

namespace platform {

// `relative` below `base`, each segment matched without regard to case
// against what exists; segments that do not exist are kept as written.
QString CaseBlindPath(const QString& base, const QString& relative);

// A whole path (absolute, or relative to the working folder) resolved the
// same way; "\" counts as "/".
QString CaseBlindPath(const QString& path);

}  // namespace platform
