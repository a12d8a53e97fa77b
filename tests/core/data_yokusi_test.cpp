/*
 * Checks CDataYokusi: how its inputs are stored, which members Copy and CheckModify take into
 * account, and how the friction values and completeness tests depend on the selector fields.
 * Inputs are stored and count as modifications, while results are neither, though Copy carries
 * most of them along. CheckModify also writes to the shared dirty flags of the current slope, so
 * the fixture resets the shared state around each test. Pi is set there too, because both the
 * class and the expected values convert degrees with it.
 */
#include "core/data/data_yokusi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"
#include "tests/core/yokusi_test_util.h"

namespace {

const std::string kNV("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);  // -1e308

// Bytes of n unset reals in a row, 8 each.
std::string NV(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kNV;
  return s;
}

// The dirty flags, CurNoriNo and Pi are shared variables, so they are brought back to a known
// state before and after each test.
class YokusiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Comes after the reset, which might otherwise replace the value.
    Pi = 4.0 * std::atan(1.0);
  }
  void TearDown() override { ResetSharedState(); }
};

// The selectors senFs and senCFai take 8 bytes as reals, whereas senFai, senYokusi, senAnzen and
// KentouType take 2 as integers. Changing either kind would shift all the fields behind it.
TEST_F(YokusiTest, RecordHoldsTheInputsInFileOrderWithTheCodesAsReals) {
  CDataYokusi d;
  d.PFs = 1.5;
  d.Thita = 30;
  d.Dansuu = 3;
  d.senFai = 1;
  d.senYokusi = 0;
  d.KentouType = 1;
  d.myu = 0.5;
  d.TotalT = 99;  // results are not stored
  // Explicit lengths keep the zero bytes inside the literals. The fields add up to 114 bytes.
  const std::string expected = std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8) +  // PFs 1.5
                               std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8) +  // senFs 1.0
                               std::string(8, '\0') +                                // senCFai 0.0
                               NV(3) +                                               // fs, C, Pr
                               std::string("\x00\x00\x00\x00\x00\x00\x3E\x40", 8) +  // Thita 30
                               NV(1) +                                               // Suihei
                               std::string("\x03\x00", 2) + NV(1) +                  // Dansuu, Alpha
                               std::string("\x01\x00", 2) + NV(2) +                  // senFai, Fai, TanFai
                               std::string("\x00\x00" "\x00\x00" "\x01\x00", 6) +    // senYokusi, senAnzen, KentouType
                               std::string("\x66\x66\x66\x66\x66\x66\xE6\x3F", 8) +  // TeigenKeisuu 0.7
                               std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8);   // myu 0.5
  EXPECT_EQ(Record(d), expected);
  EXPECT_EQ(Record(d, 300), expected) << "writing ignores the version passed";
  // Ties the test helper to the real writer, since the next test relies on it for its older
  // records.
  EXPECT_EQ(YokusiRecordAt(d, kCurrentDocVersion), expected);
}

// Each version must read its own fields from the file and fill in the rest with defaults, whatever
// the object held before.
TEST_F(YokusiTest, OlderDocumentsGetTheDocumentedDefaults) {
  struct Case {
    int16_t docver;
    int16_t kentouType;
    double teigen;
    double myu;
  };
  // What the file holds: the older guideline, lambda 0.5, mu 0.4.
  const Case cases[] = {{200, 1, 0.7, kNoValue}, {300, 1, 0.7, kNoValue}, {301, 0, 0.5, kNoValue},
                        {499, 0, 0.5, kNoValue}, {500, 0, 0.5, 0.4},      {kCurrentDocVersion, 0, 0.5, 0.4}};
  CDataYokusi filed;
  filed.PFs = 1.2;
  filed.senFs = 0;
  filed.Dansuu = 4;
  filed.senAnzen = 1;
  filed.KentouType = 0;
  filed.TeigenKeisuu = 0.5;
  filed.myu = 0.4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataYokusi read;
    // 7 is neither a stored nor a default value, so a field that Serialize skips shows up.
    read.KentouType = 7;
    read.TeigenKeisuu = 7;
    read.myu = 7;
    RecordIO io = RecordIO::ForReading(YokusiRecordAt(filed, c.docver));
    read.Serialize(io, true, c.docver);
    // Also proves that no bytes of a field unknown to this version were left unread.
    EXPECT_TRUE(io.AtEnd());
    EXPECT_EQ(read.PFs, 1.2);
    EXPECT_EQ(read.senFs, 0);
    EXPECT_EQ(read.Dansuu, 4);
    EXPECT_EQ(read.senAnzen, 1);
    EXPECT_EQ(read.KentouType, c.kentouType);
    EXPECT_EQ(read.TeigenKeisuu, c.teigen);
    EXPECT_EQ(read.myu, c.myu);
  }
}

TEST_F(YokusiTest, RecordCopyAndCheckCoverEveryStoredField) {
  // One change for each of the 18 stored fields, away from its default. A new stored field needs
  // an entry here.
  const std::vector<std::function<void(CDataYokusi&)>> changes = {
      [](auto& d) { d.PFs = 1.2; },    [](auto& d) { d.senFs = 0; },      [](auto& d) { d.senCFai = 1; },
      [](auto& d) { d.fs = 1.05; },    [](auto& d) { d.C = 10; },         [](auto& d) { d.Pr = 25.4; },
      [](auto& d) { d.Thita = 30; },   [](auto& d) { d.Suihei = 2; },     [](auto& d) { d.Dansuu = 3; },
      [](auto& d) { d.Alpha = 15; },   [](auto& d) { d.senFai = 1; },     [](auto& d) { d.Fai = 30; },
      [](auto& d) { d.TanFai = 0.5; }, [](auto& d) { d.senYokusi = 0; },  [](auto& d) { d.senAnzen = 1; },
      [](auto& d) { d.KentouType = 1; }, [](auto& d) { d.TeigenKeisuu = 0.8; }, [](auto& d) { d.myu = 0.9; },
  };
  ExpectRecordCopyAndCheckAgree<CDataYokusi>("CDataYokusi", changes);
}

// Copy leaves four members of the target alone: S1, S2, S3 and HokyougoFs. Everything else that
// YokusiFields lists must come from the source.
TEST_F(YokusiTest, CopyCarriesTheResultsButNotTheReinforcedFactor) {
  CDataYokusi source;
  FillYokusiResults(source, 3.5);
  source.S1 = 100;
  source.S2 = 20;
  source.S3 = 10;
  source.HokyougoFs = 1.3;

  CDataYokusi target;
  // The target's own values differ from those of the source, so it shows whether they were kept or
  // overwritten.
  target.S1 = 1;
  target.S2 = 2;
  target.S3 = 3;
  target.HokyougoFs = 1.1;
  target.Copy(source);

  std::vector<double> expected = YokusiFields(source);
  // Builds the wanted outcome: the source's members with the four kept values put back.
  CDataYokusi kept(source);
  kept.S1 = 1;
  kept.S2 = 2;
  kept.S3 = 3;
  kept.HokyougoFs = 1.1;
  EXPECT_EQ(YokusiFields(target), YokusiFields(kept));
  // Guards the comparison above, which would prove nothing if YokusiFields left out all four kept
  // members.
  EXPECT_NE(YokusiFields(target), expected);
}

// CheckModify does two things: it returns whether an input differs, and if so it sets all the
// dirty flags of slope CurNoriNo to -1.
TEST_F(YokusiTest, AStoredInputIsAModificationAResultIsNot) {
  struct Case {
    const char* what;
    std::function<void(CDataYokusi&)> change;
    bool modified;
  };
  const Case cases[] = {
      {"mu alone", [](auto& d) { d.myu = 0.5; }, true},
      {"restraint force", [](auto& d) { d.Pr = 12.4; }, true},
      {"tangential total", [](auto& d) { d.TotalT = 50; }, false},
      {"reinforced factor", [](auto& d) { d.HokyougoFs = 1.2; }, false},
      {"bolt angle", [](auto& d) { d.beta = 45; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the flags set by one row would still be there for the next, and an unmodified
    // row would fail.
    ResetSharedState();
    CurNoriNo = 6;
    CDataYokusi current;
    CDataYokusi edited;
    c.change(edited);
    EXPECT_EQ(current.CheckModify(edited), c.modified);
    for (int f = 0; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[6][f], c.modified ? -1 : 0) << f;
    // The neighbouring slope must stay untouched.
    EXPECT_EQ(CalcDirtyFlags[5][kDirtyYokusi], 0);
  }
}

// senFai names the value that was entered, 0 for the angle and 1 for its tangent. Cal_Fai_TanFai
// derives the other one, and clears it when the entered one is missing.
TEST_F(YokusiTest, FrictionAngleAndItsTangentFollowWhatWasEntered) {
  struct Case {
    int16_t senFai;
    double fai;
    double tanFai;
    double expectedFai;
    double expectedTan;
  };
  // The 9s are stale and must be replaced: tan 30 gives 0.57735, and atan 0.5 gives 26.57. An
  // angle of 0 is a valid entry and gives 0, not kNoValue.
  const Case cases[] = {
      {0, 30, 9, 30, 0.57735},          // the tangent to five decimals
      {1, 9, 0.5, 26.57, 0.5},          // the angle to two
      {0, kNoValue, 9, kNoValue, kNoValue},
      {1, 9, kNoValue, kNoValue, kNoValue},
      {0, 0, 9, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.senFai << " " << c.fai << " " << c.tanFai);
    CDataYokusi d;
    d.senFai = c.senFai;
    d.Fai = c.fai;
    d.TanFai = c.tanFai;
    d.Cal_Fai_TanFai();
    EXPECT_EQ(d.Fai, c.expectedFai);
    EXPECT_EQ(d.TanFai, c.expectedTan);
  }

  // The calculations take tan(Fai) unrounded when the angle was entered.
  CDataYokusi d;
  d.Fai = 30;
  d.TanFai = 0.57735;
  // Exact equality is intended, as the stored 0.57735 differs from tan 30 in the later decimals.
  // The stored tangent is used only when it was entered itself.
  EXPECT_EQ(d.GetTanFai(), std::tan(30 * Pi / 180));
  d.senFai = 1;
  EXPECT_EQ(d.GetTanFai(), 0.57735);
  d.senFai = 0;
  d.Fai = kNoValue;
  EXPECT_EQ(d.GetTanFai(), kNoValue);
}

// The three checks are independent: the bolt rows pass CheckDataInput while CheckDataInputFs
// fails, because fs is expected by default and is not set.
TEST_F(YokusiTest, CompletenessOfTheInputs) {
  struct Case {
    const char* what;
    std::function<void(CDataYokusi&)> set;
    bool pr;
    bool fs;
    bool loads;
  };
  // Enough for the force check, but the load check needs the bolt layout too.
  auto strength = [](CDataYokusi& d) {
    d.PFs = 1.2;
    d.C = 5;
    d.Fai = 30;
    d.TanFai = 0.57735;
  };
  auto bolts = [strength](CDataYokusi& d) {
    strength(d);
    d.Pr = 20;
    d.Thita = 30;
    d.Suihei = 2;
    d.Dansuu = 3;
    d.Alpha = 15;
  };
  // With senFs 1, fs must be given along with C, or with Fai and TanFai when senCFai is 1. With
  // senFs 0 it is computed, which needs PFs and all the strength values. TeigenKeisuu is required
  // only while KentouType is 0.
  const Case cases[] = {
      {"nothing", [](auto&) {}, false, false, false},
      {"fs given, c given", [](auto& d) { d.PFs = 1.2, d.fs = 1.0, d.C = 5; }, false, true, false},
      {"fs given, c missing", [](auto& d) { d.PFs = 1.2, d.fs = 1.0; }, false, false, false},
      {"fs given, phi given",
       [](auto& d) { d.PFs = 1.2, d.fs = 1.0, d.senCFai = 1, d.Fai = 30, d.TanFai = 0.57735; }, false, true,
       false},
      {"fs given, tan phi missing", [](auto& d) { d.PFs = 1.2, d.fs = 1.0, d.senCFai = 1, d.Fai = 30; }, false,
       false, false},
      {"fs computed", [strength](auto& d) { strength(d), d.senFs = 0; }, true, true, false},
      {"fs computed, no planned factor", [strength](auto& d) { strength(d), d.senFs = 0, d.PFs = kNoValue; },
       false, false, false},
      {"bolts, older guideline", bolts, true, false, true},
      {"older guideline without lambda", [bolts](auto& d) { bolts(d), d.TeigenKeisuu = kNoValue; }, true, false,
       false},
      {"newer guideline without lambda", [bolts](auto& d) { bolts(d), d.TeigenKeisuu = kNoValue, d.KentouType = 1; },
       true, false, true},
      {"no bolt rows", [bolts](auto& d) { bolts(d), d.Dansuu = kNoValueInt16; }, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataYokusi d;
    c.set(d);
    EXPECT_EQ(d.CheckDataInputPr(), c.pr);
    EXPECT_EQ(d.CheckDataInputFs(), c.fs);
    EXPECT_EQ(d.CheckDataInput(), c.loads);
  }
}

}  // namespace
