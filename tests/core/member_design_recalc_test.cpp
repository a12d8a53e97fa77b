#include <gtest/gtest.h>

#include <cstddef>

#include "core/data/data_kekka.h"
#include "tests/core/member_design_fixture.h"

namespace {

class RecalcLineTest : public MemberDesignTest {
 protected:
  void Recalc(bool isYoko, CDataKekkaLine& line) {
    CDataKekka::RecalcKekkaLine(isYoko, line, nori.DataNoriwaku(), nori.DataMmtSdr(), nori.DataKyodo(),
                                nori.DataStarrap());
  }
  // Separate sections: a deeper horizontal member with its own cover and l1.
  void SeparateSections() {
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.senDanmen = 1;
    w.bx = w.hx = 400;
    w.dx = 335;
    w.l1x = 260;
    w.Sinkaburix = 65;
  }
};

// Every trial line the design made, recomputed without a change, is the
// design's line again: the page and the design use one section per direction.
TEST_F(RecalcLineTest, UnchangedLinesRecomputeToTheDesignsLines) {
  struct Case {
    const char* what;
    int16_t caseNo;
    bool separate;
    int16_t l1Type;
    bool tate, yoko;  // the directions the design makes
  };
  const Case cases[] = {
      {"one section, given l1", 3, false, 1, true, false},
      {"one section, l1 from the cover", 3, false, 0, true, false},
      {"separate sections, given l1", 4, true, 1, true, true},
      {"separate sections, l1 from the cover", 4, true, 0, true, true},
      {"case 0, given l1", 0, false, 1, false, true},
      {"case 0, l1 from the cover", 0, false, 0, false, true},
      {"case 0 with separate sections, l1 from the cover", 0, true, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CurNoriNo = c.caseNo;
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.senDanmen = 0;
    w.Sinkaburiy = 60;
    // The frame page leaves the horizontal values of a common section
    // unset or stale; they must not take part.
    w.bx = w.hx = w.dx = w.l1x = w.Sinkaburix = kNoValue;
    if (c.separate) SeparateSections();
    w.l1Type = c.l1Type;
    RunBothDesigns();

    int designed = 0;
    for (bool isYoko : {false, true}) {
      if (isYoko ? !c.yoko : !c.tate) continue;
      const auto& lines = isYoko ? Kekka().YokoKekkaLine : Kekka().TateKekkaLine;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << (isYoko ? "yoko " : "tate ") << i);
        CDataKekkaLine line = lines[i];
        Recalc(isYoko, line);
        EXPECT_EQ(line, lines[i]);
        if (lines[i].TekkinHonsuu > 0 && lines[i].Hippari != kNoValue) ++designed;
      }
    }
    EXPECT_GT(designed, 2) << "the fixture should design several lines";
  }
}

TEST_F(RecalcLineTest, BarChangeWithDerivedL1RecomputesL1AndTheMostBars) {
  CDataNoriwaku& w = nori.DataNoriwaku();
  w.l1Type = 0;
  w.Sinkaburiy = 60;
  RunBothDesigns();
  const auto& lines = Kekka().TateKekkaLine;

  // D13's line given D22 and D22's count: D22's own line, l1 of a D22.
  CDataKekkaLine line = lines[1];
  line.TekkinNo = 4;
  line.TekkinHonsuu = lines[4].TekkinHonsuu;
  Recalc(false, line);
  EXPECT_EQ(line, lines[4]);
  EXPECT_EQ(lines[1].MaxHonsuu, 4);
  EXPECT_EQ(line.MaxHonsuu, 3);
  EXPECT_EQ(line.MaxHonsuu,
            CDataKekka::Cal_MaxHonsuuSeinou(MainModule2::Cal_l1(300, 60, 22), 300, 235, 22, 40, 40, 40));
}

TEST_F(RecalcLineTest, TheLinesOwnStirrupGivesTheSpacing) {
  RunBothDesigns();
  const auto& lines = Kekka().TateKekkaLine;
  std::size_t i = 0;
  while (i < lines.size() && lines[i].StarrapNo == kNoValueInt16) ++i;
  ASSERT_LT(i, lines.size()) << "the fixture should need stirrups on some line";
  const CDataKekkaLine designed = lines[i];

  CDataKekkaLine line = designed;
  line.StarrapNo = 1;  // D13 instead of the case's D10
  Recalc(false, line);
  EXPECT_EQ(line.StarrapNo, 1);
  EXPECT_EQ(line.StarrapHonsuu, designed.StarrapHonsuu);
  EXPECT_GT(line.KankakuPure, designed.KankakuPure);

  line = designed;
  line.StarrapHonsuu = 4;
  Recalc(false, line);
  EXPECT_EQ(line.StarrapHonsuu, 4);
  EXPECT_GT(line.KankakuPure, designed.KankakuPure);
  EXPECT_EQ(nori.DataStarrap().StarrapNo, 0) << "the case's setting stays";
  EXPECT_EQ(nori.DataStarrap().Honsuu, 2);
}

// Damaged choices and missing input: the line ends without results, never
// with stale ones, and nothing throws.
TEST_F(RecalcLineTest, MissingOrDamagedInputEmptiesTheResults) {
  struct Case {
    const char* what;
    int16_t tekkinNo, honsuu, starrapNo;
    bool noForces, noKyodo, noSection;
  };
  const Case cases[] = {
      {"empty count", 2, kNoValueInt16, kNoValueInt16, false, false, false},
      {"empty bar", kNoValueInt16, 3, kNoValueInt16, false, false, false},
      {"bar outside the table", 40, 3, kNoValueInt16, false, false, false},
      {"negative bar", -3, 3, kNoValueInt16, false, false, false},
      {"no member forces", 2, 3, kNoValueInt16, true, false, false},
      {"no allowable stresses", 2, 3, kNoValueInt16, false, true, false},
      {"no section", 2, 3, kNoValueInt16, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.noForces) nori.DataMmtSdr().InitData();
    if (c.noKyodo) nori.DataKyodo().InitData();
    if (c.noSection) nori.DataNoriwaku().by = nori.DataNoriwaku().hy = nori.DataNoriwaku().dy = kNoValue;
    CDataKekkaLine line;
    line.TekkinNo = c.tekkinNo;
    line.TekkinHonsuu = c.honsuu;
    line.Hippari = 99;  // a stale result
    line.Kankaku = 99;
    Recalc(false, line);
    EXPECT_EQ(line.Hippari, kNoValue);
    EXPECT_EQ(line.TekkinRyo, kNoValue);
    EXPECT_EQ(line.Kankaku, kNoValue);
  }
  // Odd counts and stirrups compute without a crash.
  for (int16_t honsuu : {int16_t{-5}, int16_t{32000}}) {
    for (int16_t starrap : {int16_t{-7}, int16_t{99}}) {
      CDataKekkaLine line;
      line.TekkinNo = 2;
      line.TekkinHonsuu = honsuu;
      line.StarrapNo = starrap;
      line.StarrapHonsuu = 0;
      Recalc(false, line);
    }
  }
}

}  // namespace
