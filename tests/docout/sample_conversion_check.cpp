// The sample report converted by LibreOffice: pages, texts, the picture,
// fonts. One program run as one test, so the conversion runs once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <sstream>

#include <memory>

#include "devtools/wordout_sample_doc.h"
#include "tests/docout/docout_fixture.h"
#include "tests/word/ooxml_check.h"

namespace {

// Writes the sample report to a temporary folder, has soffice turn it into a PDF, and questions
// that PDF with the pdfinfo, pdftotext, pdfimages and pdffonts tools. Sample() does the writing
// and converting at its first call and keeps the result in a static, so the tests share one
// conversion. A failure on the way is kept as text in error, and SetUp stops a test on it before
// its body runs. The static also owns the temporary folder, which keeps both files in place until
// the program ends.
struct Converted {
  std::unique_ptr<QTemporaryDir> dir;
  std::string docx, pdf, error;
};

// Gives the tool's standard output, or on a failed start, timeout, crash or nonzero exit a text
// that begins with byte 1 and carries the error output. Callers print it when their check fails.
std::string RunTool(const QString& program, const QStringList& args, int timeoutMs = 120000) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished();
    return "\x01" + program.toStdString() + " failed: " + p.readAllStandardError().toStdString();
  }
  return p.readAllStandardOutput().toStdString();
}

const Converted& Sample() {
  static Converted c = [] {
    Converted c;
    c.dir = std::make_unique<QTemporaryDir>();
    const QDir d(c.dir->path());
    c.docx = d.filePath("sample.docx").toStdString();
    {
      docout_fixture::RecordingHost host;
      if (wordout_sample::WriteSample(d.filePath("work").toStdString(), c.docx) != 0) c.error = "the sample failed";
    }
    if (QStandardPaths::findExecutable("soffice").isEmpty()) c.error = "soffice is not installed";
    // Leaves pdf empty; the conversion needs both a written sample and soffice.
    if (!c.error.empty()) return c;
    // A profile of its own, so that no running office or user setting
    // takes part.
    const QString profile = QUrl::fromLocalFile(d.filePath("profile")).toString();
    const std::string out = RunTool("soffice", {"-env:UserInstallation=" + profile, "--headless", "--norestore",
                                            "--convert-to", "pdf", "--outdir", d.path(), QString::fromStdString(c.docx)},
                                600000);
    c.pdf = d.filePath("sample.pdf").toStdString();
    // The file on disk decides, not the text from RunTool, which is just added to the message.
    if (!QFileInfo::exists(QString::fromStdString(c.pdf))) c.error = "no PDF: " + out;
    return c;
  }();
  return c;
}

class SampleReport : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Sample().error, ""); }
  static QString Pdf() { return QString::fromStdString(Sample().pdf); }
};

TEST_F(SampleReport, IsASoundPackage) {
  EXPECT_EQ(ooxml_check::Check(Sample().docx, {true}), std::vector<std::string>{});
}

TEST_F(SampleReport, ThreeA4Pages) {
  const std::string info = RunTool("pdfinfo", {Pdf()});
  // The line end after the 3 keeps a count such as 31 from matching.
  EXPECT_TRUE(QRegularExpression("Pages:\\s+3\\n").match(QString::fromStdString(info)).hasMatch()) << info;
  EXPECT_TRUE(QRegularExpression("Page size:\\s+595\\.\\d+ x 841\\.\\d+ pts \\(A4\\)").match(QString::fromStdString(info)).hasMatch())
      << info;
}

TEST_F(SampleReport, ValuesAndPageNumbers) {
  std::string all;
  for (int page = 1; page <= 3; ++page) {
    const QString n = QString::number(page);
    const std::string text = RunTool("pdftotext", {"-layout", "-f", n, "-l", n, Pdf(), "-"});
    // The footer number is the page's last text.
    std::string last = text.substr(0, text.find_last_not_of(" \n\f") + 1);
    // With a single line find_last_of gives npos, and npos + 1 is 0, so the whole text is kept.
    last = last.substr(last.find_last_of('\n') + 1);
    last = last.substr(last.find_first_not_of(' '));
    EXPECT_EQ(last, n.toStdString()) << text;
    all += text;
  }
  for (const char* value : {"3 限界状態設計", "24", "506.7", "12.50", "8.25", "31.40", "27.05", "OUT", "OK",
                            "3.1 縦枠の照査", "3.2 横枠の照査", "縦枠は", "許容値以内", "縦枠・横枠", "図-1 のり面形状"})
    EXPECT_NE(all.find(value), std::string::npos) << value;
  EXPECT_EQ(all.find('#'), std::string::npos) << all;
}

TEST_F(SampleReport, ThePictureAndEmbeddedFonts) {
  const std::string images = RunTool("pdfimages", {"-list", Pdf()});
  EXPECT_NE(images.find("image"), std::string::npos) << images;
  const std::string fonts = RunTool("pdffonts", {Pdf()});
  // name, type, encoding, emb, sub, uni, object, id
  int rows = 0;
  std::istringstream lines(fonts);
  std::string line;
  for (int i = 0; std::getline(lines, line); ++i) {
    // The first two lines are the column heads and the rule below them.
    if (i < 2 || line.empty()) continue;
    ++rows;
    std::istringstream cols(line);
    std::vector<std::string> words;
    for (std::string w; cols >> w;) words.push_back(w);
    ASSERT_GE(words.size(), 5u) << line;
    // Counted from the right, since a type such as "CID TrueType" is more than one word. The
    // object id takes two words, so emb, sub, uni and the id make five.
    EXPECT_EQ(words[words.size() - 5], "yes") << line;  // emb
  }
  // With no font rows the loop would have checked nothing.
  EXPECT_GT(rows, 0) << fonts;
}

}  // namespace
