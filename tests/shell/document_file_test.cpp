#include "shell/document_file.h"

#include <gtest/gtest.h>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"

namespace {

class NewDocument : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    AppTitle = kAppTitle;
    MainModule2::CreateDesignCases();
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }
};

TEST_F(NewDocument, StartsUntitledOnCase3WithNothingPending) {
  CurNoriNo = 17;
  KouhouType = kKouhouRTFrame;
  CurSyousaType = 1;
  ModifyFlag = -1;
  InsKekkaDirtyFlag = -1;
  MainModule2::MarkAllCasesDirty();
  NoriArray[4]->DataGenba().Tikumei = "changed";

  FileModule::NewDocument();

  EXPECT_EQ(CurNoriNo, 3);
  EXPECT_EQ(KouhouType, kKouhouFukituke);
  EXPECT_EQ(CurSyousaType, 0);
  EXPECT_EQ(InternetFlag, -1);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  for (const auto& flags : CalcDirtyFlags)
    for (int16_t f : flags) EXPECT_EQ(f, 0);
  EXPECT_EQ(NoriArray[4]->DataGenba().Tikumei, "");
  EXPECT_EQ(CurFilePath, "無題");
  EXPECT_EQ(FileHeader, "TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp.");
  EXPECT_EQ(MainModule2::MakeWindowCaption(CurFilePath), "Tarvo Version5　［無題］");
  for (int m = 1; m <= kMethodCount; ++m) {
    ASSERT_TRUE(KouhouLists[static_cast<std::size_t>(m)]) << m;
    EXPECT_EQ(KouhouLists[static_cast<std::size_t>(m)]->Count(), 24) << m;
  }
  // Case 18 has the ground-anchor stirrup defaults.
  EXPECT_EQ(NoriArray[18]->DataStarrap().IsStarrap, -1);
  EXPECT_EQ(NoriArray[18]->DataStarrap().IsMaxd, -1);
}

TEST(FileNameOfPath, TakesTheTextAfterTheLastSeparator) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"無題", "無題"},
      {"C:\\data\\slope.tv5", "slope.tv5"},
      {"/home/u/のり面.tv5", "のり面.tv5"},
      {"/home/u/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileModule::FileNameOfPath(c.path), c.name) << c.path;
}

}  // namespace
