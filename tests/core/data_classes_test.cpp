/*
 * Checks the input data classes of a design case: whether CheckModify notices a change, which
 * dirty flags it raises, whether Copy and InitData reach the same fields, and how records are laid
 * out in bytes. CheckModify marks the row of CalcDirtyFlags chosen by the global CurNoriNo, so the
 * flag tests set that number before calling it. The comparisons are wrapped in functions, so
 * building a case table compares nothing and raises no flag. The fixture resets the shared state
 * around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// Written out by hand, while RaisedFlags runs up to kDirtyFlagCount. If that count grows and a
// section raises the new flag too, this set has to grow with it.
const std::set<int> kAllFlags{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Returns a check that builds two default objects, changes one and asks the other whether they
// differ, so each call starts afresh. Callers must name T, since it cannot be deduced from a
// lambda.
template <class T>
std::function<bool()> DifferIn(std::function<void(T&)> change) {
  // The change is captured by value because the returned function outlives this call.
  return [change] {
    T current;
    T edited;
    change(edited);
    return current.CheckModify(edited);
  };
}

template <class T>
std::function<bool()> Unchanged() {
  return [] {
    T current;
    T same;
    return current.CheckModify(same);
  };
}

// Any value other than zero counts as raised. A set lets a test compare the exact flags at once,
// so one flag too many fails just like a missing one.
std::set<int> RaisedFlags(int16_t caseNo) {
  std::set<int> raised;
  for (int f = 0; f < kDirtyFlagCount; ++f)
    if (CalcDirtyFlags[caseNo][f] != 0) raised.insert(f);
  return raised;
}

class DataClassTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

// For each input section, a change to one field must be reported and must raise exactly the listed
// flags, on the current case alone.
TEST_F(DataClassTest, CheckModifyRaisesTheFlagsOfItsSectionOnTheCurrentCase) {
  struct Case {
    const char* what;
    std::function<bool()> check;
    std::set<int> flags;
  };
  // An empty flag set does not mean that the change goes unnoticed: CheckModify must still return
  // true, as for the site texts and the GT frame, but no flag is raised.
  const std::vector<Case> cases = {
      {"site texts", DifferIn<CDataGenba>([](auto& d) { d.Tikumei = "x"; }), {}},
      {"fifth memo line", DifferIn<CDataGenba>([](auto& d) { d.Memo[4] = "x"; }), {}},
      {"stirrup spacing rounding", DifferIn<CDataStarrap>([](auto& d) { d.Marume = 10; }), {8, 9}},
      {"stirrups used", DifferIn<CDataStarrap>([](auto& d) { d.IsStarrap = -1; }), {8, 9}},
      {"safety-factor increment", DifferIn<CDataKajyu>([](auto& d) { d.deltaFs = 0.3; }), kAllFlags},
      {"overhang option", DifferIn<CDataKajyu>([](auto& d) { d.IsRockNonHaridashi = -1; }), kAllFlags},
      {"slope gradient", DifferIn<CDataTikei>([](auto& d) { d.koubaiHi = 1.5; }), kAllFlags},
      {"surcharge", DifferIn<CDataTikei>([](auto& d) { d.JyousaiKajyuu = 10; }), kAllFlags},
      {"upper wedge angle", DifferIn<CDataTikei>([](auto& d) { d.HeiyouAlpha[2] = 30; }), kAllFlags},
      {"bolt layout type", DifferIn<CDataHaiti>([](auto& d) { d.senHaiti = 1; }), kAllFlags},
      {"second layout end span", DifferIn<CDataHaiti>([](auto& d) { d.Spanlpd2 = 1.0; }), kAllFlags},
      {"member width", DifferIn<CDataNoriwaku>([](auto& d) { d.by = 300; }), kAllFlags},
      {"chosen RT section", DifferIn<CDataNoriwaku>([](auto& d) { d.RTFrameSelectIndex = 2; }), kAllFlags},
      {"own RT section list",
       DifferIn<CDataNoriwaku>([](auto& d) { d.RTFrameData().AddNew().KikakuName = "x"; }),
       kAllFlags},
      {"soil unit weight", DifferIn<CDataJyuuryo>([](auto& d) { d.DokaiW = 18; }), kAllFlags},
      {"drafting material", DifferIn<CDataJyuuryo>([](auto& d) { d.Wakuzai = "x"; }), kAllFlags},
      {"frame material name", DifferIn<CDataJyuuryo>([](auto& d) { d.WakuName = "x"; }), kAllFlags},
      {"snow directions", DifferIn<CDataJyuuryo>([](auto& d) { d.senYukiWakuHoukou = 1; }), kAllFlags},
      {"planned safety factor option", DifferIn<CDataYokusi>([](auto& d) { d.senAnzen = 1; }), kAllFlags},
      {"second layout end d", DifferIn<CDataNoriwaku>([](auto& d) { d.ld2 = 0; }), kAllFlags},
      {"easy-shelf row", DifferIn<CDataNoriwaku>([](auto& d) { d.KaniFrameKikakuListIndex = 2; }), kAllFlags},
      {"fifth member factor", DifferIn<CDataSeinouKeisuu>([](auto& d) { d.Ganmab[5] = 1.0; }), {9}},
      {"serviceability concrete factor",
       DifferIn<CDataSeinouKeisuu>([](auto& d) { d.GanmaC[2] = 1.0; }),
       {9}},
      {"bar modulus", DifferIn<CDataSeinouKeisuu>([](auto& d) { d.Es = 200; }), {9}},
      {"anchor bar steel", DifferIn<CDataAncBar>([](auto& d) { d.Kouzai = "D16"; }), {6}},
      {"anchor bar area", DifferIn<CDataAncBar>([](auto& d) { d.Menseki = 198.6; }), {6}},
      {"plate width", DifferIn<CDataPlate>([](auto& d) { d.Haba = 150; }), {7}},
      {"GT member rule", DifferIn<CDataGTFrame>([](auto& d) { d.DataHaiti().NyType = 0; }), {}},
      {"GT collapse shape", DifferIn<CDataGTFrame>([](auto& d) { d.DataTikei().KeijyouType = 1; }), {}},
  };
  for (const auto& c : cases) {
    // Flags stay raised until they are reset, so without this the flags of one entry would be
    // counted for the next.
    ResetSharedState();
    // A case other than 0, so that flags wrongly put on the first row would be noticed by the loop
    // over the other cases.
    CurNoriNo = 7;
    EXPECT_TRUE(c.check()) << c.what;
    EXPECT_EQ(RaisedFlags(7), c.flags) << c.what;
    for (int16_t other = 0; other < kCaseCount; ++other) {
      if (other == 7) continue;
      EXPECT_TRUE(RaisedFlags(other).empty()) << c.what << ", case " << other;
    }
  }
}

// The upper-slope gradient only follows its angle: a change of it alone
// is no modification and raises nothing; bearing area and pressure are
// results, not inputs.
TEST_F(DataClassTest, CheckModifyIgnoresDerivedValuesAlone) {
  const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
      {"BetaHi", DifferIn<CDataTikei>([](auto& d) { d.BetaHi = 2.0; })},
      {"bearing area and pressure", DifferIn<CDataNoriwaku>([](auto& d) {
         d.A = 0.76;
         d.q = 132;
       })},
  };
  // Set once for all entries, with no reset in between, since none of them may raise a flag.
  CurNoriNo = 4;
  for (const auto& [name, check] : cases) {
    EXPECT_FALSE(check()) << name;
    EXPECT_TRUE(RaisedFlags(4).empty()) << name;
  }
}

// Two freshly built objects must compare as equal for each class listed, which also means that
// fields starting out as no-value do not count as different.
TEST_F(DataClassTest, CheckModifyOfEqualObjectsReportsNothing) {
  const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
      {"CDataGenba", Unchanged<CDataGenba>()},       {"CDataTikei", Unchanged<CDataTikei>()},
      {"CDataNoriwaku", Unchanged<CDataNoriwaku>()}, {"CDataJyuuryo", Unchanged<CDataJyuuryo>()},
      {"CDataHaiti", Unchanged<CDataHaiti>()},       {"CDataYokusi", Unchanged<CDataYokusi>()},
      {"CDataKajyu", Unchanged<CDataKajyu>()},       {"CDataRockbolt", Unchanged<CDataRockbolt>()},
      {"CDataAnchor", Unchanged<CDataAnchor>()},     {"CDataTeityaku", Unchanged<CDataTeityaku>()},
      {"CDataSyousa", Unchanged<CDataSyousa>()},     {"CDataKyodo", Unchanged<CDataKyodo>()},
      {"CDataAncBar", Unchanged<CDataAncBar>()},     {"CDataPlate", Unchanged<CDataPlate>()},
      {"CDataKentou", Unchanged<CDataKentou>()},     {"CDataStarrap", Unchanged<CDataStarrap>()},
      {"CDataSeinouKeisuu", Unchanged<CDataSeinouKeisuu>()}, {"CDataGTFrame", Unchanged<CDataGTFrame>()},
  };
  CurNoriNo = 3;
  for (const auto& [name, check] : cases) {
    EXPECT_FALSE(check()) << name;
    EXPECT_TRUE(RaisedFlags(3).empty()) << name;
  }
}

// Each class with a body: changing every field is a modification, a copy
// carries every field, and InitData brings every field back.
TEST_F(DataClassTest, CopyAndInitDataCoverEveryComparedField) {
  // The steps build on each other. The changed object must first differ from a fresh one, then a
  // copy of it must not differ from it, and last InitData must make it equal to the fresh one.
  // InitData comes at the end because it wipes the changes that the copy is compared with. Fields
  // that CheckModify does not look at stay outside this test.
  auto check = []<class T>(const char* what, std::function<void(T&)> scramble) {
    T fresh;
    T changed;
    scramble(changed);
    // Guards the checks that follow: if the changes were invisible to CheckModify, the copy and
    // reset checks would pass without proving anything.
    EXPECT_TRUE(fresh.CheckModify(changed)) << what << ": scramble changes nothing";
    T copy;
    copy.Copy(changed);
    EXPECT_FALSE(copy.CheckModify(changed)) << what << ": Copy misses a field";
    changed.InitData();
    EXPECT_FALSE(changed.CheckModify(fresh)) << what << ": InitData misses a field";
  };
  // The template argument has to be given through operator() because T cannot be deduced from a
  // lambda that still has to become a std::function.
  check.operator()<CDataGenba>("CDataGenba", [](CDataGenba& d) {
    d.Tikumei = "a";
    d.Sokusen = "b";
    d.Bikou = "c";
    for (auto& m : d.Memo) m = "m";
  });
  check.operator()<CDataStarrap>("CDataStarrap", [](CDataStarrap& d) {
    d.IsStarrap = -1;
    d.StarrapNo = 2;
    d.Honsuu = 2;
    d.KankakuMin = 100;
    d.KankakuMax = 300;
    d.IsMaxd = -1;
    d.Marume = 10;
  });
  check.operator()<CDataKajyu>("CDataKajyu", [](CDataKajyu& d) {
    d.deltaFs = 0.2;
    d.senTateNaga = 1;
    d.senYokoNaga = 1;
    d.senToubunpu = 0;
    d.IsRockNonHaridashi = -1;
  });
  check.operator()<CDataJyuuryo>("CDataJyuuryo", [](CDataJyuuryo& d) {
    d.WakuName = "w";
    d.WakuW = 23;
    d.senYukiWakuHoukou = 1;
  });
  check.operator()<CDataYokusi>("CDataYokusi", [](CDataYokusi& d) {
    d.senYokusi = 0;
    d.senAnzen = 1;
  });
  check.operator()<CDataNoriwaku>("CDataNoriwaku", [](CDataNoriwaku& d) {
    d.la = d.lb = d.lc = d.ld = 0;
    d.La2 = d.lb2 = d.lc2 = d.ld2 = 0;
    d.senDanmen = 1;
    d.KaniFrameIDKikakuNo = 3;
    d.KaniFrameKikakuListIndex = 2;
  });
  check.operator()<CDataSeinouKeisuu>("CDataSeinouKeisuu", [](CDataSeinouKeisuu& d) {
    d.Ganmaf = {0, 1.2, 1.0};
    d.Ganmai = {0, 1.2, 1.0};
    d.GanmaC = {0, 1.3, 1.0};
    d.Ganmaa = {0, 1.0, 1.0};
    d.Ganmab = {0, 1.15, 1.3, 1.1, 1.3, 1.0};
    d.GanmaS = 1;
    d.fck = 18;
    d.Es = 200;
  });
  check.operator()<CDataAncBar>("CDataAncBar", [](CDataAncBar& d) {
    d.Kouzai = "D16";
    d.Menseki = 198.6;
  });
  check.operator()<CDataPlate>("CDataPlate", [](CDataPlate& d) { d.Haba = 150; });
  // The accessors give access to the nested parts themselves, so these assignments change the GT
  // frame object and not a temporary copy.
  check.operator()<CDataGTFrame>("CDataGTFrame", [](CDataGTFrame& d) {
    d.DataTikei().KeijyouType = 1;
    d.DataHaiti().NxType = 1;
    d.DataHaiti().NyType = 0;
  });
}

}  // namespace

namespace {

TEST_F(DataClassTest, SiteAndStirrupRecordsHaveTheirFieldsInFileOrder) {
  CDataGenba genba;
  genba.Tikumei = "AB";
  genba.Memo[4] = "Z";
  // Each text is stored as a two-byte length, low byte first, followed by its bytes, so an empty
  // text takes two bytes. Eight texts give 16 bytes of lengths plus 3 characters, 19 in all. That
  // length is passed explicitly because the string would otherwise end at the first zero byte.
  // "AB" is a literal of its own since A and B would be read as further digits of the hex escape.
  EXPECT_EQ(Record(genba), std::string("\x02\x00" "AB"
                                       "\x00\x00" "\x00\x00"
                                       "\x00\x00" "\x00\x00" "\x00\x00" "\x00\x00"
                                       "\x01\x00" "Z",
                                       19));

  CDataStarrap starrap;
  starrap.IsStarrap = -1;
  starrap.StarrapNo = 3;
  starrap.Honsuu = 2;
  starrap.KankakuMin = 100;
  starrap.KankakuMax = 300;
  starrap.IsMaxd = -1;
  starrap.Marume = 10.0;
  // Six 16-bit fields and one double make 12 + 8 = 20 bytes, low byte first. The flag -1 is FF FF,
  // 300 is hex 012C and so 2C 01, and the double 10.0 ends in 24 40.
  EXPECT_EQ(Record(starrap), std::string("\xFF\xFF\x03\x00\x02\x00\x64\x00\x2C\x01\xFF\xFF"
                                         "\x00\x00\x00\x00\x00\x00\x24\x40",
                                         20));
}

// Every change touches a single field, so a failure can be traced to that field. A field added to
// the class needs its own entry here.
TEST_F(DataClassTest, SiteRecordCopyAndCheckCoverEveryField) {
  std::vector<std::function<void(CDataGenba&)>> changes = {
      [](auto& d) { d.Tikumei = "地区"; },
      [](auto& d) { d.Sokusen = "No.1"; },
      [](auto& d) { d.Bikou = "備考"; },
  };
  // The index is captured by value, because the functions run after the loop variable is gone.
  for (int i = 0; i < 5; ++i) changes.push_back([i](auto& d) { d.Memo[i] = "memo"; });
  ExpectRecordCopyAndCheckAgree<CDataGenba>("CDataGenba", changes);
}

TEST_F(DataClassTest, StirrupRecordCopyAndCheckCoverEveryField) {
  ExpectRecordCopyAndCheckAgree<CDataStarrap>("CDataStarrap", {
                                                                  [](auto& d) { d.IsStarrap = -1; },
                                                                  [](auto& d) { d.StarrapNo = 4; },
                                                                  [](auto& d) { d.Honsuu = 2; },
                                                                  [](auto& d) { d.KankakuMin = 100; },
                                                                  [](auto& d) { d.KankakuMax = 300; },
                                                                  [](auto& d) { d.IsMaxd = -1; },
                                                                  [](auto& d) { d.Marume = 10; },
                                                              });
}

// With stirrups switched off the input is complete even though count and rounding have no value.
// With them switched on, either one missing makes it incomplete.
TEST_F(DataClassTest, StirrupInputIsCompleteWhenUnusedOrFullySet) {
  struct Case {
    int16_t isStarrap;
    int16_t honsuu;
    double marume;
    bool complete;
  };
  const Case cases[] = {
      {0, kNoValueInt16, kNoValue, true},
      {-1, 2, 10, true},
      {-1, kNoValueInt16, 10, false},
      {-1, 2, kNoValue, false},
  };
  for (const auto& c : cases) {
    // The spacing limits are always filled in, so only the three fields from the table decide.
    // StarrapNo and IsMaxd keep their starting values, and the second case still counts as
    // complete.
    CDataStarrap d;
    d.IsStarrap = c.isStarrap;
    d.Honsuu = c.honsuu;
    d.KankakuMin = 100;
    d.KankakuMax = 300;
    d.Marume = c.marume;
    EXPECT_EQ(d.CheckDataInput(), c.complete) << c.isStarrap << " " << c.honsuu << " " << c.marume;
  }
}

}  // namespace
