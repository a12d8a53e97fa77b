// The Word templates the build compiled from the report sections, each
// filled through WordPrintOut and the whole converted by LibreOffice: no
// placeholder is left, and every value stands where its template puts it,
// in the order the printed form shows it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "docout/word_print_out.h"
#include "tests/docout/docout_fixture.h"

namespace {

struct Template {
  std::string file;
  std::vector<std::string> placeholders;
};

std::vector<Template> Compiled() {
  std::vector<Template> out;
  QFile list(QStringLiteral(TARVO_PROGRAM_DIR "/WORDFORM/placeholders.txt"));
  if (!list.open(QIODevice::ReadOnly)) return out;
  for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    Template t{line.left(colon).toStdString(), {}};
    for (const QString& p : line.mid(colon + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) t.placeholders.push_back(p.toStdString());
    out.push_back(t);
  }
  return out;
}

TEST(SectionTemplates, FilledAndConvertedTheyKeepNoPlaceholderAndShowTheirValuesInOrder) {
  const std::vector<Template> templates = Compiled();
  ASSERT_GE(templates.size(), 6u) << "placeholders.txt of the build";
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "soffice is not installed";
  QTemporaryDir dir;
  const QDir d(dir.path());
  const std::string docx = d.filePath(QStringLiteral("sections.docx")).toStdString();
  std::vector<std::vector<std::string>> values;
  {
    docout_fixture::RecordingHost host;
    docout::WordPrintOut out;
    out.Settings.outputPath = docx;
    out.WordStart();
    int n = 0;
    for (const Template& t : templates) {
      out.FormName(std::string(TARVO_PROGRAM_DIR) + "\\WORDFORM\\" + t.file);
      values.emplace_back();
      for (const std::string& p : t.placeholders) {
        // A figure's place gets a value too: the figure is the filler's.
        const std::string v = "V" + std::to_string(100 + ++n) + "V";
        out.SetFieldText(p, v, false);
        values.back().push_back(v);
      }
      out.NewPage();
    }
    out.WordEnd();
  }
  const QString profile = QUrl::fromLocalFile(d.filePath(QStringLiteral("profile"))).toString();
  QProcess office;
  office.start(QStringLiteral("soffice"), {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", "pdf",
                                            "--outdir", d.path(), QString::fromStdString(docx)});
  ASSERT_TRUE(office.waitForFinished(600000));
  const QString pdf = d.filePath(QStringLiteral("sections.pdf"));
  ASSERT_TRUE(QFileInfo::exists(pdf)) << office.readAllStandardError().toStdString();
  QProcess text;
  // As laid out, so that a table reads row by row.
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(120000));
  const std::string all = text.readAllStandardOutput().toStdString();
  EXPECT_EQ(all.find('#'), std::string::npos) << all;
  for (const auto& section : values) {
    size_t at = 0;
    for (const std::string& v : section) {
      const size_t found = all.find(v, at);
      ASSERT_NE(found, std::string::npos) << v << " not after " << at << " in\n" << all;
      at = found;
    }
  }
}

}  // namespace
