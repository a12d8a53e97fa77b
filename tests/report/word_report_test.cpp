// The Word report of a design case: the driver in every outcome, the case
// -> class table, the chapter title and heading templates, the placeholder
// helpers.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <set>
#include <stdexcept>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "report/case_reports.h"
#include "report/common/print_module.h"
#include "report/common/print_word_module6.h"
#include "report/harness/stand_in_reports.h"
#include "report/sections/registry.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/frame/word_writer.h"
#include "report/word/frame/wrd_prn_tools.h"
#include "report/word/print_word_module.h"
#include "report/word/word_report_table.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

constexpr const char* kVersionMessage = "Word出力は Microsoft Word 2000 以上の対応となっております。";

// Test classes: what a report class may do, each counted.
int g_created = 0;
// Counted over the whole run, so a test that reads the counters sets them to zero first.
int g_destroyed = 0;

class Counted : public CPrnWrdBase {
 public:
  Counted() { ++g_created; }
  ~Counted() override { ++g_destroyed; }
};

// Two chapters and a heading, as the chapter sequencers will write them.
class TwoChapters : public Counted {
 public:
  // DrawCorrect sets the chapter count back, so the titles come out as 1 and 2. They go through
  // two different templates, which shows that both use the same count.
  void DrawReport(int32_t&, docout::WordPrintOut& out) override {
    DrawCorrect();
    PrintWordModule5::SetWordChapterTitle(out, "設計条件");
    out.NewPage();
    PrintWordModule::WrdMidashi1(out, "アンカーの設計荷重");
  }
};

// A writer failing after its first section, not through Word.
class FailsAfterTheFirst : public Counted {
 public:
  // By the time of the throw one section is complete, and the driver is expected to keep it: the
  // document is written with "1 設計条件" but without page numbers.
  void DrawReport(int32_t&, docout::WordPrintOut& out) override {
    DrawCorrect();
    PrintWordModule5::SetWordChapterTitle(out, "設計条件");
    throw std::runtime_error("a data access failed");
  }
};

// The two chapters with a page between them no area registered.
class UnknownPage : public TwoChapters {
 public:
  // RequireSection gives null for an unknown name, so no writer is called and the drawing goes on.
  // The missing name reaches the user through the driver's message at the end.
  void DrawReport(int32_t& flag, docout::WordPrintOut& out) override {
    TwoChapters::DrawReport(flag, out);
    if (const report::SectionEntry* page = report::RequireSection("InsNoSuchPage")) page->writer(out, 0);
  }
};

std::unique_ptr<CWordPrn> NewTwoChapters() { return std::make_unique<TwoChapters>(); }
std::unique_ptr<CWordPrn> NewUnknownPage() { return std::make_unique<UnknownPage>(); }
std::unique_ptr<CWordPrn> NewFailsAfterTheFirst() { return std::make_unique<FailsAfterTheFirst>(); }

class WordReport : public testing::Test {
 protected:
  // The cases, the settings, the word output and the counters are shared by the whole program, so
  // they are put back before a test as well as after it. The output path must be set after the
  // settings are emptied, or it would be lost.
  void SetUp() override {
    ResetSharedState();
    MainModule2::CreateDesignCases();
    shell::ReleaseWordOut();
    shell::NewWordOutSettings() = {};
    shell::NewWordOutSettings().outputPath = Out();
    // A case that has a report class; tests that override a report do it for this number.
    CurNoriNo = 4;
    // The stand-ins, whatever another suite of this run installed.
    for (int16_t c = 0; c < kCaseCount; ++c)
      SetCaseWordReport(c, [] { return std::unique_ptr<CWordPrn>(std::make_unique<CPrnWrdStandIn>()); });
  }
  void TearDown() override {
    // A null factory takes an override away. All cases are gone through, so a test may override
    // whichever it likes.
    for (int16_t c = 0; c < kCaseCount; ++c) OverrideWordReport(c, nullptr);
    shell::NewWordOutSettings() = {};
    shell::ReleaseWordOut();
    MainModule2::ReleaseDesignCases();
    ResetSharedState();
  }

  std::string Out() const { return dir_.filePath(QStringLiteral("out.docx")).toStdString(); }
  bool Written() const { return QFileInfo::exists(QString::fromStdString(Out())); }
  // Runs the driver as the program does. The check after it holds for failed and cancelled reports
  // too: whatever the outcome, no word output may stay behind for the next one.
  void Report(int32_t flag = 1) {
    PrintWordModule::PrintWordReport(flag);
    EXPECT_FALSE(shell::HasWordOut()) << "released after every report";
  }
  // The written document's text, then the file removed for the next report.
  std::string Take(bool* pageNumbers = nullptr) {
    // The file must exist, so callers check Written() first. Removing it afterwards is what gives
    // Written() its meaning in a loop: a file left by the report before would pass for the new
    // one's.
    std::unique_ptr<word::Document> doc = word::Document::Open(Out());
    const std::string text = doc->PlainText();
    // Page numbers mean a first header part with a PAGE field in it; HasPart is asked first so
    // that a document without a header gives false.
    if (pageNumbers)
      *pageNumbers = doc->HasPart("word/header1.xml") && doc->RawPart("word/header1.xml").find(" PAGE ") != std::string::npos;
    QFile::remove(QString::fromStdString(Out()));
    return text;
  }
  // Reads the case chosen at the moment of the call, so CurNoriNo must still be that of the report
  // compared.
  std::string Caption() const { return CurNori().NoriName(); }

  QTemporaryDir dir_;
  report_test::ProgramFolderScope folder_{QStringLiteral(TARVO_PROGRAM_DIR)};
  docout_fixture::RecordingHost host_;
};

TEST_F(WordReport, EveryCaseButTheReferenceStudyHasAClassAndPairsShareOne) {
  // Of 23 rows two pairs share a class, 3 with 22 and 10 with 23, which leaves 21. Functions and
  // names are counted separately, so a row whose name and function disagree would show in one of
  // the two counts or in the pairs below.
  ASSERT_EQ(report::CaseReportTable().size(), 23u);
  std::set<WordReportFactory> distinct;
  std::set<std::string> names;
  for (const report::CaseReportRow& row : report::CaseReportTable()) {
    distinct.insert(row.word);
    names.insert(row.wordClass);
  }
  EXPECT_EQ(distinct.size(), 21u);
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(report::FindCaseReport(3)->word, report::FindCaseReport(22)->word);
  EXPECT_EQ(report::FindCaseReport(10)->word, report::FindCaseReport(23)->word);
  EXPECT_STREQ(report::FindCaseReport(22)->wordClass, "CPrnWrdWedge");
  EXPECT_STREQ(report::FindCaseReport(23)->wordClass, "CPrnWrdJyoubu");
  EXPECT_STREQ(report::FindCaseReport(4)->wordClass, "CPrnWrdRockboltS");
  // 17 is the reference study; -1 and 24 lie just outside the numbers of the cases.
  for (const int16_t none : {17, -1, 24}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(report::FindCaseReport(none), nullptr);
    EXPECT_EQ(CreateWordReport(none), nullptr);
  }
}

TEST_F(WordReport, EachCaseWritesItsCaptionAsChapterOneWithPageNumbersShortOrFull) {
  for (const report::CaseReportRow& row : report::CaseReportTable()) {
    for (const int32_t flag : {0, 1}) {
      SCOPED_TRACE(std::string(row.wordClass) + " flag " + std::to_string(flag));
      CurNoriNo = row.caseNo;
      // The expected text starts with "1 ", so a report that counted on from here would show 8.
      ChapterNo = 7;  // the last report's count
      Report(flag);
      ASSERT_TRUE(Written());
      bool pageNumbers = false;
      EXPECT_EQ(Take(&pageNumbers), "1 " + Caption() + "\n\n");
      EXPECT_TRUE(pageNumbers);
    }
  }
  // Two flags for 23 rows make 46 reports, and the finished document is opened once for each.
  EXPECT_EQ(host_.opened.size(), 46u);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogs.empty());
}

TEST_F(WordReport, TheReferenceStudyAndNumbersOutsideTheCasesWriteAnEmptyDocument) {
  for (const int16_t none : {17, -1, 24}) {
    SCOPED_TRACE(none);
    CurNoriNo = none;
    // The error for a number without a class stays inside the driver: the caller sees nothing and
    // gets an empty document.
    EXPECT_NO_THROW(Report());
    ASSERT_TRUE(Written());
    // Starts as true so that the false expected below must have been set by Take.
    bool pageNumbers = true;
    EXPECT_EQ(Take(&pageNumbers), "\n");  // its one empty paragraph
    EXPECT_FALSE(pageNumbers);
    int32_t flag = 1;
    // One level below the driver the same number does throw. Called directly, DrawWordReport
    // leaves the word output it was given open, so it is released by hand before the next number.
    EXPECT_THROW(PrintWordModule::DrawWordReport(flag, shell::WordOut()), std::out_of_range);
    shell::ReleaseWordOut();
  }
  EXPECT_EQ(host_.opened.size(), 3u);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogs.empty());
}

// The driver's outcomes, one row each.
TEST_F(WordReport, EveryOutcomeEndsTheOutputAndNothingReachesTheCaller) {
  QTemporaryDir empty;  // a program folder without templates
  // The template folder exists but is empty, so it is the opening of a template that fails, not
  // the search for the folder.
  QDir(empty.path()).mkpath(QStringLiteral("WORDFORM"));
  struct Case {
    const char* situation;
    std::function<void()> setUp;
    WordReportFactory report;
    bool written;
    std::vector<std::string> messages;
    std::vector<std::string> dialogs;
    std::string text;  // of the written document
    bool pageNumbers;
  };
  // The order of the rows matters: the last one follows the report with the unregistered page and
  // expects no message, so the list of missing pages must be emptied once told. Two kinds of
  // failure differ in what is left: a missing template writes nothing, while a writer's own error
  // keeps the sections made before it.
  const std::vector<Case> cases = {
      {"the whole report", [] {}, NewTwoChapters, true, {}, {}, "1 設計条件\n\n2 アンカーの設計荷重\n\n", true},
      {"engine older than 9", [] { shell::NewWordOutSettings().engineVersion = 8; }, NewTwoChapters, false,
       {kVersionMessage}, {}, "", false},
      {"engine cannot start", [this] { shell::NewWordOutSettings().basePath = dir_.filePath("no-base.docx").toStdString(); },
       NewTwoChapters, false, {}, {"ErrMsgForm"}, "", false},
      {"template missing", [&empty] { shell::SetProgramFolder(empty.path()); }, NewTwoChapters, false, {}, {}, "", false},
      {"error of a writer, not Word's", [] {}, NewFailsAfterTheFirst, true, {}, {}, "1 設計条件\n\n", false},
      {"a page no area registered", [] {}, NewUnknownPage, true,
       {"報告書の次のページを作成できませんでした。\rInsNoSuchPage"}, {}, "1 設計条件\n\n2 アンカーの設計荷重\n\n", true},
      // The page named once, by the report that missed it.
      {"the whole report after it", [] {}, NewTwoChapters, true, {}, {}, "1 設計条件\n\n2 アンカーの設計荷重\n\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    host_.messages.clear();
    host_.dialogs.clear();
    shell::NewWordOutSettings() = {};
    shell::NewWordOutSettings().outputPath = Out();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    // Runs after the defaults above are set, since a row changes them: earlier, its engine version
    // or program folder would be overwritten.
    c.setUp();
    OverrideWordReport(CurNoriNo, c.report);
    // Left-over values as after another report; the texts below begin with chapter 1 all the same.
    ChapterNo = 5;
    WordFormName.clear();
    EXPECT_NO_THROW(Report());
    std::vector<std::string> messages, dialogs;
    for (const auto& m : host_.messages) messages.push_back(m.text);
    for (const auto& d : host_.dialogs) dialogs.push_back(d.name);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(dialogs, c.dialogs);
    // Stops here on a mismatch, because Take can only open a file that was written.
    ASSERT_EQ(Written(), c.written);
    if (c.written) {
      bool pageNumbers = true;
      EXPECT_EQ(Take(&pageNumbers), c.text);
      EXPECT_EQ(pageNumbers, c.pageNumbers);
    }
  }
  // With the old engine every writer opened its template and returned
  // before its heading: the counters as DrawCorrect left them.
  shell::NewWordOutSettings().engineVersion = 8;
  OverrideWordReport(CurNoriNo, NewTwoChapters);
  Report();
  EXPECT_EQ(WordFormName, "WrdMidashi1.doc");
  // The last report of the loop ended at chapter 2, so a 0 shows both that the count was set back
  // and that neither heading raised it.
  EXPECT_EQ(ChapterNo, 0);
}

TEST_F(WordReport, ACancelDuringTheChaptersWritesNothingAndTheNextReportRuns) {
  OverrideWordReport(CurNoriNo, NewTwoChapters);
  // Pump 1 starts Word, 2 is the driver's own, 3 opens the first template:
  // the wait window's cancel arrives there.
  host_.onPump = [](int pump) {
    if (pump == 3) shell::CancelWordOut();
  };
  Report();
  // A cancelled report leaves no file, not even the part finished before the cancel.
  EXPECT_FALSE(Written());
  EXPECT_TRUE(host_.opened.empty());
  // The second template would have changed this name to WrdMidashi1.doc, so the drawing stopped in
  // the first title.
  EXPECT_EQ(WordFormName, "WrdS00.doc") << "ended at the first replacement";

  // Without this the second report would be cancelled at its third pump as well.
  host_.onPump = nullptr;
  Report();
  EXPECT_EQ(Take(), "1 設計条件\n\n2 アンカーの設計荷重\n\n");
}

TEST_F(WordReport, ACancelHandledAfterAReportDoesNotEndTheNext) {
  Report();
  EXPECT_EQ(Take(), "1 " + Caption() + "\n\n");
  shell::CancelWordOut();  // the wait window's button, once the report had ended
  // A cancel with no report running leaves a word output behind that carries it, so the next
  // report must start with a new one.
  ASSERT_TRUE(shell::HasWordOut());
  Report();
  EXPECT_EQ(Take(), "1 " + Caption() + "\n\n");
  EXPECT_EQ(host_.opened.size(), 2u);
}

TEST_F(WordReport, EachReportMakesItsOwnObjectAndKeepsItUntilTheNext) {
  OverrideWordReport(CurNoriNo, NewTwoChapters);
  // Zeroed after SetUp; the 0 expected for g_destroyed holds as long as the report object still
  // kept at this point is not a Counted one.
  g_created = g_destroyed = 0;
  Report();
  // Valid only until the next report, which destroys the object; the pointer is not used after
  // that.
  const CWordPrn* first = PrintWordModule::CurrentWordPrn();
  ASSERT_NE(dynamic_cast<const TwoChapters*>(first), nullptr);
  EXPECT_EQ(g_destroyed, 0);
  Report();
  EXPECT_EQ(g_created, 2);
  EXPECT_EQ(g_destroyed, 1) << "the first released when the second came";
  EXPECT_EQ(Take(), "1 設計条件\n\n2 アンカーの設計荷重\n\n") << "the second starts at chapter 1 too";
}

TEST_F(WordReport, TheResultScreensWordEntryIsTheDriver) {
  // Emptied first, so that the check after InstallWordReport proves that the call filled it.
  shell::CurrentReportEntries().wordReport = nullptr;
  PrintWordModule::InstallWordReport();
  ASSERT_TRUE(shell::CurrentReportEntries().wordReport);
  shell::PrintWordReport(0);
  EXPECT_EQ(Take(), "1 " + Caption() + "\n\n");
  // Emptied again, so that the driver does not stay installed for the tests that follow.
  shell::CurrentReportEntries().wordReport = nullptr;
}

// --- the writing conventions

class Conventions : public WordReport {
 protected:
  // These tests write to an output of their own, without the driver. The path is set before
  // WordStart, while the base SetUp only prepares the shell's settings.
  void SetUp() override {
    WordReport::SetUp();
    out_.Settings.outputPath = Out();
    out_.WordStart();
  }
  // Reads the current section alone, so after a new template is opened the text of the one before
  // no longer shows.
  std::string Section() { return out_.CurrentSection()->PlainText(); }
  // Makes a template with one paragraph for each line, saves it under the WORDFORM folder of a
  // temporary program folder and opens it. The program folder stays changed afterwards, so a test
  // that needs the real templates has to set it back.
  void OpenForm(const std::string& name, const std::vector<std::string>& lines) {
    auto doc = word::Document::NewFromBase();
    for (const auto& l : lines) doc->AddParagraph(docout_fixture::Text(l));
    QDir(folder.path()).mkpath(QStringLiteral("WORDFORM"));
    doc->Save(folder.filePath(QString::fromStdString("WORDFORM/" + name)).toStdString());
    shell::SetProgramFolder(folder.path());
    // A failure here ends this helper only; the test that called it goes on.
    ASSERT_TRUE(WordWriter::Open(out_, name));
  }
  QTemporaryDir folder;
  docout::WordPrintOut out_;
};

TEST_F(Conventions, FieldHelpersEncloseTheNameAndFormatNumbers) {
  OpenForm("WrdF.doc", {"[#L1#] [#L2#] [#L3#] [#L4#] [#L1#]"});
  // The helpers take the bare name and put the "#" on both sides, while WordWriter::Set takes it
  // with them. The no-value fills "#L1#" with an empty text, in both places it stands. 2.5 with 3
  // and 2 gives six characters, "  2.50".
  WrdPrnTools().SetFieldFormatText(out_, "L1", kNoValue, 3, 2, 0);
  WrdPrnTools().SetFieldFormatText(out_, "L2", 2.5, 3, 2, 0);
  WrdPrnTools().SetFieldFormatText2(out_, "L3", -1.25, 2, 1, 1, 255);
  WrdPrnTools().SetFieldText(out_, "L4", "OUT");
  EXPECT_EQ(Section(), "[] [  2.50] [ -1.3] [OUT] []\n");
  // A placeholder set twice, or one the section does not hold: nothing.
  EXPECT_NO_THROW(WrdPrnTools().SetFieldText(out_, "L2", "again"));
  EXPECT_NO_THROW(WordWriter::Set(out_, "#L99#", "x"));
  EXPECT_EQ(Section(), "[] [  2.50] [ -1.3] [OUT] []\n");
}

TEST_F(Conventions, ChapterTitlesCountOnInBothTemplates) {
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  CWordPrn().DrawCorrect();
  // Titles of the plain report raise the same count without touching the Word document: two of
  // them, so the Word title after them is chapter 3.
  PrintModule::ChapterTitle("設計条件");
  PrintModule::ChapterTitle("安定計算");
  PrintWordModule5::SetWordChapterTitle(out_, "限界状態設計");
  EXPECT_EQ(WordFormName, "WrdS00.doc");
  EXPECT_EQ(Section(), "3 限界状態設計\n\n");
  // A section title first, so that the check of SectionNo after the next chapter shows the
  // sections starting again from 0.
  PrintModule::SectionTitle("断面");
  PrintWordModule::WrdMidashi1(out_, "アンカーの設計荷重");
  EXPECT_EQ(WordFormName, "WrdMidashi1.doc");
  EXPECT_EQ(Section(), "4 アンカーの設計荷重\n\n");
  EXPECT_EQ(SectionNo, 0);
  // Trimmed for "#cno#" only.
  PrintWordModule5::SetWordChapterTitle(out_, "余白 ");
  EXPECT_EQ(Section(), "5 余白\n\n");
}

TEST_F(Conventions, BothSpellingsOfTheTemplateFolderOpenTheSameFile) {
  OpenForm("WrdSame.doc", {"same #L1#"});
  const std::string inline_ = Section();
  // Cleared so that the name checked below can only come from OpenWordForm.
  WordFormName.clear();
  PrintWordModule6::OpenWordForm(out_, "WrdSame.doc");
  EXPECT_EQ(WordFormName, "WrdSame.doc");
  EXPECT_EQ(out_.WordOutErr(), docout::NonErr);
  EXPECT_EQ(Section(), inline_);
  EXPECT_TRUE(WordWriter::OpenThroughForm(out_, "WrdSame.doc"));
  // A missing template is thrown and also kept as OpenErr in the output, so code that catches the
  // error can still ask for it.
  EXPECT_THROW(WordWriter::Open(out_, "WrdNone.doc"), docout::WordOutError);
  EXPECT_EQ(out_.WordOutErr(), docout::OpenErr);
}

TEST_F(Conventions, TheOldEngineReturnsRightAfterTheOpening) {
  docout::WordPrintOut old;
  old.Settings.engineVersion = 8;
  old.WordStart();
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  CWordPrn().DrawCorrect();
  // An old engine is not an error: Open answers false instead of throwing, and the writers take
  // that as the sign to return.
  EXPECT_FALSE(WordWriter::Open(old, "WrdS00.doc"));
  PrintWordModule5::SetWordChapterTitle(old, "設計条件");
  PrintWordModule::WrdMidashi1(old, "設計条件");
  EXPECT_EQ(ChapterNo, 0);
  // The template's text did get into the document, but its placeholder was left unfilled, since
  // the writers returned before replacing it.
  EXPECT_EQ(old.CurrentSection()->PlainText(), "#L1#\n\n");
}

TEST_F(Conventions, AFigureThatCannotBeInsertedIsSaidByItsResult) {
  OpenForm("WrdImg.doc", {"#ImgKeijyou#"});
  QDir(folder.path()).mkpath(QStringLiteral("Report"));
  // The list is shared and keeps growing, so it is emptied before its entries are counted.
  WordWriter::FigureFailures().clear();
  // A failure is told by -1 and an entry in the list, not by an exception, and the placeholder
  // stays in the text. Picture takes the name with its "#" and a file name within the Report
  // folder; SetFieldPicture takes the bare name and a full path.
  EXPECT_EQ(WordWriter::Picture(out_, "#ImgKeijyou#", "NoSuch.wmf"), -1);
  EXPECT_EQ(WrdPrnTools().SetFieldPicture(out_, "ImgNone", folder.filePath("Report/Keijyou.wmf").toStdString()), -1);
  EXPECT_EQ(Section(), "#ImgKeijyou#\n");
  ASSERT_EQ(WordWriter::FigureFailures().size(), 2u);
  EXPECT_EQ(WordWriter::FigureFailures()[0].placeholder, "#ImgKeijyou#");
  // The path is recorded as it was put together, with backslashes after the program folder,
  // whatever the platform.
  EXPECT_EQ(WordWriter::FigureFailures()[0].path, folder.path().toStdString() + "\\Report\\NoSuch.wmf");
  EXPECT_EQ(WordWriter::FigureFailures()[1].placeholder, "#ImgNone#");
  // A figure that is there goes in and is no failure.
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='20mm' height='10mm'/>";
  QFile f(folder.filePath("Report/Keijyou.svg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(svg.data(), static_cast<qint64>(svg.size()));
  f.close();
  // The name asked for ends in .wmf, but only an .svg with the same base name is there, and that
  // one is inserted.
  EXPECT_EQ(WordWriter::Picture(out_, "#ImgKeijyou#", "Keijyou.wmf"), 0);
  EXPECT_EQ(WordWriter::FigureFailures().size(), 2u);
  // The placeholder is gone and the picture adds no plain text, so just the paragraph's end is
  // left.
  EXPECT_EQ(Section(), "\n");
}

}  // namespace
