// A recorded host and a program folder with section templates written by
// the tests.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "docout/word_out_host.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "tests/word/ooxml_check.h"

namespace docout_fixture {

// Stands in for the user interface: it registers itself as the host while it lives and writes down
// each request, so a test can check messages and dialogs without a window appearing.
class RecordingHost : public docout::WordOutHost {
 public:
  struct Dialog {
    std::string name, title;
    std::vector<std::string> lines;
    bool onTop = false;
  };
  struct Shown {
    std::string text, title;
  };

  RecordingHost() { docout::SetWordOutHost(this); }
  ~RecordingHost() override { docout::SetWordOutHost(nullptr); }

  void PumpEvents() override {
    ++pumps;
    // The counter is raised first, so the hook receives 1 on the first call. A test can use it to
    // act at a chosen moment during the output.
    if (onPump) onPump(pumps);
  }
  void Message(const std::string& text, const std::string& title) override { messages.push_back({text, title}); }
  void ShowModal(QDialog& dialog) override {
    Dialog d{dialog.objectName().toStdString(), dialog.windowTitle().toStdString(), {},
             dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
    // The dialog is never shown. Its title, flags and label texts are copied while it exists, and
    // reject() then closes it as if it had been cancelled.
    for (QLabel* l : dialog.findChildren<QLabel*>()) d.lines.push_back(l->text().toStdString());
    dialogs.push_back(d);
    dialog.reject();
  }
  bool OpenDocument(const std::string& path) override {
    // The path is recorded even when openFails makes the call report failure.
    opened.push_back(path);
    return !openFails;
  }

  int pumps = 0;
  std::function<void(int)> onPump;
  std::vector<Shown> messages;
  std::vector<Dialog> dialogs;
  std::vector<std::string> opened;
  bool openFails = false;
};

// A paragraph of text for a template.
inline std::vector<word::Run> Text(const std::string& text) { return {word::Run(text)}; }

class Report : public testing::Test {
 protected:
  Report() {
    // The templates are saved into WORDFORM, so the folder has to exist before a test writes one.
    QDir(dir_.path()).mkpath("WORDFORM");
    QDir(dir_.path()).mkpath("Report");
    out_.Settings.outputPath = Path("out.docx");
  }

  std::string Path(const std::string& relative) const { return dir_.filePath(QString::fromStdString(relative)).toStdString(); }
  // The template's path as a writer gives it ("\WORDFORM\" + name).
  std::string Form(const std::string& name) const { return dir_.path().toStdString() + "\\WORDFORM\\" + name; }

  // A template of paragraphs, one a line.
  void WriteForm(const std::string& name, const std::vector<std::string>& lines) {
    auto doc = word::Document::NewFromBase();
    for (const auto& l : lines) doc->AddParagraph(Text(l));
    doc->Save(Path("WORDFORM/" + name));
  }
  void WriteTableForm(const std::string& name, const std::vector<std::vector<std::string>>& rows, bool paragraphAfter = true) {
    auto doc = word::Document::NewFromBase();
    // The first row sets the number of columns, each 1500 wide, so rows must not be empty.
    word::Table t = doc->AddTable(std::vector<int32_t>(rows.front().size(), 1500));
    for (const auto& r : rows) {
      std::vector<word::Cell> cells;
      for (const auto& c : r) cells.emplace_back(Text(c));
      doc->AddRow(t, cells);
    }
    if (paragraphAfter) doc->AddParagraph({});
    doc->Save(Path("WORDFORM/" + name));
  }

  // The written report, checked as a package.
  std::unique_ptr<word::Document> Written(ooxml_check::Options options = {}) {
    // The path and the package are checked before the document is opened, so a faulty report is
    // named as such even if opening it fails too.
    EXPECT_EQ(out_.WrittenPath(), Path("out.docx"));
    EXPECT_EQ(ooxml_check::Check(Path("out.docx"), options), std::vector<std::string>{});
    return word::Document::Open(Path("out.docx"));
  }
  bool WasWritten() const { return QFileInfo::exists(QString::fromStdString(Path("out.docx"))); }

  // Members are destroyed in reverse order, so the host stays registered and the folder stays in
  // place until out_ is gone.
  QTemporaryDir dir_;
  RecordingHost host_;
  docout::WordPrintOut out_;
};

}  // namespace docout_fixture
