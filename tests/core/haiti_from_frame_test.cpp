/*
 * Checks how SetHaitiFromFrame turns the spans and spacings of a frame into a bolt layout
 * (CDataHaiti) and the row count and spacing in CDataYokusi. Frame() supplies one completely
 * filled frame with two layouts. The first test follows its values through field by field, and the
 * second varies the row mode, the layout type and missing counts. The fixture resets the shared
 * state on both sides of a test, so neither depends on what ran before.
 */
#include "core/data/haiti_from_frame.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"

namespace {

class HaitiFromFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  // The twelve lengths all differ, so a length copied into the wrong field cannot pass unnoticed.
  static CDataNoriwaku Frame() {
    CDataNoriwaku w;
    w.SpanY = 4;
    w.SpanX = 6;
    w.ly = 1.5;
    w.lx = 1.3;
    w.la = 0.1;
    w.lb = 0.2;
    w.lc = 0.3;
    w.ld = 0.4;
    w.SpanY2 = 2;
    w.SpanX2 = 6;
    w.ly2 = 2.0;
    w.lx2 = 1.7;
    w.La2 = 0.5;
    w.lb2 = 0.6;
    w.lc2 = 0.7;
    w.ld2 = 0.8;
    return w;
  }
};

TEST_F(HaitiFromFrameTest, LengthsAndCountsOfEachLayout) {
  const CDataNoriwaku w = Frame();
  CDataHaiti h;
  CDataYokusi y;
  SetHaitiFromFrame(w, true, FrameBoltRows::BothLayouts, h, y);
  EXPECT_EQ(h.lpy, 1.5);
  EXPECT_EQ(h.lpx, 1.3);
  EXPECT_EQ(h.lpa, 0.1);
  EXPECT_EQ(h.lpb, 0.2);
  EXPECT_EQ(h.lpc, 0.3);
  EXPECT_EQ(h.lpd, 0.4);
  // A count is one more than its spans: 4 spans need 5 rows, 6 spans need 7 columns.
  EXPECT_EQ(h.ny, 5);
  EXPECT_EQ(h.nx, 7);
  EXPECT_EQ(h.lpy2, 2.0);
  EXPECT_EQ(h.lpx2, 1.7);
  EXPECT_EQ(h.lpa2, 0.5);
  EXPECT_EQ(h.lpb2, 0.6);
  EXPECT_EQ(h.lpc2, 0.7);
  EXPECT_EQ(h.lpd2, 0.8);
  EXPECT_EQ(h.ny2, 3);
  EXPECT_EQ(h.nx2, 7);
  EXPECT_EQ(y.Suihei, 1.3) << "the spacing of the first layout";
  // Both layouts are added up: 5 rows from 4 spans and 3 rows from 2 spans.
  EXPECT_EQ(y.Dansuu, 8);

  // Only the first: the second layout keeps what it held.
  CDataHaiti one;
  one.lpy2 = 9.0;
  one.ny2 = 9;
  // y still holds 8 from the first call, so the 5 below also shows that Dansuu is overwritten.
  SetHaitiFromFrame(w, false, FrameBoltRows::Members, one, y);
  EXPECT_EQ(one.lpy, 1.5);
  EXPECT_EQ(one.ny, 5);
  EXPECT_EQ(one.lpy2, 9.0);
  EXPECT_EQ(one.ny2, 9);
  EXPECT_EQ(one.lpx2, kNoValue);
  EXPECT_EQ(y.Dansuu, 5);
}

TEST_F(HaitiFromFrameTest, BoltRowsByLayoutTypeAndMissingCounts) {
  const int16_t nv = kNoValueInt16;
  struct Case {
    bool withSecond;
    FrameBoltRows rows;
    int16_t senHaiti;
    int16_t spanY, spanY2;
    double lx;
    int16_t ny, ny2, dansuu;
    double suihei;
  };
  // A missing span count gives a missing row count, not a row count of 1. If either layout lacks
  // its count under BothLayouts, the total is missing too, even though ny is known.
  const Case cases[] = {
      {false, FrameBoltRows::Members, 0, 4, 2, 1.3, 5, nv, 5, 1.3},
      {false, FrameBoltRows::Members, 1, 4, 2, 1.3, 5, nv, 5, 1.3},  // staggered still counts members
      {false, FrameBoltRows::Members, 0, nv, 2, 1.3, nv, nv, nv, 1.3},
      {true, FrameBoltRows::Layout, 0, 4, 2, 1.3, 5, 3, 5, 1.3},
      {true, FrameBoltRows::Layout, 1, 4, 2, 1.3, 5, 3, 10, 1.3},  // 2 * 5 - 1, + 1 at the shoulder
      {true, FrameBoltRows::Layout, 3, 4, 2, 1.3, 5, 3, nv, 1.3},  // no such type
      {true, FrameBoltRows::BothLayouts, 0, 4, 2, 1.3, 5, 3, 8, 1.3},
      {true, FrameBoltRows::BothLayouts, 2, 4, nv, 1.3, 5, nv, nv, 1.3},
      {true, FrameBoltRows::BothLayouts, 1, 4, 2, 1.3, 5, 3, 16, 1.3},  // 2 * 8 - 2, + 1 at each shoulder
      {true, FrameBoltRows::Layout, 0, 4, 2, kNoValue, 5, 3, 5, kNoValue},
      {false, FrameBoltRows::Members, 0, 32767, 2, 1.3, nv, nv, nv, 1.3},  // one more is beyond 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.withSecond << " " << static_cast<int>(c.rows) << " " << c.senHaiti << " "
                                    << c.spanY << " " << c.spanY2);
    CDataNoriwaku w = Frame();
    w.SpanY = c.spanY;
    w.SpanY2 = c.spanY2;
    w.lx = c.lx;
    CDataHaiti h;
    h.senHaiti = c.senHaiti;
    // Set before the call, because the last check wants this entry still there afterwards.
    h.Spanlpc = 1;
    h.Spanlpc2 = 2;
    CDataYokusi y;
    SetHaitiFromFrame(w, c.withSecond, c.rows, h, y);
    EXPECT_EQ(h.ny, c.ny);
    EXPECT_EQ(h.ny2, c.ny2);
    EXPECT_EQ(y.Dansuu, c.dansuu);
    EXPECT_EQ(y.Suihei, c.suihei);
    EXPECT_EQ(h.Spanlpc.Count(), 1) << "the span numbers are the layout's own";
  }
}

}  // namespace
