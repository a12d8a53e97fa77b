/*
 * Checks the load data in CDataJyuuryo: its starting values, its bytes, what it takes from older
 * documents, and when the entered loads are complete. Records are written in the current form
 * whatever version is passed, so the bytes of older documents come from JyuuryoRecordAt and only
 * reading depends on the version. The switches senWaku, senTume and senYuki decide which weights
 * the two completeness checks ask for.
 */
#include "core/data/data_jyuuryo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

class JyuuryoTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

TEST_F(JyuuryoTest, NewObjectCountsFrameAndFillAndTakesMortar) {
  CDataJyuuryo d;
  // Frame and fill start switched on, so a new object is incomplete until their weights are
  // entered or the switches are turned off.
  EXPECT_EQ(d.senWaku, 1);
  EXPECT_EQ(d.senTume, 1);
  EXPECT_EQ(d.senYuki, 0);
  EXPECT_EQ(d.senYukiWakuHoukou, 0);
  EXPECT_EQ(d.Wakuzai, "モルタル");
  EXPECT_EQ(d.DokaiW, kNoValue);
}

TEST_F(JyuuryoTest, RecordHasTheSwitchesThenNamesThenWeights) {
  CDataJyuuryo d;
  d.senYuki = 1;
  d.WakuName = "AB";
  d.WakuW = 23.0;
  d.senYukiWakuHoukou = 1;
  d.Wakuzai = "Z";
  const std::string nv("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);
  // Names are stored as a 16-bit length followed by the characters, so an empty name is 00 00 and
  // "AB" is 02 00 41 42. The literals are split before "AB" because a hex escape takes in the hex
  // digits that follow it: \x00AB would be read as one escape. WakuW 23.0 is the second of six
  // reals; the snow direction switch and Wakuzai come after them.
  const std::string expected = std::string("\x01\x00" "\x01\x00" "\x01\x00", 6) +
                               std::string("\x00\x00" "\x02\x00" "AB" "\x00\x00" "\x00\x00", 10) + nv +
                               std::string("\x00\x00\x00\x00\x00\x00\x37\x40", 8) + nv + nv + nv + nv +
                               std::string("\x01\x00" "\x01\x00" "Z", 5);
  EXPECT_EQ(Record(d), expected);
  EXPECT_EQ(Record(d, 300), expected) << "writing ignores the version passed";
}

TEST_F(JyuuryoTest, OlderDocumentsGetTheDocumentedDefaults) {
  struct Case {
    int16_t docver;
    int16_t senYuki;
    int16_t snowDirections;
    const char* wakuzai;
  };
  // Up to version 300 the snow direction switch follows senYuki: 1 when that is exactly 1,
  // otherwise 0, so 7 also gives 0. At 301 the same snow setting gives 0, the value in the filled
  // object. Wakuzai becomes mortar up to 399 and is taken from the document from 400 on.
  const Case cases[] = {
      {200, 1, 1, "モルタル"}, {300, 1, 1, "モルタル"}, {300, 0, 0, "モルタル"}, {300, 7, 0, "モルタル"},
      {301, 1, 0, "モルタル"}, {399, 0, 0, "モルタル"}, {400, 1, 0, "吹付"},   {kCurrentDocVersion, 1, 0, "吹付"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.docver << " snow " << c.senYuki);
    CDataJyuuryo filled;
    filled.senWaku = 0;
    filled.senTume = 0;
    filled.senYuki = c.senYuki;
    filled.DokaiName = "砂質土";
    filled.YukiName = "雪";
    filled.DokaiW = 18;
    filled.YukiH = 1.5;
    filled.senYukiWakuHoukou = 0;  // so that an old document's 1 shows
    filled.Wakuzai = "吹付";

    CDataJyuuryo read;
    // Neither 5 nor "before" is an expected result, so a field the load fails to set shows up.
    read.senYukiWakuHoukou = 5;
    read.Wakuzai = "before";
    RecordIO io = RecordIO::ForReading(JyuuryoRecordAt(filled, c.docver));
    read.Serialize(io, true, c.docver);
    EXPECT_TRUE(io.AtEnd());
    EXPECT_EQ(read.senYukiWakuHoukou, c.snowDirections);
    EXPECT_EQ(read.Wakuzai, c.wakuzai);
    // The expected object is the filled one with just the two version-dependent fields replaced.
    // Comparing whole records also catches damage to the other thirteen.
    CDataJyuuryo expected;
    expected.Copy(filled);
    expected.senYukiWakuHoukou = c.snowDirections;
    expected.Wakuzai = c.wakuzai;
    EXPECT_EQ(Record(read), Record(expected));
  }
}

TEST_F(JyuuryoTest, RecordCopyAndCheckCoverAllFifteenFields) {
  // Each change must differ from the starting value, so senWaku and senTume go to 0 while senYuki
  // and senYukiWakuHoukou go to 1.
  ExpectRecordCopyAndCheckAgree<CDataJyuuryo>("CDataJyuuryo", {
                                                                  [](auto& d) { d.senWaku = 0; },
                                                                  [](auto& d) { d.senTume = 0; },
                                                                  [](auto& d) { d.senYuki = 1; },
                                                                  [](auto& d) { d.DokaiName = "土"; },
                                                                  [](auto& d) { d.WakuName = "枠"; },
                                                                  [](auto& d) { d.TumeName = "詰"; },
                                                                  [](auto& d) { d.YukiName = "雪"; },
                                                                  [](auto& d) { d.DokaiW = 18; },
                                                                  [](auto& d) { d.WakuW = 23; },
                                                                  [](auto& d) { d.TumeW = 16; },
                                                                  [](auto& d) { d.YukiW = 3.5; },
                                                                  [](auto& d) { d.TumeH = 100; },
                                                                  [](auto& d) { d.YukiH = 1.5; },
                                                                  [](auto& d) { d.senYukiWakuHoukou = 1; },
                                                                  [](auto& d) { d.Wakuzai = "鉄筋モルタル"; },
                                                              });
  CDataJyuuryo a;
  CDataJyuuryo b;
  b.WakuName = "ab";
  a.WakuName = "AB";
  EXPECT_TRUE(a.CheckModify(b)) << "names compare case-sensitively";
}

TEST_F(JyuuryoTest, LoadsAreCompleteWhenEveryCountedWeightIsSet) {
  struct Case {
    const char* what;
    std::function<void(CDataJyuuryo&)> set;
    bool tate, yoko;
  };
  // A new object counts frame and fill, so a case first turns off what it does not test. The frame
  // needs WakuW, the fill TumeW and TumeH, the snow YukiW and YukiH. The soil weight DokaiW is
  // needed by the Tate check but not by the Yoko check, as the first case shows: nothing is
  // counted, and only Tate fails for want of it.
  const Case cases[] = {
      {"nothing counted, no soil", [](auto& d) { d.senWaku = d.senTume = d.senYuki = 0; }, false, true},
      {"nothing counted", [](auto& d) { d.senWaku = d.senTume = d.senYuki = 0, d.DokaiW = 18; }, true, true},
      {"frame counted without weight", [](auto& d) { d.senTume = 0, d.DokaiW = 18; }, false, false},
      {"frame counted", [](auto& d) { d.senTume = 0, d.DokaiW = 18, d.WakuW = 23; }, true, true},
      {"fill without thickness", [](auto& d) { d.senWaku = 0, d.DokaiW = 18, d.TumeW = 16; }, false, false},
      {"fill", [](auto& d) { d.senWaku = 0, d.DokaiW = 18, d.TumeW = 16, d.TumeH = 100; }, true, true},
      {"snow without depth",
       [](auto& d) { d.senWaku = d.senTume = 0, d.senYuki = 1, d.DokaiW = 18, d.YukiW = 3.5; }, false, false},
      {"snow", [](auto& d) { d.senWaku = d.senTume = 0, d.senYuki = 1, d.DokaiW = 18, d.YukiW = 3.5, d.YukiH = 1; },
       true, true},
      {"a switch other than 1 counts nothing", [](auto& d) { d.senWaku = d.senTume = 2, d.DokaiW = 18; }, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataJyuuryo d;
    c.set(d);
    EXPECT_EQ(d.CheckDataInputTate(), c.tate);
    EXPECT_EQ(d.CheckDataInputYoko(), c.yoko);
  }
}

}  // namespace
