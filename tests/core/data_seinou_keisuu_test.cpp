/*
 * Exercises the performance-factor data object CDataSeinouKeisuu: its defaults, the crack width
 * factor chosen by k4Type, copying, the completeness check and the binary record. Most tests
 * change a fresh object and compare it with another through CheckModify, Copy or the record bytes.
 * The expected record layout comes from SeinouKeisuuRecordAt, which writes the fields without
 * using the class's own Serialize. CheckModify also raises recalculation flags for the case in
 * CurNoriNo, so the tests share global state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/data_seinou_keisuu.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// Resets the globals on both sides of each test, because CurNoriNo and the flags raised by
// CheckModify would otherwise carry over into the next test in the same process.
class SeinouKeisuuTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

// Every input the limit-state design needs, serviceability included.
CDataSeinouKeisuu Complete() {
  // Slot 0 of the arrays holds kNoValue and real entries start at 1: index 1 is the ultimate and 2
  // the serviceability limit state, while Ganmab has five factors of its own. The k4 value, Ecsd
  // and Sigmaa are not set here and come from the defaults.
  CDataSeinouKeisuu k;
  k.GanmaS = 1.0;
  k.Ganmaf = {kNoValue, 1.0, 1.0};
  k.Ganmai = {kNoValue, 1.2, 1.0};
  k.GanmaC = {kNoValue, 1.3, 1.0};
  k.Ganmaa = {kNoValue, 1.0, 1.0};
  k.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
  k.fck = 24;
  k.Ec = 25;
  k.fyk = 345;
  k.fwyk = 295;
  k.Es = 200;
  return k;
}

TEST_F(SeinouKeisuuTest, NewObjectHasTheCrackDefaultsAndNoOtherValues) {
  CDataSeinouKeisuu k;
  EXPECT_EQ(k.k1, 1.0);
  EXPECT_EQ(k.k2, 0.9);
  EXPECT_EQ(k.k4(), 0.005);
  EXPECT_EQ(k.Storedk4(), 0.005);
  EXPECT_EQ(k.k4Type, 0);
  EXPECT_EQ(k.Ecsd, 150.0);
  EXPECT_EQ(k.Sigmaa, 120.0);
  EXPECT_EQ(k.TekkinZai, "");
  EXPECT_EQ(k.StirrupZai, "");
  for (double v : {k.GanmaS, k.fck, k.Ec, k.fyk, k.fwyk, k.Es}) EXPECT_EQ(v, kNoValue);
  for (const auto* a : {&k.TateMd, &k.TateVpd, &k.YokoMd, &k.YokoVpd, &k.TateMDash, &k.TateVDash, &k.YokoMDash,
                        &k.YokoVDash, &k.GanmaC, &k.Ganmaf, &k.Ganmai, &k.Ganmaa})
    for (double v : *a) EXPECT_EQ(v, kNoValue);
  for (double v : k.Ganmab) EXPECT_EQ(v, kNoValue);
}

TEST_F(SeinouKeisuuTest, CrackWidthFactorFollowsTheEnvironment) {
  struct Case {
    int16_t type;
    double k4;
    const char* bikou;
  };
  // Types 0 to 2 give a fixed factor, type 3 gives the stored one, and type 4, outside the known
  // range, gives 0 and an empty remark.
  const Case cases[] = {
      {0, 0.005, "を用いて、「一般の環境」として求める。"},
      {1, 0.004, "を用いて、「腐食性環境」として求める。"},
      {2, 0.0035, "を用いて、「特に厳しい腐食性環境」として求める。"},
      {3, 0.006, "とする。"},
      {4, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CDataSeinouKeisuu k;
    // 0.006 differs from the three fixed factors, so a result of 0.006 can only come from the
    // stored value.
    k.Setk4(0.006);
    k.k4Type = c.type;
    EXPECT_EQ(k.k4(), c.k4);
    EXPECT_EQ(k.Storedk4(), 0.006);
    EXPECT_EQ(CDataSeinouKeisuu::k4Bikou(c.type), c.bikou);
  }
}

TEST_F(SeinouKeisuuTest, CopyStoresTheEffectiveCrackWidthFactor) {
  CDataSeinouKeisuu source;
  // Type 1 makes 0.004 effective while 0.006 is stored. The copy stores 0.004, so switching the
  // copy to type 3 afterwards would give 0.004 and the 0.006 would be gone.
  source.k4Type = 1;
  source.Setk4(0.006);
  CDataSeinouKeisuu copy;
  copy.Copy(source);
  EXPECT_EQ(copy.Storedk4(), 0.004);
  EXPECT_EQ(copy.k4Type, 1);
  // The copy compares equal: its stored value is the source's effective one.
  EXPECT_FALSE(copy.CheckModify(source));
}

TEST_F(SeinouKeisuuTest, InputCheckAddsTheStirrupAndServiceabilityValues) {
  struct Case {
    const char* what;
    std::function<void(CDataSeinouKeisuu&)> change;
    int16_t chkStirrup;
    int16_t chkShiyougenkai;
    bool complete;
  };
  // Flags use -1 for yes and 0 for no. Ec shows the pattern: its absence passes with 0, 0 but
  // fails with 0, -1. The last four rows fail with both flags off, as those inputs are needed in
  // any design.
  const std::vector<Case> cases = {
      {"all set", [](auto&) {}, -1, -1, true},
      {"no Ec, ultimate only", [](auto& k) { k.Ec = kNoValue; }, 0, 0, true},
      {"no Ec, serviceability", [](auto& k) { k.Ec = kNoValue; }, 0, -1, false},
      {"no fwyk without stirrups", [](auto& k) { k.fwyk = kNoValue; }, 0, 0, true},
      {"no fwyk with stirrups", [](auto& k) { k.fwyk = kNoValue; }, -1, 0, false},
      {"no web factor with stirrups", [](auto& k) { k.Ganmab[4] = kNoValue; }, -1, 0, false},
      {"no serviceability member factor", [](auto& k) { k.Ganmab[5] = kNoValue; }, 0, -1, false},
      {"no stored k4", [](auto& k) { k.Setk4(kNoValue); }, 0, -1, false},
      {"no Ecsd", [](auto& k) { k.Ecsd = kNoValue; }, 0, -1, false},
      {"no steel factor", [](auto& k) { k.GanmaS = kNoValue; }, 0, 0, false},
      {"no analysis factor", [](auto& k) { k.Ganmaa[1] = kNoValue; }, 0, 0, false},
      {"no shear member factor", [](auto& k) { k.Ganmab[2] = kNoValue; }, 0, 0, false},
      {"no Es", [](auto& k) { k.Es = kNoValue; }, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new complete set for each row keeps the gaps from adding up.
    CDataSeinouKeisuu k = Complete();
    c.change(k);
    EXPECT_EQ(k.CheckDataInput(c.chkStirrup, c.chkShiyougenkai), c.complete);
  }
}

// Every field: in the record, compared, copied, read back, reset.
TEST_F(SeinouKeisuuTest, RecordCopyAndCheckCoverEveryField) {
  using K = CDataSeinouKeisuu;
  // Each change must move its field off the default, or the record comparison in the helper fails.
  ExpectRecordCopyAndCheckAgree<K>(
      "CDataSeinouKeisuu",
      {
          [](K& k) { k.TateMd[1] = 1.5; }, [](K& k) { k.TateMd[2] = 1.5; },
          [](K& k) { k.TateVpd[2] = 2.5; }, [](K& k) { k.YokoMd[1] = 3.5; },
          [](K& k) { k.YokoVpd[2] = 4.5; }, [](K& k) { k.TateMDash[1] = 5.5; },
          [](K& k) { k.TateVDash[2] = 6.5; }, [](K& k) { k.YokoMDash[1] = 7.5; },
          [](K& k) { k.YokoVDash[2] = 8.5; }, [](K& k) { k.GanmaC[2] = 1.0; },
          [](K& k) { k.GanmaS = 1.0; }, [](K& k) { k.Ganmaf[1] = 1.1; },
          [](K& k) { k.Ganmai[2] = 1.0; }, [](K& k) { k.Ganmab[3] = 1.1; },
          [](K& k) { k.Ganmab[5] = 1.0; }, [](K& k) { k.Ganmaa[2] = 1.0; },
          [](K& k) { k.fck = 24; }, [](K& k) { k.Ec = 25; },
          [](K& k) { k.fyk = 345; }, [](K& k) { k.fwyk = 295; },
          [](K& k) { k.Es = 200; }, [](K& k) { k.TekkinZai = "SD345"; },
          [](K& k) { k.StirrupZai = "SD295A"; }, [](K& k) { k.k1 = 1.1; },
          [](K& k) { k.k2 = 1.0; },
          [](K& k) {
            k.k4Type = 3;
            k.Setk4(0.006);
          },
          [](K& k) {
            // The stored value has to match the type's fixed 0.0035. With the default 0.005 left
            // in place, Copy would store 0.0035 and the copy's record would differ from that of
            // the source.
            k.k4Type = 2;
            k.Setk4(0.0035);
          },
          [](K& k) { k.Ecsd = 200; },
          [](K& k) { k.Sigmaa = 100; },
      });
}

TEST_F(SeinouKeisuuTest, ChangeRaisesOnlyTheLimitStateFlagOfTheCurrentCase) {
  CurNoriNo = 12;
  CDataSeinouKeisuu current;
  CDataSeinouKeisuu edited;
  edited.TateVpd[1] = 40;  // a computed design action counts too
  EXPECT_TRUE(current.CheckModify(edited));
  // A raised flag is -1. This loop looks for stray flags within case 12, the next one for the same
  // flag in other cases.
  for (int f = 0; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[12][f], f == kDirtyKekkaSeinou ? -1 : 0) << f;
  for (int16_t c = 0; c < kCaseCount; ++c) EXPECT_EQ(CalcDirtyFlags[c][kDirtyKekkaSeinou], c == 12 ? -1 : 0) << c;
}

TEST_F(SeinouKeisuuTest, RecordLayoutStartsWithTheDesignActionsOfBothLimitStates) {
  CDataSeinouKeisuu k;
  k.TateMd[1] = 1;
  k.TekkinZai = "A";
  const std::string bytes = Record(k);
  // 2 x 12 reals, 5 member factors, 3 reals, two strings (2 + 1 and 2 + 0
  // bytes), 6 reals, one 16-bit type, 2 reals.
  EXPECT_EQ(bytes.size(), 24u * 8 + 5 * 8 + 3 * 8 + 3 + 2 + 6 * 8 + 2 + 2 * 8);
  // The explicit length 8 is needed because the text starts with zero bytes; they are the
  // little-endian double 1.0.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8));
  EXPECT_EQ(bytes, SeinouKeisuuRecordAt(k, kCurrentDocVersion));
}

TEST_F(SeinouKeisuuTest, OlderVersionsReadWhatTheyHold) {
  CDataSeinouKeisuu written = Complete();
  written.TateMDash = {kNoValue, 11, 12};
  written.YokoVDash = {kNoValue, 13, 14};
  written.TekkinZai = "SD345";
  written.StirrupZai = "SD295A";
  written.k4Type = 2;
  written.TateMd = {kNoValue, 21, 22};
  struct Case {
    int16_t docver;
    bool readsDash;
    bool readsType;
  };
  const Case cases[] = {{400, false, false}, {401, true, true}, {5030, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataSeinouKeisuu read;
    // These presets show which fields a version leaves unread: after reading version 400 the 9s,
    // the 7s and "old" must still be there.
    read.Ganmaa = {kNoValue, 9, 9};
    read.TateMDash = {kNoValue, 7, 7};
    read.TekkinZai = "old";
    read.k4Type = 3;
    RecordIO io = RecordIO::ForReading(SeinouKeisuuRecordAt(written, c.docver));
    read.Serialize(io, true, c.docver);
    EXPECT_TRUE(io.AtEnd());
    EXPECT_EQ(read.TateMd, written.TateMd);
    EXPECT_EQ(read.fck, 24);
    EXPECT_EQ(read.Sigmaa, 120);
    EXPECT_EQ(read.TateMDash, c.readsDash ? written.TateMDash : (CDataSeinouKeisuu::PerLimitState{kNoValue, 7, 7}));
    EXPECT_EQ(read.Ganmaa, c.readsDash ? written.Ganmaa : (CDataSeinouKeisuu::PerLimitState{kNoValue, 9, 9}));
    EXPECT_EQ(read.TekkinZai, c.readsDash ? "SD345" : "old");
    // Unlike the other fields absent from version 400, the type does not keep its old value 3 but
    // goes back to 0.
    EXPECT_EQ(read.k4Type, c.readsType ? 2 : 0);
  }
}

}  // namespace
