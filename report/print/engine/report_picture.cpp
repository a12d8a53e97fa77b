/*
 * Resolves the picture path a report names to a file on disk and loads it. The path gets forward
 * slashes, then a place in the program folder, and finally, for the suffixes wmf, emf and bmp, the
 * name of an SVG beside it.
 */
#include "report/print/engine/report_picture.h"

#include <QDir>
#include <QFileInfo>

#include "shell/app_paths.h"

namespace report {

namespace {

bool IsDrawnAsSvg(const QString& suffix) {
  for (const char* kind : {"wmf", "emf", "bmp"})
    if (suffix.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

QString ReportPictureFile(const QString& path) {
  QString file = QString(path).replace('\\', '/');
  const QString folder = QDir::cleanPath(shell::ProgramFolder());
  // The added slash keeps a sibling folder out: with the program in /app, /app2/x.bmp does not
  // count as lying below it.
  if (!folder.isEmpty() && file.startsWith(folder + '/')) {
    file = shell::ProgramPath(file.mid(folder.size() + 1));
  } else if (!QFileInfo(file).isAbsolute() || !QFileInfo::exists(QFileInfo(file).path())) {
    // "\Report\X.wmf" and "Report/X.wmf" name a file of the program folder.
    file = shell::ProgramPath(file);
  }
  const QFileInfo info(file);
  if (IsDrawnAsSvg(info.suffix())) {
    const QString svg = info.completeBaseName() + QStringLiteral(".svg");
    file = info.path() + '/' + svg;
    // The folder is listed only when the exact name is absent. Without a match there, the SVG name
    // is still returned, so loading fails on that name.
    if (!QFileInfo::exists(file)) {
      for (const QString& entry : QDir(info.path()).entryList(QDir::Files))
        if (entry.compare(svg, Qt::CaseInsensitive) == 0) return info.path() + '/' + entry;
    }
  }
  return file;
}

std::shared_ptr<const print::Picture> LoadReportPicture(const QString& path) {
  return print::Picture::Load(ReportPictureFile(path));
}

}  // namespace report
