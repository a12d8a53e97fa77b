/*
 * Checks that the factory builds the right case for each number, and how a case's stirrup flags
 * come out by default and after reading records of different versions. The reading tests build
 * record bytes with SiteRecord, feed them through RecordIO into a fresh case and compare its data
 * sets. Odd values are planted beforehand, so that an untouched field can be told from a written
 * one.
 */
#include "cases/case_factory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// A case record of version docver for a data set with the site name
// "site" and both stirrup flags clear.
std::string SiteRecord(int16_t docver) {
  // Both flags are written as 0, so a -1 seen after reading comes from the case and not from the
  // record.
  CNoriBase set;
  set.DataGenba().Tikumei = "site";
  set.DataStarrap().IsStarrap = 0;
  set.DataStarrap().IsMaxd = 0;
  return CaseRecordAt(set, docver);
}

// These cases default their stirrup flags to -1.
bool IsAnchor(int16_t c) { return c == 5 || c == 7 || c == 9 || c == 12 || c == 14 || c == 16 || c == 18; }

class DesignCasesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  // Also runs after a failed ASSERT, so no case or shared value leaks into the next test.
  // Releasing must work when no cases were created or they are already gone.
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    ResetSharedState();
  }
};

TEST_F(DesignCasesTest, EachCaseIsCreatedInItsPlaceWithItsName) {
  // Indexed by case number. The spaces inside the brackets count: 1 and 20, like 21 and 22, differ
  // in nothing else, so tidying them would make the names wrong.
  const char* const names[kCaseCount] = {
      "緑化基礎工",
      "のり中間崩壊 [ 円弧 ]",
      "のり中間崩壊 [ くさび ]",
      "のり肩崩壊 [ 直線 ]",
      "ロックボルト工併用 [ 直線 ]",
      "グラウンドアンカー工併用 [ 直線 ]",
      "ロックボルト工併用 [ くさびＡ ]",
      "グラウンドアンカー工併用 [ くさびＡ ]",
      "ロックボルト工併用 [ くさびＢ ]",
      "グラウンドアンカー工併用 [ くさびＢ ]",
      "のり肩崩壊＋上部斜面[ 直線 ]",
      "ロックボルト工併用 [ ２段Ａ ]",
      "グラウンドアンカー工併用 [ ２段Ａ ]",
      "ロックボルト工併用 [ ２段Ｂ ]",
      "グラウンドアンカー工併用 [ ２段Ｂ ]",
      "ロックボルト工併用 [ フリー ]",
      "グラウンドアンカー工併用 [ フリー ]",
      "抑止可能な崩壊規模の算出",
      "グラウンドアンカー工併用 ( 上部斜面 )[ 直線 ]",
      "ロックボルト工併用 ( 上部斜面 )[ 直線 ]",
      "のり中間崩壊 [円弧]",
      "のり肩崩壊 [くさび]",
      "のり肩崩壊 [ くさび ]",
      "のり肩崩壊＋上部斜面[ くさび ]",
  };
  MainModule2::CreateDesignCases();
  for (int16_t c = 0; c < kCaseCount; ++c) {
    ASSERT_NE(NoriArray[c], nullptr) << c;
    EXPECT_EQ(NoriArray[c]->NoriName(), names[c]) << c;
  }
  MainModule2::ReleaseDesignCases();
  for (const auto& nori : NoriArray) EXPECT_EQ(nori, nullptr);
}

TEST_F(DesignCasesTest, NoCaseOutsideZeroTo23) {
  // The two numbers just outside the valid range.
  for (int16_t c : {int16_t{-1}, int16_t{24}}) EXPECT_THROW(CreateDesignCase(c), std::out_of_range) << c;
}

TEST_F(DesignCasesTest, StirrupDefaultsOfEachCase) {
  for (int16_t c = 0; c < kCaseCount; ++c) {
    auto nori = CreateDesignCase(c);
    CDataStarrap& s = nori->DataStarrap();
    // 7 and 77 are no defaults, so whatever still holds them afterwards was not touched by
    // InitDataStarrap.
    s.IsStarrap = 7;
    s.IsMaxd = 7;
    s.KankakuMin = 77;
    nori->InitDataStarrap();
    // Case 17 leaves the flags alone, hence the planted 7; anchor cases set -1 and the others 0.
    const int16_t expected = c == 17 ? 7 : IsAnchor(c) ? -1 : 0;
    EXPECT_EQ(s.IsStarrap, expected) << c;
    EXPECT_EQ(s.IsMaxd, expected) << c;
    EXPECT_EQ(s.KankakuMin, 77) << c << ": only the two flags are case defaults";
  }
}

// A record older than 400 has no stirrups: the data set falls back to the
// old fixed spacings, then the case applies its own flags (17 keeps them).
TEST_F(DesignCasesTest, OldRecordGetsTheCasesStirrupFlags) {
  struct Case {
    int16_t caseNo;
    int16_t docver;
    int16_t flags;
  };
  // 399 and 400 straddle the version limit. Case 5 at 399 ends with its own -1, but at 400 it
  // keeps the 0 stored in the record. Case 17 at 399 shows the 0 of the data set's fallback, as it
  // applies no flags itself.
  const Case cases[] = {{5, 399, -1}, {18, 399, -1}, {16, 300, -1}, {4, 399, 0},
                        {17, 399, 0}, {5, 400, 0},   {18, 5030, 0}};
  for (const auto& c : cases) {
    auto nori = CreateDesignCase(c.caseNo);
    RecordIO io = RecordIO::ForReading(SiteRecord(c.docver));
    nori->Serialize(io, true, c.docver);
    // The whole record must be consumed whatever its version.
    EXPECT_TRUE(io.AtEnd()) << c.caseNo << " " << c.docver;
    EXPECT_EQ(nori->DataStarrap().IsStarrap, c.flags) << c.caseNo << " " << c.docver;
    EXPECT_EQ(nori->DataStarrap().IsMaxd, c.flags) << c.caseNo << " " << c.docver;
    if (c.docver < 400) {
      EXPECT_EQ(nori->DataStarrap().KankakuMin, 100) << c.caseNo;
    }
  }
}

// Cases 18 and 19 came with version 201; older documents hold no record of them.
TEST_F(DesignCasesTest, UpperSlopeCasesReadNothingFromDocumentsBefore201) {
  struct Case {
    int16_t caseNo;
    int16_t docver;
    bool readsRecord;
  };
  // Case 5 reads its record at 200, which shows that the limit belongs to 18 and 19 alone.
  const Case cases[] = {{18, 200, false}, {19, 200, false}, {18, 201, true}, {19, 201, true}, {5, 200, true}};
  for (const auto& c : cases) {
    const std::string bytes = SiteRecord(c.docver);
    auto nori = CreateDesignCase(c.caseNo);
    nori->DataGenba().Tikumei = "before";
    nori->DataStarrap().IsStarrap = 7;
    RecordIO io = RecordIO::ForReading(bytes);
    nori->Serialize(io, true, c.docver);
    // A skipped case must not move the read position, yet its data is still reset: the planted
    // "before" becomes empty.
    EXPECT_EQ(io.Position(), c.readsRecord ? bytes.size() : 0u) << c.caseNo << " " << c.docver;
    EXPECT_EQ(nori->DataGenba().Tikumei, c.readsRecord ? "site" : "") << c.caseNo << " " << c.docver;
    if (!c.readsRecord) {
      // Case 18 gets 0 here too, not the -1 of an anchor case, so its stirrup defaults are not
      // applied when the record is skipped.
      EXPECT_EQ(nori->DataStarrap().IsStarrap, 0) << c.caseNo;
      EXPECT_EQ(nori->DataStarrap().IsMaxd, 0) << c.caseNo;
    }
  }
}

}  // namespace
