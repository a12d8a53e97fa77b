/*
 * Pins the limit-state design to hand-worked numbers, from one line to the whole search.
 * Cal_KekkaSeinouLine goes from the material factors through bending, crack width and shear to the
 * stirrup spacing and the lap joint, and stores a ratio, a sign and a verdict for its checks.
 * Check_KekkaLineSeinou then combines the verdicts into pass or fail. Moments are in kN m and
 * forces in kN, unlike in the direct calls of the stress design. The globals CurNoriNo and
 * KouhouType decide which checks run, so they are set before a line is computed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/data_kekka.h"
#include "tests/core/member_design_fixture.h"

namespace {

class LimitStateTest : public MemberDesignTest {
 protected:
  // D16 x 3 with the case's stirrups (D10, two legs), as the search sets a line.
  CDataKekkaLineSeinou Line(int16_t bars = 3) const {
    CDataKekkaLineSeinou line;
    line.Tekkin.TekkinNo = 2;
    line.Tekkin.Honsuu = bars;
    line.Starrap.TekkinNo = 0;
    line.Starrap.Honsuu = 2;
    return line;
  }
  // Md1 and Vpd1 belong to the ultimate state, Md2 and Vpd2 to serviceability, where kNoValue
  // means that there is no such action. The stirrup setting and the factors are read from the
  // fixture at the call, so a test changes them first.
  void Verify(CDataKekkaLineSeinou& line, double Md1, double Md2, double Vpd1, double Vpd2, double d = 235,
              double l1 = 200) {
    CDataKekka::Cal_KekkaSeinouLine(line, 300, 300, d, l1, 40, Md1, Md2, Vpd1, Vpd2, nori.DataStarrap(),
                                    nori.DataSeinouKeisuu(), kTrue);
  }
};

TEST_F(LimitStateTest, MaterialsFollowTheConcreteStrength) {
  struct Case {
    double fck;
    double alphaCalc, alpha, ecuCalc, ecu, beta, k1Calc, k1, k2;
  };
  // The Calc fields keep the value before its limit. Alpha is 0.88 - 0.004 f'ck, at most 0.68; k1
  // is 1 - 0.003 f'ck, at most 0.85; the strain is (155 - f'ck) / 30000, kept within 0.0025 and
  // 0.0035. Beta uses the limited strain: 0.52 + 80 x 0.0035 = 0.8 for 24, where the unlimited
  // 0.0044 would give 0.9.
  const Case cases[] = {
      // 0.88 - 0.096 = 0.784; 131 / 30000 = 0.00437; 0.52 + 0.28; 1 - 0.072
      {24, 0.78, 0.68, 0.0044, 0.0035, 0.8, 0.93, 0.85, 0.4},
      // no limit applies; 0.52 + 80 x 0.0032 = 0.776
      {60, 0.64, 0.64, 0.0032, 0.0032, 0.8, 0.82, 0.82, 0.4},
      // 65 / 30000 = 0.00217 is raised to the lower bound
      {90, 0.52, 0.52, 0.0022, 0.0025, 0.7, 0.73, 0.73, 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fck);
    nori.DataSeinouKeisuu().fck = c.fck;
    CDataKekkaLineSeinou line = Line();
    Verify(line, 30, kNoValue, 60, kNoValue);
    EXPECT_EQ(line.AlphaCalc, c.alphaCalc);
    EXPECT_EQ(line.Alpha, c.alpha);
    EXPECT_EQ(line.EcuCalc, c.ecuCalc);
    EXPECT_EQ(line.Ecu, c.ecu);
    EXPECT_EQ(line.beta, c.beta);
    EXPECT_EQ(line.k1Calc, c.k1Calc);
    EXPECT_EQ(line.k1, c.k1);
    EXPECT_EQ(line.k2, c.k2);
  }
}

// The unlimited factor is kept beside the limited one. At d 200 the 1.5 comes from rounding 1.495,
// at d 150 from the limit.
TEST_F(LimitStateTest, DepthFactorIsLimitedTo15) {
  struct Case {
    double d;
    double calc;
    double betad;
  };
  // (1000 / 200)^(1/4) = 1.495; (1000 / 150)^(1/4) = 1.607
  const Case cases[] = {{200, 1.5, 1.5}, {150, 1.61, 1.5}, {235, 1.44, 1.44}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    CDataKekkaLineSeinou line = Line();
    Verify(line, 30, kNoValue, 60, kNoValue, c.d);
    EXPECT_EQ(line.BetadCalc, c.calc);
    EXPECT_EQ(line.Betad, c.betad);
  }
}

// Ground-anchor case 5, D16 x 3 and D10 stirrups in 300 x 300, d 235,
// l1 200; Md 30 / 15 kN m, Vpd 60 / 58 kN; f'ck 24, fyk 345, fwyk 295,
// Es 200, Ec 25, gc 1.3 / 1.0, gb 1.15, 1.3, 1.1, 1.3, 1.0, gi 1.2 / 1.0.
// By hand:
//   f'cd = 24 / 1.3 = 18.46, p = 595.8 / 70500 = 0.00845,
//   pb = 0.68 x 0.0035 / (0.0035 + 345 / 200000) x 18.46 / 345 = 0.02437,
//   Mu = 16567.5 x 0.00845 x 0.345 x (1 - 0.4 / 0.68 x 0.15792) = 43.81,
//   Vcd = 1.44 x 0.95 x 0.53 x 70.5 / 1.3 = 39.32,
//   s1 = 142.7 x 295 x 204.3 / (1.1 x (72 - 39.32) x 1000) = 239.2 -> 239 -> 225,
//   s2 = 120 x 142.7 x 204.3 / ((58 - 55.94) x 1000) = 1698 -> 300,
//   W = 0.99 x (228 + 0.7 x 76) x (119.3 / 200000 + 0.00015) = 0.2078,
//   kc = 38 / 16 + 15 x 142.7 / (225 x 16) = 2.9696, ld = 0.6 x 345 x 16 / 7.168 = 462.05.
TEST_F(LimitStateTest, OneGroundAnchorLineByHand) {
  // Case 5 has both limit states, so the crack width and the stirrup stress are computed too.
  CurNoriNo = 5;
  CDataKekkaLineSeinou line = Line();
  Verify(line, 30, 15, 60, 58);

  EXPECT_EQ(line.Tekkin.Honsuu, 3);
  // From the surface to the bar: 300 - 235 - 16 / 2 = 57, not the cover of 40 passed in.
  EXPECT_EQ(line.C, 57);
  EXPECT_EQ(line.L1, 200);
  EXPECT_EQ(line.fyd, 345);
  EXPECT_EQ(line.Fcd[1], 18.46);
  EXPECT_EQ(line.p, 0.00845);
  EXPECT_EQ(line.pb, 0.02437);
  EXPECT_EQ(line.pb75, 0.01828);
  EXPECT_EQ(line.pb75Fugou, "≦");
  EXPECT_EQ(line.pb75Hantei, 1);
  EXPECT_EQ(line.Mu, 43.81);
  EXPECT_EQ(line.Mud, 38.1);
  // 1.2 x 30 / 38.1 = 0.945. Ratios are rounded up, so one just above 1 cannot be shown as
  // passing.
  EXPECT_EQ(line.GanmaiM, 0.95);
  EXPECT_EQ(line.GanmaiMFugou, "≦");
  EXPECT_EQ(line.GanmaiMHantei, 1);
  EXPECT_EQ(line.BetapCalc, 0.95);
  EXPECT_EQ(line.Betap, 0.95);
  EXPECT_EQ(line.FvcdCalc[1], 0.53);
  EXPECT_EQ(line.Fvcd[1], 0.53);
  EXPECT_EQ(line.Vcd[1], 39.32);
  EXPECT_EQ(line.fwyd, 295);
  EXPECT_EQ(line.Z, 204.3);
  // Centre distance of the bars, (200 - 16) / 2. The clear distance of 76 in the crack width and
  // the lap joint is this less one bar.
  EXPECT_EQ(line.cs, 92);
  EXPECT_EQ(line.nDash, 8);
  EXPECT_EQ(line.k, 0.306);
  EXPECT_EQ(line.j, 0.898);
  EXPECT_EQ(line.Sigmase, 119.3);
  // The 228 in the crack width is 4 x 57. The limit is 0.005 x 57 = 0.285, so both sides depend on
  // C.
  EXPECT_EQ(line.W, 0.208);
  EXPECT_EQ(line.Wa, 0.285);
  EXPECT_EQ(line.GanmaiW, 0.73);
  EXPECT_EQ(line.GanmaiWHantei, 1);
  EXPECT_EQ(line.Fcd[2], 24);
  EXPECT_EQ(line.FvcdCalc[2], 0.58);
  EXPECT_EQ(line.Fvcd[2], 0.58);
  EXPECT_EQ(line.Vcd[2], 55.94);
  EXPECT_EQ(line.Vcd7, 39.16);
  // Set because the serviceability shear of 58 reaches 0.7 x 55.94 = 39.16; the stirrup stress is
  // then checked as well.
  EXPECT_EQ(line.IsNeedHibiwareKentou, kTrue);
  EXPECT_EQ(line.StarrapFugou, "≧");
  // The smaller of the two spacings governs, and the values below use this rounded 225, not the
  // raw 239: 142.7 x 295 x 204.3 / 225 / 1.1 gives the 34.75 kN of Vsd.
  EXPECT_EQ(line.Starrap.Kankaku, 225);
  EXPECT_EQ(line.Vsd, 34.75);
  EXPECT_EQ(line.Vyd, 74.07);
  EXPECT_EQ(line.fwcdCalc, 5.37);
  EXPECT_EQ(line.fwcd, 5.37);
  EXPECT_EQ(line.Vwcd, 291.22);
  EXPECT_EQ(line.VwcdFugou, "≦");
  EXPECT_EQ(line.VwcdHantei, 1);
  EXPECT_EQ(line.GanmaiV1, 0.98);
  EXPECT_EQ(line.GanmaiV1Hantei, 1);
  // (58 - 55.94) x 1000 x 225 / (142.7 x 204.3), set against the 120 used for s2.
  EXPECT_EQ(line.Sigmawpd, 15.9);
  EXPECT_EQ(line.GanmaiSigma, 0.14);
  EXPECT_EQ(line.GanmaiSigmaFugou, "≦");
  EXPECT_EQ(line.GanmaiSigmaHantei, 1);
  EXPECT_EQ(line.GanmaiV2, kNoValue);  // reserved
  EXPECT_EQ(line.GanmaiV2Hantei, kHanteiNone);
  EXPECT_EQ(line.CanHaiti, kTrue);
  EXPECT_EQ(CDataKekka::Check_KekkaLineSeinou(line, kTrue), kTrue);

  const CDataTugite& lap = line.Tugite;
  EXPECT_EQ(lap.fbodCalc, 1.792);
  EXPECT_EQ(lap.fbod, 1.792);
  EXPECT_EQ(lap.A, 76);
  // The smaller of the distance C of the line, 57, and half the clear distance, 76 / 2.
  EXPECT_EQ(lap.C, 38);
  EXPECT_EQ(lap.kc, 2.97);
  EXPECT_EQ(lap.Alpha, 0.6);
  EXPECT_EQ(lap.ld, 463);
}

// kc is the governing distance over the bar diameter, here without a stirrup share. The upper end
// of a band belongs to the larger factor: 2.5 still gives 0.7 and 2.501 gives 0.6, while 1.5 still
// gives 0.9. The cover of 40.016 is chosen to land just past the edge, with bars far enough apart
// not to govern.
TEST_F(LimitStateTest, LapJointConfinementAndLengthFactor) {
  struct Case {
    const char* what;
    int16_t kouhou;
    double lineC, cs, phi;
    int16_t n;
    double A, C, kc, alpha, ld;
  };
  const Case cases[] = {
      // ld = alpha x 345 x 16 / (4 x 1.792), rounded up
      {"cover 40, clear distance 60", kKouhouFukituke, 40, 76, 16, 3, 60, 30, 1.875, 0.8, 617},
      {"cover 40, clear distance 100", kKouhouFukituke, 40, 116, 16, 3, 100, 40, 2.5, 0.7, 540},
      {"single bar: the cover", kKouhouFukituke, 24, 76, 16, 1, -7, 24, 1.5, 0.9, 694},
      {"kc just above 2.5", kKouhouFukituke, 40.016, 200, 16, 2, 184, 40.016, 2.501, 0.6, 463},
      {"catalogue frame: the cover", kKouhouRTFrame, 16, -8, 16, 3, -7, 16, 1.0, 1.0, 771},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataTugite lap;
    // A marker: it survives where no clear distance is computed, for a single bar and for the
    // catalogue frame.
    lap.A = -7;
    lap.Cal_Tugite(24, 1.3, c.kouhou, 345, c.lineC, c.cs, c.phi, c.n, kFalse, kNoValue, kNoValue);
    EXPECT_EQ(lap.fbodCalc, 1.792);  // 0.28 x 24^(2/3) / 1.3 = 1.79206
    EXPECT_EQ(lap.A, c.A);
    EXPECT_EQ(lap.C, c.C);
    EXPECT_EQ(lap.kc, c.kc);
    EXPECT_EQ(lap.Alpha, c.alpha);
    EXPECT_EQ(lap.ld, c.ld);
  }
  CDataTugite strong;
  strong.Cal_Tugite(60, 1.0, kKouhouFukituke, 345, 40, 116, 16, 3, kFalse, kNoValue, kNoValue);
  EXPECT_EQ(strong.fbodCalc, 4.291);  // 0.28 x 60^(2/3) = 4.2913
  // Limited to 3.2, while the Calc field keeps the unlimited value.
  EXPECT_EQ(strong.fbod, 3.2);
}

// Case 3 may use a single bar, case 4 needs at least two even when every count is tried. A user
// limit below the first count leaves 0 bars, but the bar row, the most bars, l1 and the stirrup
// row are still filled in. Such a line fails the check.
TEST_F(LimitStateTest, SearchStartsAtTwoBarsInTheCombinedCases) {
  struct Case {
    int16_t caseNo;
    int16_t evenNum;
    int16_t maxTekkin;
    int16_t bars;
  };
  const Case cases[] = {
      {3, 0, kNoValueInt16, 1}, {3, 1, kNoValueInt16, 2}, {4, 0, kNoValueInt16, 2},
      {4, 1, kNoValueInt16, 2}, {4, 0, 1, 0},  // the user's limit is below the first count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseNo * 10 + c.evenNum);
    CurNoriNo = c.caseNo;
    nori.DataMmtSdr().Mmax = 5;  // one D16 carries it
    nori.DataMmtSdr().Smax = 10;
    nori.DataNoriwaku().MaxTekkin = c.maxTekkin;
    Kekka().TekkinEvenNum = c.evenNum;
    RunBothDesigns();
    const CDataKekkaLineSeinou& line = Kekka().TateKekkaLineSeinou[2];
    EXPECT_EQ(line.Tekkin.TekkinNo, 2);
    EXPECT_EQ(line.Tekkin.MaxHonsuu, 4);
    EXPECT_EQ(line.Tekkin.Honsuu, c.bars);
    EXPECT_EQ(line.L1, 200);
    EXPECT_EQ(line.Starrap.TekkinNo, 0);
    EXPECT_EQ(CDataKekka::Check_KekkaLineSeinou(line, kTrue), c.bars == 0 ? kFalse : kTrue);
  }
}

TEST_F(LimitStateTest, AnchorLineWithoutStirrupsFailsFromSevenTenthsOfTheConcreteShear) {
  CurNoriNo = 5;
  nori.DataStarrap().IsStarrap = kFalse;
  struct Case {
    double Vpd2;
    int16_t need;
    int16_t passes;
  };
  // 0.7 x Vcd(2) = 0.7 x 55.94 = 39.16
  const Case cases[] = {{30, kFalse, kTrue}, {39.16, kTrue, kFalse}, {58, kTrue, kFalse}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Vpd2);
    CDataKekkaLineSeinou line = Line();
    Verify(line, 30, 15, 30, c.Vpd2);
    EXPECT_EQ(line.IsNeedHibiwareKentou, c.need);
    EXPECT_EQ(line.StarrapFugou, c.need == kTrue ? "≧" : "＜");
    EXPECT_EQ(line.GanmaiV1, 0.92);  // 1.2 x 30 / 39.32, no stirrup share
    EXPECT_EQ(line.Vsd, 0);
    // Without stirrups the spacing and Vsd are 0, not kNoValue, while the web and stirrup stress
    // verdicts stay not computed. The check is told that there are no stirrups, so the missing web
    // verdict does not count against the line.
    EXPECT_EQ(line.Starrap.Kankaku, 0);
    EXPECT_EQ(line.VwcdHantei, kHanteiNone);
    EXPECT_EQ(line.GanmaiSigmaHantei, kHanteiNone);
    EXPECT_EQ(line.Tugite.kc, 2.375);  // 38 / 16 without stirrups
    EXPECT_EQ(line.Tugite.ld, 540);    // 0.7 x 345 x 16 / 7.168 = 539.06
    EXPECT_EQ(CDataKekka::Check_KekkaLineSeinou(line, kFalse), c.passes);
    EXPECT_EQ(line.CanHaiti, c.passes);
  }
}

// The spacing formula divides by gi x Vpd - Vcd. At 2 x 19.66 - 39.32 that is zero and below it
// negative, so these cases take the maximum of 300 instead.
TEST_F(LimitStateTest, ConcreteCarryingTheShearGivesTheLargestSpacing) {
  CurNoriNo = 4;
  struct Case {
    const char* what;
    double gi1;
    double Vpd1;
    double spacing;
  };
  const Case cases[] = {
      {"1.2 x 30 below Vcd 39.32", 1.2, 30, 300},
      {"2 x 19.66 equal to Vcd", 2.0, 19.66, 300},
      {"Vpd equal to Vcd", 1.0, 39.32, 300},
      {"1.2 x 60 above Vcd", 1.2, 60, 225},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nori.DataSeinouKeisuu().Ganmai[1] = c.gi1;
    CDataKekkaLineSeinou line = Line();
    Verify(line, 30, kNoValue, c.Vpd1, kNoValue);
    // The equal cases rest on this exact value; if it moved they would no longer test the
    // boundary.
    ASSERT_EQ(line.Vcd[1], 39.32);
    EXPECT_EQ(line.Starrap.Kankaku, c.spacing);
  }
}

// A check whose ratio a zero divisor left without a value fails instead of
// counting as not computed.
TEST_F(LimitStateTest, ACheckWithoutAValueNeverPasses) {
  const std::vector<std::pair<const char*, std::function<void(CDataSeinouKeisuu&)>>> cases = {
      {"bending member factor 0", [](auto& k) { k.Ganmab[1] = 0; }},
      {"concrete shear member factor 0", [](auto& k) { k.Ganmab[2] = 0; }},
      {"web member factor 0", [](auto& k) { k.Ganmab[4] = 0; }},
      {"steel factor 0", [](auto& k) { k.GanmaS = 0; }},
  };
  // Case 4 checks bending and shear without the serviceability checks, so the four verdicts below
  // are the ones to expect.
  CurNoriNo = 4;
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    CDataSeinouKeisuu k = nori.DataSeinouKeisuu();
    change(k);
    CDataKekkaLineSeinou line = Line();
    CDataKekka::Cal_KekkaSeinouLine(line, 300, 300, 235, 200, 40, 30, kNoValue, 60, kNoValue, nori.DataStarrap(), k,
                                    kTrue);
    EXPECT_EQ(CDataKekka::Check_KekkaLineSeinou(line, kTrue), kFalse);
    EXPECT_EQ(line.CanHaiti, kFalse);
    for (const auto& [fugou, hantei] : {std::pair{&line.pb75Fugou, line.pb75Hantei},
                                        std::pair{&line.GanmaiMFugou, line.GanmaiMHantei},
                                        std::pair{&line.VwcdFugou, line.VwcdHantei},
                                        std::pair{&line.GanmaiV1Fugou, line.GanmaiV1Hantei}}) {
      // The verdict must be a failure and not merely absent, and the sign shown must agree with
      // it.
      EXPECT_NE(hantei, kHanteiNone);
      EXPECT_EQ(*fugou, hantei == kHanteiOK ? "≦" : "＞");
    }
  }
}

TEST_F(LimitStateTest, CatalogueFrameOfAFrameOnlyCaseIsNotCheckedForShear) {
  KouhouType = kKouhouRTFrame;
  struct Case {
    int16_t caseNo;
    int16_t isStarrap;
    bool shear;
    int16_t canHaiti;
    double spacing;
  };
  // For the catalogue frame the case number decides: case 3 skips shear and keeps the pitch
  // already on the line, case 4 computes it and overwrites 150 with 225. With stirrups switched
  // on, a web check that was not computed fails the line, hence the second row.
  const Case cases[] = {
      {3, kFalse, false, kTrue, 150},
      {3, kTrue, false, kFalse, 150},  // the web check stays not computed
      {4, kTrue, true, kTrue, 225},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseNo * 10 + c.isStarrap);
    CurNoriNo = c.caseNo;
    nori.DataStarrap().IsStarrap = c.isStarrap;
    CDataKekkaLineSeinou line = Line();
    line.Starrap.Kankaku = 150;  // the catalogue's pitch
    Verify(line, 30, kNoValue, 60, kNoValue, 235, 0);
    // Other frames derive this from h and d, which would give 57.
    EXPECT_EQ(line.C, 40);         // the cover as given
    EXPECT_EQ(line.L1, kNoValue);  // not written for a catalogue section
    EXPECT_EQ(line.cs, -8);        // (0 - 16) / 2
    EXPECT_EQ(line.GanmaiMHantei, 1);
    EXPECT_EQ(line.Vcd[1] != kNoValue, c.shear);
    EXPECT_EQ(line.GanmaiV1Hantei, c.shear ? kHanteiOK : kHanteiNone);
    EXPECT_EQ(line.GanmaiV1Fugou, c.shear ? "≦" : "");
    EXPECT_EQ(line.Starrap.Kankaku, c.spacing);
    EXPECT_EQ(line.CanHaiti, c.canHaiti);
    // With l1 0 the bar distance is negative and cannot govern, so the lap joint falls back to the
    // cover.
    EXPECT_EQ(line.Tugite.C, 40);
  }
}

// The fit includes the D10 stirrup, which the limit from Cal_MaxHonsuuSeinou leaves out. A line
// that does not fit has its count set to 0 and gets no further results.
TEST_F(LimitStateTest, LineThatDoesNotFitGetsNoBars) {
  struct Case {
    const char* what;
    double h;
    double l1;
    int16_t bars;
  };
  const Case cases[] = {
      {"fits exactly", 293, 200, 3},      // 235 + 8 + 10 + 40; 200 + 2 x 50
      {"too shallow with stirrups", 292, 200, 0},
      {"too wide with stirrups", 300, 201, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataKekkaLineSeinou line = Line();
    CDataKekka::Cal_KekkaSeinouLine(line, 300, c.h, 235, c.l1, 40, 30, kNoValue, 60, kNoValue, nori.DataStarrap(),
                                    nori.DataSeinouKeisuu(), 0);
    EXPECT_EQ(line.Tekkin.Honsuu, c.bars);
    EXPECT_EQ(line.p != kNoValue, c.bars != 0);
  }
}

TEST_F(LimitStateTest, DesignActionsGoIntoTheFactorData) {
  // A reference on purpose: the run writes the design actions into the same object that supplies
  // the factors.
  CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
  k.Ganmaf[1] = 1.1;
  k.Ganmaa[1] = 1.05;
  struct Case {
    int16_t caseNo;
    bool serviceability;
  };
  const Case cases[] = {{4, false}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseNo);
    CurNoriNo = c.caseNo;
    // Markers: only a case with serviceability writes the second index. Its factors stay 1.0, so
    // 20 and 40 come through unchanged.
    k.TateMd[2] = k.TateVpd[2] = k.TateMDash[2] = k.TateVDash[2] = 7;
    RunBothDesigns();
    // 20 kN m and 40 kN: M' = 22, Md = 23.1; V' = 44, Vpd = 46.2.
    EXPECT_EQ(k.TateMDash[1], 22);
    EXPECT_EQ(k.TateMd[1], 23.1);
    EXPECT_EQ(k.TateVDash[1], 44);
    EXPECT_EQ(k.TateVpd[1], 46.2);
    EXPECT_EQ(k.TateMd[2], c.serviceability ? 20 : 7);
    EXPECT_EQ(k.TateVpd[2], c.serviceability ? 40 : 7);
    EXPECT_EQ(k.TateMDash[2], c.serviceability ? 20 : 7);
    EXPECT_EQ(k.YokoMd[1], kNoValue);  // common section: no horizontal design
  }
}

TEST_F(LimitStateTest, ChosenLineIsRecomputedWithTheL1OfItsBarRow) {
  CurNoriNo = 4;
  CDataKekkaLineSeinou& chosen = Kekka().TateInsKekkaLineSeinou;
  // Four bars are the user's choice and must survive the run; the values set after it are stale
  // and must be replaced.
  chosen = Line(4);
  chosen.L1 = 123;
  chosen.GanmaiMHantei = 0;
  chosen.Tugite.ld = 1;
  RunBothDesigns();
  EXPECT_EQ(chosen.Tekkin.Honsuu, 4);
  EXPECT_EQ(chosen.L1, 200);
  // Rounded down, unlike the ratios.
  EXPECT_EQ(chosen.cs, 61);  // (200 - 16) / 3 = 61.3
  EXPECT_EQ(chosen.GanmaiMHantei, 1);
  EXPECT_NE(chosen.Tugite.ld, 1);
}

}  // namespace
