// The Word renderings converted by LibreOffice and read back: the proof
// chapter and its sections alone show their values and no placeholder, and
// tv5word writes for every case each sample's method offers a document
// holding the case's chapter title and page number 1. All documents are
// converted in one office run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/rockbolt_choices.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/shapes_texts.h"
#include "report/stability/stability_choices.h"
#include "report/word/sequencers/anchor_sequencers.h"
#include "shell/document_file.h"
#include "tests/report/harness_fixture.h"
#include "tests/report/office_tools.h"

namespace {

// The ending slash matters: RequestOf, OnCase and All() build a sample's path by putting the file
// stem and ".tv5" straight behind this string. The macro has to expand to a string literal,
// because it is joined to "/samples/" by literal concatenation.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
// The position in this array is the design method's number. All() counts methods from 0 up to
// kMethodCount, passes that number to CaseOffered and takes the file from the same index, so the
// order must follow the method numbers and there must be an entry for each method. The pairs such
// as {"method4-trapezoid-frame", 4} further down repeat the same numbering.
const char* const kSampleFiles[] = {"method0-sprayed-frame", "method1-soil-crete",       "method2-easy-shelf",
                                    "method3-gt-frame",      "method4-trapezoid-frame", "method5-rt-frame"};

// One run of tv5word. The path is recorded even when the tool fails, so the test can name the
// file; an empty `written` means success.
struct SampleCase {
  QString docx;
  std::string written;  // what tv5word said when it failed
};

// What one pass of All() produces and the tests then read: file paths, the errors met while
// rendering, and the texts to look for. Rendering errors are kept as strings instead of stopping
// the pass, so that one broken page still lets the others be made and judged. The temporary
// directory is held by pointer, which keeps the struct movable out of the lambda that fills it;
// the files last as long as this object does.
struct Converted {
  std::unique_ptr<QTemporaryDir> dir;
  std::map<std::string, QString> proofs;  // what was rendered -> its .docx
  // Holds an entry just for a proof whose rendering failed, under the same key as `proofs`. The
  // test counts entries, so an empty message must not be stored for a success.
  std::map<std::string, std::string> proofErrors;
  std::vector<SampleCase> samples;
  struct Member {
    // The four fields are filled by position in WriteWord, so their order there and here must
    // agree.
    std::string what;
    QString docx;
    std::string error;
    std::vector<QString> values;  // what the converted page must show
  };
  // Renderings made in Word alone. Their documents are converted together with the proofs and the
  // samples in the last office run of All(), so a conversion failure shows up in `error`, not in
  // `stabilityError`.
  std::vector<Member> members;
  // The stability sections: each printed to PDF and written to .docx.
  struct Stability {
    // Filled by position in RenderBoth. `error` gathers the messages of both renderings in one
    // string, so an empty string means that both succeeded and that no figure was reported
    // missing.
    std::string what;
    QString pdf, docx;
    std::string error;
    std::vector<QString> values;
  };
  // AddConverted appends to this list batch by batch, and one test walks through the whole of it.
  // It therefore holds the loads, checks, rock bolts, anchors, shapes and study pages as well as
  // the stability sections.
  std::vector<Stability> stability;
  // The full reports of the rock-bolt cases, for their chapter numbers.
  std::vector<Stability> rockboltReports;
  // The whole GT-frame reports: the pages each rendering must give.
  struct Paged {
    // These stay out of `stability` because their test also counts pages; the rendering itself is
    // made and converted in the same way.
    Stability s;
    int pages = 0;
  };
  std::vector<Paged> gtReports;
  // Appended to by each batch that ConvertInRuns handles and left empty when none reports
  // anything. The tests assert it before looking at single pages, since a failed conversion would
  // otherwise appear as a long list of missing values.
  QString stabilityError;  // their conversion, in runs of their own
  // Set when the office tools are missing, in which case nothing is rendered at all, or by the
  // last conversion. SetUp asserts it, so either reason fails each test of the fixture before its
  // body runs.
  QString error;
  // Finds the converted file in the same directory that ConvertToPdf was given as its output. Both
  // calls must go on using `dir`, or the tests would look in a place where nothing was written.
  QString Pdf(const QString& docx) const { return office_tools::PdfOf(docx, dir->path()); }
};

constexpr harness::Target kReport = harness::Target::Report, kChapter = harness::Target::Chapter,
                          kSection = harness::Target::Section;
const char* const kSprayed = "method0-sprayed-frame";
const char* const kGTFrame = "method3-gt-frame";

// One rendering of a sample case: its report, or one chapter or section
// alone, with the values its pages must show.
struct Run {
  // The run tables below fill this struct by position and stop early where the rest is default, so
  // the order of the fields is part of each row's meaning. Inserting or moving a field would shift
  // the values of rows that still compile, for example turning an argument into a design number.
  std::string sample;
  int16_t caseNo = 0;
  harness::Target target = kReport;
  std::string name = {};  // the chapter or section
  std::vector<QString> values = {};
  harness::Crafting crafting = {};
  // Optional because 0 and -1 are real arguments in the tables; no argument has to be told apart
  // from both.
  std::optional<int32_t> argument = {};
  // WhatOf names the design only from 0 upwards. The tables use 0 and 1 to force one of the two
  // design methods on a document.
  int16_t design = -1;  // -1: the document's design method
  // Read for reports: 0 asks for the short one and 1 for the full one. The page counts of the
  // GT-frame reports depend on it, 2 pages against 12 for case 20.
  int32_t flag = 1;
  std::string what = {};   // how a failure names it; empty: from the fields
  // Set by OnCase when a case cannot be prepared. RenderBoth then passes the text on without
  // rendering, so the failure reaches the test under the run's name instead of being lost while
  // the tables are built.
  std::string error = {};  // the case did not open: nothing is rendered
};

// Builds the label that heads a failure message. A row such as {kSprayed, 3, kSection,
// "InsOrkHippari", ..., {}, 0, 1} gives "method0-sprayed-frame case 3 InsOrkHippari(0) design 1",
// and a crafted one gets " crafted" behind it. The fields crafted are not listed, so two rows that
// differ just there share a label unless they set `what` themselves.
std::string WhatOf(const Run& run) {
  if (!run.what.empty()) return run.what;
  std::string what = run.sample + " case " + std::to_string(run.caseNo);
  if (!run.name.empty()) what += " " + run.name;
  if (run.argument) what += "(" + std::to_string(*run.argument) + ")";
  if (run.design >= 0) what += " design " + std::to_string(run.design);
  if (run.target == kReport) what += run.flag == 0 ? " short report" : " full report";
  if (!run.crafting.before.empty() || !run.crafting.after.empty()) what += " crafted";
  return what;
}

// Turns a table row into the harness's request. The expected values, the label and the error stay
// behind, because they concern the tests and not the rendering; the rendering and the output path
// come from the caller, so one row can be rendered twice.
harness::RenderRequest RequestOf(const Run& run, harness::Rendering rendering, const QString& out) {
  harness::RenderRequest r;
  r.rendering = rendering;
  r.document = kSamples + run.sample + ".tv5";
  r.caseNo = run.caseNo;
  r.crafting = run.crafting;
  r.design = run.design;
  r.flag = run.flag;
  r.target = run.target;
  r.name = run.name;
  r.argument = run.argument;
  r.out = out.toStdString();
  r.programFolder = TARVO_PROGRAM_DIR;
  return r;
}

// A file name of its own in `d` for the next rendering, without ending.
QString NextBase(const QDir& d) {
  // The counter is static and counts across all calls in the process, so the names run1, run2 and
  // so on do not repeat within the shared directory. A repeated name would let a later rendering
  // overwrite a file that a test reads only after everything has been made.
  static int n = 0;
  return d.filePath(QStringLiteral("run%1").arg(++n));
}

// Written in Word alone, for the office to convert with the others.
Converted::Member WriteWord(const Run& run, const QDir& d, QStringList& documents, QString docx = {}) {
  // A caller gives a name when a test has to find the file by that name later, as with
  // genkai-rt.docx; otherwise a fresh one is taken.
  if (docx.isEmpty()) docx = NextBase(d) + QStringLiteral(".docx");
  const harness::RenderResult result = harness::Render(RequestOf(run, harness::Rendering::Word, docx));
  // Queued for conversion whether or not the rendering succeeded; the result's message travels in
  // the returned member and is asserted before the text is looked at.
  documents << docx;
  return {WhatOf(run), docx, result.status == 0 ? std::string() : result.message, run.values};
}

// Printed and in Word, into two files of their own.
Converted::Stability RenderBoth(const Run& run, const QDir& d) {
  // Nothing was opened, so there are no values to expect and no files to make. The entry still
  // goes into the list, where its non-empty error fails the test.
  if (!run.error.empty()) return {WhatOf(run), {}, {}, run.error, {}};
  // One base serves both files. LibreOffice names a converted PDF after the document's stem, so
  // run7.docx becomes run7.pdf; the ending "-printed" keeps the directly printed file from being
  // overwritten by it.
  const QString base = NextBase(d);
  Converted::Stability s{WhatOf(run), base + QStringLiteral("-printed.pdf"), base + QStringLiteral(".docx"), {}, run.values};
  // The Word rendering is tried even if the printed one failed, and both append to the same error,
  // so one test run reports the two problems together.
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const harness::RenderResult result = harness::Render(RequestOf(run, rendering, rendering == harness::Rendering::Printed ? s.pdf : s.docx));
    if (result.status != 0) s.error += result.message;
    // A missing figure counts as a failure even when the status is 0: text checks alone would not
    // notice a page that lacks its drawing.
    for (const std::string& missing : result.figuresMissing) s.error += " figure missing: " + missing;
  }
  return s;
}

// Renders in the order of the runs and gives one result per run, including those that carry an
// error.
std::vector<Converted::Stability> RenderBoth(const std::vector<Run>& runs, const QDir& d) {
  std::vector<Converted::Stability> rendered;
  for (const Run& run : runs) rendered.push_back(RenderBoth(run, d));
  return rendered;
}

// The case opened as the renders open it, its result stages run and its
// fields crafted, for `read` to take the values the runs must show; a run
// noting it when the case does not open.
template <class Read>
void OnCase(const std::string& sample, int16_t caseNo, const harness::Crafting& crafting, std::vector<Run>& runs, Read read) {
  // StartAsProgram and EndProgram bracket the case. In between, PrepareCase loads it into the
  // program's shared state, which is what CurNori() and NoriArray give `read` access to. `read` is
  // called at once, so its captures by reference are still alive, and it must leave with finished
  // strings and not with references into the case.
  harness::StartAsProgram();
  // Zero means prepared. Since the crafting is passed in here too, the values that `read` takes
  // already contain the crafted fields, just as the later rendering of the same run does.
  if (harness::PrepareCase("test", kSamples + sample + ".tv5", caseNo, crafting, 2, 2) == 0)
    read();
  else
    runs.push_back({.sample = sample, .caseNo = caseNo, .what = sample + " case " + std::to_string(caseNo), .error = "the case did not open"});
  // Reached from both branches, so that the next case starts from a closed program even after one
  // that did not open.
  harness::EndProgram();
}

// Shorthand for crafting that fills the `before` list alone, as most crafted inputs do. Where a
// result itself has to be replaced, the tables fill the `after` list and write the struct out in
// full.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return harness::Crafting{std::move(before), {}, -1}; }

// Drops the empty strings that Fixed returns for fields without a value. This matters for the
// strength of the tests: searching for an empty string succeeds in any text, so such an entry
// would be a check that cannot fail. The order of the remaining values is kept.
std::vector<QString> Shown(std::vector<QString> values) {
  values.erase(std::remove(values.begin(), values.end(), QString()), values.end());
  return values;
}

// Formats a value the way the pages print it, with d digits after the point, so 1.5 with two
// digits is looked for as "1.50". The exact comparison with kNoValue is intended, because that is
// a marker and not a measured number. The empty result is meant to go through Shown.
QString Fixed(double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); }

// The Word runs with the values tv5calc prints for their cases.
std::vector<Run> WordRuns() {
  // The craftings that the table below refers to by name. Each lists field paths and the texts to
  // put into them; a crafting is a value, so the variants can be copied and changed without
  // touching the one they start from.
  const harness::Crafting snow{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/senYukiWakuHoukou", "1"}, {"CDataJyuuryo/YukiH", "1"},
                                {"CDataJyuuryo/YukiW", "3"}, {"CDataTikei/koubaiHi", "0.8"}}, {}, -1};
  harness::Crafting steep = snow;
  const harness::Crafting snowStability{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                                         {"CDataTikei/koubaiHi", "0.8"}}, {}, -1};
  // Changes the last entry, which has to be CDataTikei/koubaiHi: 0.8 becomes 0.5, and the steep
  // rows look for "0.50". A field added at the end of `snow` would be changed in its place.
  steep.before.back().second = "0.5";
  const harness::Crafting pitch{{{"CDataKajyu/senTateNaga", "1"}, {"CDataKajyu/senToubunpu", "2"}}, {}, -1};
  // On and off fields named Is... are written as -1 and 0 in these craftings; -1 switches them on,
  // as IsStarrap shows in `stirrups` and, set to 0, in `own`.
  const harness::Crafting bothChecks{{{"CDataPlate/IsSiatuOuryoku", "-1"}, {"CDataPlate/IsPlateKentou", "-1"}}, {}, -1};
  const harness::Crafting ground{{{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "120"}}, {}, -1};
  const harness::Crafting stirrups{{{"CDataStarrap/IsStarrap", "-1"}, {"CDataStarrap/StarrapNo", "0"},
                                    {"CDataStarrap/Honsuu", "2"}, {"CDataStarrap/KankakuMin", "100"},
                                    {"CDataStarrap/KankakuMax", "300"}, {"CDataStarrap/Marume", "10"},
                                    {"CDataKyodo/Sendan", "0.05"}}, {}, -1};
  harness::Crafting noSpacing = stirrups;
  // Index 1 is CDataStarrap/StarrapNo, so this depends on the order in `stirrups`. With 2 instead
  // of 0 the chapter is expected to say that the necessary cover cannot be kept.
  noSpacing.before[1].second = "2";
  const std::string line = "CDataKekka/TateInsKekkaLineSeinou/";
  // The same stirrups as above, with the chosen line's own stirrup fields added. The lap-joint
  // pages of the limit-state design are then expected to show D10 and 142.7.
  const harness::Crafting lineStirrups{{{"CDataStarrap/IsStarrap", "-1"}, {"CDataStarrap/StarrapNo", "0"},
                                        {"CDataStarrap/Honsuu", "2"}, {"CDataStarrap/KankakuMin", "100"},
                                        {"CDataStarrap/KankakuMax", "300"}, {"CDataStarrap/Marume", "10"},
                                        {line + "Starrap/TekkinNo", "0"}, {line + "Starrap/Honsuu", "2"}}, {}};
  // Values at which the page is expected to print 3.200 and then settle on 3.2, so the branch that
  // ends at this bound is rendered.
  const harness::Crafting capped{{{"CDataSeinouKeisuu/fck", "54"}, {"CDataSeinouKeisuu/GanmaC(1)", "1.25"}}, {}};
  const harness::Crafting separate{{{"CDataNoriwaku/senDanmen", "1"}}, {}};
  // The limit-state shear and crack pages: the chosen line crafted for the
  // anchor case with stirrups, its own without.
  const std::string seinou = "CDataKekka/TateInsKekkaLineSeinou/CDataKekkaLineSeinou/";
  harness::Crafting anchor;
  // Gives the anchor case a complete and consistent set of results, since the page prints them
  // side by side. The sums hold: Vcd(1) 25.97 plus Vsd 52.3 is Vyd 78.27, and Vcd7 21.84 is 0.7
  // times Vcd(2) 31.2. Keep them so when changing one. The keys are short here and get the
  // `seinou` prefix when added, so "Vsd" becomes the full path of that field in the chosen line.
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"Vcd(1)", "25.97"}, {"Vsd", "52.3"}, {"Vyd", "78.27"}, {"fwyd", "345"}, {"Z", "191.3"},
           {"fwcdCalc", "9.81"}, {"fwcd", "9.8"}, {"Vwcd", "497.54"}, {"VwcdFugou", "≦"}, {"VwcdHantei", "1"},
           {"Vcd(2)", "31.2"}, {"Vcd7", "21.84"}, {"StarrapFugou", "≧"}, {"IsNeedHibiwareKentou", "-1"},
           {"Sigmawpd", "15.2"}, {"GanmaiSigma", "0.13"}, {"GanmaiSigmaFugou", "≦"}, {"GanmaiSigmaHantei", "1"},
           {"Starrap/TekkinNo", "0"}, {"Starrap/Honsuu", "2"}, {"Starrap/Kankaku", "150"}})
    anchor.after.emplace_back(seinou + field, value);
  // Added outside the loop because it lies under CDataSeinouKeisuu and must not get the `seinou`
  // prefix.
  anchor.after.emplace_back("CDataSeinouKeisuu/TateVpd(2)", "25.1");
  // The sample's anchor case with its stirrups switched off. The three craftings that follow are
  // copies with one change more, so a page that differs from this one differs through that change.
  const harness::Crafting own{{{"CDataStarrap/IsStarrap", "0"}}, {}, -1};
  harness::Crafting outOfReach = own;
  // Forces the crack check on without stirrups. The chapter is then expected to say that the check
  // is necessary and to go on with "できず、", whereas `own` alone ends in the sentence that it can be
  // left out.
  outOfReach.after = {{seinou + "IsNeedHibiwareKentou", "-1"}};
  harness::Crafting given = own;
  given.before.emplace_back("CDataSeinouKeisuu/k4Type", "3");
  harness::Crafting cut = own;
  // Both results lie just above what the page is expected to print: 0.73 is to appear as 0.72 and
  // 1.51 as 1.5, so the rows see the limit applied and not the computed value.
  cut.after = {{seinou + "FvcdCalc(1)", "0.73"}, {seinou + "BetadCalc", "1.51"}};
  const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
  // Lengths that end in .5 are expected with three digits, as 12.500 and 13.500. They are put in
  // through the `after` list.
  const harness::Crafting halves{{}, {{"CDataNoriwaku/TotalLy2", "12.5"}, {"CDataNoriwaku/totalLy", "13.5"}}, -1};
  const char* const hyou = "BranchAncWrdModule.DrawHyou";
  // A row reads: sample, case, target, name, texts to find, then optionally crafting, argument and
  // design. So "{}, 0, 1" at the end means no crafting, argument 0 and design 1, while "{}, {}, 1"
  // leaves the argument out. The texts are substrings of what pdftotext reads back, which is why
  // some are written with and some without blanks. The expected numbers are fixed here and do not
  // follow a changed sample file.
  return {
      // The member sections alone.
      {"method0-sprayed-frame", 3, kSection, "InsKusabiJyuuryo", {"7.92", "10.10", "18.02", "12.65"}},
      {"method0-sprayed-frame", 3, kSection, "InsKusabiKajyuu", {"98.17", "12.62", "2.48"}},
      {"method0-sprayed-frame", 1, kSection, "InsEnkoJyuuryo", {"147.5425", "159.14"}},
      {"method0-sprayed-frame", 1, kSection, "InsEnkoKajyuu", {"147.5425", "27.02", "25.94"}},
      {"method0-sprayed-frame", 3, kSection, "InsTateSouJyuuryou", {"18.02 ＋ 12.65 ＋ 67.50", "98.17"}},
      {"method5-rt-frame", 22, kSection, "InsKusabiTJyuuryoWt", {"2.000"}},
      {"method1-soil-crete", 3, kSection, "InsKusabiJyuuryoKani", {"0.0398", "6.52"}},
      {"method0-sprayed-frame", 3, kSection, "InsYokoKajyuu1_Q", {"14.27", "11.14"}},
      {"method0-sprayed-frame", 3, kSection, "InsYokoKajyuu2_w", {"11.14", "5.57"}},
      {"method2-easy-shelf", 1, kSection, "InsYokoJyuuryoKani", {"0.0398", "2.32", "3.17"}},
      {"method0-sprayed-frame", 1, kSection, "InsTateYukiNasi", {"0.50"}, steep, 0},
      {"method0-sprayed-frame", 22, kSection, "InsTateYukiNasiWedge", {"1.500", "9.00"}, steep, 22},
      {"method0-sprayed-frame", 23, kSection, "InsJyoubuTateYukiNasi", {"0.50", "2.75"}, steep},
      {"method0-sprayed-frame", 1, kSection, "InsTateYukiKouryo", {"50", "7.50", "180.51"}, snow},
      {"method0-sprayed-frame", 3, kSection, "InsTateYukiKouryo2", {"16.50", "114.67"}, snow, 3},
      {"method0-sprayed-frame", 10, kSection, "InsJyoubuTateYukiKouryo", {"2.161", "20.46", "137.25"}, snow},
      {"method0-sprayed-frame", 15, kSection, "InsSekkeiYukiKouryo", {"23.33", "102.85"}, snow},
      {"method0-sprayed-frame", 15, kSection, "InsTateSouJyuuryo2", {"41.98", "37.54", "79.52"}},
      {"method0-sprayed-frame", 15, kSection, "InsPrnWakuJyuuryo", {"設計荷重の算出", "は横枠の本数とする。"}},
      {"method0-sprayed-frame", 15, kSection, "InsPrnNoriJyuuryo", {"21.78", "20.20", "41.98"}},
      {"method0-sprayed-frame", 16, kSection, "InsPrnNoriJyuryoY", {"21.78", "41.98"}},
      {"method1-soil-crete", 15, kSection, "InsPrnNoriJyuuryoKani", {"0.0457", "14.83"}},
      {"method0-sprayed-frame", 16, kSection, "InsPrnNakaJyuuryo", {"37.54"}},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBWakuJyuuryoTitle", {"（1）のり面の上載荷重"}, {}, 0},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBWakuJyuuryo", {"11.000", "21.78", "20.20", "41.98"}, {}, 0},
      {"method0-sprayed-frame", 13, kSection, "InsAnchorBWakuJyuuryoNaka", {"23.66"}, {}, 2},
      {"method1-soil-crete", 19, kSection, "InsAnchorBWakuJyuuryoKani", {"0.0457", "14.83"}, {}, 0},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBYukiKouryo", {"50", "25.46", "104.98"}, snowStability, 0},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBWakuJyuuryouTotal", {"41.98", "37.54", "79.52"}, {}, 0},
      {"method0-sprayed-frame", 13, kSection, "InsAnchorBWakuJyuuryouW1Dash", {"94.17", "47.09"}, snowStability, 2},
      {"method0-sprayed-frame", 13, kSection, "InsAnchorBWakuJyuuryoKodan", {"（4）上位小段部分の上載荷重", "4.50"}, snowStability, 2},
      {"method0-sprayed-frame", 18, kSection, "InsHeiyouJyoubuKodan", {"100", "7.566", "22.70"}, snowStability, 0},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBWakuJyuuryoKodan0", {"（2）小段部分の上載荷重", "0.00"}, {}, 0},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBYokushiryoku", {"149.62", "121.07", "0.91"}},
      {"method0-sprayed-frame", 13, kSection, "InsAnchor2BYokushiryoku", {"計画地形安定計算結果"}},
      {"method0-sprayed-frame", 5, kSection, "InsAnchorBWakuKeikaku", {"1.20", "35.1"}},
      // The member forces: the uniform-load chapter, the span, overhang and
      // collapse pages, the tables, the maxima and the moment-only pages.
      {"method0-sprayed-frame", 4, kSection, "InsToubunpuPt", {"ロックボルトの設計荷重", "34.3"}},
      {"method0-sprayed-frame", 4, kSection, "InsToubunpuZennaga", {"1.833", "11.000", "全設計荷重をのり枠長で均等配分する。"}, {}, 0},
      {"method0-sprayed-frame", 5, kSection, "InsToubunpuPitti", {"アンカーピッチで均等配分する。"}, pitch, 10},
      {"method0-sprayed-frame", 4, kSection, "WrdToubunpuKajyuu", {"等分布荷重", "荷重の負担", "ロックボルト打設位置を支点とする梁のモデルとする。"}, {}, 0},
      {"method0-sprayed-frame", 4, kSection, "InsToubunpuCrossB", {"34.3", "1.833", "1.857", "10.12"}, {}, 0},
      {"method0-sprayed-frame", 4, kSection, "InsToubunpuLine", {"34.3", "1.857"}, pitch, 0},
      {"method0-sprayed-frame", 4, kSection, "InsMmtSdrSupan", {"第一内部支点", "4.34", "12.29", "10.12"}, {}, 0},
      {"method0-sprayed-frame", 4, kSection, "InsMmtSdrNasi", {"張出し部", "1.27", "5.06", "0.500"}, {}, 0},
      {"method0-sprayed-frame", 4, kSection, "InsMmtSdrOneHari", {"スパン中央部", "4.34"}, {}, 1},
      {"method0-sprayed-frame", 0, kSection, "InsMmtSdrSupan", {"曲げモーメント・せん断力の算出(横枠)"}, {}, -1},
      {"method0-sprayed-frame", 1, kSection, "InsEnkoMmaxSmax", {"崩壊部", "25.94", "18.83", "17.29"}},
      {"method0-sprayed-frame", 3, kSection, "InsKusabiMmaxSmax", {"2.48", "4.000", "3.31"}},
      {"method0-sprayed-frame", 2, kSection, "InsCenterKusabiMmax", {"崩壊部", "等分布荷重"}},
      {"method0-sprayed-frame", 4, kSection, "InsMmtSdrHyou", {"第一内部支点", "4.34", "12.29", "1.27", "5.06"}},
      {"method0-sprayed-frame", 11, kSection, "InsMmtSdrHyou2", {"4.15", "12.44", "5.19"}},
      {"method0-sprayed-frame", 4, kSection, "InsMmaxSmax", {"4.34", "12.29"}},
      {"method1-soil-crete", 4, kSection, "InsMmaxOnly", {"曲げモーメントの算出", "2.11"}, {}, 0},
      {"method1-soil-crete", 11, kSection, "InsMmaxOnlyHyou", {"最大曲げモーメントの決定", "2.11"}},
      {"method5-rt-frame", 22, kSection, "InsKusabiMmaxOnly", {"曲げモーメントの算出(縦枠)", "10.56"}},
      // The bearing chapters: sections and DrawSiatu alone.
      {kSprayed, 5, kSection, "InsSiatu2", {"0.88", "≦", "9.00", "OK", "14646", "10.03"}},
      {kSprayed, 3, kSection, "InsSyuAncBar", {"主アンカーの検討", "D16", "198.6", "84.2", "＞", "80", "OUT"}},
      {kSprayed, 3, kSection, "InsAncBarKento", {"主 ア ン カ ー の 検 討", "D16", "198.6", "84.2"}},
      {kSprayed, 4, kChapter, "DrawSiatu", {"支圧応力度の検討", "2.35", "プレートの検討", "17150", "428750", "11.1"}, bothChecks},
      {kSprayed, 4, kSection, "InsJibanshijiryoku", {"地盤支持力の検討", "1.110", "図 ロックボルトを全格子点に打設した場合の載荷面積"}, ground},
      {kSprayed, 5, kSection, "InsJibanshijiryoku2", {"次のようになる。", "11.000", "12.8"}, ground},
      // The frame chapters' sequencers alone.
      {"method0-sprayed-frame", 1, kChapter, "DrawYokoJyuuryo", {"作用荷重の算出(横枠)", "7.33", "6.94", "14.27", "11.14", "5.57"}},
      {"method0-sprayed-frame", 4, kChapter, "DrawToubunpu", {"等分布荷重", "1.833", "1.857", "34.3", "10.12"}, {}, 0},
      {"method0-sprayed-frame", 12, kChapter, "DrawMmtSdrTate", {"上位のり面", "5.96", "2.38", "7.15"}, {}, 2},
      {"method0-sprayed-frame", 11, kChapter, "DrawMmtSdrYoko", {"下位のり面", "4.34", "12.29"}, {}, 1},
      {"method0-sprayed-frame", 4, kChapter, "DrawMmaxSmax", {"4.34", "12.29", "1.27", "5.06"}},
      {"method0-sprayed-frame", 11, kChapter, "DrawMmaxSmax2", {"4.15", "12.44", "5.19"}},
      {"method0-sprayed-frame", 3, kChapter, "DrawSyuAncBar", {"主アンカーの検討", "D16", "198.6", "11.14"}},
      {"method1-soil-crete", 4, kChapter, "DrawMmtSdrTate", {"曲げモーメントの算出", "8.42", "2.11"}, {}, 0},
      {"method1-soil-crete", 1, kChapter, "DrawEnkoMmaxOnly", {"10.45", "7.58"}},
      {"method2-easy-shelf", 1, kChapter, "DrawYokoJyuuryo", {"0.0398", "2.32"}},
      {"method5-rt-frame", 22, kChapter, "DrawKusabiMmaxOnly", {"7.92", "10.56"}},
      // The allowable-stress member checks: the chapter and its sections.
      {kSprayed, 3, kChapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "部材断面の仕様", "126.70×", "65.7", "0.114", "0.43"}, {}, {}, 1},
      {kSprayed, 0, kChapter, "DrawWordOuryokuChapter", {"応力の検討(横枠)", "応力度の検討"}, {}, {}, 1},
      {kSprayed, 1, kChapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "鉄筋と枠材の付着応力度"}, {}, {}, 1},
      {kSprayed, 4, kChapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "鉄筋と枠材の付着応力度"}, {}, {}, 1},
      {kSprayed, 22, kChapter, "DrawWordOuryokuChapter", {"応力の検討(縦横)", "鉄筋と枠材の付着応力度"}, {}, {}, 1},
      {kSprayed, 3, kChapter, "DrawWordOuryokuChapter", {"スターラップの検討", "OUT(OK)", "したがって、スターラップによって補強する必要がある。", "1494", "5266", "44.09", "142.66", "71.33"}, stirrups, {}, 1},
      {kSprayed, 3, kChapter, "DrawWordOuryokuChapter", {"必要な被りが確保できない", "1494"}, noSpacing, {}, 1},
      {kSprayed, 3, kSection, "InsBuzaiDanmen", {"253.4", "モルタル"}, {}, 0, 1},
      {kSprayed, 3, kSection, "InsTekkinHi", {"0.0038", "0.285", "0.905", "37.50"}, {}, 0, 1},
      {kSprayed, 3, kSection, "InsOrkHippari", {"3.31", "65.7", "180"}, {}, 0, 1},
      {kSprayed, 3, kSection, "InsOrkAssyuku", {"1.76", "6.0"}, {}, 0, 1},
      {kSprayed, 3, kSection, "InsOrkSendan", {"0.114", "0.05", "OUT"}, stirrups, 0, 1},
      {kSprayed, 3, kSection, "InsOrkSendanX", {"0.114", "0.36"}, {}, 0, 1},
      {kSprayed, 3, kSection, "InsOrkFutyaku", {"0.43", "1.2"}, {}, 0, 1},
      {kSprayed, 3, kSection, "InsOrkFutyakuStar", {"0.22"}, stirrups, 0, 1},
      {kSprayed, 3, kSection, "InsOrkStarLap", {"1494", "5266", "0.905"}, stirrups, 0, 1},
      {kSprayed, 3, kSection, "InsOrkStarLapTekkinRyo", {"44.09", "142.66"}, stirrups, 0, 1},
      {kSprayed, 3, kSection, "InsOrkStarlapERR", {"スターラップの検討結果は"}, {}, {}, 1},
      // The lap-joint chapter and its sections, both design methods.
      {"method0-sprayed-frame", 3, kChapter, "DrawWordTugiteChapter", {"鉄筋の重ね継手長", "180", "1.2", "488"}, {}, {}, 1},
      {"method0-sprayed-frame", 0, kChapter, "DrawWordTugiteChapter", {"（横枠）", "488"}, separate, {}, 1},
      {"method0-sprayed-frame", 3, kChapter, "DrawWordTugiteChapter", {"鉄筋の重ね継手長", "D13", "174", "1.479", "5.692", "0.6", "455", "＝ 0 とする。"}, {}, {}, 0},
      {"method0-sprayed-frame", 22, kChapter, "DrawWordTugiteChapter", {"（縦横）", "455"}, {}, {}, 0},
      {"method5-rt-frame", 3, kChapter, "DrawWordTugiteChapter", {"引張鉄筋の最小かぶり", "455"}, {}, {}, 0},
      {"method0-sprayed-frame", 3, kSection, "InsTugiteSeinou2", {"D10", "142.7", "300"}, lineStirrups, 2, 0},
      {"method0-sprayed-frame", 3, kSection, "InsTugiteSeinou4", {"142.7", "6.241"}, lineStirrups, 2, 0},
      {"method0-sprayed-frame", 3, kSection, "InsTugiteSeinou1_3", {"3.200", "∴f", "＝3.2"}, capped, 2, 0},
      {"method0-sprayed-frame", 3, kSection, "InsTugiteSeinou6", {"5.692", "345", "1.479", "455"}, {}, 2, 0},
      // The summary chapter's conditions tables alone (texts pdftotext
      // reads back unspaced: it parts full-width characters from digits
      // and blanks).
      {"method0-sprayed-frame", 0, kSection, "InsHeiyouHyouDai", {"のり面対策", "No.10+5.0"}},
      {"method0-sprayed-frame", 3, kSection, "InsHoukaiHyou", {"No.13+5.0", "11.000", "13.000", "（礫混じり土）", "0.36"}},
      {"method0-sprayed-frame", 1, kSection, "InsHyouFrame", {"11.000", "13.000", "0.500"}},
      {"method0-sprayed-frame", 4, kSection, "InsHyouWakudanmen", {"300", "220"}},
      {"method0-sprayed-frame", 0, kSection, "InsHyouJyuryo1", {"22.0", "16.0", "(モルタル)"}},
      {"method0-sprayed-frame", 4, kSection, "InsHyouJyuryo2", {"18.0", "(礫混じり土)"}},
      {"method5-rt-frame", 1, kSection, "InsHyouFrameRT", {"2.000"}},
      {"method5-rt-frame", 1, kSection, "InsHyouWakudanmenRT", {"200", "350", "205"}},
      {"method0-sprayed-frame", 4, kSection, "InsHyouRock", {"11.000", "13.000"}, {}, 0},
      {"method0-sprayed-frame", 13, kSection, "InsHyouRock", {"上位のり面計算条件", "7.000", "13.000"}, {}, 2},
      {"method4-trapezoid-frame", 13, kSection, "InsHyouRock", {"下位のり面計算条件", "11.000"}, {}, 1},
      {"method0-sprayed-frame", 5, kSection, "InsHyouAnc", {"アンカー数", "11.000"}, {}, 0},
      {"method0-sprayed-frame", 12, kSection, "InsHyouAnc", {"上位のり面計算条件", "7.000"}, {}, 2},
      {"method0-sprayed-frame", 4, kSection, "InsHeiyouHyou2", {"11.000", "(礫混じり土)", "0.36", "180"}, {}, 0},
      {"method4-trapezoid-frame", 13, kSection, "InsHeiyouHyou2", {"上位のり面計算条件", "7.000"}, {}, 2},
      {"method0-sprayed-frame", 15, kSection, "InsHeiyouHyou", {"No.25+5.0", "11.000", "(モルタル)", "0.36"}},
      {"method0-sprayed-frame", 16, kSection, "InsHeiyouHyou", {"No.26+5.0", "13.000"}},
      // The limit-state chapter's shear and crack pages.
      {"method0-sprayed-frame", 3, kChapter, "DrawWordGenkaiChapter", {"1.1.5 せん断力に対する照査", "1.46 × 0.73 × 1.00 × 0.48 × 300 × 220", "0.0 (kN) とする。", "25.97 ＋ 0.00 ＝ 25.97",
         "検討は", "1.20 × 8.11 / 25.97 ＝ 0.38"}},
      {"method0-sprayed-frame", 4, kChapter, "DrawWordGenkaiChapter", {"せん断力に対する照査", "14.75", "0.69"}},
      {"method0-sprayed-frame", 22, kChapter, "DrawWordGenkaiChapter", {"せん断力に対する照査", "9.68", "0.45"}},
      {"method0-sprayed-frame", 5, kChapter, "DrawWordGenkaiChapter", {"1.1.6 曲げひび割れに対する照査", "1.1.7 せん断ひび割れに対する照査", "142.7", "52.30", "＝9.8",
         "が必要である。", "15.20", "0.13"}, anchor},
      {"method0-sprayed-frame", 5, kChapter, "DrawWordGenkaiChapter", {"74 mm を用いて、「一般の環境」として求める。", "31.48", "0.127", "36.58", "25.61", "を省略できる。"}, own},
      {"method0-sprayed-frame", 5, kChapter, "DrawWordGenkaiChapter", {"が必要である。", "できず、"}, outOfReach},
      {"method0-sprayed-frame", 5, kSection, "InsS09", {"74 mm とする。"}, given, 2},
      {"method0-sprayed-frame", 5, kSection, "InsS06", {"＝0.72", "＝1.5"}, cut, 2},
      // The summary chapter of each case kind through its Word sequencer.
      {"method0-sprayed-frame", 1, kChapter, hyou, {"22.60", "20.75", "0.00384", "≦0.01372", "1.72", "OUT"}, {}, 0, 0},
      {"method0-sprayed-frame", 1, kChapter, "BranchNoriWrdModule.DrawHoukaiHyou", {"18.83", "17.29", "373.3"}, {}, 0, 1},
      {"method0-sprayed-frame", 3, kChapter, hyou, {"3.97", "8.11", "0.00384", "≦0.01372"}, {}, 0, 0},
      {"method0-sprayed-frame", 3, kChapter, "BranchNoriWrdModule.DrawHoukaiHyou", {"3.31", "6.76", "253.4", "0.114"}, {}, 0, 1},
      {"method0-sprayed-frame", 4, kChapter, hyou, {"345", "200", "1.30"}, {}, 0, 0},
      {"method0-sprayed-frame", 4, kChapter, hyou, {"4.34", "12.29", "253.4", "86.1", "0.206"}, {}, 0, 1},
      {"method0-sprayed-frame", 5, kChapter, hyou, {"22.0", "(終局／使用)"}, {}, 0, 0},
      {"method0-sprayed-frame", 11, kChapter, hyou, {"上位のり面計算条件"}, {}, 2, 1},
      {"method0-sprayed-frame", 11, kChapter, hyou, {"4.44", "12.59", "88.1"}, {}, 1, 1},
      {"method0-sprayed-frame", 12, kChapter, hyou, {"上位のり面計算条件"}, {}, 2, 1},
      {"method0-sprayed-frame", 12, kChapter, hyou, {"2.55", "7.24"}, {}, 1, 1},
      {"method0-sprayed-frame", 15, kChapter, hyou, {"(終局)", "計 算 条 件"}, {}, 0, 0},
      {"method0-sprayed-frame", 16, kChapter, hyou, {"(終局／使用)", "計 算 条 件"}, {}, 0, 0},
      {"method5-rt-frame", 1, kChapter, hyou, {"22.19", "0.00562"}, {}, 0, 0},
      {"method1-soil-crete", 4, kChapter, hyou, {"345", "1.30"}, {}, 0, 0},
      {"method4-trapezoid-frame", 4, kChapter, hyou, {"5.21", "14.75"}, {}, 0, 0},
      // The catalogue frames' summary stack and check pages.
      {"method1-soil-crete", 3, kChapter, "DrawWordHyouSoil", {"ソイルクリート", "タイプ", "176", "0.20", "48.41", "1.06", "OUT"}, {}, 0},
      {"method1-soil-crete", 15, kChapter, "DrawWordHyouSoil", {"ロックボルト数", "3.08", "OK"}, {}, -1},
      {"method1-soil-crete", 3, kChapter, "DrawWordRptSoil", {"応力の検討", "1.06", "≦", "1.63", "OUT", "3.08"}},
      {"method1-soil-crete", 4, kChapter, "DrawWordRptSoil", {"ダイザタイプ", "3.53", "3.08", "＞", "OK"}},
      {"method1-soil-crete", 3, kChapter, "DrawWordRptSoil", {"限界状態設計", "限界状態の照査", "1.62", "1.96", "1.452", "OUT"}, limit},
      {"method2-easy-shelf", 3, kChapter, "DrawWordRptEasyShelf", {"表裏方向（正）", "1.066", "＞", "OUT", "2.20"}},
      {"method2-easy-shelf", 1, kChapter, "DrawWordRptEasyShelf", {"表裏方向（負）", "1.164"}},
      {"method2-easy-shelf", 3, kChapter, "DrawWordHyouSoil", {"イージーシェルフ", "タイプ", "1.066"}, {}, 0},
      {"method1-soil-crete", 13, kSection, "InsHyouSoilRock2", {"12.500", "13.500"}, halves},
      {"method1-soil-crete", 3, kSection, "InsHyouSoilJyoukenGenkai", {"1.15", "1.30"}, limit},
  };
}

// Their Word files converted by LibreOffice, in runs side by side.
void ConvertInRuns(const std::vector<Converted::Stability>& renders, Converted& c, const QDir& d) {
  QStringList documents;
  // Takes the path of each rendering, in order. The printed PDFs need no conversion and are not
  // passed.
  for (const Converted::Stability& r : renders) documents << r.docx;
  // Appended and not assigned, since this is called once per batch and an earlier batch's error
  // must survive a later success.
  c.stabilityError += office_tools::ConvertToPdf(documents, d.path());
}

// Converted, then checked with the others.
void AddConverted(std::vector<Converted::Stability> renders, Converted& c, const QDir& d) {
  // Conversion comes first and adds its message to `c`; the renderings then join the list that the
  // stability test walks through. Batches with a test of their own call ConvertInRuns directly.
  ConvertInRuns(renders, c, d);
  c.stability.insert(c.stability.end(), renders.begin(), renders.end());
}

// The stability sections of each sample case's shape and of crafted
// cases: the sums and factors tv5calc prints for the case.
std::vector<Run> StabilityRuns() {
  // The cases run as the samples hold them; the loop below gives them an empty crafting so that
  // they and the crafted ones go through the same code.
  std::vector<std::pair<const char*, int16_t>> cases;
  for (int16_t n : {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 18, 19}) cases.push_back({kSprayed, n});
  for (int16_t n : {4, 6, 8, 11, 13, 19}) cases.push_back({"method1-soil-crete", n});
  std::vector<std::tuple<const char*, int16_t, harness::Crafting>> crafted;
  for (const auto& [sample, n] : cases) crafted.push_back({sample, n, {}});
  // Sets the strength fields directly, with 0.57735, the tangent of 30 degrees, as TanFai. The
  // page prints it with five digits, so the value comes back unrounded.
  crafted.push_back({kSprayed, 5, Set({{"CDataYokusi/senFs", "0"}, {"CDataYokusi/C", "10"}, {"CDataYokusi/senFai", "1"}, {"CDataYokusi/TanFai", "0.57735"}})});
  // This and the next entry differ in C alone, 1.6 against 1.7. C goes into StrengthPage and
  // PresentTerrainFormulaPage together with calCh, so the page choice is exercised with both
  // values.
  crafted.push_back({kSprayed, 5, Set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "1.6"}})});
  crafted.push_back({kSprayed, 5, Set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "1.7"}})});
  crafted.push_back({kSprayed, 8, Set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}, {"CDataTikei/JyousaiFsOption", "0"}})});
  crafted.push_back({kSprayed, 13, Set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}, {"CDataTikei/JyousaiFsOption", "1"}})});
  crafted.push_back({kSprayed, 5, Set({{"CDataJyuuryo/DokaiW", "19"}})});
  std::vector<Run> runs;
  // The captures are written as sample = sample because a structured binding cannot be captured by
  // name in C++17; the copies also keep the lambda independent of the loop's tuple.
  for (const auto& [sample, caseNo, crafting] : crafted)
    OnCase(sample, caseNo, crafting, runs, [&, sample = sample, caseNo = caseNo, crafting = crafting] {
      // The pages the case shows and the values they print.
      const CDataYokusi& y = CurNori().DataYokusi();
      // Computed from the case's terrain and not stored with it, so it has to be asked for while
      // the case is open. It feeds both page choices that depend on C.
      const double calCh = CurNori().DataTikei().Cal_Ch(caseNo);
      // Formats the number as it stands. Unlike Fixed it does not leave out a field without a
      // value, so whatever the field holds is looked for on the page.
      auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
      // The order N, L, T is used by index below: the formula page looks for sums[0], and the
      // planned slope for sums[0] and sums[2].
      const std::vector<QString> sums = {fixed(y.TotalN, 2), fixed(y.TotalL, 2), fixed(y.TotalT, 2)};
      // The page is picked by the report's own choice function, so the test renders the page that
      // belongs to the case's switches. InsAnchorBNenSame is expected to show a sentence in place
      // of the numbers C and TanFai, hence the two lists of values below.
      const std::string strength = stability::StrengthPage(y.senFs, y.senCFai, y.C, calCh);
      std::vector<std::pair<std::string, std::vector<QString>>> sections = {
          {"InsAnchorBGanmaTitle", {QStringLiteral("斜面安定計算")}},
          {stability::UnitWeightPage(CurNori().DataJyuuryo().DokaiW),
           {CurNori().DataJyuuryo().DokaiW == 18 ? QStringLiteral("18.0") : fixed(CurNori().DataJyuuryo().DokaiW, 1)}},
          {strength, strength == "InsAnchorBNenSame" ? std::vector<QString>{QStringLiteral("ｃの経験値")}
                                                     : std::vector<QString>{fixed(y.C, 1), fixed(y.TanFai, 5)}},
          {stability::PresentTerrainPage(caseNo), sums},
          {stability::PresentTerrainFormulaPage(y.senFs, y.senCFai, y.C, calCh), {sums[0], fixed(y.fs, 2), fixed(y.TanFai, 5)}},
      };
      // There can be several pages here, depending on senFs. InsAnchorBFs shows the factor fs, and
      // a page of another name is checked for PFs.
      for (const std::string& page : stability::SafetyFactorPages(y.senFs))
        sections.push_back({page, {fixed(page == "InsAnchorBFs" ? y.fs : y.PFs, 2)}});
      // An empty name means that the case has no planned-slope page, so nothing is added.
      if (const std::string planned = stability::PlannedSlopePage(caseNo, y.senFs); !planned.empty())
        sections.push_back({planned, {sums[0], sums[2], fixed(y.fs, 2), fixed(y.C, 1)}});
      // Each section becomes a run of its own, rendered alone with the same crafting that was
      // active when its values were read. Passing another crafting here would compare a page with
      // the numbers of a different case.
      for (const auto& [section, values] : sections)
        runs.push_back({sample, caseNo, kSection, section, values, crafting, {}, -1, 1, std::string(sample) + " case " + std::to_string(caseNo) + " " + section});
    });
  return runs;
}

// The design loads of the anchor and rock-bolt cases: the chapter's pages
// for the sample cases and for crafted switches, with the loads tv5calc
// prints for the case.
std::vector<Run> LoadRuns() {
  // Five fixed combinations, the last with Fai raised to 45; the loop below adds eight more by
  // walking through the switches.
  std::vector<std::tuple<const char*, int16_t, harness::Crafting>> loads = {
      {kSprayed, 5, {}}, {kSprayed, 16, {}}, {kSprayed, 15, {}}, {"method1-soil-crete", 15, {}}, {kSprayed, 15, Set({{"CDataYokusi/Fai", "45"}})}};
  // The two loops give four combinations of senYokusi and senAnzen for the anchor case 16 and the
  // rock-bolt case 4. Case 16 keeps senFai at 1, while in case 4 senFai moves together with
  // senAnzen, so case 4 is not run with the two set differently.
  for (const char* yokusi : {"0", "1"})
    for (const char* anzen : {"0", "1"}) {
      loads.push_back({kSprayed, 16, Set({{"CDataYokusi/senYokusi", yokusi}, {"CDataYokusi/senFai", "1"}, {"CDataYokusi/senAnzen", anzen}})});
      loads.push_back({kSprayed, 4, Set({{"CDataYokusi/senYokusi", yokusi}, {"CDataYokusi/senFai", anzen},
                                        {"CDataYokusi/senAnzen", anzen}, {"CDataYokusi/KentouType", "1"}})});
    }
  std::vector<Run> runs;
  for (const auto& [sample, caseNo, crafting] : loads)
    OnCase(sample, caseNo, crafting, runs, [&, sample = sample, caseNo = caseNo, crafting = crafting] {
      const CDataYokusi& y = CurNori().DataYokusi();
      const CDataKajyu& k = CurNori().DataKajyu();
      auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
      // Two independent questions that sort the cases: 4 is rock bolts without and 15 with the
      // DeltaPr page, 16 is anchors with it and 5 anchors without. The sections below are put
      // together from these two flags.
      const bool rock = caseNo == 4 || caseNo == 15;
      const bool free = caseNo == 15 || caseNo == 16;
      // The pages print the sum of the two angles, so it is formed here with the same two digits.
      const QString beta = fixed(y.Thita + y.Alpha, 2);
      // With senFai 0 the angle itself is printed with two digits, otherwise its tangent with
      // five. The expected text has to switch along with it.
      const QString phi = y.senFai == 0 ? fixed(y.Fai, 2) : fixed(y.TanFai, 5);
      std::vector<std::pair<std::string, std::vector<QString>>> sections = {
          {rock ? "InsSekkeiRockTitle" : "InsSekkeiAncFaiTitle", {rock ? QStringLiteral("ロックボルトの設計荷重") : QStringLiteral("アンカーの設計荷重")}}};
      // Only the free cases, 15 and 16, carry the calculated DeltaPr and its page.
      if (free) {
        std::vector<QString> values = {fixed(k.TateW, 2), fixed(CurNori().DataNoriwaku().lx, 3), fixed(y.Thita, 2), phi,
                                       fixed(k.DeltaPrCalc, 1)};
        // A negative calculated value is still printed, but the page is also expected to say that
        // it is not taken into account.
        if (k.DeltaPrCalc < 0) values.push_back(QStringLiteral("考慮しない"));
        sections.push_back({design_loads::DeltaPrPage(rock, y.senFai), values});
      }
      // Grows step by step, and each push into `sections` copies the state reached so far. For
      // case 15 the page therefore expects beta, Pr, DeltaPr and SS; the order of the values does
      // not matter, since each is searched for separately.
      std::vector<QString> forces = {beta, fixed(y.Pr, 1)};
      if (free) forces.push_back(fixed(k.DeltaPr, 1));
      if (rock) {
        forces.push_back(fixed(k.SS, 1));
        sections.push_back({free ? "InsSekkeiRockS_DeltaPr" : "InsSekkeiRockS", forces});
        sections.push_back({design_loads::RockLoadPage(y.senYokusi, y.senFai, y.senAnzen), {beta, fixed(k.SS, 1), fixed(k.Pt, 1)}});
      } else {
        sections.push_back({y.senFai == 0 ? "InsSekkeiAncFai2" : "InsSekkeiAncTan2", {beta}});
        // Added after the beta page was pushed, so that these two are expected on the anchor load
        // page alone.
        forces.insert(forces.end(), {fixed(y.Suihei, 3), fixed(k.Pt, 1)});
        sections.push_back({design_loads::AnchorLoadPage(free, y.senYokusi, y.senFai, y.senAnzen), forces});
      }
      for (const auto& [section, values] : sections)
        runs.push_back({sample, caseNo, kSection, section, values, crafting, {}, -1, 1, std::string(sample) + " case " + std::to_string(caseNo) + " " + section});
    });
  return runs;
}

// The anchor and rock-bolt check sections of the sample and crafted cases,
// with the values tv5calc prints for them.
std::vector<Run> CheckRuns() {
  // Unlike the other run builders this one opens no case: its numbers are written out by hand and
  // belong to the sample files as they are. The craftings here change the input so that other
  // branches of the check pages appear.
  const harness::Crafting weakTendon = Set({{"CDataAnchor/Tys", "15"}});
  const harness::Crafting typed = Set({{"CDataYokusi/KentouType", "1"}});
  const harness::Crafting bearing = Set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "150"}});
  auto q = [](std::initializer_list<const char*> texts) {
    std::vector<QString> v;
    for (const char* t : texts) v.push_back(QString::fromUtf8(t));
    return v;
  };
  std::vector<Run> checks;
  // Adds a section run without argument and with the document's own design method. The label is
  // filled in for all of them at the end.
  auto add = [&checks](const char* sample, int16_t caseNo, const char* section, std::vector<QString> values, harness::Crafting crafting = {}) {
    checks.push_back({sample, caseNo, kSection, section, std::move(values), std::move(crafting)});
  };
  // What these three pages are expected to show for each of the six anchor cases, whatever its
  // dimensions; the numbers of single cases follow below.
  for (int16_t n : {5, 7, 9, 12, 14, 18}) {
    add(kSprayed, n, "InsAnchorBKento2", q({"鋼より線", "183"}));
    add(kSprayed, n, "InsAnchorKouzai", q({"アンカーの検討", "テンドンの選定"}));
    add(kSprayed, n, "InsAnchorKekka2", q({"0.60・Tus", "0.75・Tys"}));
  }
  add(kSprayed, 16, "InsAnchorKento2", q({"50.0", "35.00"}));
  add(kSprayed, 16, "InsAnchorKento2", q({"tanφ", "0.46631"}), Set({{"CDataYokusi/senFai", "1"}}));
  add(kSprayed, 5, "InsAnchorKouzai", q({"109.80", "117.00", "12.8", "設計アンカー力に対して安全である。"}));
  // With Tys lowered to 15 the same page that passed a line above is expected to show 11.25, OUT
  // and the sentence that safety is not reached. 11.25 is 0.75 times 15.
  add(kSprayed, 5, "InsAnchorKouzai", q({"11.25", "OUT", "安全を確保できない。"}), weakTendon);
  add(kSprayed, 5, "InsAnchorTeityaku", q({"222", "0.23", "200", "0.20", "4.50"}));
  add(kSprayed, 5, "InsAnchorTyou", q({"222", "4.50"}));
  add(kSprayed, 5, "InsAnchorNagasa", q({"6.00", "4.50", "10.50"}));
  add(kSprayed, 5, "InsAnchorBKento2", q({"38.98", "2.000", "20.00", "1S12.7", "156", "40.0", "115"}));
  add(kSprayed, 5, "InsAnchorBKento2", q({"150"}), bearing);
  add(kSprayed, 5, "InsAnchorKekka2", q({"109.80", "0.23", "10.50"}));
  // Put in as results through the `after` list: 2.8 and 3.99 are expected as "2.80" and "3.99",
  // unchanged by the calculation.
  add(kSprayed, 5, "InsAnchorKekka2", q({"2.80", "3.99"}), harness::Crafting{{}, {{"CDataTeityaku/LLa", "2.8"}, {"CDataTeityaku/LLf", "3.99"}}, -1});
  // An empty list of values is a weaker check but not an idle one: the page must still render in
  // both forms without an error and without a leftover placeholder.
  for (int16_t n : {4, 6, 8, 11, 13, 19}) {
    for (const char* section : {"InsHyouRockKentoTitle", "InsHyouRockKentoHaiti", "InsHyouRockKentoKouzai1", "InsHyouRockKentoTeityaku2",
                                "InsHyouRockKentoTeigen2", "InsHyouRockKentoHakonuki", "InsHyouRockKentoJiban", "InsHyouRockKentoJiban_q"})
      add(kSprayed, n, section, {});
    add(kSprayed, n, "InsHyouRockKentoKekka1", q({"1.20"}));
  }
  add(kSprayed, 4, "InsHyouRockKentoHaiti", q({"38.98", "2.000", "15.00"}));
  add(kSprayed, 4, "InsHyouRockKentoKekka1", q({"1.73", "34.3", "5.00"}));
  add(kSprayed, 4, "InsHyouRockKentoKekka2", q({"12.1", "40.9", "42.3"}), typed);
  add(kSprayed, 4, "InsHyouRockKentoKouzai2", q({"286.5", "180"}), typed);
  add(kSprayed, 4, "InsHyouRockKentoJiban_q", q({"31"}), bearing);
  add(kSprayed, 15, "InsHyouRockKentoGaikei", q({"50.0", "35.00", "25.00"}));
  add(kSprayed, 15, "InsHyouRockKentoHaiti", q({"計画安全率", "1.20"}));
  add(kSprayed, 15, "InsHyouRockKentoKouzai2", q({"100"}), Set({{"CDataRockbolt/senSendan", "1"}}));
  add(kSprayed, 15, "InsHyouRockKentoKekka2", q({"20.7", "72.3", "1.27", "0.22"}));
  add("method1-soil-crete", 4, "InsHyouRockKentoTeityaku1", q({"0.30"}));
  add("method1-soil-crete", 4, "InsHyouRockKentoTeigen1", q({"0.7"}));
  add("method1-soil-crete", 4, "InsHyouRockKentoKekka1Soil", q({"2.22", "36.1"}));
  add("method1-soil-crete", 15, "InsHyouRockKentoKekka2", q({"14.1", "0.87"}));
  add("method4-trapezoid-frame", 4, "InsHyouRockKentoKekka1", q({"34.3"}));
  // Sets the label by hand, without the " crafted" that WhatOf would add. Two rows with the same
  // section and case are then told apart by the value that was not found.
  for (Run& run : checks) run.what = run.sample + " case " + std::to_string(run.caseNo) + " " + run.name;
  return checks;
}

// The rock-bolt chapter's pages of each rock-bolt case and of crafted
// cases: the values tv5calc prints for the case.
std::vector<Run> RockRuns() {
  // Fifteen cases as the samples hold them and four crafted ones that reach other pages or
  // verdicts.
  std::vector<std::tuple<const char*, int16_t, harness::Crafting>> cases;
  for (int16_t n : {4, 6, 8, 11, 13, 15, 19}) cases.push_back({kSprayed, n, {}});
  for (int16_t n : {4, 6, 8, 11, 13, 19}) cases.push_back({"method1-soil-crete", n, {}});
  for (int16_t n : {4, 15}) cases.push_back({"method4-trapezoid-frame", n, {}});
  cases.push_back({kSprayed, 4, Set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "1"},
                                     {"CDataKajyu/senPt", "1"}, {"CDataKajyu/SSInput", "12"}, {"CDataKajyu/PtInput", "12.1"}})});
  // With the permitted tensile stress at 70 the comparison of Hippari with KyoyouHippari below is
  // made against this value, and LLf is set to 0.
  cases.push_back({kSprayed, 15, Set({{"CDataRockbolt/KyoyouHippari", "70"}, {"CDataTeityaku/LLf", "0"}})});
  cases.push_back({kSprayed, 4, Set({{"CDataYokusi/PFs", "1.74"}})});
  cases.push_back({"method1-soil-crete", 4, Set({{"CDataYokusi/myu", "1"}})});
  std::vector<Run> runs;
  for (const auto& [sample, caseNo, crafting] : cases)
    OnCase(sample, caseNo, crafting, runs, [&, sample = sample, caseNo = caseNo, crafting = crafting] {
      const CDataYokusi& y = CurNori().DataYokusi();
      const CDataRockbolt& b = CurNori().DataRockbolt();
      const CDataTeityaku& t = CurNori().DataTeityaku();
      // A value without value shows blanks: nothing to look for.
      auto verdict = [](bool ok) { return ok ? QStringLiteral("OK") : QStringLiteral("OUT"); };
      // What each page of the chapter shows, by section name. The map is filled in full for each
      // case, including pages that the case does not have; only the entries asked for below are
      // used. SS is formatted with QString::number's default, up to six significant digits and no
      // trailing zeros, and not with a fixed number of digits.
      const std::map<std::string, std::vector<QString>> values = {
          {"InsRockTyou", {QString::fromStdString(b.Kouzai), Fixed(b.Menseki, 1), Fixed(t.Sakkoukei, 0)}},
          {"InsRockTyou1_2", {Fixed(y.TeigenKeisuu, 1)}},
          {"InsRockTyouSendan", {CurNori().DataKajyu().SS == kNoValue ? QString() : QString::number(CurNori().DataKajyu().SS)}},
          {"InsRockTyou2", {Fixed(CurNori().DataKajyu().Pt, 1), Fixed(t.La1, 2), Fixed(t.La2, 2), Fixed(t.LLa, 2)}},
          {"InsRockNagasa", {Fixed(t.LLf, 2), Fixed(t.ll, 2)}},
          {"InsRockFutyaku", {Fixed(t.Tpa, 2), Fixed(t.tca, 2), Fixed(t.ta(), 2)}},
          {"InsRockHokyouzai", {Fixed(b.T2pa, 1), Fixed(b.Tpa(), 1), Fixed(b.Tsa_N(), 1)}},
          {"InsRockHippari", {Fixed(y.Pt, 1), Fixed(y.Tm, 1)}},
          {"InsRockHokyougoFs",
           {Fixed(y.S1, 2), Fixed(y.S2, 2), Fixed(y.S3, 2), Fixed(y.TotalT_Dash, 2), Fixed(y.HokyougoFs, 2),
            y.HokyougoFs == kNoValue || y.PFs == kNoValue ? QString() : verdict(y.HokyougoFs >= y.PFs)}},
          {"InsSoilRock1", {Fixed(t.Tpa, 2), Fixed(t.Tpa2, 2), Fixed(t.tca, 2), Fixed(t.ta2(), 2)}},
          {"InsSoilRock2", {QStringLiteral("許容補強材力")}},
          {"InsSoilRock3_1", {Fixed(b.T2pa, 1), Fixed(b.Tpa(), 1)}},
          {"InsSoilRock3_2", {Fixed(b.T1pa, 1), Fixed(b.Tpa(), 1), Fixed(y.myu, 1)}},
          {"InsSoilRock4", {Fixed(b.Tsa_N(), 1), Fixed(y.Pt, 1), Fixed(y.Tm, 1)}},
      };
      // The facts have to be taken while the case is open, since they describe the current one.
      // They decide which sections the chapter consists of.
      const rockbolt::ChapterFacts facts = rockbolt::CurrentChapterFacts();
      // The tensile stress and its verdict, where both values are there.
      std::vector<QString> stress;
      // Left empty unless both stresses have a value, because a verdict needs both. Equality
      // counts as passed: the test expects OK for Hippari up to and including KyoyouHippari.
      if (b.Hippari != kNoValue && b.KyoyouHippari != kNoValue) stress = {Fixed(b.Hippari, 1), verdict(b.Hippari <= b.KyoyouHippari)};
      // The two calls, with false and with true, can give different sections. The list is their
      // union: the first set in its order, then those of the second that are not there yet, so a
      // shared section is rendered once.
      std::vector<std::string> sections = rockbolt::ChapterSections(facts, false);
      for (const std::string& w : rockbolt::ChapterSections(facts, true))
        if (std::find(sections.begin(), sections.end(), w) == sections.end()) sections.push_back(w);
      for (const std::string& section : sections) {
        // at() throws for a section that the map does not know. A section newly returned by
        // ChapterSections therefore needs an entry in `values`, otherwise the building of all
        // renderings ends with an exception.
        std::vector<QString> expected = Shown(values.at(section));
        // The stress is added here and not in the map because it consists of zero or two texts,
        // depending on the case.
        if (section == "InsRockTyou2") expected.insert(expected.end(), stress.begin(), stress.end());
        runs.push_back({sample, caseNo, kSection, section, expected, crafting, {}, -1, 1, std::string(sample) + " case " + std::to_string(caseNo) + " " + section});
      }
    });
  return runs;
}

// The rock-bolt chapter sequencers on every rock-bolt case of the samples:
// the values tv5calc prints for the case.
std::vector<Run> RockChapterRuns() {
  // The same fifteen uncrafted cases as in RockRuns, here rendered through the chapters that join
  // the pages and no longer page by page.
  std::vector<std::pair<const char*, int16_t>> cases;
  for (int16_t n : {4, 6, 8, 11, 13, 15, 19}) cases.push_back({kSprayed, n});
  for (int16_t n : {4, 6, 8, 11, 13, 19}) cases.push_back({"method1-soil-crete", n});
  for (int16_t n : {4, 15}) cases.push_back({"method4-trapezoid-frame", n});
  std::vector<Run> runs;
  for (const auto& [sample, caseNo] : cases)
    OnCase(sample, caseNo, {}, runs, [&, sample = sample, caseNo = caseNo] {
      const CDataYokusi& y = CurNori().DataYokusi();
      const CDataKajyu& k = CurNori().DataKajyu();
      // The path decides which pages DrawRockTyou runs through. On the design-loads path it is
      // expected to show the design load and LLa, on the other one the restraint values Pt and
      // HokyougoFs.
      const bool designLoads = rockbolt::ChapterPath(caseNo, y.KentouType, KouhouType) == rockbolt::Path::DesignLoads;
      const bool single = caseNo == 4 || caseNo == 6 || caseNo == 8 || caseNo == 19;
      // The names are written as the sequencers are called, with the argument in brackets where
      // there is one; ParseNamed takes them apart below.
      std::vector<std::pair<std::string, std::vector<QString>>> list = {
          {"DrawHyouRockKento(-1)", Shown({Fixed(k.Pt, 1), Fixed(CurNori().DataTeityaku().LLa, 2)})},
          {"DrawRockTyou", designLoads ? Shown({Fixed(k.Pt, 1), Fixed(CurNori().DataTeityaku().LLa, 2)})
                                       : Shown({Fixed(y.Pt, 1), Fixed(y.HokyougoFs, 2)})}};
      // These chapters are asked for just in cases 4, 6, 8 and 19. The calculation page among them
      // also needs senFs to be 1.
      if (single) {
        list.push_back({"BranchRocboltModule.DrawNoriKeijyou", Shown({Fixed(y.PFs, 2), Fixed(y.Pr, 1)})});
        list.push_back({"BranchRocboltModule.DrawSSAKekka", Shown({Fixed(y.C, 1), Fixed(y.TanFai, 5)})});
        if (y.senFs == 1) list.push_back({"BranchRocboltModule.DrawSSACalc", Shown({Fixed(y.C, 1), Fixed(y.TanFai, 5)})});
      }
      // Case 15 has its own design-load chapter. For the others the check variant is added when
      // KentouType is not 0, and then only its rendering is tested, since no values are listed.
      if (caseNo == 15) list.push_back({"DrawSekkeiRock", Shown({Fixed(y.PFs, 2), Fixed(k.Pt, 1)})});
      else if (y.KentouType != 0) list.push_back({"DrawSekkeiRockKentou", {}});
      for (const auto& [named, values] : list) {
        Run run{sample, caseNo, kChapter, {}, values};
        // Fills the name and the optional argument from text such as "DrawHyouRockKento(-1)". The
        // label keeps the unsplit form, so a failure shows the call as it is written in the list.
        report::ParseNamed(named, run.name, run.argument);
        run.what = std::string(sample) + " case " + std::to_string(caseNo) + " " + named;
        runs.push_back(run);
      }
    });
  return runs;
}

// The stability and anchor chapters of the sample's anchor cases, each
// rendered whole, with the values tv5calc prints for the case; and the
// single-stage classes' shared Word pages (`front`).
std::vector<Run> AnchorRuns(std::vector<Run>& front) {
  // Gives back the chapters rendered in both forms and fills `front` with the runs made in Word
  // alone. A case that does not open is noted in the returned list, so `front` receives entries
  // from opened cases only.
  std::vector<Run> runs;
  for (const int16_t caseNo : {5, 7, 9, 12, 14, 16, 18})
    OnCase(kSprayed, caseNo, {}, runs, [&] {
      const CDataYokusi& y = CurNori().DataYokusi();
      const CDataTeityaku& t = CurNori().DataTeityaku();
      const CDataTikei& k = CurNori().DataTikei();
      const double pt = CurNori().DataKajyu().Pt;
      // Shared by the two branches below: the anchor chapter prints these six for case 16 as well
      // as for the others.
      const std::vector<QString> lengths = {Fixed(pt, 1), Fixed(t.La1, 2), Fixed(t.La2, 2), Fixed(t.LLa, 2), Fixed(t.LLf, 2), Fixed(t.ll, 2)};
      const std::vector<QString> strength = {Fixed(y.TanFai, 5), Fixed(y.C, 1)};
      const bool twoStage = caseNo == 12 || caseNo == 14;
      // Has a meaning for the two-stage cases alone: 1 for case 12 and 2 for case 14. It is handed
      // to the chapters that draw one of the two stages.
      const int32_t stage = caseNo == 12 ? 1 : 2;
      std::vector<std::tuple<std::string, std::optional<int32_t>, std::vector<QString>>> chapters;
      // Case 16 is reduced to the anchor chapter. It gets neither the stability chapters below nor
      // a front page.
      if (caseNo == 16) {
        chapters.push_back({"BranchAncModule.DrawAnchorKouzai", {}, lengths});
      } else {
        chapters.push_back({"BranchAncModule.DrawAnchorKento", {}, {Fixed(y.Thita, 2), Fixed(pt, 1), Fixed(t.ll, 2)}});
        chapters.push_back({"BranchAncModule.DrawGanma", {}, strength});
        chapters.push_back({"BranchAncModule.DrawFs", {}, {Fixed(y.fs, 2), Fixed(y.PFs, 2)}});
        chapters.push_back({"BranchAncModule.DrawSekkeiAnc", {}, {Fixed(y.beta, 2), Fixed(y.Pr, 1), Fixed(pt, 1)}});
        chapters.push_back({"BranchAncModule.DrawAnchorKouzai", {}, lengths});
        // Two-stage slopes are run for parts 1 and 2, single ones for part 0, which stands for the
        // whole.
        for (const int32_t part : twoStage ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{0}) {
          // Wc and We are indexed from 0 while the parts are not: parts 0 and 1 read index 0 and
          // part 2 reads index 1.
          const std::size_t i = part == 2 ? 1 : 0;
          chapters.push_back({"BranchAncModule.DrawWakuJyuuryo", part, {Fixed(y.Wc[i], 2), Fixed(y.We[i], 2)}});
        }
      }
      if (twoStage) {
        chapters.push_back({"BranchAnc2BModule.DrawNoriKeijyou", stage, {Fixed(k.HeiyouL[0], 3), Fixed(k.HeiyouB[0], 3)}});
        chapters.push_back({"BranchAnc2BModule.DrawSSA", {}, {Fixed(y.PFs, 2), Fixed(y.fs, 2), Fixed(y.Pr, 1)}});
        chapters.push_back({"BranchAnc2BModule.DrawSSAKekka", stage, {Fixed(y.TotalT, 2)}});
        chapters.push_back({"BranchAnc2BModule.DrawSSACalc", stage, {Fixed(y.TotalT, 2), Fixed(y.C, 1)}});
        chapters.push_back({"BranchAnc2BModule.DrawWakuKeikaku", {}, {Fixed(y.Pr, 1), Fixed(y.Fs_Dash, 2)}});
      } else if (caseNo != 16) {
        chapters.push_back({"BranchAncModule.DrawSSAKekkaOnOff", 1, {Fixed(y.fs, 2), Fixed(y.TanFai, 5)}});
        chapters.push_back({"BranchAncModule.DrawWakuKeikaku", {}, {Fixed(y.Pr, 1), Fixed(y.Fs_Dash, 2)}});
      }
      // Shown removes the fields without a value at this one place, so the lists above can name a
      // field whether or not the case has it.
      for (auto& [chapter, argument, values] : chapters)
        runs.push_back({kSprayed, caseNo, kChapter, chapter, Shown(values), {}, argument, -1, 1,
                        std::string(kSprayed) + " case " + std::to_string(caseNo) + " " + chapter});
      // Taken for cases 5, 7, 9 and 18. AnchorFrontPage.Word is not one of the program's chapters:
      // All() registers it and has to do so before these runs are rendered.
      if (!twoStage && caseNo != 16)
        front.push_back({kSprayed, caseNo, kChapter, "AnchorFrontPage.Word", Shown({Fixed(y.PFs, 2), Fixed(y.Pr, 1), Fixed(y.TotalT, 2)}), {}, {},
                         -1, 1, std::string(kSprayed) + " case " + std::to_string(caseNo) + " front page and restraint force"});
    });
  return runs;
}

// Converts from UTF-8 explicitly, so the Japanese texts in the tables arrive as they stand in the
// source.
std::vector<QString> Q(std::initializer_list<const char*> texts) {
  std::vector<QString> v;
  for (const char* t : texts) v.push_back(QString::fromUtf8(t));
  return v;
}

// The GT-frame report's summary pages and loads chapter for cases 20 and
// 21 and the shoulder collapse with surcharge: the values tv5calc prints
// for the chosen candidate.
std::vector<Run> GTPageRuns() {
  // Used by the rows whose page names end in Jyousai. With this surcharge of 10 the weight
  // expected for case 21 rises from 343.65 to 433.65.
  const harness::Crafting surcharge{{{"CDataGTFrame/CDataGTFTikei/NorikataHoukai/IsJyousai", "-1"},
                                     {"CDataGTFrame/CDataGTFTikei/NorikataHoukai/JyousaiKajyuu", "10"}},
                                    {},
                                    -1};
  const auto q = Q;
  // Case 20 is checked on the Enko pages and case 21 on the Kusabi ones. The numbers hang together
  // across the pages: 679.33 plus 22.57 plus 28.80 gives 730.70 for case 20, and 343.65 plus the
  // same two gives 395.02 for case 21. Changing one expected weight means checking the totals too.
  return {
      {kGTFrame, 20, kSection, "Rpt_HyouTitle", q({"No.30+5.0"})},
      {kGTFrame, 20, kSection, "Rpt_HyouJyouken", q({"1.50", "0.023", "ジオグリッド", "30.0", "1.2"})},
      {kGTFrame, 20, kSection, "Rpt_HyouKekkaList", q({"129.17", "47.52", "103.34", "1.818", "1.243", "15.48", "OUT"})},
      {kGTFrame, 20, kSection, "Rpt_HyouKeijyouEnko", q({"45.00", "6.00", "0.25"})},
      {kGTFrame, 20, kSection, "Rpt_Sayou1", q({"1.1 のり枠に作用する重量"})},
      {kGTFrame, 20, kSection, "Rpt_Sayou2Enko", q({"表層すべりの長さ", "6.00", "1.50"})},
      {kGTFrame, 20, kSection, "Rpt_Sayou3", q({"枠断面", "0.15", "0.023", "22.0"})},
      {kGTFrame, 20, kSection, "Rpt_JyuuryouEnko", q({"3.750", "106.2602", "679.33"})},
      {kGTFrame, 20, kSection, "Rpt_Jyuuryou", q({"22.57", "28.80", "730.70", "0.15"})},
      {kGTFrame, 20, kSection, "Rpt_PdSyousa1Enko", q({"730.70", "129.17", "0.25"})},
      {kGTFrame, 20, kSection, "Rpt_PdSyousa2Enko", q({"47.52", "103.34", "＜", "OUT"})},
      {kGTFrame, 20, kSection, "Rpt_PdSyousa3Enko", q({"103.34", "11.97"})},
      {kGTFrame, 20, kSection, "Rpt_WakuSayouKajyuEnko", q({"129.17", "16.15"})},
      {kGTFrame, 21, kSection, "Rpt_HyouJyouken", q({"1.50", "0.05"})},
      {kGTFrame, 21, kSection, "Rpt_HyouKekkaList", q({"58.69", "41.92", "8.72", "1.129", "－", "OUT"})},
      {kGTFrame, 21, kSection, "Rpt_HyouKeijyouKusabi", q({"4.24", "36.46"})},
      {kGTFrame, 21, kSection, "Rpt_HyouKeijyouKusabiJyousai", q({"10.00", "4.24"}), surcharge},
      {kGTFrame, 21, kSection, "Rpt_Sayou1", q({"作用荷重の算出"})},
      {kGTFrame, 21, kSection, "Rpt_Sayou2Kusabi", q({"45.00", "1.00"})},
      {kGTFrame, 21, kSection, "Rpt_Sayou4Jyousai", q({"上載荷重", "10.00"}), surcharge},
      {kGTFrame, 21, kSection, "Rpt_JyuuryouKusabi", q({"343.65", "18.0"})},
      {kGTFrame, 21, kSection, "Rpt_JyuuryouKusabiJyousai", q({"433.65", "10.00"}), surcharge},
      {kGTFrame, 21, kSection, "Rpt_PdSyousa1Kusabi", q({"36.46", "395.02", "58.69"})},
      {kGTFrame, 21, kSection, "Rpt_PdSyousa2Kusabi", q({"41.92", "8.72", "≧", "OK"})},
      {kGTFrame, 21, kSection, "Rpt_PdSyousa3Kusabi", q({"8.72", "-9.86"})},
      {kGTFrame, 21, kSection, "Rpt_PdSyousa4Minus", q({"抵抗で十分満足される。"})},
      {kGTFrame, 21, kSection, "Rpt_WakuSayouKajyuKusabi", q({"58.69", "14.67"})},
      {kGTFrame, 21, kSection, "Rpt_HyouYokoWaku", q({"横枠間隔[任意](m)"})},
  };
}

// The whole GT-frame reports of cases 20 and 21, short and full, with the
// values tv5calc prints for the chosen candidate, and the pages they give;
// and the tension and friction pages of crafted candidates: a failing
// horizontal check beside a passing vertical one, lw equal to and above Le.
std::vector<std::pair<Run, int>> GTReportRuns() {
  const auto q = Q;
  // Turns the vertical check into a pass, 0.8 with the verdict -1, and leaves the horizontal one
  // at 1.243. The two pages rendered with it must then show OUT and OK side by side, which proves
  // that each reads its own result.
  const harness::Crafting tateOk{{}, {{"CDataGTFrame/HippariTate/AnzenSyousa", "0.8"}, {"CDataGTFrame/HippariTate/Hantei", "-1"}}, -1};
  // Both lengths are set in millimetres and expected in metres, 15480 as "15.48". It is the
  // boundary case: with the two equal, the page is still expected to show OUT.
  const harness::Crafting lwIsLe{{}, {{"CDataGTFrame/lw/mm", "15480"}, {"CDataGTFrame/Le/mm", "15480"}}, -1};
  // The length lies clearly above the limit, 3200 against 2500, and the stored verdict is set to 0
  // to match. They are expected as "3.20" and "2.50".
  const harness::Crafting lwAbove{{}, {{"CDataGTFrame/lw/mm", "3200"}, {"CDataGTFrame/Le/mm", "2500"}, {"CDataGTFrame/Lw_Hantei", "0"}}, -1};
  // The number behind each run is the exact count of pages expected in both renderings. The test
  // also asserts the number of rows, so adding one means changing the 9 there.
  return {
      {{kGTFrame, 20, kReport, "", q({"ジオグリッド", "129.17", "1.243", "15.48", "増加させる安全率", "0.25"}), {}, {}, -1, 0}, 2},
      {{kGTFrame, 20, kReport, "", q({"129.17", "730.70", "16.15", "安全性能の照査", "中央変位量", "上部偏角", "12.40", "15.59",
                         "10.66", "1.243", "1.818", "15.48", "11.97"}), {}, {}, -1, 1}, 12},
      {{kGTFrame, 21, kReport, "", q({"58.69", "1.129", "36.46"}), {}, {}, -1, 0}, 2},
      {{kGTFrame, 21, kReport, "", q({"395.02", "14.67", "12.40", "15.59", "1.129", "-9.86", "15.48", "抵抗で十分満足される。"}), {}, {}, -1, 1}, 11},
      {{kGTFrame, 20, kSection, "Rpt_GTHippari2", q({"1.243", "＞", "OUT"}), tateOk}, 1},
      {{kGTFrame, 20, kSection, "Rpt_GTHippari2Enko", q({"0.800", "≦", "OK"}), tateOk}, 1},
      {{kGTFrame, 20, kSection, "Rpt_GTMasatu", q({"15.48", "＞", "OUT"}), lwIsLe}, 1},
      {{kGTFrame, 21, kSection, "Rpt_GTMasatu", q({"3.20", "2.50", "＞", "OUT"}), lwAbove}, 1},
      {{kGTFrame, 21, kSection, "Rpt_GTHippari1Kusabi", q({"14.67", "0.50", "30.0"}), {}}, 1},
  };
}

// The short reports of the sample's ground-anchor cases in both design
// methods: the safety factors and the restraint force of the stability
// summary, the design load of the anchor tables.
std::vector<Run> AnchorReportRuns() {
  // Seven cases in two design methods, fourteen short reports in all when each case opens.
  std::vector<Run> runs;
  for (const int16_t caseNo : {5, 7, 9, 18, 12, 14, 16})
    OnCase(kSprayed, caseNo, {}, runs, [&] {
      const CDataYokusi& y = CurNori().DataYokusi();
      std::vector<QString> values = {Fixed(CurNori().DataKajyu().Pt, 1)};
      // Case 16 is checked for its design load only, because no stability values are expected in
      // its report.
      if (caseNo != 16)
        for (const QString& v : {Fixed(y.PFs, 2), Fixed(y.fs, 2), Fixed(y.Pr, 1)}) values.push_back(v);
      // The values are read once and used for both design methods, as none of them is taken from a
      // result that depends on the method. The last 0 asks for the short report.
      for (const int16_t design : {0, 1}) runs.push_back({kSprayed, caseNo, kReport, {}, Shown(values), {}, {}, design, 0});
    });
  return runs;
}

// The reports of the samples' rock-bolt cases, short and full, in every
// method and design method the samples offer them: the safety factors and
// the restraint force of the stability summary.
std::vector<Run> RockboltReportRuns() {
  std::vector<Run> runs;
  // The number is the method under which DesignOffered is asked, and it has to be the one of the
  // sample file beside it.
  const std::pair<const char*, int16_t> samples[] = {{kSprayed, 0}, {"method1-soil-crete", 1}, {"method4-trapezoid-frame", 4}};
  for (const auto& [sample, method] : samples)
    for (const int16_t caseNo : {4, 6, 8, 19, 11, 13, 15})
      OnCase(sample, caseNo, {}, runs, [&, sample = sample, method = method] {
        const CDataYokusi& y = CurNori().DataYokusi();
        std::vector<QString> values;
        // For case 15 the list stays empty: its reports are still rendered, searched for
        // placeholders and, in the full form, checked for their chapter numbers.
        if (caseNo != 15)
          for (const QString& v : {Fixed(y.PFs, 2), Fixed(y.fs, 2), Fixed(y.Pr, 1)}) values.push_back(v);
        // Up to four reports per case, two designs times short and full. The question to
        // DesignOffered keeps out a design method that the case does not have.
        for (const int16_t design : {0, 1})
          for (const int32_t flag : {0, 1})
            if (DesignOffered(method, design, caseNo)) runs.push_back({sample, caseNo, kReport, {}, Shown(values), {}, {}, design, flag});
      });
  return runs;
}

// The shape page of every offered case of four samples, the surcharge
// twins and a member count without value, and the summary row of the
// combined cases: the gradient and angle of the slope, the surcharge, the
// safety factors and restraint as stored.
std::vector<Run> ShapeRuns() {
  const harness::Crafting surcharge{{{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}}, {}, -1};
  // sample, case, crafting, values besides the slope's
  std::vector<std::tuple<const char*, int16_t, harness::Crafting, std::vector<QString>>> cases;
  const std::pair<const char*, int16_t> samples[] = {
      {kSprayed, 0}, {"method1-soil-crete", 1}, {"method4-trapezoid-frame", 4}, {"method5-rt-frame", 5}};
  // The shape page is asked for without surcharge, option 0, simply to find out whether the case
  // has one. Case 17 is left out because it has a page of its own, tested in StudyRuns.
  for (const auto& [sample, method] : samples)
    for (int16_t n = 0; n < kCaseCount; ++n)
      if (n != 17 && !stability::ShapePageOfCase(n, 0).empty() && CaseOffered(method, n)) cases.push_back({sample, n, {}, {}});
  // The same pages with a surcharge of 10, which has to appear as "10.00" besides the values of
  // the slope.
  for (int16_t n : {3, 22, 10, 23, 5, 7, 9, 18, 12, 14}) cases.push_back({kSprayed, n, surcharge, {QStringLiteral("10.00")}});
  // A sprayed frame's end too short for the member count.
  cases.push_back({kSprayed, 3, Set({{"CDataNoriwaku/lc", "0.1"}}), {QStringLiteral("51.34")}});
  // Dimensions known for three cases of the sprayed-frame sample. They hold for the uncrafted
  // cases only, hence the condition where they are added.
  const std::map<int16_t, std::vector<QString>> known = {
      {3, Q({"11.000", "8.590", "51.34", "4.000", "2.500", "1.500", "40.00"})},
      {5, Q({"12.000", "2.000", "8.485", "45.00"})},
      {7, Q({"12.021", "8.500", "1.500", "2.000", "33.02"})}};
  std::vector<Run> runs;
  for (const auto& [sample, caseNo, crafting, extra] : cases)
    OnCase(sample, caseNo, crafting, runs, [&, sample = sample, caseNo = caseNo, crafting = crafting, extra = extra] {
      const CDataTikei& t = CurNori().DataTikei();
      const CDataYokusi& y = CurNori().DataYokusi();
      auto fixed = [](double v, int d) { return QString::number(v, 'f', d); };
      std::vector<QString> values = extra;
      // Gradient and angle are optional in a case, so each is expected just when it has a value.
      if (t.koubaiHi != kNoValue) values.push_back(fixed(t.koubaiHi, 2));
      if (t.thita0 != kNoValue) values.push_back(fixed(t.thita0, 2));
      // The comparison goes through std::string because `sample` is a character pointer: comparing
      // two pointers would compare addresses and not the names.
      if (crafting.before.empty() && sample == std::string(kSprayed) && known.count(caseNo))
        for (const QString& v : known.at(caseNo)) values.push_back(v);
      // The surcharge option is read from the opened case after crafting, so the surcharge twins
      // get their own page from the same call.
      std::vector<std::pair<std::string, std::vector<QString>>> sections = {{stability::ShapePageOfCase(caseNo, t.JyousaiOption), values}};
      if (stability::HasStabilitySummary(caseNo)) sections.push_back({"InsAnchorBSSA", {fixed(y.PFs, 2), fixed(y.fs, 2), fixed(y.Pr, 1)}});
      for (const auto& [section, expect] : sections)
        runs.push_back({sample, caseNo, kSection, section, expect, crafting, {}, -1, 1, std::string(sample) + " case " + std::to_string(caseNo) + " " + section});
    });
  return runs;
}

// The reference study's one page of the sprayed-frame sample, both
// collapse kinds with and without the filling: the variant's title, the
// soil's weight, the depths and the collapse lengths the study computes.
std::vector<Run> StudyRuns() {
  // Four runs: two kinds of collapse, each with and without filling. The texts to find are taken
  // from the study after it has been computed for exactly this crafting.
  std::vector<Run> runs;
  for (const int16_t kind : {0, 1})
    for (const int16_t filling : {0, 1}) {
      // A shallow first depth: a collapse of any size is restrained there.
      const harness::Crafting crafting =
          Set({{"CDataKentou/senHoukai", std::to_string(kind)}, {"CDataKentou/senTume", std::to_string(filling)}, {"CDataKentou/L2(0)", "0.1"}});
      // Built before the case is opened, because it is needed both for the run and for the note
      // that the case did not open.
      const std::string what = "case 17 senHoukai " + std::to_string(kind) + " senTume " + std::to_string(filling);
      OnCase(kSprayed, 17, crafting, runs, [&] {
        std::vector<QString> values = {kind != 0 ? QStringLiteral("のり中間からの崩壊") : QStringLiteral("のり肩からの崩壊"), QStringLiteral("崩壊形状図")};
        // Reads entry 17 of the array directly; the study's data belong to this one case.
        const CDataKentou& k = NoriArray[17]->DataKentou();
        auto fixed = [](double v, int digits) { return QString::number(v, 'f', digits); };
        values.push_back(fixed(k.DokaiW, 1));
        // Unused depths have no value and are passed over. The first is the crafted 0.1 and is
        // looked for with one digit, like the others.
        for (const double depth : k.L2)
          if (depth != kNoValue) values.push_back(fixed(depth, 1));
        // Gathers the lengths of each result that has one. A length of 10000 is expected as five
        // asterisks and not as a number.
        for (const CDataKentouKekka& f : k.KentouKekka)
          for (const double length : f.L1)
            if (length != kNoValue) values.push_back(length == 10000 ? QStringLiteral("*****") : fixed(length, 2));
        runs.push_back({kSprayed, 17, kReport, {}, values, crafting, {}, -1, 1, what});
      });
      // OnCase labels a case that did not open by sample and number, which would be the same for
      // all four runs. A non-empty error at the end can only come from this pass, since a
      // successful pass has just added a run without one; so the full label replaces it.
      if (!runs.empty() && !runs.back().error.empty()) runs.back().what = what;
    }
  return runs;
}

// Makes all renderings at the first call and hands the same object to each later one, so the tests
// share files and can run in any order or alone. The path is: build runs, render them, convert the
// Word files, keep paths and expected values. The order of the steps counts, because the
// registrations in between replace or add the fillers that the following renderings use.
const Converted& All() {
  static Converted c = [] {
    Converted c;
    c.dir = std::make_unique<QTemporaryDir>();
    const QDir d(c.dir->path());
    // Ends before anything is rendered. The error is what the tests see, and the lists stay empty.
    if (const QString missing = office_tools::Missing(); !missing.isEmpty()) {
      c.error = missing;
      return c;
    }
    // Puts the fixture's own fillers in place for the three proofs. It must come before them, and
    // the program's registrations below must come after.
    harness_fixture::Register();
    QStringList documents;
    const std::pair<harness::Target, const char*> proofs[] = {
        {kSection, harness_fixture::kSummary}, {kSection, harness_fixture::kFriction}, {kChapter, harness_fixture::kWordChapter}};
    for (const auto& [target, name] : proofs) {
      // The argument 1 belongs to the chapter; sections get none. Case 4 is what the proof test
      // later looks for in the caption.
      const Run run{kSprayed, 4, target, name, {}, {}, target == kChapter ? std::optional<int32_t>(1) : std::nullopt};
      const QString docx = d.filePath(QString::fromUtf8(name) + QStringLiteral(".docx"));
      const harness::RenderResult result = harness::Render(RequestOf(run, harness::Rendering::Word, docx));
      if (result.status != 0) c.proofErrors[name] = result.message;
      c.proofs[name] = docx;
      documents << docx;
    }
    // From here on the program's own reports, chapters and sections are rendered by name.
    report::RegisterReports();
    for (const Run& run : WordRuns()) c.members.push_back(WriteWord(run, d, documents));
    // The RT frame alone has no shear pages (read by its own test).
    WriteWord({"method5-rt-frame", 3, kChapter, "DrawWordGenkaiChapter"}, d, documents, d.filePath(QStringLiteral("genkai-rt.docx")));
    // Printed and in Word, converted in runs of their own.
    std::vector<Run> stability = StabilityRuns();
    // Joined into one batch, so that the loads and the checks share the conversion of the
    // stability sections.
    for (std::vector<Run> more : {LoadRuns(), CheckRuns()}) stability.insert(stability.end(), more.begin(), more.end());
    // This is an assignment and would discard what is already in the list. It therefore has to
    // stay ahead of the first AddConverted, which appends.
    c.stability = RenderBoth(stability, d);
    ConvertInRuns(c.stability, c, d);
    AddConverted(RenderBoth(RockRuns(), d), c, d);
    AddConverted(RenderBoth(RockChapterRuns(), d), c, d);
    using docout::WordPrintOut;
    // A chapter made for the tests, which joins three shared Word pages into one document. Its
    // printed side does nothing, so its runs go through WriteWord and are not rendered in both
    // forms.
    report::RegisterChapter(
        "AnchorFrontPage", "AnchorFrontPage.Word", [](SeqArgs&, int32_t) {},
        [](WordPrintOut& out, int32_t) {
          BranchAncWrdModule::DrawFrontPage(out);
          BranchAncWrdModule::DrawSSAKekkaOfCase(out);
          BranchAncWrdModule::DrawSSACalcOfCase(out);
        });
    std::vector<Run> front;
    // Fills `front` as a side effect, so this call must come before the loop over it.
    const std::vector<Run> anchors = AnchorRuns(front);
    for (const Run& run : front) c.members.push_back(WriteWord(run, d, documents));
    AddConverted(RenderBoth(anchors, d), c, d);
    AddConverted(RenderBoth(GTPageRuns(), d), c, d);
    {
      // The friction page's own filler again, after the proofs.
      gtframe::RegisterSections();
      // Two lists kept in step: the renderings have to stand alone in a vector for the conversion,
      // and the page counts are joined to them again by index afterwards.
      std::vector<Converted::Stability> gt;
      std::vector<int> pages;
      for (const auto& [run, count] : GTReportRuns()) {
        gt.push_back(RenderBoth(run, d));
        pages.push_back(count);
      }
      ConvertInRuns(gt, c, d);
      for (std::size_t i = 0; i < gt.size(); ++i) c.gtReports.push_back({gt[i], pages[i]});
    }
    AddConverted(RenderBoth(AnchorReportRuns(), d), c, d);
    {
      std::vector<Converted::Stability> reports;
      for (const Run& run : RockboltReportRuns()) {
        reports.push_back(RenderBoth(run, d));
        // The full reports are noted a second time for the test of the chapter numbers. Both
        // entries point to the same files, so nothing is rendered twice; a case that did not open
        // is left out here and reported through the other list.
        if (run.error.empty() && run.flag != 0) c.rockboltReports.push_back(reports.back());
      }
      AddConverted(std::move(reports), c, d);
    }
    // Has to precede the shape runs, which render these sections by name.
    stability::RegisterShapeSections();
    AddConverted(RenderBoth(ShapeRuns(), d), c, d);
    AddConverted(RenderBoth(StudyRuns(), d), c, d);
    // The last part runs the real program tv5word, a process of its own for each case, and not the
    // harness. It covers each case a method offers except 17.
    for (int method = 0; method < kMethodCount; ++method) {
      const std::string file = kSamples + kSampleFiles[method] + ".tv5";
      for (int16_t caseNo = 0; caseNo < kCaseCount; ++caseNo) {
        if (caseNo == 17 || !CaseOffered(static_cast<int16_t>(method), caseNo)) continue;
        SampleCase s;
        // Method and case are both in the name, as in m0-case4.docx, because the same case number
        // occurs under several methods.
        s.docx = d.filePath(QStringLiteral("m%1-case%2.docx").arg(method).arg(caseNo));
        QProcess tool;
        tool.start(QStringLiteral(TARVO_TV5WORD),
                   {QString::fromStdString(file), QString::number(caseNo), QStringLiteral("0"), s.docx});
        // A program that does not start, takes longer than a minute or ends with a code other than
        // 0 is noted as failed, with its error output. The loop goes on, so the remaining samples
        // are still written.
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
          s.written = "tv5word failed: " + tool.readAllStandardError().toStdString();
        c.samples.push_back(s);
        documents << s.docx;
      }
    }
    // Converts the proofs, the member runs, the RT frame, the front pages and the samples in one
    // go, since starting the office for each document would be slow. The documents of the other
    // batches have been converted before.
    c.error = office_tools::ConvertToPdf(documents, d.path());
    return c;
  }();
  return c;
}


// The fixture holds no state of its own. Its SetUp triggers the shared rendering and checks that
// it went through; a failed ASSERT there makes googletest skip the test body.
class Converted_ : public testing::Test {
 protected:
  void SetUp() override {
    // The README's test command installs the office: without it the checks fail.
    ASSERT_EQ(office_tools::Missing().toStdString(), "");
    // The first test that gets here pays for all the rendering. The check above comes first, so a
    // machine without the office fails at once with the name of what is missing.
    ASSERT_EQ(All().error, QString());
  }
};

TEST_F(Converted_, TheProofSectionsShowTheirValuesAndNoPlaceholder) {
  for (const auto& [name, docx] : All().proofs) {
    // The text behind << is evaluated only when the comparison fails, so at() is not called for a
    // proof without an error.
    EXPECT_EQ(All().proofErrors.count(name), 0u) << name << ": " << All().proofErrors.at(name);
    const QString text = office_tools::PdfText(All().Pdf(docx));
    // A # left in the text is a placeholder that no filler replaced. The other tests use the same
    // sign, so a page may not contain one for another reason.
    EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << name << "\n" << text.toStdString();
    // The caption paragraph names what was rendered.
    EXPECT_NE(text.indexOf(QStringLiteral("case 4")), -1) << name;
    EXPECT_NE(text.indexOf(QString::fromUtf8(name)), -1) << name;
    // The two flags are written as negations on purpose: the Word chapter is neither of the two
    // sections and must show the contents of both.
    const bool summary = name != harness_fixture::kFriction;
    const bool friction = name != harness_fixture::kSummary;
    // Pr and phi of the sample's case 4, the soil's name and weight.
    if (summary) {
      EXPECT_NE(text.indexOf(QStringLiteral("35.10")), -1) << name << "\n" << text.toStdString();
    }
    if (friction) {
      EXPECT_NE(text.indexOf(QStringLiteral("礫混じり土")), -1) << name << "\n" << text.toStdString();
      EXPECT_NE(text.indexOf(QStringLiteral("18.00")), -1) << name << "\n" << text.toStdString();
    }
  }
}

TEST_F(Converted_, TheMemberSectionsShowTheirValuesAndNoPlaceholder) {
  // Guards against an empty list, with which the loop below would pass without having looked at
  // anything.
  ASSERT_FALSE(All().members.empty());
  for (const Converted::Member& m : All().members) {
    EXPECT_EQ(m.error, "") << m.what;
    const QString text = office_tools::PdfText(All().Pdf(m.docx));
    EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << m.what << "\n" << text.toStdString();
    // A plain substring search: it proves that the value is on the page but not where it stands or
    // how often.
    for (const QString& v : m.values) EXPECT_NE(text.indexOf(v), -1) << m.what << ": " << v.toStdString() << "\n" << text.toStdString();
  }
}

TEST_F(Converted_, TheStabilitySectionsShowTheirValuesInBothRenderings) {
  // A floor and not an exact count, so cases can be added freely while a builder that suddenly
  // yields little is noticed.
  ASSERT_GT(All().stability.size(), 100u);
  ASSERT_EQ(All().stabilityError.toStdString(), "");
  for (const Converted::Stability& s : All().stability) {
    EXPECT_EQ(s.error, "") << s.what;
    // The same expectations are applied to the PDF printed directly and to the one converted from
    // Word; the path in the message tells which of them failed.
    for (const QString& pdf : {s.pdf, All().Pdf(s.docx)}) {
      const QString text = office_tools::PdfText(pdf);
      EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << s.what << "\n" << text.toStdString();
      for (const QString& v : s.values)
        EXPECT_NE(text.indexOf(v), -1) << s.what << " " << pdf.toStdString() << ": " << v.toStdString() << "\n" << text.toStdString();
    }
  }
}

// The GT-frame reports give their pages in both renderings, their values
// and no placeholder.
TEST_F(Converted_, TheGTFrameReportsShowTheirPagesAndValues) {
  // The exact number of rows in GTReportRuns. A report dropped from the table would otherwise go
  // unnoticed.
  ASSERT_EQ(All().gtReports.size(), 9u);
  ASSERT_EQ(All().stabilityError.toStdString(), "");
  for (const Converted::Paged& p : All().gtReports) {
    EXPECT_EQ(p.s.error, "") << p.s.what;
    for (const QString& pdf : {p.s.pdf, All().Pdf(p.s.docx)}) {
      const QString text = office_tools::PdfText(pdf);
      EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << p.s.what << "\n" << text.toStdString();
      // pdftotext ends each page with a form feed, so their number is the number of pages. A page
      // too many or an empty one at the end shows up here even if all values are found.
      EXPECT_EQ(text.count(QLatin1Char('\f')), p.pages) << p.s.what << " " << pdf.toStdString();
      for (const QString& v : p.s.values)
        EXPECT_NE(text.indexOf(v), -1) << p.s.what << " " << pdf.toStdString() << ": " << v.toStdString() << "\n" << text.toStdString();
    }
  }
}

// The RT frame alone: the bending pages close its limit-state chapter.
TEST_F(Converted_, TheRTFrameAloneHasNoLimitStateShearPages) {
  // The file is found by the fixed name that All() gave it, so the two names must stay equal. The
  // result of that rendering is not kept; a failure appears as the missing bending text in the
  // next check.
  const QString text = office_tools::PdfText(All().Pdf(QDir(All().dir->path()).filePath(QStringLiteral("genkai-rt.docx"))));
  // Comes before the search for what must be absent: an empty text would pass that one as well,
  // and this shows that the chapter was really read.
  EXPECT_NE(text.indexOf(QStringLiteral("曲げモーメントに対する照査")), -1) << text.toStdString();
  EXPECT_EQ(text.indexOf(QStringLiteral("せん断力に対する照査")), -1) << text.toStdString();
  EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << text.toStdString();
}

// The chapter numbers of a report's text as pdftotext reads it: "N " and
// a Japanese title at the start of a line.
std::vector<int> ChapterNumbers(const QString& text) {
  // Asks for digits, one blank and a kana or kanji at the start of the line. "1 設計" yields 1,
  // while a subsection such as "1.1.5 せん断力" does not match, because a point follows its first
  // digit. Table rows with a number and a unit in Latin letters fall out as well.
  static const QRegularExpression heading(QStringLiteral("^(\\d+) [\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  std::vector<int> numbers;
  for (QString line : text.split(QLatin1Char('\n'))) {
    // pdftotext puts the form feed in front of the first line of the next page. Left in, it would
    // keep a chapter heading at the top of a page from matching at the start of the line.
    line.remove(QLatin1Char('\f'));
    if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch()) numbers.push_back(m.captured(1).toInt());
  }
  return numbers;
}

// The full reports of the rock-bolt cases number their chapters from 1
// without a gap, alike in the printed report and the converted Word one.
TEST_F(Converted_, TheRockboltReportsNumberTheirChaptersFromOne) {
  ASSERT_GT(All().rockboltReports.size(), 20u);
  for (const Converted::Stability& s : All().rockboltReports) {
    const std::vector<int> printed = ChapterNumbers(office_tools::PdfText(s.pdf));
    const std::vector<int> word = ChapterNumbers(office_tools::PdfText(All().Pdf(s.docx)));
    // At least three chapters are demanded, since an empty list would satisfy the two comparisons
    // that follow.
    ASSERT_GT(printed.size(), 2u) << s.what;
    // The number at position i must be i + 1, so a gap, a repeated number and a wrong start all
    // fail: 1, 2, 4 breaks at the third place.
    for (std::size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(printed[i], static_cast<int>(i) + 1) << s.what;
    // Compares the whole lists, so the Word report must also have as many chapters as the printed
    // one.
    EXPECT_EQ(word, printed) << s.what;
  }
}

TEST_F(Converted_, EverySampleCaseHasItsTitleAndPageNumberOne) {
  ASSERT_GT(All().samples.size(), 50u);
  for (const SampleCase& s : All().samples) {
    // Stops at the first sample that tv5word could not write, as there is no document whose text
    // could be checked.
    ASSERT_EQ(s.written, "") << s.docx.toStdString();
    const QString text = office_tools::PdfText(All().Pdf(s.docx));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList words;
    // Reduces the page to its non-blank lines without surrounding spaces, so that the position in
    // `words` does not depend on the vertical gaps of the layout.
    for (const QString& l : lines) {
      const QString t = l.trimmed();
      if (!t.isEmpty() && t != QStringLiteral("\f")) words << t;
    }
    // The page number in the header, then the site block of the summary
    // on the first page and the collapse or slope shape after it.
    ASSERT_GT(words.size(), 20) << s.docx.toStdString();
    // The header is the first text on the page, so the number must be the very first entry and the
    // site block must follow directly.
    EXPECT_EQ(words[0], QStringLiteral("1")) << s.docx.toStdString();
    EXPECT_TRUE(words[1].startsWith(QStringLiteral("地"))) << s.docx.toStdString() << "\n" << text.toStdString();
    // At least one full page must have been read; the exact number differs between the cases and
    // is not checked.
    EXPECT_GE(text.count(QLatin1Char('\f')), 1) << s.docx.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('#'))) << s.docx.toStdString() << "\n" << text.toStdString();
  }
}

}  // namespace
