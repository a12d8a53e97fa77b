// Limit-state member design: the design actions of both limit states, the
// bar search per direction and the verification of one member line.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/common/design_rounding.h"
#include "core/calc/kekka_section.h"
#include "core/data/data_kekka.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

using namespace DesignRounding;

namespace {

using PerLimitState = CDataSeinouKeisuu::PerLimitState;

// This switches on the second limit state: its actions, the crack width and the stirrup stress.
bool IsAnchor() { return MainModule2::IsAnchorCase(CurNoriNo); }

// The comparison sign and check of value against limit; a value that could
// not be computed fails.
void Judge(double value, double limit, std::string& fugou, int32_t& hantei) {
  const bool ok = Has(value) && Has(limit) && value <= limit;
  fugou = ok ? kFugouOK : kFugouNG;
  hantei = ok ? kHanteiOK : kHanteiNG;
}

// M', V', Md and Vpd of one direction into the limit-state data: the
// serviceability values only in the ground-anchor cases.
void DesignActions(double M, double V, CDataSeinouKeisuu& k, PerLimitState& MDash, PerLimitState& VDash,
                   PerLimitState& Md, PerLimitState& Vpd) {
  auto times = [](double a, double b) { return R(Q({a, b}, [&] { return a * b; }), 2); };
  for (std::size_t i : {std::size_t{2}, std::size_t{1}}) {
    // Outside the anchor cases the entries with index 2 are not written, so a reader must test the
    // case first, as RecalcKekkaLineSeinou does.
    if (i == 2 && !IsAnchor()) continue;
    // The factors are applied in two steps because both products are stored. A moment of 50 with
    // factors 1.2 and 1.1 gives 60 and then 66.
    MDash[i] = times(M, k.Ganmaf[i]);
    VDash[i] = times(V, k.Ganmaf[i]);
    Md[i] = times(MDash[i], k.Ganmaa[i]);
    Vpd[i] = times(VDash[i], k.Ganmaa[i]);
  }
}

// The stirrup spacing one limit state asks for: the required spacing
// rounded down to the step and kept between the smallest and largest
// spacing. `differs` false, or a zero divisor (the factored shear equals
// what the concrete carries), leaves 0 and so the largest spacing.
double StirrupSpacing(double numer, double denom, bool differs, const CDataStarrap& st) {
  double s = 0;
  // A negative divisor means that the concrete carries more than the shear; the negative spacing
  // that results ends as the largest one below. 26.25e6 over 121000 gives 216, and a step of 50
  // makes it 200.
  if (differs && Has(denom) && denom != 0) s = Down(Q({numer, denom}, [&] { return numer / denom; }), 0);
  // The divisor is tested again because s is still 0 when it is missing, and that 0 would pass for
  // "no stirrups required".
  if (!Has(s) || !Has(denom)) return kNoValue;
  s = CDataKekka::Cal_Marume(s, st.Marume);
  if (s <= 0) s = st.KankakuMax;  // the concrete alone carries the shear
  if (s > st.KankakuMax) s = st.KankakuMax;
  // The minimum is applied last and may therefore widen the spacing beyond the required one; the
  // shear check in step 7 works with this final value and shows whether it still suffices.
  if (s >= 0 && s < st.KankakuMin) s = st.KankakuMin;
  return s;
}

// This is the counterpart of DesignOuryokuLines: the smallest passing count per bar size, then the
// verification of the chosen line.
void DesignSeinouLines(std::array<CDataKekkaLineSeinou, CDataKekka::kLineCount>& lines,
                       CDataKekkaLineSeinou& chosen, const KekkaSection& s, const PerLimitState& Md,
                       const PerLimitState& Vpd, int16_t TekkinEvenNum, const CDataStarrap& DataStarrap,
                       const CDataSeinouKeisuu& DataSeinouKeisuu) {
  const int step = TekkinEvenNum == 1 ? 2 : 1;
  // The bolt and anchor cases start at two bars in both modes.
  const int kind = MainModule2::CaseKind(CurNoriNo);
  // In steps of one, kinds 1 and 2 start at 1 + 1 = 2 bars and the others at 1; in even mode all
  // start at 2.
  const int first = step + ((kind == 1 || kind == 2) && TekkinEvenNum != 1 ? 1 : 0);

  for (int16_t i = 0; i < CDataKekka::kLineCount; ++i) {
    CDataKekkaLineSeinou& line = lines[static_cast<std::size_t>(i)];
    line.InitData();
    line.Tekkin.TekkinNo = i;
    line.Tekkin.Honsuu = 0;
    const double phi = KekkaSection::Bar(i)->Kei;
    const double l1 = s.L1For(phi);
    line.Tekkin.MaxHonsuu = CDataKekka::Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);
    // Cal_KekkaSeinouLine takes stirrup area and diameter from the line and not from DataStarrap,
    // so they must be set before the search.
    line.Starrap.TekkinNo = DataStarrap.StarrapNo;
    line.Starrap.Honsuu = DataStarrap.Honsuu;
    line.L1 = l1;
    const int16_t limit = s.Limit(line.Tekkin.MaxHonsuu);
    bool passed = false;
    for (int count = first; limit > 0 && count <= limit && !passed; count += step) {
      // The count is written on each pass, because the verification sets it to 0 when the bars do
      // not fit.
      line.Tekkin.Honsuu = static_cast<int16_t>(count);
      CDataKekka::Cal_KekkaSeinouLine(line, s.b, s.h, s.d, l1, s.kaburi, Md[1], Md[2], Vpd[1], Vpd[2], DataStarrap,
                                      DataSeinouKeisuu, 0);
      passed = CDataKekka::Check_KekkaLineSeinou(line, DataStarrap.IsStarrap) == kTrue;
    }
  }
  const int16_t no = chosen.Tekkin.TekkinNo;
  if (no != kNoValueInt16 && KekkaSection::Bar(no)) {
    // The loop above stored l1 for this bar size, so the chosen line has to be verified after it.
    const double l1 = lines[static_cast<std::size_t>(no)].L1;
    CDataKekka::Cal_KekkaSeinouLine(chosen, s.b, s.h, s.d, l1, s.kaburi, Md[1], Md[2], Vpd[1], Vpd[2], DataStarrap,
                                    DataSeinouKeisuu, kTrue);
  }
}

// The factors of the checks this case makes, and the stirrup settings.
bool SeinouInputComplete(const CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  // Stirrup use and anchor case are passed on because they decide which factors are needed.
  return DataSeinouKeisuu.CheckDataInput(DataStarrap.IsStarrap, ToFlag(IsAnchor())) && DataStarrap.CheckDataInput();
}

}  // namespace

void CDataKekka::Cal_KekkaSeinouTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                     CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  if (CurNoriNo == 0) return;  // case 0 has horizontal members only
  for (auto& line : TateKekkaLineSeinou) line.InitData();
  TateInsKekkaLineSeinou.InitData2();
  if (!KekkaSection::FrameInputComplete(DataNoriwaku) || !DataMmtSdr.CheckDataInputTate() ||
      !SeinouInputComplete(DataSeinouKeisuu, DataStarrap))
    return;

  const KekkaSection s = KekkaSection::Tate(DataNoriwaku);
  const bool own = DataNoriwaku.senDanmen != 0;
  CDataSeinouKeisuu& k = DataSeinouKeisuu;
  // The design actions are stored in DataSeinouKeisuu, which is why it is not const here;
  // RecalcKekkaLineSeinou reads them from there later.
  DesignActions(own ? DataMmtSdr.TateMmax : DataMmtSdr.Mmax, own ? DataMmtSdr.TateSmax : DataMmtSdr.Smax, k,
                k.TateMDash, k.TateVDash, k.TateMd, k.TateVpd);
  DesignSeinouLines(TateKekkaLineSeinou, TateInsKekkaLineSeinou, s, k.TateMd, k.TateVpd, TekkinEvenNum, DataStarrap,
                    k);
}

void CDataKekka::Cal_KekkaSeinouYoko(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                     CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  // The same rule as in Cal_KekkaOuryokuYoko: outside case 0 a common section is covered by the
  // vertical design.
  if (CurNoriNo != 0 && DataNoriwaku.senDanmen == 0) return;
  for (auto& line : YokoKekkaLineSeinou) line.InitData();
  YokoInsKekkaLineSeinou.InitData2();
  if (!KekkaSection::FrameInputComplete(DataNoriwaku) || !DataMmtSdr.CheckDataInputYoko() ||
      !SeinouInputComplete(DataSeinouKeisuu, DataStarrap))
    return;

  const KekkaSection s = KekkaSection::Yoko(DataNoriwaku);
  CDataSeinouKeisuu& k = DataSeinouKeisuu;
  DesignActions(DataMmtSdr.YokoMmax, DataMmtSdr.YokoSmax, k, k.YokoMDash, k.YokoVDash, k.YokoMd, k.YokoVpd);
  DesignSeinouLines(YokoKekkaLineSeinou, YokoInsKekkaLineSeinou, s, k.YokoMd, k.YokoVpd, TekkinEvenNum, DataStarrap,
                    k);
}

// The steps run in a fixed order, since each works with the stored results of the earlier ones.
// The function only verifies the given bar count; the search over counts lies in
// DesignSeinouLines.
void CDataKekka::Cal_KekkaSeinouLine(CDataKekkaLineSeinou& KekkaLine, double b, double h, double d, double l1,
                                     int16_t kaburi, double Md1, double Md2, double Vpd1, double Vpd2,
                                     const CDataStarrap& DataStarrap, const CDataSeinouKeisuu& DataSeinouKeisuu,
                                     int16_t calMaxHonsuuFlag) {
  (void)calMaxHonsuuFlag;
  CDataKekkaLineSeinou& L = KekkaLine;
  const CDataSeinouKeisuu& K = DataSeinouKeisuu;
  const bool anchor = IsAnchor();
  const bool heiyou = MainModule2::IsCurHeiyouCase();
  const bool rt = KouhouType == kKouhouRTFrame;
  const bool withStirrups = DataStarrap.IsStarrap == kTrue;
  // n refers to the line's own count, so setting it to 0 below reports to the caller that the bars
  // do not fit.
  int16_t& n = L.Tekkin.Honsuu;
  const double phi = L.Tekkin.TekkinKei();
  const double As = L.Tekkin.TekkinRyo();
  // Without stirrups the diameter stays 0, and the fit tests then count cover and bars only.
  double phiw = 0;
  double Aw = 0;

  // 1. Entry: the actions, and the fit of bars and stirrups.
  if (!rt) {
    // The second pair of actions is demanded only in the anchor cases, as DesignActions fills it
    // in no others.
    if (!Has(Md1) || !Has(Vpd1)) return;
    if (anchor && (!Has(Md2) || !Has(Vpd2))) return;
    if (n == 0) return;
    if (withStirrups) phiw = L.Starrap.TekkinKei();
    if (!Check_Takasa(d, h, phi, phiw, kaburi)) {
      n = 0;
      return;
    }
    if (withStirrups) {
      Aw = L.Starrap.TekkinRyo();
      if (!Has(Aw)) return;
    }
    if (!Check_Haba(b, l1, phiw, kaburi)) {
      n = 0;
      return;
    }
    if (!Has(As)) return;
    // The cover is what remains between the bar's face and the edge: h 500, d 400 and phi 20 leave
    // 90.
    L.C = R(Q({h, d, phi}, [&] { return h - (d + phi / 2); }), 0);
    L.L1 = l1;
  } else {
    // A catalogue section: the cover is given and the bars fit by design.
    if (!Has(Md1) || (heiyou && !Has(Vpd1))) return;
    if (!Has(As)) return;
    if (withStirrups) {
      Aw = L.Starrap.TekkinRyo();
      phiw = L.Starrap.TekkinKei();
      if (!Has(Aw)) return;
    }
    L.C = kaburi == kNoValueInt16 ? kNoValue : kaburi;
  }

  // 2. Materials.
  const double fck = K.fck;
  // The cap governs up to a strength of 50: 24 gives 0.784 and so 0.68, while 60 gives 0.64 and
  // stays.
  L.AlphaCalc = R(Q({fck}, [&] { return 0.88 - 0.004 * fck; }), 2);
  L.Alpha = Min(L.AlphaCalc, 0.68);
  L.EcuCalc = R(Q({fck}, [&] { return (155 - fck) / 30000; }), 4);
  // The ultimate strain is kept between 0.0025 and 0.0035. A strength of 24 gives 0.0044 and is
  // capped, 60 gives 0.0032 and stays.
  L.Ecu = !Has(L.EcuCalc) ? kNoValue : L.EcuCalc > 0.0035 ? 0.0035 : L.EcuCalc < 0.0025 ? 0.0025 : L.EcuCalc;
  L.fyd = R(Q({K.fyk, NZ(K.GanmaS)}, [&] { return K.fyk / K.GanmaS; }), 0);
  L.Fcd[1] = R(Q({fck, NZ(K.GanmaC[1])}, [&] { return fck / K.GanmaC[1]; }), 2);
  L.p = R(Q({As, NZ(b), NZ(d)}, [&] { return As / (b * d); }), 5);
  const double alpha = L.Alpha, ecu = L.Ecu, fyd = L.fyd, fcd = L.Fcd[1], p = L.p;
  // The balanced steel ratio, at which the steel yields just as the concrete reaches its ultimate
  // strain. The factor 1000 brings Es to the unit of fyd. With fyd 345, Es 200, fcd 18.46, alpha
  // 0.68 and ecu 0.0035 it is about 0.0244.
  L.pb = R(Q({alpha, ecu, NZ(fyd), NZ(K.Es), fcd},
             [&] { return alpha * (ecu / (ecu + fyd / (K.Es * 1000))) * (fcd / fyd); }),
           5);
  // Staying at 75 percent of the balanced ratio or less makes the steel yield before the concrete
  // crushes.
  L.pb75 = R(Q({L.pb}, [&] { return 0.75 * L.pb; }), 5);
  Judge(p, L.pb75, L.pb75Fugou, L.pb75Hantei);
  L.beta = R(Q({ecu}, [&] { return 0.52 + 80 * ecu; }), 1);
  L.k1Calc = R(Q({fck}, [&] { return 1 - 0.003 * fck; }), 2);
  L.k1 = Min(L.k1Calc, 0.85);
  L.k2 = R(Q({L.beta}, [&] { return L.beta / 2; }), 1);

  // 3. Bending.
  const double beta = L.beta, k1 = L.k1, k2 = L.k2;
  // The bracket reduces the lever arm by the depth of the compression block; the two factors 1e-3
  // turn N mm into kN m. With b 1000, d 400, p 0.005, fyd 345, fcd 18.46, beta 0.8, k1 0.85 and k2
  // 0.4 the result is about 261.
  L.Mu = R(Q({b, d, p, fyd, k2, NZ(beta), NZ(k1), NZ(fcd)},
             [&] { return b * d * d * 1e-3 * p * fyd * 1e-3 * (1 - k2 / (beta * k1) * (p * fyd / fcd)); }),
           2);
  L.Mud = R(Q({L.Mu, NZ(K.Ganmab[1])}, [&] { return L.Mu / K.Ganmab[1]; }), 2);
  // The factored action is divided by the capacity, so up to 1 passes; the later checks follow the
  // same pattern.
  L.GanmaiM = Up(Q({K.Ganmai[1], Md1, NZ(L.Mud)}, [&] { return K.Ganmai[1] * (Md1 / L.Mud); }), 2);
  Judge(L.GanmaiM, 1, L.GanmaiMFugou, L.GanmaiMHantei);

  // A catalogue frame of a frame-only case is not checked for shear.
  const bool shear = !(rt && !heiyou);

  // 4. Shear capacity of the concrete.
  if (shear) {
    // Shallow members get a higher shear strength: d 400 gives 1.26, and the cap of 1.5 governs
    // below about 198.
    L.BetadCalc = R(Q({NZ(d)}, [&] { return std::pow(1000 / d, 0.25); }), 2);
    L.Betad = Min(L.BetadCalc, 1.5);
    // More steel raises the shear strength by the cube root of its percentage: p 0.005 is 0.5
    // percent and gives 0.79.
    L.BetapCalc = R(Q({p}, [&] { return std::pow(100 * p, 1.0 / 3); }), 2);
    L.Betap = Min(L.BetapCalc, 1.5);
    L.FvcdCalc[1] = R(Q({fcd}, [&] { return 0.2 * std::pow(fcd, 1.0 / 3); }), 2);
    L.Fvcd[1] = Min(L.FvcdCalc[1], 0.72);
    // With the factors 1.26, 0.79 and 0.53 on 1000 by 400 and a member factor of 1.3, the concrete
    // carries about 162 kN.
    L.Vcd[1] = R(Q({L.Betad, L.Betap, L.Fvcd[1], b, d, NZ(K.Ganmab[2])},
                   [&] { return L.Betad * L.Betap * 1 * L.Fvcd[1] * 1e-3 * b * d / K.Ganmab[2]; }),
                 2);
    // fwyd and Z serve the stirrups in step 7 and depend on neither their number nor their
    // spacing.
    L.fwyd = R(Q({K.fwyk, NZ(K.GanmaS)}, [&] { return K.fwyk / K.GanmaS; }), 0);
    L.Z = R(Q({d}, [&] { return d / 1.15; }), 1);
  }

  // 5. Centre spacing of the bars.
  if (n != 1) {
    const double spans = n - 1.0;
    // l1 spans the outer faces, so one diameter comes off before dividing by the gaps: 800 with 7
    // bars of 20 gives 780 / 6 = 130. A single bar has no gap and would divide by zero.
    L.cs = R(Q({l1, phi, NZ(spans)}, [&] { return (l1 - phi) / spans; }), 0);
  }

  // 6. Crack width and serviceability shear.
  if (anchor) {
    // The ratio comes from the two moduli here, whereas the allowable-stress design uses a fixed
    // 15. k and j then follow the formulas of Cal_k and Cal_j.
    L.nDash = R(Q({K.Es, NZ(K.Ec)}, [&] { return K.Es / K.Ec; }), 2);
    const double np = Q({L.nDash, p}, [&] { return L.nDash * p; });
    L.k = R(Q({np}, [&] { return std::sqrt(2 * np + np * np) - np; }), 3);
    L.j = R(Q({L.k}, [&] { return 1 - L.k / 3; }), 3);
    L.Sigmase = R(Q({Md2, NZ(As), NZ(L.j), NZ(d)}, [&] { return Md2 * 1e6 / (As * L.j * d); }), 2);
    L.W = R(Q({K.k1, K.k2, L.C, L.cs, phi, L.Sigmase, NZ(K.Es), K.Ecsd},
              [&] {
                // A length from cover and clear bar spacing is multiplied by the strain of steel
                // stress and shrinkage. With K.k1 and K.k2 at 1, C 90, cs 130, phi 20, a stress of
                // 100, Es 200 and Ecsd 150 it is 1.1 * 437 * 0.00065, about 0.312.
                return 1.1 * K.k1 * K.k2 * 1 * (4 * L.C + 0.7 * (L.cs - phi)) *
                       (L.Sigmase / (K.Es * 1e3) + K.Ecsd * 1e-6);
              }),
            3);
    const double k4 = K.k4();
    // The permitted crack width is proportional to the cover, so a larger C raises both W and its
    // limit.
    L.Wa = R(Q({k4, L.C}, [&] { return k4 * L.C; }), 3);
    L.GanmaiW = Up(Q({K.Ganmai[2], L.W, NZ(L.Wa)}, [&] { return K.Ganmai[2] * L.W / L.Wa; }), 2);
    Judge(L.GanmaiW, 1, L.GanmaiWFugou, L.GanmaiWHantei);
    L.Fcd[2] = R(Q({fck, NZ(K.GanmaC[2])}, [&] { return fck / K.GanmaC[2]; }), 2);
    L.FvcdCalc[2] = R(Q({L.Fcd[2]}, [&] { return 0.2 * std::pow(L.Fcd[2], 1.0 / 3); }), 2);
    L.Fvcd[2] = Min(L.FvcdCalc[2], 0.72);
    // Betad and Betap are taken over from step 4, as they depend only on depth and steel ratio;
    // strength and member factor are those of the second limit state.
    L.Vcd[2] = R(Q({L.Betad, L.Betap, L.Fvcd[2], b, d, NZ(K.Ganmab[5])},
                   [&] { return L.Betad * L.Betap * 1 * L.Fvcd[2] * 1e-3 * b * d / K.Ganmab[5]; }),
                 2);
    L.Vcd7 = R(Q({L.Vcd[2]}, [&] { return 0.7 * L.Vcd[2]; }), 2);
    // Without a limit to compare with, the stirrup-stress check is taken to apply.
    L.IsNeedHibiwareKentou = ToFlag(!Has(L.Vcd7) || Vpd2 >= L.Vcd7);
    // The sign only displays the decision above; a shear equal to the limit already calls for the
    // check.
    L.StarrapFugou = L.IsNeedHibiwareKentou == kTrue ? "≧" : "＜";
  }

  // 7. Stirrups and the shear checks.
  if (shear) {
    double s = 0;
    if (withStirrups) {
      const double Vcd1 = L.Vcd[1];
      const double numer1 = Q({Aw, L.fwyd, L.Z}, [&] { return Aw * L.fwyd * L.Z; });
      // This is the shear equation of Vsd solved for the spacing: stirrups must carry what the
      // factored shear exceeds the concrete's share by. The factor 1e3 turns kN into N to match
      // the numerator.
      const double denom1 =
          Q({K.Ganmab[3], K.Ganmai[1], Vpd1, Vcd1}, [&] { return K.Ganmab[3] * (K.Ganmai[1] * Vpd1 - Vcd1) * 1e3; });
      s = StirrupSpacing(numer1, denom1, Vpd1 != Vcd1, DataStarrap);
      if (anchor) {
        const double Vcd2 = L.Vcd[2];
        // The second limit state works with the permitted stirrup stress Sigmaa in place of the
        // yield strength.
        const double numer2 = Q({K.Sigmaa, Aw, L.Z}, [&] { return K.Sigmaa * Aw * L.Z; });
        const double denom2 = Q({K.Ganmai[2], Vpd2, Vcd2}, [&] { return K.Ganmai[2] * (Vpd2 - Vcd2) * 1e3; });
        const double s2 = StirrupSpacing(numer2, denom2, Vpd2 != Vcd2, DataStarrap);
        // The closer spacing satisfies both limit states. If either is missing there is no result,
        // so a half-computed spacing cannot pass as complete.
        s = Has(s) && Has(s2) ? std::min(s, s2) : kNoValue;
      }
    }
    L.Starrap.Kankaku = s;
    // The stirrup share is worked out from the final, rounded spacing. Aw 250, fwyd 300, spacing
    // 200, Z 348 and a factor of 1.1 give about 119 kN; without stirrups the share is a plain 0,
    // so Vyd is the concrete's alone.
    L.Vsd = !withStirrups ? 0
                          : R(Q({Aw, L.fwyd, NZ(s), L.Z, NZ(K.Ganmab[3])},
                                [&] { return Aw * L.fwyd * 1e-3 / s * (L.Z / K.Ganmab[3]); }),
                              2);
    L.Vyd = R(Q({L.Vcd[1], L.Vsd}, [&] { return L.Vcd[1] + L.Vsd; }), 2);
    if (withStirrups) {
      L.fwcdCalc = R(Q({fcd}, [&] { return 1.25 * std::sqrt(fcd); }), 2);
      L.fwcd = Min(L.fwcdCalc, 9.8);
      L.Vwcd = R(Q({L.fwcd, b, d, NZ(K.Ganmab[4])}, [&] { return L.fwcd * b * d / K.Ganmab[4] * 1e-3; }), 2);
      // The shear capacity with stirrups may not exceed what the web concrete bears in diagonal
      // compression; closer stirrups raise Vyd and can therefore fail this check.
      Judge(L.Vyd, L.Vwcd, L.VwcdFugou, L.VwcdHantei);
    }
    L.GanmaiV1 = Up(Q({K.Ganmai[1], Vpd1, NZ(L.Vyd)}, [&] { return K.Ganmai[1] * (Vpd1 / L.Vyd); }), 2);
    Judge(L.GanmaiV1, 1, L.GanmaiV1Fugou, L.GanmaiV1Hantei);
    if (anchor && withStirrups) {
      // The stress in the stirrups at the chosen spacing. If the concrete alone carries Vpd2 the
      // value is zero or negative, and the check passes.
      L.Sigmawpd = R(Q({Vpd2, L.Vcd[2], s, NZ(Aw), NZ(L.Z)},
                       [&] { return (Vpd2 - L.Vcd[2]) * 1e3 * s / (Aw * L.Z); }),
                     2);
      L.GanmaiSigma =
          Up(Q({K.Ganmai[2], L.Sigmawpd, NZ(K.Sigmaa)}, [&] { return K.Ganmai[2] * L.Sigmawpd / K.Sigmaa; }), 2);
      Judge(L.GanmaiSigma, 1, L.GanmaiSigmaFugou, L.GanmaiSigmaHantei);
    }
  }

  // 8. Acceptance as a chosen line, 9. the lap joint.
  L.CanHaiti = Check_CanHaiti(L, DataStarrap.IsStarrap);
  // The lap joint depends on the final bar count, the bar spacing and the stirrup spacing, so it
  // has to come last.
  L.Tugite.Cal_Tugite(fck, K.GanmaC[1], KouhouType, fyd, L.C, L.cs, phi, n, DataStarrap.IsStarrap,
                      L.Starrap.TekkinRyo(), L.Starrap.Kankaku);
}

void CDataKekka::RecalcKekkaLineSeinou(bool isYoko, CDataKekkaLineSeinou& line, const CDataNoriwaku& DataNoriwaku,
                                       const CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  const KekkaSection s = isYoko ? KekkaSection::Yoko(DataNoriwaku) : KekkaSection::Tate(DataNoriwaku);
  const double phi = line.Tekkin.TekkinKei();
  const double l1 = s.L1For(phi);
  line.Tekkin.MaxHonsuu = Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);
  // The stirrup is always taken from the current settings, unlike in RecalcKekkaLine, which
  // prefers the line's own.
  line.Starrap.TekkinNo = DataStarrap.StarrapNo;
  line.Starrap.Honsuu = DataStarrap.Honsuu;

  // The actions are read as DesignActions left them, so a design of this direction must have run
  // before.
  const PerLimitState& Md = isYoko ? DataSeinouKeisuu.YokoMd : DataSeinouKeisuu.TateMd;
  const PerLimitState& Vpd = isYoko ? DataSeinouKeisuu.YokoVpd : DataSeinouKeisuu.TateVpd;
  const bool anchor = IsAnchor();
  const double Md1 = R(Md[1], 2), Vpd1 = R(Vpd[1], 2);
  // Outside the anchor cases 0 stands in for the second limit state, whose entries are not filled
  // then.
  const double Md2 = anchor ? R(Md[2], 2) : 0, Vpd2 = anchor ? R(Vpd[2], 2) : 0;
  Cal_KekkaSeinouLine(line, s.b, s.h, s.d, l1, s.kaburi, Md1, Md2, Vpd1, Vpd2, DataStarrap, DataSeinouKeisuu, -1);
}

namespace {

int16_t CheckSeinou(const CDataKekkaLineSeinou& L, int16_t IsStarrap, bool uncomputedShearPasses) {
  const bool stirrups = IsStarrap == kTrue;
  // Only an explicit OK counts here, so a check that was not made rejects the line.
  if (L.pb75Hantei != kHanteiOK || L.GanmaiMHantei != kHanteiOK) return kFalse;
  if (stirrups && L.VwcdHantei != kHanteiOK) return kFalse;
  // Judge sets either OK or NG, so a shear verdict of none means that step 7 was not run, as for a
  // catalogue frame of a frame-only case.
  const bool shearOK =
      L.GanmaiV1Hantei == kHanteiOK || (uncomputedShearPasses && L.GanmaiV1Hantei == kHanteiNone);
  if (!shearOK) return kFalse;
  if (IsAnchor()) {
    if (L.GanmaiWHantei != kHanteiOK) return kFalse;
    if (stirrups && L.GanmaiSigmaHantei != kHanteiOK) return kFalse;
    // Without stirrups the serviceability shear must stay below 0.7 Vcd(2).
    if (!stirrups && L.IsNeedHibiwareKentou == kTrue) return kFalse;
  }
  return kTrue;
}

}  // namespace

// The search accepts a bar count only if its shear was actually verified.
int16_t CDataKekka::Check_KekkaLineSeinou(const CDataKekkaLineSeinou& KekkaLine, int16_t IsStarrap) {
  return CheckSeinou(KekkaLine, IsStarrap, false);
}

// The chosen line may also pass without a shear verdict; otherwise a catalogue frame that is
// exempt from the shear check could never be accepted.
int16_t CDataKekka::Check_CanHaiti(const CDataKekkaLineSeinou& KekkaLine, int16_t IsStarrap) {
  return CheckSeinou(KekkaLine, IsStarrap, true);
}
