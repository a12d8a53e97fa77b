// Both reports of a few hundred damaged copies of the sample documents, the
// same ones every run (a fixed seed): a stored field of a case set to an
// extreme value through the case's record, before its calculation or after
// it, or the file's bytes flipped or cut short. Whatever opens renders
// without a crash, and neither rendering prints a placeholder, a number in
// exponent form, NaN, infinity or a 16-digit sentinel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/word/package.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/report_registration.h"
#include "tests/report/report_runs.h"

namespace {

constexpr std::uint32_t kSeed = 20261218;
constexpr int kMutants = 200;

using harness::NumberField;

// The numeric fields of a sample's case as the case is opened.
std::vector<NumberField> FieldsOf(const std::string& document, int16_t caseNo) {
  harness::StartAsProgram();
  std::vector<NumberField> fields;
  if (harness::PrepareCase("fuzz", document, caseNo, {}, 2, 2) == 0) fields = harness::StoredNumberFields(CurNori());
  harness::EndProgram();
  return fields;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a Word document: its parts without their markup, a line a
// paragraph or cell, so that runs of one paragraph read as one text.
std::string WordText(const std::string& path) {
  std::string text;
  for (const word::PackageEntry& e : word::ReadPackage(path)) {
    if (e.name.rfind("word/", 0) != 0 || e.name.size() < 4 || e.name.substr(e.name.size() - 4) != ".xml") continue;
    bool inTag = false;
    std::string tag;
    for (const char c : e.data) {
      if (c == '<') {
        inTag = true;
        tag.clear();
      } else if (c == '>') {
        inTag = false;
        if (tag == "/w:p" || tag == "/w:tc") text += '\n';
      } else if (inTag) {
        tag += c;
      } else {
        text += c;
      }
    }
  }
  return text;
}

// What no report may print: an unfilled placeholder, the runtime's
// exponent form, NaN or infinity, a sentinel or a number of 16 digits.
std::vector<std::string> MachineTexts(const std::string& text) {
  static const QRegularExpression bad(QStringLiteral("#L[A-Za-z0-9_-]*#|[0-9][eE][+-]?[0-9]|(?<![A-Za-z])(NaN|nan|-?[Ii]nf)(?![A-Za-z])|"
                                                     "(?<![0-9.])-(32768|2147483648)(?![0-9.])|[0-9]{16,}"));
  std::vector<std::string> found;
  const QString t = QString::fromStdString(text);
  for (auto it = bad.globalMatch(t); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const qsizetype from = std::max<qsizetype>(m.capturedStart() - 30, 0);
    found.push_back(t.mid(from, m.capturedEnd() + 30 - from).simplified().toStdString());
    if (found.size() == 3) break;
  }
  return found;
}

// The check itself: each machine form is found, the report's own forms
// (stars, fixed small values, a real -32768.00) are not.
TEST(ReportFuzz, MachineTextsAreFoundAndReportTextsAreNot) {
  for (const char* bad : {"b = 1E-06 mm", "1e+308", "1 : NaN (45.00)", "1 : -Inf(45.00)", "Inf", "#L12#", "n = -32768",
                          "-2147483648", "1000000000000000.00"})
    EXPECT_EQ(MachineTexts(bad).size(), 1u) << bad;
  for (const char* fine : {"   1.50", "******", "0.000001", "D16", "-32768.00", "Info", "OK", "－（値なし）", "#"})
    EXPECT_TRUE(MachineTexts(fine).empty()) << fine;
}

TEST(ReportFuzz, DamagedSamplesRenderWithoutMachineNotation) {
  report::RegisterReports();
  std::vector<report_runs::MatrixRun> runs;
  for (int method = 0; method < 6; ++method)
    for (report_runs::MatrixRun& r : report_runs::SampleRuns(method)) runs.push_back(std::move(r));
  ASSERT_FALSE(runs.empty());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString damaged = dir.filePath(QStringLiteral("damaged.tv5"));
  std::mt19937 rng(kSeed);
  auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const std::vector<std::string> reals = {"1e308", "-1e308", "0", "-1", "1e6", "1e-6", "-1e-6", "1e15", "1e300"};
  const std::vector<std::string> int16s = {"0", "-1", "-32768", "32767", "1"};
  const std::vector<std::string> int32s = {"0", "-1", "-2147483648", "2147483647"};
  std::map<std::string, std::vector<NumberField>> fieldsOf;

  const auto start = std::chrono::steady_clock::now();
  int opened = 0, refused = 0, failed = 0, stars = 0, small = 0;
  std::size_t characters = 0;
  for (int m = 0; m < kMutants; ++m) {
    const report_runs::MatrixRun& run = runs[pick(runs.size())];
    harness::RenderRequest q;
    q.tool = "fuzz";
    q.document = report_runs::SamplePath(run);
    q.caseNo = run.caseNo;
    q.design = run.design;
    q.flag = run.flag;
    q.programFolder = TARVO_PROGRAM_DIR;
    std::string what = report_runs::Described(run);
    if (m % 4 == 3) {
      // Raw damage: a few bits flipped, or the file cut short.
      QByteArray bytes = ReadAll(QString::fromStdString(q.document));
      ASSERT_FALSE(bytes.isEmpty());
      if (m % 8 == 3) {
        bytes.truncate(static_cast<qsizetype>(pick(static_cast<std::size_t>(bytes.size()))));
        what += ", cut to " + std::to_string(bytes.size()) + " bytes";
      } else {
        for (int k = 1 + static_cast<int>(pick(8)); k > 0; --k) {
          const std::size_t at = pick(static_cast<std::size_t>(bytes.size()));
          bytes[static_cast<qsizetype>(at)] = static_cast<char>(bytes[static_cast<qsizetype>(at)] ^ (1 << pick(8)));
          what += ", bit flipped at " + std::to_string(at);
        }
      }
      QFile out(damaged);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(bytes);
      out.close();
      q.document = damaged.toStdString();
    } else {
      const std::string key = q.document + " " + std::to_string(run.caseNo);
      if (!fieldsOf.count(key)) fieldsOf[key] = FieldsOf(q.document, run.caseNo);
      const std::vector<NumberField>& fields = fieldsOf[key];
      ASSERT_FALSE(fields.empty()) << what;
      // After the calculation the stored results themselves reach the
      // notation; before it, what the calculation makes of the input.
      const bool after = m % 2 == 1;
      for (int k = 1 + static_cast<int>(pick(3)); k > 0; --k) {
        const NumberField& f = fields[pick(fields.size())];
        const std::vector<std::string>& values = f.kind == NumberField::Real ? reals : f.kind == NumberField::Int16 ? int16s : int32s;
        const std::string value = values[pick(values.size())];
        (after ? q.crafting.after : q.crafting.before).push_back({f.path, value});
        what += std::string(after ? " --after " : " --set ") + f.path + "=" + value;
      }
    }
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      q.rendering = rendering;
      q.out = dir.filePath(rendering == harness::Rendering::Printed ? QStringLiteral("r.pdf") : QStringLiteral("r.docx"))
                  .toStdString();
      QFile::remove(QString::fromStdString(q.out));
      const harness::RenderResult r = harness::Render(q);
      const std::string which = std::string(rendering == harness::Rendering::Printed ? "printed" : "Word") + ", " + what;
      if (r.status == 2) {
        ++refused;  // the document does not open
        break;
      }
      if (r.status == 1) {
        // A report the program refuses or ends with its message is no
        // crash; the message says which.
        ++failed;
        std::printf("ended: %s: %s\n", which.c_str(), r.message.c_str());
        continue;
      }
      ++opened;
      std::string text;
      if (rendering == harness::Rendering::Printed) {
        for (const std::string& t : r.texts) text += t + "\n";
      } else {
        ASSERT_NO_THROW(text = WordText(q.out)) << which;
      }
      for (const std::string& f : r.fields) text += f.substr(f.find(" = ") == std::string::npos ? 0 : f.find(" = ") + 3) + "\n";
      EXPECT_FALSE(text.empty()) << which;
      characters += text.size();
      // That the damage reaches the notation: overflows and tiny values.
      if (text.find("****") != std::string::npos) ++stars;
      if (text.find("0.00000") != std::string::npos) ++small;
      const std::vector<std::string> found = MachineTexts(text);
      EXPECT_TRUE(found.empty()) << which << "\n  " << (found.empty() ? "" : found.front())
                                 << (found.size() > 1 ? "\n  " + found[1] : "") << (found.size() > 2 ? "\n  " + found[2] : "");
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d mutants: %d renderings (%zu characters; %d with stars, %d with a value below 1e-4), %d ended with a "
              "message, %d documents not opened; %.1f s\n",
              kMutants, opened, characters, stars, small, failed, refused, seconds);
}

}  // namespace
