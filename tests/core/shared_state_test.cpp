/*
 * Tests the case classification, the case descriptions and the flags that decide which calculation
 * stages run again. The setters raise flags for one case in CalcDirtyFlags, where -1 means raised,
 * and the Take functions consume a flag of the case in CurNoriNo, which must therefore be set
 * first. All of this is global state, so the fixture resets it before and after each test.
 */
#include "core/shared_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class SharedState : public testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  // Gives the raised flags of one case as a set, so that a comparison catches a flag too many as
  // well as one missing. Only -1 counts here; another non-zero value is left out.
  static std::set<int> Raised(int16_t caseNo) {
    std::set<int> raised;
    for (int f = 0; f < kDirtyFlagCount; ++f)
      if (CalcDirtyFlags[static_cast<std::size_t>(caseNo)][static_cast<std::size_t>(f)] == -1) raised.insert(f);
    return raised;
  }
};

TEST_F(SharedState, CaseKinds) {
  struct Case {
    int16_t caseNo;
    int16_t kind;
  };
  // Cases run from 0 to 23. The last three entries lie outside that range and must give kind 0
  // rather than read past a table.
  const Case cases[] = {{0, 0},  {1, 0},  {2, 0},  {3, 0},  {4, 1},  {5, 2},  {6, 1},  {7, 2},  {8, 1},
                        {9, 2},  {10, 0}, {11, 1}, {12, 2}, {13, 1}, {14, 2}, {15, 1}, {16, 2}, {17, 0},
                        {18, 2}, {19, 1}, {20, 3}, {21, 3}, {22, 0}, {23, 0}, {-1, 0}, {24, 0}, {-32768, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MainModule2::CaseKind(c.caseNo), c.kind) << c.caseNo;
    EXPECT_EQ(MainModule2::IsAnchorCase(c.caseNo), c.kind == 2) << c.caseNo;
  }
}

TEST_F(SharedState, CasePredicates) {
  for (int16_t n = -1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(MainModule2::IsKusabiCase(n), (n >= 6 && n <= 9) || (n >= 11 && n <= 14));
    EXPECT_EQ(MainModule2::IsKusabiACase(n), n == 6 || n == 7 || n == 11 || n == 12);
    EXPECT_EQ(MainModule2::IsKusabiBCase(n), n == 8 || n == 9 || n == 13 || n == 14);
    EXPECT_EQ(MainModule2::IsHeiyouJyobuSyamenCase(n), n == 18 || n == 19);
    // The IsCur functions take no argument and work on this variable, while the others are given
    // the number.
    CurNoriNo = n;
    // Kinds 1 and 2 count, but not kind 3, so cases 20 and 21 give false here.
    const bool heiyou = MainModule2::CaseKind(n) == 1 || MainModule2::CaseKind(n) == 2;
    EXPECT_EQ(MainModule2::IsCurHeiyouCase(), heiyou);
    EXPECT_EQ(MainModule2::IsCurNotHeiyouCase(), !heiyou);
    EXPECT_EQ(MainModule2::IsCurFreeCase(), n == 15 || n == 16);
    EXPECT_EQ(MainModule2::IsCurKusabi2Case(), heiyou && n >= 11 && n <= 14);
  }
}

TEST_F(SharedState, CaseDescriptions) {
  // Both texts are output parameters. The starting value shows that a number outside the range
  // leaves them alone instead of emptying them.
  std::string calc = "unchanged", site = "unchanged";
  MainModule2::CaseDescription(24, calc, site);
  EXPECT_EQ(calc, "unchanged");
  MainModule2::CaseDescription(-1, calc, site);
  EXPECT_EQ(site, "unchanged");

  MainModule2::CaseDescription(14, calc, site);
  EXPECT_EQ(calc, "のり面2段にわたり発生するすべりを、アンカー工＋のり枠工で抑止する計算を行います。");
  EXPECT_EQ(site,
            "まるまるのり面2段におよぶ規模の大きなすべりの現場。頭部に傾斜した崖を伴う現場。円弧形も直線近似することによって計算可能です。");
  MainModule2::CaseDescription(5, calc, site);
  EXPECT_EQ(calc, "小段＋のり面に発生する直線(平面)すべりを、アンカー工＋のり枠工で抑止する計算を行います。");
  EXPECT_EQ(site, "節理沿いに発生する小段＋のり面すべりや、砂っぽい土質のすべりの現場");
  MainModule2::CaseDescription(20, calc, site);
  EXPECT_EQ(calc, "のり面内に発生する円弧すべりを、のり枠工単独で抑止する計算を行います。");
  // Every case has both texts.
  for (int16_t n = 0; n < kCaseCount; ++n) {
    std::string c, s;
    MainModule2::CaseDescription(n, c, s);
    EXPECT_FALSE(c.empty() || s.empty()) << n;
  }
}

TEST_F(SharedState, SettersRaiseExactlyTheirFlags) {
  struct Case {
    const char* name;
    void (*setter)(int16_t);
    std::set<int> flags;
  };
  // The number 0 appears only in the first set: a full mark raises it, and the second setter
  // raises everything except it.
  const Case cases[] = {
      {"MarkCaseDirty", MainModule2::MarkCaseDirty, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"MarkKajyuDirty", MainModule2::MarkKajyuDirty, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"MarkRockboltKyoyouDirty", MainModule2::MarkRockboltKyoyouDirty, {2}},
      {"MarkAnchorKyoyouDirty", MainModule2::MarkAnchorKyoyouDirty, {3}},
      {"MarkTeityakuDirty", MainModule2::MarkTeityakuDirty, {4}},
      {"MarkMmtSdrDirty", MainModule2::MarkMmtSdrDirty, {5, 8, 9}},
      {"MarkAncBarDirty", MainModule2::MarkAncBarDirty, {6}},
      {"MarkPlateDirty", MainModule2::MarkPlateDirty, {7}},
      {"MarkKekkaOuryokuDirty", MainModule2::MarkKekkaOuryokuDirty, {8}},
      {"MarkKekkaSeinouDirty", MainModule2::MarkKekkaSeinouDirty, {9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the setter before has raised, since setters only add flags. Cases 6 and 8 are
    // checked as the neighbours of 7, to show that just one case is touched.
    MainModule2::ClearAllCasesDirty();
    c.setter(7);
    EXPECT_EQ(Raised(7), c.flags);
    EXPECT_TRUE(Raised(6).empty());
    EXPECT_TRUE(Raised(8).empty());
  }
  MainModule2::ClearCaseDirty(7);
  EXPECT_TRUE(Raised(7).empty());
  // Out-of-range case numbers change nothing and do not crash.
  MainModule2::MarkCaseDirty(24);
  MainModule2::MarkCaseDirty(-1);
  for (int16_t n = 0; n < kCaseCount; ++n) EXPECT_TRUE(Raised(n).empty()) << n;
}

TEST_F(SharedState, KajyuLeavesTheStabilityFlagAsItWas) {
  // Both starting values are needed: 0 shows that the call does not raise the flag, and -1 that it
  // does not clear it.
  CalcDirtyFlags[4][kDirtyYokusi] = 0;
  MainModule2::MarkKajyuDirty(4);
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyYokusi], 0);
  CalcDirtyFlags[4][kDirtyYokusi] = -1;
  MainModule2::MarkKajyuDirty(4);
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyYokusi], -1);
}

TEST_F(SharedState, GatedStagesRunOnceWhileRaised) {
  CurNoriNo = 5;
  MainModule2::MarkCaseDirty(5);
  // Taking a raised flag returns true and sets it to 0 in one step, so asking again straight away
  // returns false.
  EXPECT_TRUE(TakeDirtyFlag(kDirtyYokusi));
  EXPECT_EQ(CalcDirtyFlags[5][kDirtyYokusi], 0);
  EXPECT_FALSE(TakeDirtyFlag(kDirtyYokusi));  // results current: the stage keeps them

  // Only -1 opens the plain gate; the member design opens on any non-zero.
  CalcDirtyFlags[5][kDirtyYokusi] = 1;
  EXPECT_FALSE(TakeDirtyFlag(kDirtyYokusi));
  // The same value 1 that the plain gate refuses opens this one, which also sets the flag back to
  // 0.
  CalcDirtyFlags[5][kDirtyKekkaOuryoku] = 1;
  EXPECT_TRUE(TakeDirtyFlagNonZero(kDirtyKekkaOuryoku));
  EXPECT_EQ(CalcDirtyFlags[5][kDirtyKekkaOuryoku], 0);
  EXPECT_FALSE(TakeDirtyFlagNonZero(kDirtyKekkaOuryoku));
  // Gates look at the current case only.
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyYokusi], 0);
}

}  // namespace
