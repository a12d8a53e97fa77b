// The Word renderings converted by LibreOffice and read back: the proof
// chapter and its sections alone show their values and no placeholder, and
// tv5word writes for every case each sample's method offers a document
// holding the case's chapter title and page number 1. All documents are
// converted in one office run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "devtools/case_run.h"
#include "report/harness/render.h"
#include "shell/document_file.h"
#include "tests/report/harness_fixture.h"
#include "tests/report/office_tools.h"

namespace {

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSampleFiles[] = {"method0-sprayed-frame", "method1-soil-crete",       "method2-easy-shelf",
                                    "method3-gt-frame",      "method4-trapezoid-frame", "method5-rt-frame"};

struct SampleCase {
  QString docx;
  std::string caption;
  std::string written;  // what tv5word said when it failed
};

struct Converted {
  std::unique_ptr<QTemporaryDir> dir;
  std::map<std::string, QString> proofs;  // what was rendered -> its .docx
  std::map<std::string, std::string> proofErrors;
  std::vector<SampleCase> samples;
  struct Member {
    std::string what;
    QString docx;
    std::string error;
    std::vector<QString> values;  // what the converted page must show
  };
  std::vector<Member> members;
  QString error;
  QString Pdf(const QString& docx) const { return office_tools::PdfOf(docx, dir->path()); }
};

// The design cases' captions of a document, as the program opens it.
std::vector<std::string> Captions(const std::string& path) {
  devtools::StartAsProgram();
  std::vector<std::string> captions;
  if (FileModule::OpenDocument(path) != 0)
    for (const auto& nori : NoriArray) captions.push_back(nori ? nori->NoriName() : std::string());
  devtools::EndProgram();
  return captions;
}

const Converted& All() {
  static Converted c = [] {
    Converted c;
    c.dir = std::make_unique<QTemporaryDir>();
    const QDir d(c.dir->path());
    if (const QString missing = office_tools::Missing(); !missing.isEmpty()) {
      c.error = missing;
      return c;
    }
    harness_fixture::Register();
    QStringList documents;
    const std::pair<harness::Target, const char*> proofs[] = {
        {harness::Target::Section, harness_fixture::kSummary},
        {harness::Target::Section, harness_fixture::kFriction},
        {harness::Target::Chapter, harness_fixture::kWordChapter}};
    for (const auto& [target, name] : proofs) {
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + "method0-sprayed-frame.tv5";
      r.caseNo = 4;
      r.target = target;
      r.name = name;
      if (target == harness::Target::Chapter) r.argument = 1;
      r.out = d.filePath(QString::fromUtf8(name) + QStringLiteral(".docx")).toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      const harness::RenderResult result = harness::Render(r);
      if (result.status != 0) c.proofErrors[name] = result.message;
      c.proofs[name] = QString::fromStdString(r.out);
      documents << QString::fromStdString(r.out);
    }
    // Member sections alone, with values tv5calc prints for their cases.
    harness::RegisterAll();
    struct MemberRender {
      const char* sample;
      int16_t caseNo;
      const char* section;
      std::vector<QString> values;
      devtools::Crafting crafting = {};
      std::optional<int32_t> argument = {};
    };
    const devtools::Crafting snow{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/senYukiWakuHoukou", "1"}, {"CDataJyuuryo/YukiH", "1"},
                                   {"CDataJyuuryo/YukiW", "3"}, {"CDataTikei/koubaiHi", "0.8"}}, {}, -1};
    devtools::Crafting steep = snow;
    const devtools::Crafting snowStability{{{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                                            {"CDataTikei/koubaiHi", "0.8"}}, {}, -1};
    steep.before.back().second = "0.5";
    const MemberRender members[] = {
        {"method0-sprayed-frame", 3, "InsKusabiJyuuryo", {"7.92", "10.10", "18.02", "12.65"}},
        {"method0-sprayed-frame", 3, "InsKusabiKajyuu", {"98.17", "12.62", "2.48"}},
        {"method0-sprayed-frame", 1, "InsEnkoJyuuryo", {"147.5425", "159.14"}},
        {"method0-sprayed-frame", 1, "InsEnkoKajyuu", {"147.5425", "27.02", "25.94"}},
        {"method0-sprayed-frame", 3, "InsTateSouJyuuryou", {"18.02 ＋ 12.65 ＋ 67.50", "98.17"}},
        {"method5-rt-frame", 22, "InsKusabiTJyuuryoWt", {"2.000"}},
        {"method1-soil-crete", 3, "InsKusabiJyuuryoKani", {"0.0398", "6.52"}},
        {"method0-sprayed-frame", 3, "InsYokoKajyuu1_Q", {"14.27", "11.14"}},
        {"method0-sprayed-frame", 3, "InsYokoKajyuu2_w", {"11.14", "5.57"}},
        {"method2-easy-shelf", 1, "InsYokoJyuuryoKani", {"0.0398", "2.32", "3.17"}},
        {"method0-sprayed-frame", 1, "InsTateYukiNasi", {"0.50"}, steep, 0},
        {"method0-sprayed-frame", 22, "InsTateYukiNasiWedge", {"1.500", "9.00"}, steep, 22},
        {"method0-sprayed-frame", 23, "InsJyoubuTateYukiNasi", {"0.50", "2.75"}, steep},
        {"method0-sprayed-frame", 1, "InsTateYukiKouryo", {"50", "7.50", "180.51"}, snow},
        {"method0-sprayed-frame", 3, "InsTateYukiKouryo2", {"16.50", "114.67"}, snow, 3},
        {"method0-sprayed-frame", 10, "InsJyoubuTateYukiKouryo", {"2.161", "20.46", "137.25"}, snow},
        {"method0-sprayed-frame", 15, "InsSekkeiYukiKouryo", {"23.33", "102.85"}, snow},
        {"method0-sprayed-frame", 15, "InsTateSouJyuuryo2", {"41.98", "37.54", "79.52"}},
        {"method0-sprayed-frame", 15, "InsPrnWakuJyuuryo", {"設計荷重の算出", "は横枠の本数とする。"}},
        {"method0-sprayed-frame", 15, "InsPrnNoriJyuuryo", {"21.78", "20.20", "41.98"}},
        {"method0-sprayed-frame", 16, "InsPrnNoriJyuryoY", {"21.78", "41.98"}},
        {"method1-soil-crete", 15, "InsPrnNoriJyuuryoKani", {"0.0457", "14.83"}},
        {"method0-sprayed-frame", 16, "InsPrnNakaJyuuryo", {"37.54"}},
        // The surcharge pages of the stability chapter, by slope part.
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryoTitle", {"（1）のり面の上載荷重"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryo", {"11.000", "21.78", "20.20", "41.98"}, {}, 0},
        {"method0-sprayed-frame", 13, "InsAnchorBWakuJyuuryoNaka", {"23.66"}, {}, 2},
        {"method1-soil-crete", 19, "InsAnchorBWakuJyuuryoKani", {"0.0457", "14.83"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBYukiKouryo", {"50", "25.46", "104.98"}, snowStability, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryouTotal", {"41.98", "37.54", "79.52"}, {}, 0},
        {"method0-sprayed-frame", 13, "InsAnchorBWakuJyuuryouW1Dash", {"94.17", "47.09"}, snowStability, 2},
        {"method0-sprayed-frame", 13, "InsAnchorBWakuJyuuryoKodan", {"（4）上位小段部分の上載荷重", "4.50"}, snowStability, 2},
        {"method0-sprayed-frame", 18, "InsHeiyouJyoubuKodan", {"100", "7.566", "22.70"}, snowStability, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuJyuuryoKodan0", {"（2）小段部分の上載荷重", "0.00"}, {}, 0},
        {"method0-sprayed-frame", 5, "InsAnchorBYokushiryoku", {"149.62", "121.07", "0.91"}},
        {"method0-sprayed-frame", 13, "InsAnchor2BYokushiryoku", {"計画地形安定計算結果"}},
        {"method0-sprayed-frame", 5, "InsAnchorBWakuKeikaku", {"1.20", "35.1"}},
    };
    for (const MemberRender& m : members) {
      harness::RenderRequest r;
      r.rendering = harness::Rendering::Word;
      r.document = kSamples + m.sample + ".tv5";
      r.caseNo = m.caseNo;
      r.target = harness::Target::Section;
      r.name = m.section;
      r.crafting = m.crafting;
      r.argument = m.argument;
      r.out = d.filePath(QStringLiteral("%1-%2.docx").arg(QString::fromUtf8(m.section)).arg(m.caseNo)).toStdString();
      r.programFolder = TARVO_PROGRAM_DIR;
      const harness::RenderResult result = harness::Render(r);
      c.members.push_back({std::string(m.sample) + " case " + std::to_string(m.caseNo) + " " + m.section,
                           QString::fromStdString(r.out), result.status == 0 ? std::string() : result.message, m.values});
      documents << QString::fromStdString(r.out);
    }
    for (int method = 0; method < kMethodCount; ++method) {
      const std::string file = kSamples + kSampleFiles[method] + ".tv5";
      const std::vector<std::string> captions = Captions(file);
      for (int16_t caseNo = 0; caseNo < kCaseCount; ++caseNo) {
        if (caseNo == 17 || !CaseOffered(static_cast<int16_t>(method), caseNo)) continue;
        SampleCase s;
        s.docx = d.filePath(QStringLiteral("m%1-case%2.docx").arg(method).arg(caseNo));
        s.caption = caseNo < static_cast<int16_t>(captions.size()) ? captions[caseNo] : std::string();
        QProcess tool;
        tool.start(QStringLiteral(TARVO_TV5WORD),
                   {QString::fromStdString(file), QString::number(caseNo), QStringLiteral("0"), s.docx});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
          s.written = "tv5word failed: " + tool.readAllStandardError().toStdString();
        c.samples.push_back(s);
        documents << s.docx;
      }
    }
    c.error = office_tools::ConvertToPdf(documents, d.path());
    return c;
  }();
  return c;
}

class Converted_ : public testing::Test {
 protected:
  void SetUp() override {
    if (const QString missing = office_tools::Missing(); !missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    ASSERT_EQ(All().error, QString());
  }
};

TEST_F(Converted_, TheProofSectionsShowTheirValuesAndNoPlaceholder) {
  for (const auto& [name, docx] : All().proofs) {
    EXPECT_EQ(All().proofErrors.count(name), 0u) << name << ": " << All().proofErrors.at(name);
    const QString text = office_tools::PdfText(All().Pdf(docx));
    EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << name << "\n" << text.toStdString();
    // The caption paragraph names what was rendered.
    EXPECT_NE(text.indexOf(QStringLiteral("case 4")), -1) << name;
    EXPECT_NE(text.indexOf(QString::fromUtf8(name)), -1) << name;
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
  ASSERT_FALSE(All().members.empty());
  for (const Converted::Member& m : All().members) {
    EXPECT_EQ(m.error, "") << m.what;
    const QString text = office_tools::PdfText(All().Pdf(m.docx));
    EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << m.what << "\n" << text.toStdString();
    for (const QString& v : m.values) EXPECT_NE(text.indexOf(v), -1) << m.what << ": " << v.toStdString() << "\n" << text.toStdString();
  }
}

TEST_F(Converted_, EverySampleCaseHasItsTitleAndPageNumberOne) {
  ASSERT_GT(All().samples.size(), 50u);
  for (const SampleCase& s : All().samples) {
    ASSERT_EQ(s.written, "") << s.docx.toStdString();
    const QString text = office_tools::PdfText(All().Pdf(s.docx));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList words;
    for (const QString& l : lines) {
      const QString t = l.trimmed();
      if (!t.isEmpty() && t != QStringLiteral("\f")) words << t;
    }
    // The page number in the header, then the chapter title.
    EXPECT_EQ(words, (QStringList{QStringLiteral("1"), QStringLiteral("1 ") + QString::fromStdString(s.caption)}))
        << s.docx.toStdString() << "\n" << text.toStdString();
  }
}

}  // namespace
