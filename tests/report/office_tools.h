// Documents converted by LibreOffice and their text read back by pdftotext.
// The office runs with a profile of its own, so that no running office or
// user setting takes part; a test with several documents converts them in
// one run, since each start of the office costs seconds.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace office_tools {

// Empty when soffice can be run, else why not (for GTEST_SKIP).
inline QString Missing() {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
    return QStringLiteral("soffice is not installed");
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    return QStringLiteral("pdftotext is not installed");
  return QString();
}

// The PDF the conversion of a document into outDir writes.
inline QString PdfOf(const QString& document, const QString& outDir) {
  return QDir(outDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
}

// Converts every document to PDF in outDir in one office run (the profile
// in outDir/profile); empty on success, else what went wrong, naming each
// document left without its PDF.
inline QString ConvertToPdf(const QStringList& documents, const QString& outDir, int timeoutMs = 300000) {
  const QString profile = QUrl::fromLocalFile(QDir(outDir).filePath(QStringLiteral("profile"))).toString();
  QProcess office;
  office.start(QStringLiteral("soffice"), QStringList{"-env:UserInstallation=" + profile, QStringLiteral("--headless"),
                                                      QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                                                      QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir}
                                              << documents);
  if (!office.waitForFinished(timeoutMs)) {
    office.kill();
    office.waitForFinished();
    return QStringLiteral("soffice did not finish");
  }
  QString error;
  for (const QString& d : documents)
    if (!QFileInfo::exists(PdfOf(d, outDir))) error += QStringLiteral("no PDF of ") + d + QLatin1Char('\n');
  if (!error.isEmpty()) error += QString::fromUtf8(office.readAllStandardError());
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
