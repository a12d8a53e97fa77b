// One chapter or section of a sample case rendered alone, printed and as
// Word, through the harness: the plans, the listings that compare line for
// line, the crafting, and what stops a render.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "report/harness/render.h"
#include "report/harness/tool.h"
#include "report/report_registration.h"
#include "report/word/frame/word_writer.h"
#include "tests/report/harness_fixture.h"
#include "tests/support/pdf_tools.h"

namespace {

using harness::Rendering;
using harness::Target;

// Renders a section or chapter of one stored case through harness::Render and checks the status,
// the plan, the field listing and the files on disk. Request gives a complete request, and a test
// then changes its crafting, program folder or output path before the render. Sections and
// chapters are looked up by name in a registry shared by the tests: suite set-up puts the proof
// rows over the real ones and tear-down reverses that. A test that registers another writer under
// a proof name has to call harness_fixture::Register again before the next test draws it.
const std::string kSample = TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5";

class Harness : public testing::Test {
 protected:
  // The program's own tables first, as the tools have them: the whole
  // report of a case is the case's own, whichever suite ran before.
  static void SetUpTestSuite() {
    // The later registration of a name wins, so the real rows go in first; in the other order they
    // would replace the proof rows.
    report::RegisterReports();
    harness_fixture::Register();
  }
  // A suite run later in the same process would otherwise draw the proof rows under the real
  // names.
  static void TearDownTestSuite() { harness_fixture::RestoreRealSections(); }

  // The output name depends on the rendering alone: a printed and a Word render of one test stand
  // side by side, while a second render of the same kind writes over the first.
  harness::RenderRequest Request(Rendering rendering, Target target, const std::string& name) {
    harness::RenderRequest r;
    r.rendering = rendering;
    r.document = kSample;
    r.caseNo = 4;
    r.target = target;
    r.name = name;
    // The proof chapter is registered with a slope part from 0 to 2, so 0 is within its range.
    // Sections take no argument and are refused with one, hence the condition.
    if (target == Target::Chapter) r.argument = 0;
    r.out = Out(rendering == Rendering::Printed ? "out.pdf" : "out.docx");
    r.programFolder = TARVO_PROGRAM_DIR;
    return r;
  }
  std::string Out(const QString& name) const { return QDir(dir_.path()).filePath(name).toStdString(); }

  // gtest builds a new fixture object for each test, so no output of an earlier test is found
  // here; the folder goes with the object.
  QTemporaryDir dir_;
};

// Compares whole lines, padding included: "= 35.10" does not match a value listed as "=   35.10".
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Puts a listing into one string, so that a failed comparison shows the differing lines in their
// surroundings. No lines give an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST_F(Harness, ASectionAloneListsTheSameValuesInBothRenderings) {
  for (const char* section : {harness_fixture::kSummary, harness_fixture::kFriction}) {
    const harness::RenderResult printed = harness::Render(Request(Rendering::Printed, Target::Section, section));
    const harness::RenderResult word = harness::Render(Request(Rendering::Word, Target::Section, section));
    ASSERT_EQ(printed.status, 0) << printed.message;
    ASSERT_EQ(word.status, 0) << word.message;
    // Two empty listings would compare equal below, so the printed one must hold something first.
    EXPECT_FALSE(printed.fields.empty());
    EXPECT_EQ(Joined(printed.fields), Joined(word.fields)) << section;
    EXPECT_EQ(printed.pages, 1);
    ASSERT_EQ(printed.plan.size(), 1u);
    // rfind from position 0 is a test for a prefix: page and form are fixed, the coordinates after
    // " at " are left open.
    EXPECT_EQ(printed.plan[0].rfind("page 1 " + std::string(section) + " at ", 0), 0u) << printed.plan[0];
    EXPECT_EQ(word.plan, std::vector<std::string>{"template " + report::WordTemplateOf(section)});
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Out("out.docx"))));
  }
  // The summary of case 4: its restraint force and friction angle.
  const harness::RenderResult summary =
      harness::Render(Request(Rendering::Printed, Target::Section, harness_fixture::kSummary));
  // Lab5 is written with four places before the point and two after, so 35.1 becomes "  35.10";
  // the third blank belongs to the separator " = ".
  EXPECT_TRUE(Has(summary.fields, "AnchorBSSA #L5# =   35.10")) << Joined(summary.fields);
  // The loop left the friction page in out.pdf. The render just above wrote the summary over it,
  // so this search reads the summary's page.
  EXPECT_NE(pdf_tools::Text(QString::fromStdString(Out("out.pdf"))).indexOf("35.10"), -1);
}

TEST_F(Harness, AChapterStartsItsPageAndPlansItsFormsAndTemplates) {
  // Chapters are found by either name.
  const harness::RenderResult printed =
      harness::Render(Request(Rendering::Printed, Target::Chapter, harness_fixture::kWordChapter));
  const harness::RenderResult word =
      harness::Render(Request(Rendering::Word, Target::Chapter, harness_fixture::kChapter));
  ASSERT_EQ(printed.status, 0) << printed.message;
  ASSERT_EQ(word.status, 0) << word.message;
  // The page the report opens stays empty: the plan keeps it, the PDF not.
  ASSERT_EQ(printed.plan.size(), 2u) << Joined(printed.plan);
  EXPECT_EQ(printed.plan[0].rfind("page 2 InsAnchorBSSA at ", 0), 0u) << printed.plan[0];
  EXPECT_EQ(printed.plan[1].rfind("page 2 Rpt_GTMasatu at ", 0), 0u) << printed.plan[1];
  EXPECT_EQ(printed.pages, 1);
  EXPECT_EQ(pdf_tools::Pages(QString::fromStdString(Out("out.pdf"))), 1);
  // The page break between the templates comes from the NewPage call in WriteChapter; the order of
  // the plan is the order of writing.
  EXPECT_EQ(word.plan,
            (std::vector<std::string>{"template WrdAnchorBSSA.doc", "page break", "template WrdGTMasatu.doc"}));
  EXPECT_EQ(Joined(printed.fields), Joined(word.fields));
  // Both forms at the report's left origin, the second lower.
  const auto origin = [](const std::string& line) { return line.substr(line.find(" at ") + 4); };
  // Cuts each plan line after " at " and splits the rest at the comma: the part before it is the
  // horizontal place, the part after it the vertical one.
  const std::string a = origin(printed.plan[0]), b = origin(printed.plan[1]);
  EXPECT_EQ(a.substr(0, a.find(',')), b.substr(0, b.find(',')));
  // std::stoi skips the blank after the comma. The second form is lower because DrawChapter places
  // it at AtTopPlus(a, 2600).
  EXPECT_LT(std::stoi(a.substr(a.find(',') + 1)), std::stoi(b.substr(b.find(',') + 1)));
}

TEST_F(Harness, CraftedFieldsChangeWhatBothRenderingsShow) {
  for (Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    harness::RenderRequest snow = Request(rendering, Target::Section, harness_fixture::kSummary);
    // A before entry changes an input and the calculation then runs on it, so the restraint
    // changes although it is not named here.
    snow.crafting.before = {{"CDataJyuuryo/senYuki", "1"}};
    const harness::RenderResult withSnow = harness::Render(snow);
    ASSERT_EQ(withSnow.status, 0) << withSnow.message;
    // With snow counted and no snow weight the restraint has no value.
    EXPECT_TRUE(Has(withSnow.fields, "AnchorBSSA #L5# =      ")) << Joined(withSnow.fields);
    // tv5calc lists Pr as no value too (devtools tests).
    if (rendering == Rendering::Printed) {
      const QString page = pdf_tools::Text(QString::fromStdString(snow.out));
      EXPECT_EQ(page.indexOf(QStringLiteral("35.10")), -1) << page.toStdString();
      // The page must still show 25.00; this tells a blank restraint from a page on which nothing
      // was printed.
      EXPECT_NE(page.indexOf(QStringLiteral("25.00")), -1) << page.toStdString();
    }

    harness::RenderRequest after = Request(rendering, Target::Section, harness_fixture::kSummary);
    // An after entry overwrites a calculated result, so 12.5 reaches the listing unchanged, as "
    // 12.50".
    after.crafting.after = {{"CDataYokusi/Pr", "12.5"}};
    const harness::RenderResult set = harness::Render(after);
    ASSERT_EQ(set.status, 0) << set.message;
    EXPECT_TRUE(Has(set.fields, "AnchorBSSA #L5# =   12.50")) << Joined(set.fields);
  }
  harness::RenderRequest bad = Request(Rendering::Word, Target::Section, harness_fixture::kSummary);
  bad.crafting.after = {{"CDataYokusi/Pr", "many"}};
  // Text that is no number is refused with status 2, as wrong arguments are; status 1 stands for a
  // render that started and failed.
  EXPECT_EQ(harness::Render(bad).status, 2);
}

TEST_F(Harness, AMissingTemplateEndsTheRenderAndIsNamed) {
  // The whole report through the driver (the rock-bolt case's, from its
  // head) and a chapter alone, from a program folder without templates.
  const std::pair<Target, const char*> renders[] = {{Target::Report, "WrdHeiyouHyouDai.doc"},
                                                    {Target::Chapter, "WrdAnchorBSSA.doc"}};
  for (const auto& [target, missing] : renders) {
    harness::RenderRequest r = Request(Rendering::Word, target, harness_fixture::kChapter);
    // The test's own folder is still empty, so the first template the render opens is already
    // missing: for the chapter that is the summary's, which WriteChapter writes first.
    r.programFolder = dir_.path().toStdString();
    const harness::RenderResult result = harness::Render(r);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.message.find(missing), std::string::npos) << result.message;
    // A missing template leaves no document behind, in contrast to a chapter that raises after
    // writing something.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(r.out)));
  }
}

TEST_F(Harness, AChapterThatRaisesKeepsWhatWasWritten) {
  // The chapter is registered without an argument description, and both procedures finish the
  // summary before they throw, so there is content to keep.
  report::RegisterChapter(
      "DrawFailing", "WrdFailing",
      [](SeqArgs& a, int32_t) {
        harness_fixture::FillSummary(0);
        report::Form* form = report::Load(QString::fromUtf8(harness_fixture::kSummary));
        Draw(a, form, AtTop(a));
        throw std::runtime_error("the chapter failed");
      },
      [](docout::WordPrintOut& out, int32_t) {
        harness_fixture::WriteSummary(out, 0);
        throw std::runtime_error("the chapter failed");
      });
  for (Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    harness::RenderRequest r = Request(rendering, Target::Chapter, "DrawFailing");
    // Request sets argument 0 for a chapter, but this one declares none.
    r.argument.reset();
    const harness::RenderResult result = harness::Render(r);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message, "the chapter failed");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(r.out)));
    EXPECT_TRUE(Has(result.fields, "AnchorBSSA #L5# =   35.10")) << Joined(result.fields);
  }
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Files beyond `bytes` cannot be written while it lives: the writes fail
// as on a full disk.
class FileSizeLimit {
 public:
  // SIGXFSZ ends the process by default. It is ignored before the limit is lowered, so that a
  // write past the limit returns an error the renderer can report.
  explicit FileSizeLimit(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // The hard limit stays as it was; an unprivileged process may then raise the soft limit again
    // in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The reverse order of the constructor: the limit is lifted first, so the default signal action
  // never meets the low limit.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  // A copy would restore the limit at its own end, while the first object still relies on it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

// A report that cannot be written fails the render and leaves what stood
// at its path as it was: a good earlier report, or a folder of that name.
TEST_F(Harness, AReportThatCannotBeWrittenFailsAndKeepsTheFileThere) {
  for (Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    SCOPED_TRACE(rendering == Rendering::Printed ? "printed" : "word");
    harness::RenderRequest r = Request(rendering, Target::Chapter, harness_fixture::kChapter);
    ASSERT_EQ(harness::Render(r).status, 0);
    const std::string good = Bytes(r.out);
    // The good report has to be larger than the limit set below, or the second render would fit
    // under it and succeed.
    ASSERT_GT(good.size(), 4096u);
    harness::RenderResult full;
    {
      // The limit holds for the whole process, so the inner block ends it before the checks read
      // files and report.
      const FileSizeLimit limit(4096);
      full = harness::Render(r);
    }
    EXPECT_EQ(full.status, 1);
    EXPECT_FALSE(full.message.empty());
    // A plain comparison in EXPECT_TRUE keeps the binary content out of the failure message, which
    // gives the two sizes instead.
    EXPECT_TRUE(Bytes(r.out) == good) << "the good report was replaced: " << good.size() << " now " << Bytes(r.out).size();
    // A partly written file under another name would show up here. Both reports are allowed, since
    // the printed pass leaves out.pdf for the Word pass to find.
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
      EXPECT_TRUE(f == QLatin1String("out.pdf") || f == QLatin1String("out.docx")) << "left behind: " << f.toStdString();

    // A folder already holds the output name, so the finished report cannot be put there; the
    // folder must survive.
    r.out = Out(rendering == Rendering::Printed ? "folder.pdf" : "folder.docx");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(r.out)));
    const harness::RenderResult folder = harness::Render(r);
    EXPECT_EQ(folder.status, 1);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(r.out)).isDir());
    if (rendering == Rendering::Word) {
      EXPECT_EQ(folder.message.rfind("Word文書を書き込めませんでした。", 0), 0u) << folder.message;
    }
  }
}

TEST_F(Harness, AFigureThatCannotBeInsertedIsListed) {
  report::RegisterSection("InsAnchorBSSA", harness_fixture::FillSummary, [](docout::WordPrintOut& out, int32_t) {
    harness_fixture::WriteSummary(out, 0);
    WordWriter::Picture(out, "#L1#", "NoSuchFigure.wmf");
  });
  const harness::RenderResult result =
      harness::Render(Request(Rendering::Word, Target::Section, harness_fixture::kSummary));
  // Puts the proof writer back before the checks: a failed ASSERT leaves the test at once and
  // would hand the writer with the missing figure to later tests.
  harness_fixture::Register();
  EXPECT_EQ(result.status, 0) << result.message;
  ASSERT_EQ(result.figuresMissing.size(), 1u);
  EXPECT_NE(result.figuresMissing[0].find("NoSuchFigure.wmf"), std::string::npos) << result.figuresMissing[0];
  // The missing figure is told in two places, figuresMissing and one line of the listing, while
  // the render itself still ends with status 0.
  EXPECT_EQ(std::count_if(result.fields.begin(), result.fields.end(),
                          [](const std::string& l) { return l.find("#L1# = picture missing") != std::string::npos; }),
            1);
}

// The command lines: what the registry and the arguments refuse.
TEST_F(Harness, TheToolsRefuseAnArgumentTheEntryDoesNotTake) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::string pdf = Out("t.pdf");
  const std::vector<Case> cases = {
      {{kSample, "4", "--chapter", "DrawProofChapter", pdf}, 2},     // its slope part is missing
      {{kSample, "4", "--chapter", "DrawProofChapter(3)", pdf}, 2},  // beyond 0 to 2
      {{kSample, "4", "--chapter", "DrawProofChapter(x)", pdf}, 2},
      {{kSample, "4", "--section", "InsAnchorBSSA(1)", pdf}, 2},     // a section without one
      {{kSample, "4", "--section", "InsAnchorBSSA", "--chapter", "WrdProofChapter(1)", pdf}, 2},
      {{kSample, "4", "--chapter", "WrdProofChapter(2)", pdf}, 0},
      // The reference study's report is drawn whole only.
      {{kSample, "17", "--section", "InsatuKekka", pdf}, 2},
      {{kSample, "17", "--chapter", "WrdProofChapter(2)", pdf}, 2},
      {{kSample, "17", "--plan", pdf}, 0},
      {{"--list"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The program name takes the place of argv[0], as in a real command line.
    args.insert(args.begin(), "tv5report");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not grow or change after this loop;
    // the insert above therefore comes first.
    for (std::string& a : args) argv.push_back(a.data());
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(harness::RunTool(Rendering::Printed, static_cast<int>(argv.size()), argv.data()), c.status) << line;
  }
}

// The printed section and its Word template must share one key, or the two listings could not be
// compared: Rpt_GTMasatu and WrdGTMasatu.doc both become GTMasatu. A name without a prefix, such
// as S00, stays whole.
TEST(HarnessNames, TheListingsKeyASectionWithoutItsPrefix) {
  EXPECT_EQ(harness::ListingName("InsAnchorBSSA"), "AnchorBSSA");
  EXPECT_EQ(harness::ListingName("Rpt_GTMasatu"), "GTMasatu");
  EXPECT_EQ(harness::ListingName("WrdGTMasatu.doc"), "GTMasatu");
  EXPECT_EQ(harness::ListingName("S00"), "S00");
  EXPECT_EQ(harness::ListingName("InsatuKekka"), "InsatuKekka");  // "Ins" is no prefix there
  EXPECT_EQ(harness::ListingName("WrdKentouEnko.doc"), "KentouEnko");
}

}  // namespace
