/*
 * Checks the bolt layout data in CDataHaiti: its bytes, its copy and change check, and the values
 * worked out from its counts and distances. One object holds two layouts, the second in the
 * members ending in 2, and senHaiti decides which rules the row and span calculations follow. The
 * calls that derive frame spans can also rewrite the stored span counts and the span passed in, so
 * their order within a test matters. The outer bolt checks depend on the global KouhouType and on
 * the widths in a CDataNoriwaku.
 */
#include "core/data/data_haiti.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/data_noriwaku.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// KouhouType is global, so the state is reset on both sides of a test; a value left behind would
// decide which width the next test's checks use.
class HaitiTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

TEST_F(HaitiTest, RecordIsTheSameInEveryVersion) {
  CDataHaiti d;
  d.senHaiti = 1;
  d.ny = 3;
  d.lpx = 2.0;
  d.Spanlpy = 2.0;
  d.nx2 = 4;
  d.lpd2 = 0.5;
  d.Spanlpd2 = 1.0;
  // Unset fields have fixed bytes: these eight for a real, and 00 80, little-endian -32768, for a
  // 16-bit number. The lengths are passed because the second literal starts with a zero byte,
  // where a string built without a length would end.
  const std::string nv("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);
  const std::string none("\x00\x80", 2);
  // The record is 130 bytes: three 16-bit numbers, six reals and six span counts, then two
  // numbers, six reals and six counts for the second layout. Span counts are assigned as reals but
  // take two bytes here, so Spanlpy 2.0 becomes 02 00.
  const std::string expected = std::string("\x01\x00" "\x03\x00", 4) + none +              // senHaiti, ny, nx
                               nv + std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) +  // lpy, lpx 2.0
                               nv + nv + nv + nv +                                        // lpa .. lpd
                               std::string("\x02\x00", 2) + none + none + none + none + none +
                               none + std::string("\x04\x00", 2) +                        // ny2, nx2
                               nv + nv + nv + nv + nv +                                   // lpy2 .. lpc2
                               std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8) +      // lpd2 0.5
                               none + none + none + none + none + std::string("\x01\x00", 2);
  EXPECT_EQ(Record(d), expected);

  // AtEnd catches a version that reads fewer bytes than the record has, and CheckModify returning
  // false means the fields came back as written.
  for (int16_t docver : {int16_t{100}, int16_t{300}, int16_t{500}, kCurrentDocVersion}) {
    CDataHaiti read;
    RecordIO io = RecordIO::ForReading(expected);
    read.Serialize(io, true, docver);
    EXPECT_TRUE(io.AtEnd()) << docver;
    EXPECT_FALSE(read.CheckModify(d)) << docver;
  }
}

TEST_F(HaitiTest, RecordCopyAndCheckCoverBothLayouts) {
  // One change for each field, to a value a new object does not have. Spanlpa and Spanlpa2 change
  // to 0, which has to count as an entry because an unset count is -32768.
  std::vector<std::function<void(CDataHaiti&)>> changes = {
      [](auto& d) { d.senHaiti = 2; }, [](auto& d) { d.ny = 3; },       [](auto& d) { d.nx = 4; },
      [](auto& d) { d.lpy = 2; },      [](auto& d) { d.lpx = 2.5; },    [](auto& d) { d.lpa = 0.1; },
      [](auto& d) { d.lpb = 0.2; },    [](auto& d) { d.lpc = 0.3; },    [](auto& d) { d.lpd = 0.4; },
      [](auto& d) { d.Spanlpy = 1; },  [](auto& d) { d.Spanlpx = 2; },  [](auto& d) { d.Spanlpa = 0; },
      [](auto& d) { d.Spanlpb = 1; },  [](auto& d) { d.Spanlpc = 2; },  [](auto& d) { d.Spanlpd = 3; },
      [](auto& d) { d.ny2 = 3; },      [](auto& d) { d.nx2 = 4; },      [](auto& d) { d.lpy2 = 2; },
      [](auto& d) { d.lpx2 = 2.5; },   [](auto& d) { d.lpa2 = 0.1; },   [](auto& d) { d.lpb2 = 0.2; },
      [](auto& d) { d.lpc2 = 0.3; },   [](auto& d) { d.lpd2 = 0.4; },   [](auto& d) { d.Spanlpy2 = 1; },
      [](auto& d) { d.Spanlpx2 = 2; }, [](auto& d) { d.Spanlpa2 = 0; }, [](auto& d) { d.Spanlpb2 = 1; },
      [](auto& d) { d.Spanlpc2 = 2; }, [](auto& d) { d.Spanlpd2 = 3; },
  };
  ExpectRecordCopyAndCheckAgree<CDataHaiti>("CDataHaiti", changes);
}

TEST_F(HaitiTest, SpanCountsReadAsRealsAndRoundHalvesToEven) {
  struct Case {
    double written;
    int16_t stored;
  };
  // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 40000 is above the 16-bit
  // maximum of 32767 and becomes unset instead of wrapping round.
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {-0.5, 0}, {kNoValue, kNoValueInt16},
                        {40000, kNoValueInt16}};
  for (const auto& c : cases) {
    CDataHaiti d;
    d.Spanlpx = c.written;
    EXPECT_EQ(d.Spanlpx.Count(), c.stored) << c.written;
    // An unset count converts to -32768.0, not to kNoValue, so a caller cannot detect it by
    // comparing the real with kNoValue.
    EXPECT_EQ(static_cast<double>(d.Spanlpx), c.stored) << c.written;
  }
}

TEST_F(HaitiTest, BoltRowsByLayoutType) {
  struct Case {
    int16_t senHaiti;
    int16_t ny, ny2;
    double spanC, spanD, spanC2, spanD2;
    int16_t dansuu, dansuu2;
  };
  const int16_t nv = kNoValueInt16;
  // Staggered rows are 2 * ny - 1 plus the two end counts, with unset ends adding nothing: 5 + 1 +
  // 1 = 7 in the second case, 5 in the third. Cal_Dansuu2 runs over both layouts, so there 2 * (3
  // + 2) - 2 + 4 = 12. Types 0 and 2 just add the rows. An unset ny spoils both results, an unset
  // ny2 only the second, and type 3 has no result.
  const Case cases[] = {
      {1, 3, 2, 1, 0, 0, 0, 6, 9},       // staggered: 2 * 3 - 1 + 1; 2 * 5 - 2 + 1
      {1, 3, 2, 1, 1, 1, 1, 7, 12},
      {1, 3, 2, kNoValue, kNoValue, kNoValue, kNoValue, 5, 8},
      {0, 3, 2, 1, 1, 1, 1, 3, 5},
      {2, 4, 1, 1, 1, 1, 1, 4, 5},
      {1, nv, 2, 1, 1, 1, 1, nv, nv},
      {0, 3, nv, 1, 1, 1, 1, 3, nv},
      {3, 3, 2, 1, 1, 1, 1, nv, nv},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.senHaiti << " " << c.ny << " " << c.spanC);
    CDataHaiti d;
    d.senHaiti = c.senHaiti;
    d.ny = c.ny;
    d.ny2 = c.ny2;
    d.Spanlpc = c.spanC;
    d.Spanlpd = c.spanD;
    d.Spanlpc2 = c.spanC2;
    d.Spanlpd2 = c.spanD2;
    EXPECT_EQ(d.Cal_Dansuu(), c.dansuu);
    EXPECT_EQ(d.Cal_Dansuu2(), c.dansuu2);
  }
}

TEST_F(HaitiTest, FrameSpansFollowFromTheBoltLayout) {
  // Every crossing: one row has no spacing span, the ends none at all.
  CDataHaiti d;
  d.senHaiti = 0;
  d.ny = 1;
  d.lpy = 2.0;
  d.Spanlpy = 3;
  d.lpc = 0.5;
  d.Spanlpc = 2;
  EXPECT_EQ(d.Cal_Wakuly(), kNoValue);
  EXPECT_EQ(d.Spanlpy.Count(), 0);
  // The span goes in by reference. With a single row the end distance itself is the span, so 0.5
  // comes back whole and the entered end count 2 drops to 0.
  double ly = kNoValue;
  EXPECT_EQ(d.Cal_Wakulc(ly), 0.5);
  EXPECT_EQ(ly, 0) << "the caller's span is set to 0";
  EXPECT_EQ(d.Spanlpc.Count(), 0);

  d.ny = 3;
  EXPECT_EQ(d.Cal_Wakuly(), 2.0);
  EXPECT_EQ(d.Spanlpy.Count(), 1);
  double unset = kNoValue;
  EXPECT_EQ(d.Cal_Wakulc(unset), kNoValue) << "several rows need the span";

  // Staggered: half the spacing, whatever the count held.
  CDataHaiti s;
  s.senHaiti = 1;
  s.nx = 4;
  s.lpx = 2.5;
  s.Spanlpx = 5;
  EXPECT_EQ(s.Cal_Wakulx(), 1.25);
  EXPECT_EQ(s.Spanlpx.Count(), 2);
  double lx = 1.25;
  s.lpa = 1.5;
  s.Spanlpa = 1;
  // The rest of the end distance after its whole spans: 1.5 - 1 * 1.25 = 0.25.
  EXPECT_EQ(s.Cal_Wakula(lx), 0.25);

  // Free: the counts as entered; zero spans give no span length.
  CDataHaiti f;
  f.senHaiti = 2;
  f.ny2 = 3;
  f.lpy2 = 3.0;
  f.Spanlpy2 = 0;
  EXPECT_EQ(f.Cal_Wakuly2(), kNoValue);
  // Four spans divide the spacing: 3.0 / 4 = 0.75. The count is the divisor, which is why 0 above
  // has to end in kNoValue.
  f.Spanlpy2 = 4;
  EXPECT_EQ(f.Cal_Wakuly2(), 0.75);
  EXPECT_EQ(f.Spanlpy2.Count(), 4);
  double ly2 = 0.75;
  f.lpd2 = 1.0;
  f.Spanlpd2 = 1;
  EXPECT_EQ(f.Cal_Wakuld2(ly2), 0.25);
}

TEST_F(HaitiTest, SpansOfTheWholeFrame) {
  CDataHaiti d;
  d.ny = 4;
  d.Spanlpy = 2;
  d.Spanlpc = 1;
  d.Spanlpd = 0;
  d.nx = 3;
  d.Spanlpx = 1;
  d.Spanlpa = 1;
  d.Spanlpb = 1;
  // Gaps between rows times spans per gap, plus both ends: 3 * 2 + 1 + 0 = 7, and across 2 * 1 + 1
  // + 1 = 4. One unset part makes the whole sum unset.
  EXPECT_EQ(d.Cal_WakuSpanY(), 7);
  EXPECT_EQ(d.Cal_WakuSpanX(), 4);
  EXPECT_EQ(d.Cal_WakuSpanY2(), kNoValueInt16);
  d.Spanlpb = kNoValue;
  EXPECT_EQ(d.Cal_WakuSpanX(), kNoValueInt16);
  // 1 * 30000 + 3000 = 33000 does not fit in 16 bits.
  EXPECT_EQ(CDataHaiti::Cal_WakuSpanSuu(2, 30000, 3000, 0), kNoValueInt16) << "beyond 16 bits";
}

TEST_F(HaitiTest, OuterBoltBeyondHalfAMemberWidth) {
  struct Case {
    int16_t kouhou;
    double lp;
    double by;
    bool beyond;
  };
  // The distance is compared in thousandths with half the width: 0.15 is 150, exactly half of 300,
  // and still passes, while 0.151 does not. An unset distance is not beyond, but an unset width
  // makes a set distance beyond.
  const Case cases[] = {
      {kKouhouFukituke, 0.15, 300, false},
      {kKouhouFukituke, 0.151, 300, true},
      {kKouhouFukituke, kNoValue, 300, false},
      {kKouhouFukituke, 0.1, kNoValue, true},
      {kKouhouRTFrame, 0.151, 300, true},  // no section chosen: no width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kouhou << " " << c.lp << " " << c.by);
    KouhouType = c.kouhou;
    CDataNoriwaku waku;
    waku.by = c.by;
    CDataHaiti d;
    d.lpa = d.lpb = d.lpa2 = d.lpb2 = c.lp;
    EXPECT_EQ(d.Check_lpa(waku), c.beyond);
    EXPECT_EQ(d.Check_lpb(waku), c.beyond);
    EXPECT_EQ(d.Check_lpa2(waku), c.beyond);
    EXPECT_EQ(d.Check_lpb2(waku), c.beyond);
  }

  // Ends c and d test the horizontal members' width.
  KouhouType = kKouhouFukituke;
  CDataNoriwaku waku;
  waku.by = 300;
  waku.bx = 200;
  CDataHaiti d;
  // 0.12 is 120: inside half of by, 150, but beyond half of bx, 100. The result therefore shows
  // which width was used.
  d.lpc = d.lpd = d.lpc2 = d.lpd2 = 0.12;
  EXPECT_FALSE(d.Check_lpc(waku)) << "senDanmen 0: the vertical members' width";
  waku.senDanmen = 1;
  EXPECT_TRUE(d.Check_lpc(waku));
  EXPECT_TRUE(d.Check_lpd(waku));
  EXPECT_TRUE(d.Check_lpc2(waku));
  EXPECT_TRUE(d.Check_lpd2(waku));
}

TEST_F(HaitiTest, LayoutCompleteness) {
  struct Case {
    int16_t ny;
    double lpy, lpc;
    bool complete;
  };
  // Several rows need the spacing lpy and can do without lpc; a single row has no spacing and
  // needs lpc instead. An unset row count fails even with both distances given.
  const Case cases[] = {
      {3, 2.0, kNoValue, true},
      {3, kNoValue, 0.5, false},
      {1, kNoValue, 0.5, true},
      {1, 2.0, kNoValue, false},
      {kNoValueInt16, 2.0, 0.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ny << " " << c.lpy << " " << c.lpc);
    CDataHaiti d;
    d.ny = d.ny2 = c.ny;
    d.nx = d.nx2 = 2;
    d.lpx = d.lpx2 = 2.0;
    d.lpy = d.lpy2 = c.lpy;
    d.lpc = d.lpc2 = c.lpc;
    d.lpd = d.lpd2 = 0.5;
    EXPECT_EQ(d.CheckDataInput(), c.complete);
    EXPECT_EQ(d.CheckDataInput2(), c.complete);
    // Two columns are set, so the column spacing is required whatever the rows say.
    d.lpx = kNoValue;
    EXPECT_FALSE(d.CheckDataInput());
  }
}

}  // namespace
