/*
 * Resolves a path one segment at a time, looking in the folder reached so far for an entry that
 * differs only in case.
 */
#include "platform/path/case_blind_path.h"

#include <QDir>
#include <QStringList>

namespace platform {

namespace {

QString Resolve(QString path, const QStringList& segments) {
  for (const QString& segment : segments) {
    QString found = segment;
    const QDir dir(path.isEmpty() ? QStringLiteral(".") : path);
    // An exact match wins, so the folder is listed only when there is none.
    if (segment != "." && segment != ".." && !dir.exists(segment)) {
      for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (entry.compare(segment, Qt::CaseInsensitive) == 0) {
          found = entry;
          break;
        }
    }
    if (path.isEmpty())
      path = found;
    else
      path += (path.endsWith('/') ? "" : "/") + found;
  }
  return path;
}

QStringList Segments(const QString& text) {
  return QString(text).replace('\\', '/').split('/', Qt::SkipEmptyParts);
}

}  // namespace

QString CaseBlindPath(const QString& base, const QString& relative) { return Resolve(base, Segments(relative)); }

QString CaseBlindPath(const QString& path) {
  // Segments drops empty parts and with them the leading slash, so an absolute path has to start
  // from "/" explicitly.
  const QString slashed = QString(path).replace('\\', '/');
  return Resolve(slashed.startsWith('/') ? QStringLiteral("/") : QString(), Segments(slashed));
}

}  // namespace platform
