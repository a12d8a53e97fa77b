// Documents converted by LibreOffice and their text read back by pdftotext.
// Each office run has a profile of its own, so that no running office or
// user setting takes part; a test with several documents converts them all
// in one call, which shares them among a few runs side by side.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

namespace office_tools {

// Empty when soffice and pdftotext can be run, else what is missing and the
// package scripts/install-deps installs it from. Asked of the machine once.
inline QString Missing() {
  static const QString missing = [] {
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
      return QStringLiteral("soffice is not installed (package libreoffice-writer-nogui)");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      return QStringLiteral("pdftotext is not installed (package poppler-utils)");
    QProcess office;
    office.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--version")});
    if (!office.waitForFinished(120000) || office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) {
      office.kill();
      office.waitForFinished();
      return QStringLiteral("soffice does not start (package libreoffice-writer-nogui): ") +
             QString::fromUtf8(office.readAllStandardError()).trimmed();
    }
    return QString();
  }();
  return missing;
}

// The PDF the conversion of a document into outDir writes.
inline QString PdfOf(const QString& document, const QString& outDir) {
  return QDir(outDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
}

// Converts every document to PDF in outDir: the documents shared among
// office runs of a few dozen at most (each start costs seconds), as many
// side by side as the machine has cores, each with a profile of its own
// under outDir. Empty on success, else what went wrong, naming each
// document left without its PDF; a run still busy after timeoutMs is
// stopped and named with its documents.
// The fonts the office sets a document in: the reports' ＭＳ 明朝 as the
// Mincho here in every script, its Latin letters too, as Word sets them in
// its own Mincho (else the office takes a proportional serif for them, whose
// wider figures no Word shows).
inline QProcessEnvironment OfficeEnvironment(const QString& outDir) {
  const QString conf = QDir(outDir).filePath(QStringLiteral("fonts.conf"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QFile f(conf);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return env;
  f.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <alias binding=\"same\"><family>\xef\xbc\xad\xef\xbc\xb3 \xe6\x98\x8e\xe6\x9c\x9d</family>"
        "<prefer><family>IPAMincho</family></prefer></alias>\n"
        "  <alias binding=\"same\"><family>MS Mincho</family><prefer><family>IPAMincho</family></prefer></alias>\n"
        "</fontconfig>\n");
  f.close();
  env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
  return env;
}

inline QString ConvertToPdf(const QStringList& documents, const QString& outDir, int timeoutMs = 300000) {
  const QProcessEnvironment environment = OfficeEnvironment(outDir);
  constexpr qsizetype kMost = 50;
  const qsizetype cores = std::max(1, QThread::idealThreadCount());
  const qsizetype count =
      std::max((documents.size() + kMost - 1) / kMost, std::min<qsizetype>(cores, (documents.size() + 7) / 8));
  std::vector<QStringList> parts(static_cast<std::size_t>(count));
  for (qsizetype i = 0; i < documents.size(); ++i) parts[static_cast<std::size_t>(i % count)] << documents[i];

  struct Run {
    std::unique_ptr<QProcess> office;
    QDeadlineTimer deadline;
    const QStringList* documents;
  };
  QString error;
  std::vector<Run> running;
  std::size_t next = 0;
  while (next < parts.size() || !running.empty()) {
    while (next < parts.size() && static_cast<qsizetype>(running.size()) < cores) {
      const QString profile =
          QUrl::fromLocalFile(QDir(outDir).filePath(QStringLiteral("profile-%1").arg(next))).toString();
      Run run{std::make_unique<QProcess>(), QDeadlineTimer(timeoutMs), &parts[next++]};
      run.office->setProcessEnvironment(environment);
      run.office->start(
          QStringLiteral("soffice"),
          QStringList{"-env:UserInstallation=" + profile, QStringLiteral("--headless"), QStringLiteral("--norestore"),
                      QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir}
              << *run.documents);
      running.push_back(std::move(run));
    }
    // The first run to end, or to run out of its time, makes room.
    for (auto it = running.begin(); it != running.end();) {
      QProcess& office = *it->office;
      const bool ended =
          office.waitForFinished(std::min<qint64>(200, std::max<qint64>(it->deadline.remainingTime(), 1)));
      if (!ended && !it->deadline.hasExpired()) {
        ++it;
        continue;
      }
      if (!ended) {
        office.kill();
        office.waitForFinished();
        error += QStringLiteral("soffice did not finish in %1 s with: %2\n")
                     .arg(timeoutMs / 1000)
                     .arg(it->documents->join(' '));
      }
      for (const QString& d : *it->documents)
        if (!QFileInfo::exists(PdfOf(d, outDir))) error += QStringLiteral("no PDF of ") + d + QLatin1Char('\n');
      if (!error.isEmpty()) error += QString::fromUtf8(office.readAllStandardError());
      it = running.erase(it);
    }
  }
  return error;
}

inline QString ConvertToPdf(const QString& document, const QString& outDir) {
  return ConvertToPdf(QStringList{document}, outDir);
}

// The text of a PDF as laid out (a table reads row by row), of one page
// (from 1) or of all for 0; empty when it cannot be read.
inline QString PdfText(const QString& pdf, int page = 0) {
  QStringList args{QStringLiteral("-layout")};
  if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  QProcess text;
  text.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
  if (!text.waitForFinished(30000)) return QString();
  return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace office_tools
