// WordPrintOut: starting and ending, sections, placeholders, pictures,
// tables, pages; every package it writes is sound.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <cmath>
#include <memory>

#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "platform/word/package.h"
#include "tests/docout/docout_fixture.h"
#include "tests/word/word_fixture.h"

namespace {

using docout::WordOutError;
using docout::WordPrintOut;
using docout_fixture::Report;

using word_fixture::Count;

// Drives WordPrintOut through whole reports: WordStart, FormName for a template, the filling
// members, then WordEnd, after which the written package is opened again and looked into. FormName
// makes a copy of the template the current section and first flushes the section before it into
// the main document. So a test reads CurrentSection() for what is being filled, and objNewWord()
// or Written() for what was flushed. Failures show in three ways: a result of -1, a WordOutError,
// or the state in WordOutErr(). The fixture's host_ records the dialogs, messages and opened files
// instead of a user seeing them.
std::string MainXml(word::Document& doc) { return doc.RawPart(doc.MainPart()); }

// --- start and end

class Start : public Report {};

TEST_F(Start, WithoutABaseTheErrorWindowAndState4) {
  out_.Settings.basePath = Path("no-base.dotx");
  EXPECT_NO_THROW(out_.WordStart());
  EXPECT_EQ(out_.WordOutErr(), docout::NonExistence);
  ASSERT_EQ(host_.dialogs.size(), 1u);
  EXPECT_EQ(host_.dialogs[0].name, "ErrMsgForm");
  EXPECT_EQ(host_.dialogs[0].title, "Word出力エラーメッセージ");
  EXPECT_EQ(host_.dialogs[0].lines,
            (std::vector<std::string>{"Microsoft Word がインストールされていない可能性があります。",
                                      "Microsoft Word 2000以上がインストールされていることを確認してください。"}));
  EXPECT_TRUE(host_.dialogs[0].onTop);
  EXPECT_NO_THROW(out_.WordEnd());
  // This state outlives WordEnd, unlike the version error and the cancel in the tests below, which
  // WordEnd sets back to NonErr.
  EXPECT_EQ(out_.WordOutErr(), docout::NonExistence);
  EXPECT_TRUE(host_.opened.empty());
  EXPECT_FALSE(WasWritten());
}

TEST_F(Start, AnOldEngineGivesTheVersionBoxAndState3) {
  out_.Settings.engineVersion = 8;
  out_.WordStart();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Word出力は Microsoft Word 2000 以上の対応となっております。");
  EXPECT_EQ(host_.messages[0].title, "Quarlen6");
  EXPECT_EQ(out_.WordOutErr(), docout::VertionErr);
  // The document is there in spite of the version error, so it is the state that keeps WordEnd
  // from writing it.
  EXPECT_TRUE(out_.objNewWord());
  EXPECT_EQ(out_.WordApp()->Version, 8);
  out_.WordEnd();  // state 3: nothing shown
  EXPECT_FALSE(WasWritten());
  EXPECT_EQ(out_.WordOutErr(), docout::NonErr);

  WordPrintOut fresh;
  fresh.WordStart();
  EXPECT_EQ(fresh.WordApp()->Version, 16);
  EXPECT_EQ(fresh.WordOutErr(), docout::NonErr);
}

TEST_F(Start, ACancelBeforeTheStartStays) {
  // WordStart must not clear a cancel that is already set, or a report cancelled early would be
  // written after all. It is WordEnd that clears it.
  out_.WordOutErr(docout::OutCancel);
  out_.WordStart();
  EXPECT_EQ(out_.WordOutErr(), docout::OutCancel);
  WriteForm("WrdA.doc", {"#L1#"});
  // Under a cancel this returns without an exception, while the same call on an object never
  // started throws WordOutError (see MembersInAnyOrderNeverCrash).
  out_.FormName(Form("WrdA.doc"));
  out_.WordEnd();
  EXPECT_FALSE(WasWritten());
  EXPECT_TRUE(host_.opened.empty());
  EXPECT_EQ(out_.WordOutErr(), docout::NonErr);
  EXPECT_FALSE(out_.objNewWord());
}

TEST_F(Start, TheEndRemovesPlaceholdersFinishesAndOpens) {
  // Two unset placeholders, a text one and a picture one, go at the end. The "#1 and #" of the
  // second line stays, so the cleaning must be narrower than anything between two # signs.
  WriteForm("WrdA.doc", {"#L3# before #ImgKeijyou#", "No. #1 and #2 stay", "#L1#"});
  out_.WordStart();
  out_.FormName(Form("WrdA.doc"));
  out_.SetFieldText("#L1#", "value", false);
  out_.SetPageNo(1, 1);
  out_.WordEnd();
  auto doc = Written({true});
  EXPECT_EQ(doc->PlainText(), " before \nNo. #1 and #2 stay\nvalue\n");
  EXPECT_EQ(host_.opened, std::vector<std::string>{Path("out.docx")});
  EXPECT_TRUE(host_.messages.empty());
  const std::string xml = MainXml(*doc);
  // One for each of the three paragraphs of the form.
  EXPECT_EQ(Count(xml, "<w:snapToGrid w:val=\"0\"/>"), 3);
  const std::string styles = doc->RawPart("word/styles.xml");
  // w:sz counts half points, so 20 is 10 pt.
  EXPECT_EQ(Count(styles, "<w:sz w:val=\"20\"/>"), 3);  // 見出し 1-3 at 10 pt
  EXPECT_NE(doc->RawPart("word/settings.xml").find("<w:zoom w:percent=\"100\"/>"), std::string::npos);
  // WordEnd lets go of both objects; the next report on the same WordPrintOut needs a new
  // WordStart.
  EXPECT_FALSE(out_.objNewWord());
  EXPECT_FALSE(out_.objWord());
}

TEST_F(Start, TheDefaultOutputIsAReportInTheTemporaryFolder) {
  // An empty path makes WordEnd choose the name itself: 8 digits, an underscore and 6 digits after
  // the prefix.
  out_.Settings.outputPath.clear();
  out_.WordStart();
  out_.WordEnd();
  ASSERT_EQ(host_.opened.size(), 1u);
  const QFileInfo file(QString::fromStdString(host_.opened[0]));
  EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
  EXPECT_TRUE(QRegularExpression("^報告書_\\d{8}_\\d{6}\\.docx$").match(file.fileName()).hasMatch()) << file.fileName().toStdString();
  EXPECT_TRUE(file.exists());
  // The file lies outside the fixture's folder, so the test removes it itself.
  QFile::remove(file.absoluteFilePath());
}

TEST_F(Start, AnUnwritableOutputOrNoProgramIsSaid) {
  out_.Settings.outputPath = Path("no-such-folder/out.docx");
  out_.WordStart();
  out_.WordEnd();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find(out_.Settings.outputPath), std::string::npos);
  EXPECT_TRUE(host_.opened.empty());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out_.Settings.outputPath)));
  // A failed save leaves no partial file in the fixture's folder either.
  EXPECT_TRUE(QDir(QString::fromStdString(Path("."))).entryList(QDir::Files).isEmpty());

  host_.messages.clear();
  // The report is saved before it is opened, so a failed opening costs a message with the path but
  // not the file.
  host_.openFails = true;
  out_.Settings.outputPath = Path("out.docx");
  out_.WordStart();
  out_.WordEnd();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find(Path("out.docx")), std::string::npos);
  EXPECT_TRUE(WasWritten());
}

TEST_F(Start, MembersInAnyOrderNeverCrash) {
  WriteForm("WrdA.doc", {"#L1#"});
  // Before WordStart the text, table and template members throw, while SetFieldImage answers -1 as
  // it does for a missing picture.
  EXPECT_THROW(out_.SetFieldText("#L1#", "x", false), WordOutError);
  EXPECT_EQ(out_.SetFieldImage("#L1#", Path("Report/a.png")), -1);
  EXPECT_THROW(out_.GetLastTable(), WordOutError);
  EXPECT_THROW(out_.SelectionFindforTextBox("#L1#", "x"), WordOutError);
  EXPECT_THROW(out_.FormName(Form("WrdA.doc")), WordOutError);  // nothing started
  // Starts the quiet members from state 0, whatever the throwing calls above have left.
  out_.WordOutErr(0);
  // Pointers to the members without arguments, called in turn on an object never started. WordEnd
  // stands twice, so that an end after an end is tried too. The members with arguments follow by
  // hand.
  for (auto member : {&WordPrintOut::NewPage, &WordPrintOut::NewPage_SectionNextPage, &WordPrintOut::FlushBuffer,
                      &WordPrintOut::LastDelete, &WordPrintOut::FitToLastDocument, &WordPrintOut::ClearConversion,
                      &WordPrintOut::DeleteLastLineOnMainDocument, &WordPrintOut::DeleteLastLineOnCurrentDocument,
                      &WordPrintOut::WordEnd, &WordPrintOut::WordEnd})
    EXPECT_NO_THROW((out_.*member)());
  EXPECT_NO_THROW(out_.PageSet(20, 20, 25, 25, 10, 10, 210, 297));
  EXPECT_NO_THROW(out_.SetPageNo(0, 0));
  EXPECT_NO_THROW(out_.MakeTable({}, 1, 1, 1));
  EXPECT_NO_THROW(out_.SetTable({}, 1, 0, 1, 1, 0));
  EXPECT_FALSE(WasWritten());
  // Ended twice after a real report: one document.
  out_.WordStart();
  out_.FormName(Form("WrdA.doc"));
  out_.WordEnd();
  // The first end has released the document, so the second has nothing to write or open.
  out_.WordEnd();
  EXPECT_EQ(host_.opened.size(), 1u);
}

TEST_F(Start, PumpSetsACancelAndTheNextReplacementFails) {
  WriteForm("WrdA.doc", {"#L1# #L2# #L3# #L4#"});
  host_.onPump = [this](int call) {
    // Counts on one pump for each member call: WordStart is 1, FormName 2, and the replacements 3,
    // 4 and 5. A member that pumped more often would move the cancel to another replacement and
    // change the expected text.
    if (call == 5) out_.WordOutErr(docout::OutCancel);
  };
  out_.WordStart();                   // 1
  out_.FormName(Form("WrdA.doc"));    // 2
  out_.SetFieldText("#L1#", "a", false);  // 3
  out_.SetFieldText("#L2#", "b", false);  // 4
  out_.SetFieldText("#L3#", "c", false);  // 5: the cancel arrives while it runs
  // The replacement during which the cancel came was still finished: #L3# is already "c". The next
  // one has to fail before it touches the section, which the comparison below checks.
  const std::string before = out_.CurrentSection()->PlainText();
  try {
    out_.SetFieldText("#L4#", "d", false);
    ADD_FAILURE() << "no error";
  } catch (const WordOutError& e) {
    EXPECT_EQ(e.HResult(), static_cast<int32_t>(0x80040201u));
    // The same value as a signed number: 0x80040201 is 2147746305, less 4294967296 gives
    // -2147220991.
    EXPECT_EQ(e.HResult(), -2147220991);
  }
  EXPECT_EQ(out_.CurrentSection()->PlainText(), before);
  EXPECT_EQ(before, "a b c #L4#\n");
  EXPECT_EQ(out_.WordOutErr(), docout::OutCancel);
  out_.WordEnd();
  EXPECT_FALSE(WasWritten());
}

// --- sections

class Sections : public Report {
 protected:
  void SetUp() override {
    WriteForm("WrdA.doc", {"A"});
    WriteForm("WrdB.doc", {"B"});
    // The report is already started when a test begins, so the tests go straight to FormName and
    // call WordStart again just for a further report.
    out_.WordStart();
  }
};

TEST_F(Sections, Breaks) {
  out_.FormName(Form("WrdA.doc"));
  out_.NewPage();
  // Two calls on the same section give one break: the call marks the section, and the break is
  // made when a next section follows.
  out_.NewPage();
  out_.FormName(Form("WrdB.doc"));
  out_.NewPage();  // after the last section: dropped
  out_.WordEnd();
  auto doc = Written();
  EXPECT_EQ(doc->PageBreakCount(), 1);
  EXPECT_EQ(doc->PlainText(), "A\nB\n");

  out_.WordStart();
  out_.FormName(Form("WrdA.doc"));
  // Unlike the page break, a section break asked for on the last section is kept at the end of the
  // document.
  out_.NewPage_SectionNextPage();
  out_.WordEnd();
  auto ended = Written();
  EXPECT_TRUE(ended->EndsWithSectionBreak());
  EXPECT_EQ(ended->PageBreakCount(), 0);
}

TEST_F(Sections, DeletionsCountedUntilTheFlush) {
  WriteForm("WrdE.doc", {"E", "", "", "", ""});
  out_.FormName(Form("WrdE.doc"));
  out_.DeleteLastLineAfterFlushCurrentDoc(2);
  // Without an argument the count is 1 and adds to the 2 before: 3 of the template's 5 paragraphs
  // go, and 2 are left.
  out_.DeleteLastLineAfterFlushCurrentDoc();
  out_.FormName(Form("WrdE.doc"));  // flushes the first: three deletions
  EXPECT_EQ(out_.objNewWord()->Blocks().size(), 2u);
  out_.FormName(Form("WrdA.doc"));  // the count is back at 0
  // The second copy came in whole, 2 + 5 = 7, because the count belongs to the section it was
  // asked on.
  EXPECT_EQ(out_.objNewWord()->Blocks().size(), 7u);
  out_.DeleteLastLineAfterFlushCurrentDoc(1);
  // The count stands at 1, so this sum would pass the largest 32-bit number. It is refused with an
  // error instead of wrapping round to a negative count.
  EXPECT_THROW(out_.DeleteLastLineAfterFlushCurrentDoc(2147483647), WordOutError);
}

// What an observer is told, in the order it happens: the template and its
// text, each replacement with its result, the section as it is flushed
// (what is left unset), the breaks and joins, a template that is missing.
TEST_F(Sections, AnObserverSeesTheTemplatesValuesAndBreaks) {
  struct Log : docout::WordOutObserver {
    void TemplateOpened(const std::string& name, const std::string& text) override {
      // Cuts the folder off, as it differs from run to run. Without a backslash rfind gives npos,
      // npos + 1 is 0, and the name stays whole.
      lines.push_back("open " + name.substr(name.rfind('\\') + 1) + ": " + text);
    }
    void TemplateFailed(const std::string& name) override { lines.push_back("missing " + name.substr(name.rfind('\\') + 1)); }
    void TextSet(const std::string& p, const std::string& text, const std::string& color, int32_t result) override {
      lines.push_back("set " + p + "=" + text + " " + color + " " + std::to_string(result));
    }
    void PictureSet(const std::string& p, const std::string& file, int32_t result) override {
      lines.push_back("picture " + p + " " + file + " " + std::to_string(result));
    }
    void SectionFlushed(const std::string& text) override { lines.push_back("flush: " + text); }
    void Layout(const std::string& what) override { lines.push_back(what); }
    std::vector<std::string> lines;
  } log;
  WriteForm("WrdF.doc", {"#L1# #L2#", "#ImgX#"});
  out_.Settings.observer = &log;
  out_.FormName(Form("WrdF.doc"));
  // No colour is passed here, so the expected line has two blanks between the text and the result.
  out_.SetFieldText("#L1#", "1.50", false);
  // The template has no #L9#. The observer is told all the same, with -1 as the result.
  out_.SetFieldText2("#L9#", "x", false, 255);
  out_.SetFieldImage("#ImgX#", Path("Report/none.png"));
  // Asked for before the deletions but logged after them: at the flush the lines are deleted first
  // and the break is added then.
  out_.NewPage();
  out_.DeleteLastLineAfterFlushCurrentDoc(2);
  // The filled section is not flushed by a template that fails to open, so "missing" comes before
  // its "flush" in the log.
  EXPECT_THROW(out_.FormName(Form("WrdNone.doc")), WordOutError);
  out_.WordOutErr(docout::NonErr);
  out_.FormName(Form("WrdA.doc"));
  out_.NewPage_SectionNextPage();
  // Logged at the call, ahead of the flush, whereas the section break asked for one line earlier
  // is logged when WordEnd flushes the section.
  out_.FitToLastDocument();
  out_.WordEnd();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"open WrdF.doc: #L1# #L2#\n#ImgX#\n",
                                                 "set #L1#=1.50  0",
                                                 "set #L9#=x FF0000 -1",
                                                 "picture #ImgX# " + Path("Report/none.png") + " -1",
                                                 "missing WrdNone.doc",
                                                 "flush: 1.50 #L2#\n#ImgX#\n",
                                                 "DeleteLastLineAfterFlushCurrentDoc 2",
                                                 "page break",
                                                 "open WrdA.doc: A\n",
                                                 "FitToLastDocument",
                                                 "flush: A\n",
                                                 "section break"}));
}

TEST_F(Sections, EachUseOfATemplateStartsFromTheFileAsItIsThen) {
  WriteForm("WrdL.doc", {"#L1#"});
  out_.FormName(Form("WrdL.doc"));
  out_.SetFieldText("#L1#", "first", false);
  out_.FormName(Form("WrdL.doc"));  // a fresh copy, not the filled one
  EXPECT_EQ(out_.CurrentSection()->PlainText(), "#L1#\n");
  out_.SetFieldText("#L1#", "second", false);
  // With the length unchanged, a check of the file size alone would miss the change and hand out
  // the kept #L1#.
  WriteForm("WrdL.doc", {"#L2#"});  // the same length, changed during the report
  out_.FormName(Form("WrdL.doc"));
  EXPECT_EQ(out_.CurrentSection()->PlainText(), "#L2#\n");
  out_.WordEnd();
  // The last section was never filled, so WordEnd removes its #L2# and leaves an empty paragraph,
  // the second line end here.
  EXPECT_EQ(Written()->PlainText(), "first\nsecond\n\n");
}

TEST_F(Sections, AMissingOrBadTemplateKeepsTheFilledSection) {
  WriteForm("WrdL.doc", {"#L1#"});
  QFile(QString::fromStdString(Path("WORDFORM/empty.doc"))).open(QIODevice::WriteOnly);
  QFile text(QString::fromStdString(Path("WORDFORM/text.doc")));
  text.open(QIODevice::WriteOnly);
  text.write("#L1# not a package");
  text.close();
  QFile binary(QString::fromStdString(Path("WORDFORM/binary.doc")));
  binary.open(QIODevice::WriteOnly);
  binary.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
  binary.close();
  // A folder with a template's name: the path exists, yet there is no file to read.
  QDir(QString::fromStdString(Path("WORDFORM"))).mkpath("folder.doc");

  out_.FormName(Form("WrdL.doc"));
  out_.SetFieldText("#L1#", "filled", false);
  for (const char* name : {"WrdMissing.doc", "empty.doc", "text.doc", "binary.doc", "folder.doc"}) {
    // Cleared on each turn, so that the OpenErr checked below comes from this file and not from
    // the one before.
    out_.WordOutErr(0);
    try {
      out_.FormName(Form(name));
      ADD_FAILURE() << name;
    } catch (const WordOutError& e) {
      EXPECT_EQ(e.HResult(), -2147220991) << name;
    }
    EXPECT_EQ(out_.WordOutErr(), docout::OpenErr) << name;
    EXPECT_EQ(out_.FormName(), "") << name;
    ASSERT_TRUE(out_.CurrentSection()) << name;
    // The section filled before must outlast each failure, as its text is not yet in the main
    // document. The good template after the loop then flushes it as usual.
    EXPECT_EQ(out_.CurrentSection()->PlainText(), "filled\n") << name;
  }
  out_.WordOutErr(0);
  out_.FormName(Form("WrdA.doc"));
  EXPECT_EQ(out_.FormName(), Form("WrdA.doc"));
  EXPECT_EQ(out_.objNewWord()->PlainText(), "filled\n");
}

// Templates are kept for the run of the program: the next report still
// sees a template broken since, and one repaired after.
TEST_F(Sections, TheNextReportSeesATemplateBrokenOrRepairedSince) {
  WriteForm("WrdR.doc", {"#L1#"});
  out_.FormName(Form("WrdR.doc"));
  out_.WordEnd();
  // Each further report is an object of its own with its own output file, so what it knows of
  // WrdR.doc from the first report can come just from what the program keeps.
  auto next = [&] {
    auto report = std::make_unique<WordPrintOut>();
    report->Settings.outputPath = Path("next.docx");
    report->WordStart();
    return report;
  };
  auto broken = next();
  QFile text(QString::fromStdString(Path("WORDFORM/WrdR.doc")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("#L1# not a package");
  text.close();
  EXPECT_THROW(broken->FormName(Form("WrdR.doc")), WordOutError);
  EXPECT_EQ(broken->WordOutErr(), docout::OpenErr);
  QFile::remove(QString::fromStdString(Path("WORDFORM/WrdR.doc")));
  broken->WordOutErr(0);
  EXPECT_THROW(broken->FormName(Form("WrdR.doc")), WordOutError);  // missing
  broken->WordEnd();

  // Another placeholder than at first, so that the check below tells a newly read file from the
  // copy kept since the first report.
  WriteForm("WrdR.doc", {"#L2#"});
  auto repaired = next();
  repaired->FormName(Form("WrdR.doc"));
  EXPECT_EQ(repaired->WordOutErr(), 0);
  EXPECT_EQ(repaired->CurrentSection()->PlainText(), "#L2#\n");
  repaired->WordEnd();
}

TEST_F(Sections, TheFolderIsFoundWhateverItsCase) {
  // The folder on disk is WORDFORM. The paths differ in case and in the kind of slash, and both
  // must be resolved for a file system that tells case apart.
  for (const std::string folder : {"\\WORDFORM\\", "\\WordForm\\", "/wordform/"}) {
    out_.FormName(dir_.path().toStdString() + folder + "WrdA.doc");
    EXPECT_EQ(out_.WordOutErr(), 0) << folder;
  }
  out_.FormPath(dir_.path().toStdString() + "\\WordForm\\");
  // A bare name is looked up in FormPath, which gives its text back as it was set, not as the
  // folder is spelled on disk.
  out_.FormName("WrdB.doc");
  EXPECT_EQ(out_.FormPath(), dir_.path().toStdString() + "\\WordForm\\");
  out_.WordEnd();
  EXPECT_EQ(Written()->PlainText(), "A\nA\nA\nB\n");
}

TEST_F(Sections, TablesJoinedByLastDelete) {
  WriteTableForm("WrdT1.doc", {{"a", "b"}});
  WriteTableForm("WrdT2.doc", {{"c", "d"}, {"e", "f"}});
  out_.FormName(Form("WrdT1.doc"));
  out_.FormName(Form("WrdT2.doc"));
  // Called while the second table is still the current section; the join shows after the flush.
  // One row and two rows make three, and "f" from row 2 is found in row 3, counted from 1.
  out_.LastDelete();
  out_.WordEnd();
  auto doc = Written();
  EXPECT_EQ(Count(MainXml(*doc), "<w:tbl>"), 1);
  EXPECT_EQ(doc->LastTable().Rows(), 3);
  EXPECT_EQ(doc->LastTable().CellText(3, 2), "f");
}

TEST_F(Sections, PageSetOnASectionIsCarriedOver) {
  out_.FormName(Form("WrdA.doc"));
  out_.PageSet(20, 20, 25, 25, 10, 10, 210, 297);
  out_.PageSet(20, 20, 25, 25, 10, 10, 210, 99999);  // beyond the page: the height stays
  out_.WordEnd();
  const word::PageSetup p = Written()->Page();
  // Millimetres become twips at 2.835 points each, 56.7 twips: 20 mm is 1134, 25 mm is 1417.5 and
  // so 1418, 210 mm is 11907. The exact 1440 / 25.4 would give 1417 for 25 mm, so a change of the
  // factor shows here.
  EXPECT_EQ(p.top, 1134);
  EXPECT_EQ(p.bottom, 1134);
  EXPECT_EQ(p.left, 1418);
  EXPECT_EQ(p.right, 1418);
  EXPECT_EQ(p.header, 567);
  EXPECT_EQ(p.footer, 567);
  EXPECT_EQ(p.width, 11907);
  EXPECT_EQ(p.height, 16840);
}

TEST_F(Sections, PageNumbers) {
  struct Case {
    int32_t align, where;
    const char* part;
    const char* jc;
  };
  // The second number picks the part, 0 the header and 1 the footer. The first is the alignment: 0
  // centre, 1 left, 2 right, and 5 falls to left.
  const Case cases[] = {{1, 0, "word/header1.xml", "left"},
                        {5, 1, "word/footer1.xml", "left"},
                        {0, 1, "word/footer1.xml", "center"},
                        {2, 0, "word/header1.xml", "right"}};
  for (const Case& c : cases) {
    // A full report for each case on the same object. The first turn starts again over the report
    // SetUp had started.
    out_.WordStart();
    out_.FormName(Form("WrdA.doc"));
    out_.SetPageNo(c.align, c.where);
    out_.WordEnd();
    auto doc = Written({c.where != 0});
    ASSERT_TRUE(doc->HasPart(c.part)) << c.align << "," << c.where;
    const std::string xml = doc->RawPart(c.part);
    EXPECT_NE(xml.find(std::string("<w:jc w:val=\"") + c.jc + "\"/>"), std::string::npos) << c.align << "," << c.where;
    EXPECT_NE(xml.find(" PAGE "), std::string::npos);
    EXPECT_NE(xml.find("w:eastAsia=\"ＭＳ 明朝\""), std::string::npos);
  }
}

// --- placeholders

class Fields : public Report {
 protected:
  void SetUp() override { out_.WordStart(); }
  // Writes the same file name each time and relies on FormName reading a changed file again. The
  // section open before is flushed, so several calls in one test pile up in one document.
  void Open(const std::vector<std::string>& lines) {
    WriteForm("WrdF.doc", lines);
    out_.FormName(Form("WrdF.doc"));
  }
  std::string Section() { return out_.CurrentSection()->PlainText(); }
};

TEST_F(Fields, ReplacedEveryTimeThenNotFound) {
  Open({"#L1# and #L1#"});
  EXPECT_EQ(out_.SetFieldText("#L1#", "2", false), 0);
  // The first call replaced both places, so nothing is left to find. That is a result of -1 and
  // not an error: the state stays 0.
  EXPECT_EQ(out_.SetFieldText("#L1#", "2", false), -1);
  EXPECT_EQ(out_.WordOutErr(), 0);
  EXPECT_EQ(Section(), "2 and 2\n");
}

TEST_F(Fields, ValuesAndPatterns) {
  struct Case {
    const char* field;
    docout::WordValue value;
    bool wildcards;
    const char* text;
  };
  // The rules the cases hold: a double is written without its rounding tail (0.1 + 0.2 gives 0.3),
  // a bool as a word, and leading blanks are kept. The field is found whatever its case, and ? and
  // * match as patterns when the flag is set. Markup characters survive as text while control
  // characters are dropped. The last literal is split because "\x02c" would be read as one hex
  // escape.
  const Case cases[] = {
      {"#L1#", int32_t{3}, false, "3"},
      {"#L1#", 2.5, false, "2.5"},
      {"#L1#", 0.1 + 0.2, false, "0.3"},
      {"#L1#", int16_t{-7}, false, "-7"},
      {"#L1#", true, false, "True"},
      {"#L1#", "  1.20", false, "  1.20"},
      {"#l1#", "x", false, "x"},
      {"#L?#", "w", true, "w"},
      {"#L*#", "w", true, "w"},
      {"#L1#", "a<&>b\x01\x02" "c", false, "a<&>bc"},
  };
  for (const Case& c : cases) {
    Open({"#L1#"});
    EXPECT_EQ(out_.SetFieldText(c.field, c.value, c.wildcards), 0) << c.field << " " << c.text;
    EXPECT_EQ(Section(), std::string(c.text) + "\n") << c.field;
  }
  Open({"#L1#"});
  // The colour number has red in its lowest byte, so 255 is pure red, written FF0000 in the markup
  // where red comes first.
  EXPECT_EQ(out_.SetFieldText2("#L1#", "OUT", false, 255), 0);
  EXPECT_NE(MainXml(*out_.CurrentSection()).find("<w:color w:val=\"FF0000\"/>"), std::string::npos);
  Open({"#L1#"});
  const std::string longText = std::string(5000, 'a') + "\r\n" + std::string(5000, 'b');
  out_.SetFieldText("#L1#", longText, false);
  // The CR LF in the value shows up neither as a character nor as a new paragraph in the plain
  // text.
  EXPECT_EQ(Section(), std::string(5000, 'a') + std::string(5000, 'b') + "\n");
  out_.WordEnd();
  Written();
}

TEST_F(Fields, TextBoxes) {
  auto doc = word::Document::NewFromBase();
  const std::string box =
      "<w:r><w:pict><v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\"><v:textbox><w:txbxContent><w:p><w:r><w:t>#L7# "
      "kN</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
  pugi::xml_node p = doc->AddParagraph(docout_fixture::Text("outside"));
  // Parses the fragment into the paragraph, which puts the box's own paragraph inside a run of the
  // outer one.
  p.append_buffer(box.data(), box.size());
  doc->Save(Path("WORDFORM/WrdBox.doc"));
  out_.FormName(Form("WrdBox.doc"));
  // The whole text of the box is replaced, not just the placeholder: "#L7# kN" becomes "12.5 kN"
  // and not "12.5 kN kN".
  out_.SelectionFindforTextBox("#L7#", "12.5 kN");
  EXPECT_EQ(Section(), "outside\n12.5 kN\n");
}

class Pictures : public Fields {
 protected:
  void SetUp() override {
    Fields::SetUp();
    QImage image(96, 48, QImage::Format_RGB32);  // one inch by half an inch
    image.fill(Qt::darkGreen);
    // 3780 dots a metre are 96.01 dots an inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.save(QString::fromStdString(Path("Report/Green.png")));
    QFile svg(QString::fromStdString(Path("Report/Keijyou.svg")));
    svg.open(QIODevice::WriteOnly);
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40mm\" height=\"30mm\" viewBox=\"0 0 40 30\">"
              "<circle cx=\"20\" cy=\"15\" r=\"10\" fill=\"none\" stroke=\"black\"/></svg>");
  }
  pugi::xml_node Extent() {
    // The first picture in document order. Without one the node is empty and tests as false.
    return out_.CurrentSection()->Body().find_node([](pugi::xml_node n) { return std::string(n.name()) == "wp:extent"; });
  }
};

TEST_F(Pictures, PutInThePlaceOfThePlaceholder) {
  Open({"before #ImgKeijyou# after", "#L1#"});
  const std::string figure = dir_.path().toStdString() + "\\report\\Keijyou.wmf";  // the SVG of the same name
  // The path also differs from the disk in slashes and in the case of the folder.
  EXPECT_EQ(out_.SetFieldImage("#ImgKeijyou#", figure, 50, 0), 0);  // one size only: its own
  EXPECT_EQ(Section(), "before  after\n#L1#\n");
  // In EMU, 36000 to the millimetre: the 40 by 30 mm the SVG gives itself.
  EXPECT_EQ(Extent().attribute("cx").as_llong(), 40 * 36000);
  EXPECT_EQ(Extent().attribute("cy").as_llong(), 30 * 36000);
  EXPECT_EQ(out_.SetFieldText("#L1#", "x", false), 0);  // the whole section is searched again

  Open({"#Img#"});
  // Height comes before width: 20 is the height and 30 the width. At 2.835 points a millimetre and
  // 12700 EMU a point the width is 1080135.
  EXPECT_EQ(out_.SetFieldImage("#Img#", Path("Report/Green.png"), 20, 30), 0);
  EXPECT_EQ(Extent().attribute("cx").as_llong(), std::llround(30 * 2.835 * 12700));
  EXPECT_EQ(Extent().attribute("cy").as_llong(), std::llround(20 * 2.835 * 12700));
  out_.WordEnd();
  EXPECT_EQ(Count(MainXml(*Written()), "<wp:docPr"), 2);
}

TEST_F(Pictures, AFigureMadeOrChangedDuringTheReportIsReadAgain) {
  Open({"#Img# #Img# #Img#"});
  const std::string path = Path("Report/Late.png");
  EXPECT_EQ(out_.SetFieldImage("#Img#", path), -1);  // not there yet
  auto write = [&](int width) {
    QImage image(width, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
  };
  write(96);
  // One call fills one placeholder, unlike SetFieldText, which fills all that match. So the two
  // good calls leave two pictures and one #Img#.
  EXPECT_EQ(out_.SetFieldImage("#Img#", path), 0);
  write(192);
  EXPECT_EQ(out_.SetFieldImage("#Img#", path), 0);
  std::vector<long long> widths;
  out_.CurrentSection()->Body().find_node([&](pugi::xml_node n) {
    if (std::string(n.name()) == "wp:extent") widths.push_back(n.attribute("cx").as_llong());
    // Returning false keeps find_node going, which makes it a walk over all nodes.
    return false;
  });
  ASSERT_EQ(widths.size(), 2u);
  EXPECT_NEAR(widths[1], 2 * widths[0], 2);  // the wider figure, not the one read first
}

TEST_F(Pictures, MissingPictureOrPlaceholderInsertsNothing) {
  Open({"text #ImgA# more", "#L1#"});
  EXPECT_EQ(out_.SetFieldImage("#ImgA#", Path("Report/None.png")), -1);
  EXPECT_EQ(out_.SetFieldImage("#ImgB#", Path("Report/Green.png")), -1);  // no such placeholder
  // Neither miss counts as an error, so the report can go on with its other fields.
  EXPECT_EQ(out_.WordOutErr(), 0);
  EXPECT_EQ(Section(), "text #ImgA# more\n#L1#\n");
  EXPECT_FALSE(Extent());
  EXPECT_EQ(out_.SetFieldText("#L1#", "x", false), 0);
}

// Figures are kept for the run of the program, an SVG rendered on another
// thread: one broken or gone since its last use is said again (nothing
// put in), in this report and the next, and one repaired is taken.
TEST_F(Pictures, AFigureBrokenOrGoneIsSaidAgainAndARepairedOneTaken) {
  auto svg = [](int widthMm) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(widthMm) +
           "mm\" height=\"30mm\" viewBox=\"0 0 40 30\"><rect x=\"5\" y=\"5\" width=\"30\" height=\"20\"/></svg>";
  };
  auto png = [](int width) {
    QImage image(width, 48, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
  };
  struct Case {
    const char* file;
    std::string good, broken, repaired;
    long long goodCx, repairedCx;  // EMU (the PNG's 3780 dots a metre are near 96 an inch)
  };
  // The broken SVG ends inside its first tag, and the broken PNG has a right beginning but no
  // image behind it. So neither the file's name nor its first bytes are enough to take it.
  const Case cases[] = {
      {"Report/Fig.svg", svg(40), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40mm\"", svg(80),
       40 * 36000, 80 * 36000},
      {"Report/Fig.png", png(96), "\x89PNG\r\n\x1a\n not an image", png(192), 914400, 2 * 914400},
  };
  // The file is closed when f goes out of scope, so the bytes are on disk before the next
  // SetFieldImage reads it.
  auto put = [&](const std::string& bytes, const std::string& file) {
    QFile f(QString::fromStdString(Path(file)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Path(c.file);
    Open({"#Img#", "#Img#", "#Img#", "#Img#"});
    put(c.good, c.file);
    EXPECT_EQ(out_.SetFieldImage("#Img#", path), 0);
    // A thousandth of slack: 96 dots at 3780 a metre are about 914286 EMU, not 914400.
    EXPECT_NEAR(Extent().attribute("cx").as_llong(), c.goodCx, c.goodCx / 1000);
    put(c.broken, c.file);
    EXPECT_EQ(out_.SetFieldImage("#Img#", path), -1);
    QFile::remove(QString::fromStdString(path));
    EXPECT_EQ(out_.SetFieldImage("#Img#", path), -1);
    put(c.repaired, c.file);
    EXPECT_EQ(out_.SetFieldImage("#Img#", path), 0);
    // Four placeholders, two good calls. The two failed calls used none up, or fewer would be
    // left.
    EXPECT_EQ(Section(), "\n\n#Img#\n#Img#\n");  // the first and the second

    WordPrintOut next;  // the next report of the run
    next.Settings.outputPath = Path("next.docx");
    next.WordStart();
    WriteForm("WrdN.doc", {"#Img#", "#Img#"});
    next.FormName(Form("WrdN.doc"));
    EXPECT_EQ(next.SetFieldImage("#Img#", path), 0);  // the repaired one, from the cache
    put(c.broken, c.file);
    // Having just been put in does not help a file that is broken now.
    EXPECT_EQ(next.SetFieldImage("#Img#", path), -1);
    next.WordEnd();
    std::vector<long long> widths;
    auto written = word::Document::Open(Path("next.docx"));
    written->Body().find_node([&](pugi::xml_node n) {
      if (std::string(n.name()) == "wp:extent") widths.push_back(n.attribute("cx").as_llong());
      return false;
    });
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_NEAR(widths[0], c.repairedCx, c.repairedCx / 1000);
    int pictures = 0;
    for (const word::PackageEntry& e : word::ReadPackage(Path("next.docx")))
      if (e.name.rfind("word/media/", 0) == 0) {
        ++pictures;
        // Holds for the SVG case too: the package carries the rendered PNG, not the SVG.
        EXPECT_EQ(e.data.substr(0, 4), "\x89PNG") << e.name;
        EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(e.data)).isNull()) << e.name;
      }
    // The failed call left no picture part behind in the package.
    EXPECT_EQ(pictures, 1);
  }
}

// --- tables

class TableMembers : public Report {
 protected:
  void SetUp() override {
    out_.WordStart();
    WriteTableForm("WrdT.doc", {{"h1", "h2"}, {"", ""}, {"f1", "f2"}});
    out_.FormName(Form("WrdT.doc"));
  }
  static docout::WordCollection Data(int rows) {
    docout::WordCollection data;
    for (int i = 1; i <= rows; ++i)
      data.Add({{"r" + std::to_string(i) + "a", "r" + std::to_string(i) + "b", "sup" + std::to_string(i)}, {1, 2, 2}});
    return data;
  }
};

TEST_F(TableMembers, MakeTableAddsTheRowsItNeeds) {
  out_.MakeTable(Data(1), 2, 1, 2);
  // The template's empty second row takes the one item, so the table keeps its three rows. The
  // item's third text is not used here: the cell holds "r1b" alone.
  EXPECT_EQ(out_.GetLastTable().Rows(), 3);  // one row: none inserted
  EXPECT_EQ(out_.GetLastTable().CellText(2, 2), "r1b");
  // Three items from row 3 on need two more rows, 3 + 2 = 5. They go in above the old last row,
  // which ends as row 5 and has its "f2" kept before the new text.
  out_.MakeTable(Data(3), 2, 3, 3);
  word::Table t = out_.GetLastTable();
  EXPECT_EQ(t.Rows(), 5);
  EXPECT_EQ(t.CellText(3, 1), "r1a");
  EXPECT_EQ(t.CellText(5, 2), "f2r3b");  // appended to the row that was there
  out_.MakeTable(Data(1), 2, 2, 1);  // item 2 missing: ends quietly
  out_.DeleteRow(1);
  out_.InsertRow(1, 2);
  // The call for two items added a row before it found the second missing: 5 + 1, less the deleted
  // row, plus two inserted, is 7.
  EXPECT_EQ(out_.GetLastTable().Rows(), 7);
  EXPECT_THROW(out_.DeleteRow(99), WordOutError);
  EXPECT_THROW(out_.SetBorderLineOfRow(1, 17), WordOutError);
  out_.SetBorderLineOfTable(-3, 12);
  // A -1 is accepted here, while 17 in the same place is refused above.
  out_.SetBorderLineOfRow(1, -1);
  out_.WordEnd();
  Written();
}

TEST_F(TableMembers, SetTableWritesSuperscriptsIntoTheMainDocument) {
  out_.FormName(Form("WrdT.doc"));  // the first copy is now in the main document
  out_.SetTable(Data(2), 1, 1, 2, 2, -1);
  // With -1 as the last argument nothing is written; the same call with 0 fills the cells.
  EXPECT_EQ(out_.objNewWord()->Tables()[0].CellText(2, 2), "");
  out_.SetTable(Data(2), 1, 1, 2, 2, 0);
  word::Table t = out_.objNewWord()->Tables()[0];
  EXPECT_EQ(t.CellText(2, 2), "sup1");
  // As in MakeTable, the new text is added after what the cell already holds.
  EXPECT_EQ(t.CellText(3, 2), "f2sup2");
  EXPECT_NE(t.CellAt(2, 2).find_node([](pugi::xml_node n) {
    return std::string(n.name()) == "w:vertAlign" && std::string(n.attribute("w:val").value()) == "superscript";
  }), pugi::xml_node());
  // The second argument picks the table by number, and a number past the last table is passed over
  // without an exception.
  out_.SetTable(Data(2), 9, 1, 2, 2, 0);  // no such table: quiet
}

}  // namespace
