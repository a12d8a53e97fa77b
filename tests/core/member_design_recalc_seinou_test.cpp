/*
 * Checks that recomputing a single limit-state line gives what the full design gave for it, and
 * that a changed or damaged line is handled without stale results. RecalcKekkaLineSeinou receives
 * no member forces, so it relies on the design actions that a run leaves in the factor data.
 * RunBothDesigns therefore comes before the lines are recomputed. The case number and the section
 * setting decide which directions have lines to compare.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "core/data/data_kekka.h"
#include "tests/core/member_design_fixture.h"

namespace {

class RecalcSeinouLineTest : public MemberDesignTest {
 protected:
  void SetUp() override {
    MemberDesignTest::SetUp();
    CurSyousaType = 0;
  }
  void Recalc(bool isYoko, CDataKekkaLineSeinou& line) {
    CDataKekka::RecalcKekkaLineSeinou(isYoko, line, nori.DataNoriwaku(), nori.DataSeinouKeisuu(),
                                      nori.DataStarrap());
  }
  // The vertical actions become 25 and 45 against the horizontal 10 and 20, and the sections
  // differ too, so mixing up the directions changes the results.
  void SeparateSections() {
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.senDanmen = 1;
    w.bx = w.hx = 400;
    w.dx = 335;
    w.l1x = 260;
    w.Sinkaburix = 65;
    CDataMmtSdr& f = nori.DataMmtSdr();
    f.TateMmax = 25;
    f.TateSmax = 45;
  }
};

// Every trial line of every designed direction, recomputed without a change
// (its computed values reset, or left as they are), is the design's line.
TEST_F(RecalcSeinouLineTest, UnchangedLinesRecomputeToTheDesignsLines) {
  struct Case {
    const char* what;
    int16_t caseNo;
    bool separate;
    int16_t l1Type;
    int16_t isStarrap;
  };
  const Case cases[] = {
      {"frame only, one section", 3, false, 1, kTrue},
      {"frame only, l1 from the cover, no stirrups", 3, false, 0, kFalse},
      {"case 0", 0, false, 0, kTrue},
      {"rock bolt, separate sections", 4, true, 1, kTrue},
      {"anchor, separate sections, l1 from the cover", 5, true, 0, kTrue},
      {"anchor without stirrups", 5, false, 1, kFalse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the defaults the previous case changed. It also sets the case number to 3, so it
    // must come before the assignment below.
    SetUp();
    CurNoriNo = c.caseNo;
    nori.DataNoriwaku().Sinkaburiy = 60;
    if (c.separate) SeparateSections();
    nori.DataNoriwaku().l1Type = c.l1Type;
    nori.DataStarrap().IsStarrap = c.isStarrap;
    RunBothDesigns();
    int designed = 0, checked = 0;
    for (bool isYoko : {false, true}) {
      if (isYoko ? !(c.caseNo == 0 || c.separate) : c.caseNo == 0) continue;  // not designed
      const auto& lines = isYoko ? Kekka().YokoKekkaLineSeinou : Kekka().TateKekkaLineSeinou;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Tekkin.TekkinNo == kNoValueInt16) continue;
        ++designed;
        if (lines[i].Tekkin.Honsuu > 0) ++checked;
        // Two passes per line: the first shows that old results do no harm, the second that they
        // are not needed. InitData2 empties the computed values but leaves the bar and its count.
        CDataKekkaLineSeinou kept = lines[i];
        Recalc(isYoko, kept);
        EXPECT_EQ(kept, lines[i]) << (isYoko ? "yoko " : "tate ") << i;
        CDataKekkaLineSeinou reset = lines[i];
        reset.InitData2();
        Recalc(isYoko, reset);
        EXPECT_EQ(reset, lines[i]) << "reset first, " << (isYoko ? "yoko " : "tate ") << i;
      }
    }
    // A designed direction has one line for each of the 12 bar rows.
    EXPECT_EQ(designed, (c.caseNo == 0 || !c.separate ? 12 : 24));
    // Lines without bars match too easily to prove anything.
    EXPECT_GT(checked, 0) << "the fixture should place bars on some line";
  }
}

// A horizontal line of separate sections is checked with the horizontal
// actions, the vertical line with the vertical ones.
TEST_F(RecalcSeinouLineTest, EachDirectionTakesItsOwnActions) {
  CurNoriNo = 4;
  SeparateSections();
  RunBothDesigns();
  const CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
  // Equal actions would let a mix-up of the directions pass unnoticed.
  ASSERT_NE(k.YokoMd[1], k.TateMd[1]);
  CDataKekkaLineSeinou line = Kekka().YokoKekkaLineSeinou[2];
  line.Tekkin.Honsuu = 3;
  line.InitData2();
  Recalc(true, line);
  const double gi = k.Ganmai[1];
  // The stored ratio is rounded up to two decimals, so it may exceed the exact one by up to 0.01.
  EXPECT_NEAR(line.GanmaiM, gi * k.YokoMd[1] / line.Mud, 0.011);
  EXPECT_NEAR(line.GanmaiV1, gi * k.YokoVpd[1] / line.Vyd, 0.011);
  CDataKekkaLineSeinou tate = Kekka().TateKekkaLineSeinou[2];
  tate.Tekkin.Honsuu = 3;
  Recalc(false, tate);
  EXPECT_NEAR(tate.GanmaiM, gi * k.TateMd[1] / tate.Mud, 0.011);
}

// A changed bar takes its own l1, most bars and the case's stirrup; a bar
// outside the table or no count leaves the line unchecked and never fails.
TEST_F(RecalcSeinouLineTest, BarChangesAndDamagedLines) {
  nori.DataNoriwaku().l1Type = 0;
  nori.DataNoriwaku().Sinkaburiy = 60;
  RunBothDesigns();
  CDataKekkaLineSeinou line = Kekka().TateKekkaLineSeinou[0];
  line.Tekkin.TekkinNo = 2;
  // RecalcKekkaLine differs here: it keeps a stirrup set on the line.
  line.Starrap.TekkinNo = 5;  // a stirrup of its own is not kept
  line.InitData2();
  Recalc(false, line);
  EXPECT_EQ(line.Tekkin.MaxHonsuu, Kekka().TateKekkaLineSeinou[2].Tekkin.MaxHonsuu);
  EXPECT_EQ(line.L1, Kekka().TateKekkaLineSeinou[2].L1);
  EXPECT_EQ(line.Starrap.TekkinNo, nori.DataStarrap().StarrapNo);

  // The table has rows 0 to 11, so -1 and 12 lie just outside. Even the usable count of 3 must not
  // lead to a check.
  for (int16_t no : {int16_t{-1}, int16_t{12}, kNoValueInt16}) {
    for (int16_t n : {int16_t{0}, kNoValueInt16, int16_t{3}}) {
      CDataKekkaLineSeinou bad;
      bad.Tekkin.TekkinNo = no;
      bad.Tekkin.Honsuu = n;
      Recalc(false, bad);
      EXPECT_EQ(bad.GanmaiMHantei, kHanteiNone) << no << " " << n;
      EXPECT_NE(bad.CanHaiti, kTrue);
    }
  }
}

}  // namespace
