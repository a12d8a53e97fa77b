// The Word templates the build compiled from the report sections, each
// filled through WordPrintOut in a document of its own and converted by
// LibreOffice: no
// placeholder is left, and every value stands where its template puts it,
// in the order the printed form shows it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include "docout/word_print_out.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/office_tools.h"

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
  ASSERT_EQ(office_tools::Missing().toStdString(), "");
  QTemporaryDir dir;
  const QDir d(dir.path());
  // One document per template, so that each counts its tokens from the
  // first, and each token one letter that no template holds: as narrow as
  // the narrowest cell's value.
  static const QString kLetters = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
  std::vector<QString> documents;
  std::vector<std::vector<std::string>> values;
  {
    docout_fixture::RecordingHost host;
    for (const Template& t : templates) {
      ASSERT_LE(t.placeholders.size(), static_cast<std::size_t>(kLetters.size())) << t.file;
      const QString docx = d.filePath(QString::number(documents.size()) + QStringLiteral(".docx"));
      docout::WordPrintOut out;
      out.Settings.outputPath = docx.toStdString();
      out.WordStart();
      out.FormName(std::string(TARVO_PROGRAM_DIR) + "\\WORDFORM\\" + t.file);
      values.emplace_back();
      for (std::size_t i = 0; i < t.placeholders.size(); ++i) {
        // A figure's place gets a value too: the figure is the filler's.
        const std::string v = kLetters.mid(static_cast<qsizetype>(i), 1).toStdString();
        out.SetFieldText(t.placeholders[i], v, false);
        values.back().push_back(v);
      }
      out.WordEnd();
      documents.push_back(docx);
    }
  }
  QStringList all;
  for (const auto& docx : documents) all << docx;
  ASSERT_EQ(office_tools::ConvertToPdf(all, d.path()), QString());
  for (std::size_t k = 0; k < templates.size(); ++k) {
    SCOPED_TRACE(templates[k].file);
    // As laid out, so that a table reads row by row.
    const std::string all = office_tools::PdfText(office_tools::PdfOf(documents[k], d.path())).toStdString();
    EXPECT_EQ(all.find('#'), std::string::npos) << all;
    size_t at = 0;
    for (const std::string& v : values[k]) {
      size_t found = all.find(v, at);
      // A subscript's value stands lower than its row: the text has it on
      // the next line, so the row's later values stand on the line before.
      if (found == std::string::npos && at > 0) {
        const size_t line = all.rfind('\n', at - 1);
        const size_t before = line == std::string::npos || line == 0 ? std::string::npos : all.rfind('\n', line - 1);
        found = all.find(v, before == std::string::npos ? 0 : before);
      }
      ASSERT_NE(found, std::string::npos) << v << " not after " << at << " in\n" << all;
      at = found;
    }
  }
}

}  // namespace
