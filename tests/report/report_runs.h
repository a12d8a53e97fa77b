// The runs of the closing report matrix and their snapshots, shared by the
// tools' matrix (tests/report) and the program's own report buttons
// (tests/app): every design case of every sample document in every design
// method its construction method offers, short and full, and the crafted
// runs of tests/data/report-runs.txt. The page plans (tests/data/report-
// plans/, one file a run) and the field listings of one run a case
// (tests/data/report-fields/) are what both must compose. After a report
// has changed, write them anew and read the diff:
//
//   TARVO_UPDATE_PLANS=1 ctest --test-dir build -R ReportMatrix
//   git diff --stat tests/data/report-plans tests/data/report-fields
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cases/step_table.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"

namespace report_runs {

inline const std::string kData = TARVO_TEST_DATA_DIR;
inline const QString kPlans = QStringLiteral(TARVO_TEST_DATA_DIR "/report-plans");
inline const QString kFields = QStringLiteral(TARVO_TEST_DATA_DIR "/report-fields");
// The samples in the order of their methods (a file's method is its number).
inline const char* const kSamples[] = {"method0-sprayed-frame", "method1-soil-crete",      "method2-easy-shelf",
                                       "method3-gt-frame",      "method4-trapezoid-frame", "method5-rt-frame"};

inline bool Updating() { return !qEnvironmentVariableIsEmpty("TARVO_UPDATE_PLANS"); }

struct MatrixRun {
  std::string name;  // its snapshot's file name, without .txt
  std::string sample;
  int16_t caseNo = 0;
  int16_t design = 1;  // ReportSyousaType
  int32_t flag = 1;    // InsFlg, LoStartFlg
  harness::Crafting crafting;
  std::string line;     // the line of report-runs.txt it was read from
  bool fields = false;  // its field listings are the case's snapshot
};

inline std::string SamplePath(const MatrixRun& r) { return kData + "/samples/" + r.sample + ".tv5"; }

inline std::string Described(const MatrixRun& r) {
  return r.sample + " case " + std::to_string(r.caseNo) + " design " + std::to_string(r.design) +
         (r.flag == 0   ? " short"
          : r.flag == 1 ? " full"
                        : " flag " + std::to_string(r.flag)) +
         (r.line.empty() ? std::string() : " (" + r.line + ")");
}

inline char Digit(int n) { return static_cast<char>('0' + n); }

// Every case and design method a sample's method offers, short and full;
// the first full run of a case over the samples gives its field listings.
inline std::vector<MatrixRun> SampleRuns(int method) {
  std::vector<MatrixRun> runs;
  for (int16_t c = 0; c < kCaseCount; ++c) {
    if (!CaseOffered(static_cast<int16_t>(method), c)) continue;
    int firstMethod = 0;
    while (!CaseOffered(static_cast<int16_t>(firstMethod), c)) ++firstMethod;
    bool listed = false;
    for (const int16_t design : {1, 0}) {
      if (!DesignOffered(static_cast<int16_t>(method), design, c)) continue;
      for (const int32_t flag : {0, 1}) {
        MatrixRun r;
        r.sample = kSamples[method];
        r.caseNo = c;
        r.design = design;
        r.flag = flag;
        r.name = r.sample + "-case" + Digit(c / 10) + Digit(c % 10) + (design == 1 ? "-allowable" : "-limit") +
                 (flag == 0 ? "-short" : "-full");
        r.fields = flag == 1 && !listed && firstMethod == method;
        listed = listed || r.fields;
        runs.push_back(r);
      }
    }
  }
  return runs;
}

// The crafted runs, one a line:
//   NAME: SAMPLE CASE FLAG DESIGN [--set PATH=VALUE] [--after PATH=VALUE] [--method M]
// as tv5report takes them (FLAG its InsFlg, DESIGN its ReportSyousaType);
// "#" begins a comment. An empty text when read, else what is wrong.
inline std::string ReadCraftedRuns(const QString& path, std::vector<MatrixRun>& runs) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return "cannot read " + path.toStdString();
  std::set<std::string> names;
  int number = 0;
  while (!file.atEnd()) {
    ++number;
    const std::string line = QString::fromUtf8(file.readLine()).trimmed().toStdString();
    const std::string where = "line " + std::to_string(number) + ": ";
    if (line.empty() || line[0] == '#') continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return where + "NAME: expected";
    MatrixRun r;
    r.name = "run-" + line.substr(0, colon);
    r.line = line;
    if (!names.insert(r.name).second) return where + "the name is taken";
    std::istringstream words(line.substr(colon + 1));
    std::vector<std::string> args{"report-runs"};
    for (std::string w; words >> w;) args.push_back(w);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::vector<std::string> positional;
    for (int i = 1; i < static_cast<int>(argv.size());) {
      const int taken =
          harness::TakeCraftingOption("report-runs", static_cast<int>(argv.size()), argv.data(), i, r.crafting);
      if (taken < 0) return where + "bad crafting option";
      if (taken == 0) positional.push_back(argv[static_cast<std::size_t>(i++)]);
    }
    int16_t flag = 0;
    if (positional.size() != 4 || !harness::ParseNumber(positional[1].c_str(), 0, kCaseCount - 1, r.caseNo) ||
        !harness::ParseNumber(positional[2].c_str(), -32768, 32767, flag) ||
        !harness::ParseNumber(positional[3].c_str(), 0, 1, r.design))
      return where + "SAMPLE CASE FLAG DESIGN expected";
    r.sample = positional[0];
    r.flag = flag;
    runs.push_back(r);
  }
  return {};
}

// The runs of one snapshot group: a sample's, or the crafted ones.
struct Group {
  std::string name;    // of the CTest entry
  std::string prefix;  // of its plans' file names
  std::vector<MatrixRun> runs;
  std::string error;  // reading the runs
};

inline std::vector<Group> Groups() {
  std::vector<Group> groups;
  for (int m = 0; m < kMethodCount; ++m) {
    std::string name = kSamples[m];
    std::replace(name.begin(), name.end(), '-', '_');
    groups.push_back({name, std::string(kSamples[m]) + "-", SampleRuns(m), {}});
  }
  Group crafted{"crafted_runs", "run-", {}, {}};
  crafted.error = ReadCraftedRuns(QString::fromStdString(kData + "/report-runs.txt"), crafted.runs);
  groups.push_back(crafted);
  return groups;
}

inline void PrintTo(const Group& g, std::ostream* os) { *os << g.name; }

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The snapshots of one run's two renderings.
inline QByteArray PlanSnapshot(const MatrixRun& run, const harness::RenderResult& printed,
                               const harness::RenderResult& word) {
  std::string s = "# " + Described(run) + ": " + std::to_string(printed.pages) + " printed page(s)\nprinted\n" +
                  Joined(printed.plan) + "word\n" + Joined(word.plan);
  return QByteArray::fromStdString(s);
}

inline QByteArray FieldSnapshot(const MatrixRun& run, const harness::RenderResult& printed,
                                const harness::RenderResult& word) {
  return QByteArray::fromStdString("# " + Described(run) + "\nprinted\n" + Joined(printed.fields) + "word\n" +
                                   Joined(word.fields));
}

inline QString PlanPath(const MatrixRun& run) {
  return QDir(kPlans).filePath(QString::fromStdString(run.name) + QStringLiteral(".txt"));
}

inline QString FieldPath(const MatrixRun& run) {
  return QDir(kFields).filePath(QStringLiteral("case%1.txt").arg(run.caseNo, 2, 10, QLatin1Char('0')));
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where a snapshot and what was composed first differ; empty when equal.
inline std::string Difference(const QString& path, const QByteArray& now) {
  if (!QFileInfo::exists(path)) return path.toStdString() + " is missing (TARVO_UPDATE_PLANS=1 writes it)";
  const QByteArray was = ReadAll(path);
  if (was == now) return {};
  const QList<QByteArray> a = was.split('\n'), b = now.split('\n');
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return path.toStdString() + " differs from line " + std::to_string(i + 1) +
         ":\n  was: " + (i < a.size() ? a[i].toStdString() : std::string("(end)")) +
         "\n  now: " + (i < b.size() ? b[i].toStdString() : std::string("(end)")) +
         "\n(TARVO_UPDATE_PLANS=1 writes it anew)";
}

// Compares a snapshot with what was composed, or writes it when updating;
// empty when they agree.
inline std::string Snapshot(const QString& path, const QByteArray& now) {
  if (!Updating()) return Difference(path, now);
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(now) != now.size()) return "cannot write " + path.toStdString();
  return {};
}

}  // namespace report_runs
