// The stored documents of every construction method, each holding all 24
// design cases of all six methods, open and save again byte for byte.
#include "tests/shell/sample_documents.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "cases/step_table.h"
#include "core/app_version.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/message_service.h"
#include "tests/shell/stored_documents.h"

namespace {

struct Sample {
  int16_t method;
  int16_t caseNo;  // the current case of the document, one the method offers
  const char* file;
};

const Sample kSamples[] = {
    {kKouhouFukituke, 4, "samples/method0-sprayed-frame.tv5"},
    {kKouhouSoilCrete, 3, "samples/method1-soil-crete.tv5"},
    {kKouhouEasyShelf, 1, "samples/method2-easy-shelf.tv5"},
    {kKouhouGTFrame, 20, "samples/method3-gt-frame.tv5"},
    {kKouhouDaikei, 13, "samples/method4-trapezoid-frame.tv5"},
    {kKouhouRTFrame, 22, "samples/method5-rt-frame.tv5"},
};

class SampleDocuments : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);  // as the program sets it: records of the GT frame derive an angle
    // The bar table as the program has it: saving a limit-state line keeps
    // the area of its bars.
    IniModule::SetDefaultSettings();
    AppTitle = kAppTitle;
    MainModule2::CreateDesignCases();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  QTemporaryDir folder_;
  ui::MessageRecorder messages_;
};

TEST_F(SampleDocuments, OpenWithEveryCaseOfEveryMethodAndSaveByteForByte) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.file);
    samples::BuildDocument(s.caseNo, s.method, true);
    const std::string written = FileModule::DocumentBytes();
    const std::string path = stored::Document(s.file, written);

    FileModule::NewDocument();
    ASSERT_EQ(FileModule::OpenDocument(path), -1);
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_EQ(CurNoriNo, s.caseNo);
    EXPECT_EQ(KouhouType, s.method);
    // The selection dialog offers the current case with the design method.
    EXPECT_TRUE(DesignOffered(KouhouType, CurSyousaType, CurNoriNo))
        << "case " << CurNoriNo << ", design method " << CurSyousaType;
    for (int16_t c = 0; c < kCaseCount; ++c) {
      const CNoriBase& nori = *NoriArray[static_cast<std::size_t>(c)];
      EXPECT_EQ(nori.DataGenba().Tikumei, "県道" + std::to_string(c) + "号線 のり面対策");
      EXPECT_EQ(nori.DataGenba().Bikou, "工法 " + std::to_string(s.method));
      const bool catalogue = s.method == kKouhouSoilCrete || s.method == kKouhouEasyShelf;
      EXPECT_EQ(nori.DataNoriwaku().by, catalogue ? 350 : 300);
      for (int16_t m = 1; m <= kMethodCount; ++m)
        EXPECT_EQ(KouhouLists[static_cast<std::size_t>(m)]->Item(static_cast<int16_t>(c + 1)).DataGenba().Bikou,
                  "工法 " + std::to_string(m - 1));
    }
    const int16_t kind = MainModule2::CaseKind(s.caseNo);
    if (kind == 1) {
      EXPECT_EQ(CurNori().DataRockbolt().Kouzai, "D19");
    }
    if (kind == 2) {
      EXPECT_EQ(CurNori().DataAnchor().Kikaku, "1S12.7");
    }

    const std::string copy = (folder_.path() + "/copy.tv5").toStdString();
    CurFilePath = copy;
    ASSERT_EQ(FileModule::SaveDocument(copy, -1), -1);
    EXPECT_TRUE(stored::ReadFile(copy) == written);
  }
}

}  // namespace
