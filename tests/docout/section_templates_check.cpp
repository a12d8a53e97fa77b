// The Word templates the build compiled from the report sections, each
// filled through WordPrintOut and the whole converted by LibreOffice: no
// placeholder is left, and every value stands where its template puts it,
// in the order the printed form shows it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
  if (const QString missing = office_tools::Missing(); !missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
  QTemporaryDir dir;
  const QDir d(dir.path());
  const std::string docx = d.filePath(QStringLiteral("sections.docx")).toStdString();
  std::vector<std::vector<std::string>> values;
  {
    docout_fixture::RecordingHost host;
    docout::WordPrintOut out;
    out.Settings.outputPath = docx;
    out.WordStart();
    // Tokens of one width, as short as the narrowest cell's real value (a
    // subscript in a symbol column), none a part of another.
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    size_t count = 0, width = 1;
    for (const Template& t : templates) count += t.placeholders.size();
    for (size_t capacity = 62; capacity < count + 1; capacity *= 62) ++width;
    auto token = [&](size_t n) {
      std::string v(width + 1, 'V');
      for (size_t i = width; i > 0; --i, n /= 62) v[i] = kDigits[n % 62];
      return v;
    };
    size_t n = 0;
    for (const Template& t : templates) {
      out.FormName(std::string(TARVO_PROGRAM_DIR) + "\\WORDFORM\\" + t.file);
      values.emplace_back();
      for (const std::string& p : t.placeholders) {
        // A figure's place gets a value too: the figure is the filler's.
        const std::string v = token(++n);
        out.SetFieldText(p, v, false);
        values.back().push_back(v);
      }
      out.NewPage();
    }
    out.WordEnd();
  }
  ASSERT_EQ(office_tools::ConvertToPdf(QString::fromStdString(docx), d.path()), QString());
  // As laid out, so that a table reads row by row.
  const std::string all = office_tools::PdfText(office_tools::PdfOf(QString::fromStdString(docx), d.path())).toStdString();
  EXPECT_EQ(all.find('#'), std::string::npos) << all;
  for (const auto& section : values) {
    size_t at = 0;
    for (const std::string& v : section) {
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
