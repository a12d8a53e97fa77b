// Allowable-stress member design, the entry point of both member designs
// and the helpers the two share.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/common/design_rounding.h"
#include "core/calc/kekka_section.h"
#include "core/data/data_kekka.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

using namespace DesignRounding;

namespace {

// A force in kN m or kN to N mm or N; the no-value stays.
double Scaled(double v, double factor) { return Has(v) ? v * factor : kNoValue; }

}  // namespace

// --- Entry point -------------------------------------------------------------

void CDataKekka::Cal_Kekka(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                           CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap,
                           const CDataKyodo& DataKyodo, int16_t SyousaType) {
  (void)SyousaType;
  // The wipe has to come before both designs, because each of them also verifies the chosen lines
  // by the bar number and count these hold. Clearing the flag here lets a choice made later
  // survive the next call.
  if (InsKekkaDirtyFlag == kTrue) {
    TateInsKekkaLine.InitData();
    YokoInsKekkaLine.InitData();
    TateInsKekkaLineSeinou.InitData();
    YokoInsKekkaLineSeinou.InitData();
    InsKekkaDirtyFlag = kFalse;
  }
  // The two designs have a flag each, so a change that concerns one of them leaves the results of
  // the other standing.
  if (TakeDirtyFlagNonZero(kDirtyKekkaOuryoku)) {
    Cal_KekkaOuryokuTate(DataNoriwaku, DataMmtSdr, DataStarrap, DataKyodo);
    Cal_KekkaOuryokuYoko(DataNoriwaku, DataMmtSdr, DataStarrap, DataKyodo);
  }
  if (TakeDirtyFlagNonZero(kDirtyKekkaSeinou)) {
    Cal_KekkaSeinouTate(DataNoriwaku, DataMmtSdr, DataSeinouKeisuu, DataStarrap);
    Cal_KekkaSeinouYoko(DataNoriwaku, DataMmtSdr, DataSeinouKeisuu, DataStarrap);
  }
}

// --- Shared helpers ----------------------------------------------------------

int16_t CDataKekka::Cal_MaxHonsuuSeinou(double l1, double h, double d, double kei, int16_t Nuki, int16_t Aki,
                                        int16_t kaburi) {
  // The result 0 means that no row can be laid out.
  if (!Has(l1) || !Has(kei)) return 0;
  // Without a free width or a clear spacing no row can be laid out; the
  // unset value taken as a width would let hundreds of bars "fit".
  if (Nuki == kNoValueInt16 || Aki == kNoValueInt16 || kei + Aki <= 0) return 0;
  // The width left beside the middle gap is halved, one bar is taken off, and the rest divided by
  // the pitch gives the further bars of one side. With l1 800, Nuki 300, kei 20 and Aki 80, x is
  // 230, (230 / 100 + 1) * 2 is 6.6 and 6 bars fit. The floor comes after the doubling, so an odd
  // count is possible: 3.6 per side gives 7.
  const float x = static_cast<float>((l1 - Nuki) * 0.5 - kei);
  const double a = std::floor((x / (kei + Aki) + 1) * 2);
  // The negated comparison also catches a result that is not a number; a count above 32767 would
  // not fit the return type.
  if (!(a >= 1) || a > 32767) return 0;
  // d runs to the bar centre, so half a bar and the cover must still fit below it.
  if (!(h >= d + kei / 2 + kaburi)) return 0;
  return static_cast<int16_t>(a);
}

// The frame-only and greening cases have no box-out in their members: the
// wedge-shaped shoulder cases 22 and 23 included, whose frame page has no
// box-out input at all.
int16_t CDataKekka::GetHakonuki(int16_t Nuki, int16_t Aki) {
  // With Aki as the middle gap, the formula of Cal_MaxHonsuuSeinou reduces to (l1 + Aki) / (kei +
  // Aki), one unbroken row: for l1 800, kei 20 and Aki 80 that is 8.8, so 8 bars.
  switch (CurNoriNo) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 10:
    case 22:
    case 23: return Aki;
    default: return Nuki;
  }
}

// The upper limit is applied before the rounding to the step. A required 437 with d 350.5 as the
// limit becomes 350, and with a step of 100 the result is 300. A missing limit gives no spacing at
// all.
double CDataKekka::Cal_Kankaku(double s0, double d, const CDataStarrap& DataStarrap) {
  if (!Has(s0)) return kNoValue;
  const double limit = DataStarrap.IsMaxd == kTrue ? Down(d, 0) : DataStarrap.KankakuMax;
  if (!Has(limit)) return kNoValue;
  const double s = s0 > limit ? limit : s0;
  return Cal_Marume(s, DataStarrap.Marume);
}

// A spacing at or below the step is returned as it is, since rounding would turn it into 0, which
// StirrupSpacing reads as "no stirrups required". With a step of 50, 237 becomes 200, while 37
// stays 37.
double CDataKekka::Cal_Marume(double s, double Marume) {
  if (!Has(s) || !Has(Marume) || Marume <= 0 || !(s > Marume)) return s;
  return Down(s / Marume, 0) * Marume;
}

// l1 is measured over the outer faces of the bars, so cover and stirrup diameter q are added once
// per side. An exact fit passes.
bool CDataKekka::Check_Haba(double b, double l1, double q, double kaburi) { return b >= l1 + 2 * (kaburi + q); }

bool CDataKekka::Check_Takasa(double d, double h, double phi, double q, double kaburi) {
  return h >= d + phi / 2 + q + kaburi;
}

// Both fits are tested with the stirrup diameter, which the earlier test in Cal_KekkaLine leaves
// at 0; a section may hold the bars and still have no room for stirrups.
bool CDataKekka::Check_StarrapHaiti(double b, double l1, double d, double h, double phi, double phiw, double kaburi) {
  return Check_Haba(b, l1, phiw, kaburi) && Check_Takasa(d, h, phi, phiw, kaburi);
}

// --- Formula members ---------------------------------------------------------

double CDataKekka::Cal_TekkinRyo(double Menseki, double Hon) {
  return R(Q({Menseki, Hon}, [&] { return Menseki * Hon; }), 1);
}

double CDataKekka::Cal_p(double As1, double b, double d) {
  return R(Q({As1, NZ(b), NZ(d)}, [&] { return As1 / (b * d); }), 4);
}

// This is the positive root of k² + 2npk - 2np = 0, the neutral axis depth of a cracked elastic
// section as a share of d. For n 15 and p 0.005, np is 0.075 and k about 0.319.
double CDataKekka::Cal_k(double n, double p) {
  return R(Q({n, p}, [&] { return std::sqrt(2 * n * p + (n * p) * (n * p)) - n * p; }), 3);
}

// The concrete stress is a triangle whose resultant lies a third of k below the edge, which leaves
// 1 - k / 3 as the lever arm.
double CDataKekka::Cal_j(double k) { return R(Q({k}, [&] { return 1 - k / 3; }), 3); }

// Equal forces in steel and concrete make steel stress over concrete stress k / (2p); Cal_Assyuku
// divides by this ratio to get from one to the other.
double CDataKekka::Cal_m(double k, double p) { return R(Q({k, NZ(p)}, [&] { return k / (2 * p); }), 2); }

double CDataKekka::Cal_Hippari(double Mmax, double As1, double j, double d) {
  return Up(Q({Mmax, NZ(As1), NZ(j), NZ(d)}, [&] { return Mmax / (As1 * j * d); }), 1);
}

double CDataKekka::Cal_Assyuku(double sigma_s, double m) {
  return Up(Q({sigma_s, NZ(m)}, [&] { return sigma_s / m; }), 2);
}

// A nonzero senTau takes the mean stress over b * d, zero divides by the lever arm j * d and so
// gives the larger stress. 100000 N on 1000 by 400 gives 0.25, or about 0.28 with j 0.894.
double CDataKekka::Cal_Sendan(double Smax, double b, double d, double j, int16_t senTau) {
  if (senTau != 0) return Up(Q({Smax, NZ(b), NZ(d), NZ(j)}, [&] { return Smax / (b * d); }), 3);
  return Up(Q({Smax, NZ(b), NZ(d), NZ(j)}, [&] { return Smax / (b * j * d); }), 3);
}

// The shear is spread over the perimeter of all bars along the lever arm. star scales the result:
// Cal_KekkaLine passes 1 without and 0.5 with stirrups.
double CDataKekka::Cal_Futyaku(double Smax, double d, double j, double tyo, double Hon, double star) {
  return Up(Q({Smax, NZ(d), NZ(j), NZ(tyo), NZ(Hon), star}, [&] { return Smax / (tyo * Hon * j * d) * star; }), 2);
}

// Only half of the allowable stress is credited to the concrete once stirrups are used. senSc
// selects the area in the same way as senTau in Cal_Sendan.
double CDataKekka::Cal_Sc(double tau_ca, double b, double d, double j, int16_t senSc) {
  if (senSc == 0) return Up(Q({tau_ca, b, d, j}, [&] { return 0.5 * tau_ca * b * d * j; }), 0);
  return Up(Q({tau_ca, b, d}, [&] { return 0.5 * tau_ca * b * d; }), 0);
}

double CDataKekka::Cal_Sv(double Smax, double Sc) { return Up(Q({Smax, Sc}, [&] { return Smax - Sc; }), 0); }

// Rounding down keeps the spacing on the safe side. With As2 250, sigma_sa 180, d 400, j 0.9 and
// Sv 100000, the spacing is 162.
double CDataKekka::Cal_SpPure(double As2, double sigma_sa, double d, double j, double Sv) {
  return Down(Q({As2, sigma_sa, d, j, NZ(Sv)}, [&] { return As2 * sigma_sa * d * j / Sv; }), 0);
}

// The lever arm is taken as 7/8 of d, because the true j depends on a bar count not yet known.
// 50e6 N mm at 180 and d 400 needs about 794 mm².
double CDataKekka::Cal_HituyoTekkinRyo(double sigma_sa, double Mmax, double d) {
  return Up(Q({NZ(sigma_sa), Mmax, NZ(d)}, [&] { return Mmax / (sigma_sa * 7 / 8 * d); }), 1);
}

// The bar force, stress times phi² * pi / 4, is equated to the bond on its surface, phi * pi *
// length, which leaves sigma_sa * phi / (4 * tau_0a). For phi 20, 180 and 1.5 that is 600.
double CDataKekka::Cal_ld(double phi, double sigma_sa, double tau_0a) {
  return Up(R(Q({phi, sigma_sa, NZ(tau_0a)}, [&] { return sigma_sa * phi / (4 * tau_0a); }), 3), 0);
}

// --- One line ----------------------------------------------------------------

void CDataKekka::Cal_KekkaLine(CDataKekkaLine& KekkaLine, double l1, double b, double h, double d, int16_t Nuki,
                               double Mmax, double Smax, const CDataKyodo& DataKyodo, const CDataStarrap& DataStarrap,
                               int16_t Aki, int16_t kaburi, int16_t calMaxHonsuuFlag) {
  CDataKekkaLine& L = KekkaLine;
  // The search reuses one line for successive bar counts, so an early return below must not leave
  // the stresses of the previous count for Check_KekkaLine to accept.
  for (double* v : {&L.TekkinRyo, &L.p, &L.k, &L.j, &L.M, &L.Hippari, &L.Assyuku, &L.Sendan, &L.futyaku, &L.Sc, &L.Sv,
                    &L.Kankaku, &L.KankakuPure})
    *v = kNoValue;

  // The count is read once, before the fit test can set the line's own count to 0. An unset count
  // is let through here, because the largest count can still be worked out for it.
  const int16_t n = L.TekkinHonsuu;
  if (!Has(Mmax) || !Has(Smax) || n == 0 || L.TekkinNo == kNoValueInt16 || !Has(DataKyodo.Sendan)) return;
  const TekkinKikaku* bar = KekkaSection::Bar(L.TekkinNo);
  if (!bar) return;
  const double phi = bar->Kei;
  // The bar table's area and perimeter are brought to the mm of the section.
  const double a1 = Q({bar->Menseki}, [&] { return bar->Menseki * 100; });
  const double U = Q({bar->Syuutyou}, [&] { return bar->Syuutyou * 10; });

  if (!Check_Haba(b, l1, 0, kaburi) || !Check_Takasa(d, h, phi, 0, kaburi)) {
    L.TekkinHonsuu = 0;  // the bars do not fit the section
    return;
  }
  // The search passes 0, having stored the largest count itself; the chosen line has to get it
  // here.
  if (calMaxHonsuuFlag != 0) L.MaxHonsuu = Cal_MaxHonsuuSeinou(l1, h, d, phi, Nuki, Aki, kaburi);
  if (n == kNoValueInt16) return;

  const double sigma_sa = DataKyodo.Hippari;
  const double tau_a = DataKyodo.Sendan;
  // Each value feeds the next, so the order is fixed. With 2000 mm² in 1000 by 400, p is 0.005, k
  // about 0.319, j 0.894 and M 31.9; a moment of 100e6 then gives about 140 in the steel and 4.4
  // in the concrete.
  L.TekkinRyo = Cal_TekkinRyo(a1, n);
  L.p = Cal_p(L.TekkinRyo, b, d);
  L.k = Cal_k(15, L.p);
  L.j = Cal_j(L.k);
  L.M = Cal_m(L.k, L.p);
  L.Hippari = Cal_Hippari(Mmax, L.TekkinRyo, L.j, d);
  L.Assyuku = Cal_Assyuku(L.Hippari, L.M);
  L.Sendan = Cal_Sendan(Smax, b, d, L.j, DataKyodo.senSendanOuryoku);

  // A stress equal to the allowable one still counts as carried by the concrete. With stirrups
  // switched off, a stress above it also ends up here, and Check_KekkaLine rejects the line.
  if (L.Sendan <= tau_a || DataStarrap.IsStarrap == 0) {
    L.futyaku = Cal_Futyaku(Smax, d, L.j, U, n, 1);
    L.StarrapNo = kNoValueInt16;
    L.StarrapHonsuu = kNoValueInt16;
  } else {
    // The stirrups take the shear beyond the concrete's share.
    L.futyaku = Cal_Futyaku(Smax, d, L.j, U, n, 0.5);
    // The stirrup is noted in the line itself, from where RecalcKekkaLine takes it in preference
    // to the general setting.
    L.StarrapNo = DataStarrap.StarrapNo;
    L.StarrapHonsuu = DataStarrap.Honsuu;
    const TekkinKikaku* stirrup = KekkaSection::Bar(DataStarrap.StarrapNo);
    const double stirrupArea = stirrup ? Q({stirrup->Menseki}, [&] { return stirrup->Menseki * 100; }) : kNoValue;
    const double legs = DataStarrap.Honsuu == kNoValueInt16 ? kNoValue : DataStarrap.Honsuu;
    L.StarrapTekkinRyo = Cal_TekkinRyo(stirrupArea, legs);
    L.Sc = Cal_Sc(tau_a, b, d, L.j, DataKyodo.senSendanStarrap);
    L.Sv = Cal_Sv(Smax, L.Sc);
    L.KankakuPure = Cal_SpPure(L.StarrapTekkinRyo, sigma_sa, d, L.j, L.Sv);
    const double phiw = stirrup ? stirrup->Kei : kNoValue;
    // If the stirrups do not fit, the spacing stays without a value, and that is what makes
    // Check_KekkaLine fail the line.
    if (Has(phiw) && Check_StarrapHaiti(b, l1, d, h, phi, phiw, kaburi)) {
      L.Kankaku = Cal_Kankaku(L.KankakuPure, d, DataStarrap);
      // With d as the limit in Cal_Kankaku the spacing can still exceed the set maximum: d 400 and
      // a maximum of 300 end at 300 here.
      if (Has(L.Kankaku) && L.Kankaku > DataStarrap.KankakuMax) L.Kankaku = DataStarrap.KankakuMax;
    }
  }
  L.ld = Cal_ld(phi, sigma_sa, DataKyodo.futyaku);
}

// A value equal to its limit passes. The first test compares the steel provided with the steel
// from Cal_HituyoTekkinRyo, which rests on an assumed lever arm; the stresses after it use the
// computed one.
int16_t CDataKekka::Check_KekkaLine(const CDataKekkaLine& KekkaLine, double As1, const CDataKyodo& DataKyodo,
                                    int16_t IsStarrap) {
  const CDataKekkaLine& L = KekkaLine;
  // A stress that could not be computed never lets a line pass.
  if (L.TekkinRyo < As1) return kFalse;
  if (!Has(L.Hippari) || L.Hippari > DataKyodo.Hippari) return kFalse;
  if (!Has(L.Assyuku) || L.Assyuku > DataKyodo.Assyuku) return kFalse;
  if (!Has(L.Sendan)) return kFalse;
  // With stirrups, too high a shear stress is acceptable as long as a spacing was found for it.
  if (IsStarrap == 0) {
    if (L.Sendan > DataKyodo.Sendan) return kFalse;
  } else if (L.Sendan > DataKyodo.Sendan && !Has(L.Kankaku)) {
    return kFalse;
  }
  if (!Has(L.futyaku) || L.futyaku > DataKyodo.futyaku) return kFalse;
  return kTrue;
}

// --- The two directions ------------------------------------------------------

namespace {

// For each bar size the smallest count that passes is kept, and the search stops there. If none
// passes, the line shows the last attempt, so a filled line alone does not mean an accepted one.
void DesignOuryokuLines(std::array<CDataKekkaLine, CDataKekka::kLineCount>& lines, CDataKekkaLine& chosen,
                        const KekkaSection& s, double Mmax, double Smax, double As, int16_t step,
                        const CDataKyodo& DataKyodo, const CDataStarrap& DataStarrap) {
  for (int16_t i = 0; i < CDataKekka::kLineCount; ++i) {
    CDataKekkaLine& line = lines[static_cast<std::size_t>(i)];
    // The line index is the bar number, so kLineCount must not reach beyond the bar table.
    line.TekkinNo = i;
    line.TekkinHonsuu = 0;
    const double phi = KekkaSection::Bar(i)->Kei;
    const double l1 = s.L1For(phi);
    line.MaxHonsuu = CDataKekka::Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);
    const int16_t limit = s.Limit(line.MaxHonsuu);
    bool passed = false;
    // count is an int, so stepping past a limit near 32767 cannot overflow. A step of 2 tries only
    // even counts.
    for (int count = step; limit > 0 && count <= limit && !passed; count += step) {
      line.TekkinHonsuu = static_cast<int16_t>(count);
      CDataKekka::Cal_KekkaLine(line, l1, s.b, s.h, s.d, s.Nuki, Mmax, Smax, DataKyodo, DataStarrap, s.Aki,
                                s.kaburi, 0);
      passed = CDataKekka::Check_KekkaLine(line, As, DataKyodo, DataStarrap.IsStarrap) == kTrue;
    }
  }
  // The chosen line is only verified with its own bar and count, never searched. Its l1 is worked
  // out anew because it depends on the bar diameter.
  const TekkinKikaku* bar = KekkaSection::Bar(chosen.TekkinNo);
  if (chosen.TekkinNo != kNoValueInt16 && bar) {
    CDataKekka::Cal_KekkaLine(chosen, s.L1For(bar->Kei), s.b, s.h, s.d, s.Nuki, Mmax, Smax, DataKyodo, DataStarrap,
                              s.Aki, s.kaburi, kTrue);
  }
}

}  // namespace

void CDataKekka::Cal_KekkaOuryokuTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                      const CDataStarrap& DataStarrap, const CDataKyodo& DataKyodo) {
  if (CurNoriNo == 0) return;  // case 0 has horizontal members only
  // Results are cleared before the input is tested, so incomplete input shows empty lines and not
  // those of earlier data.
  TateAs = kNoValue;
  for (auto& line : TateKekkaLine) line.InitData();
  TateInsKekkaLine.InitData2();
  if (!KekkaSection::FrameInputComplete(DataNoriwaku) || !DataMmtSdr.CheckDataInputTate() ||
      !DataKyodo.CheckDataInput() || !DataStarrap.CheckDataInput())
    return;

  const KekkaSection s = KekkaSection::Tate(DataNoriwaku);
  // A section of its own is designed for the vertical maxima; a common section has to carry the
  // overall maxima, since the horizontal design is then skipped.
  const bool own = DataNoriwaku.senDanmen != 0;
  const double Mmax = Scaled(own ? DataMmtSdr.TateMmax : DataMmtSdr.Mmax, 1e6);
  const double Smax = Scaled(own ? DataMmtSdr.TateSmax : DataMmtSdr.Smax, 1e3);
  TateAs = Cal_HituyoTekkinRyo(DataKyodo.Hippari, Mmax, s.d);
  DesignOuryokuLines(TateKekkaLine, TateInsKekkaLine, s, Mmax, Smax, TateAs, TekkinEvenNum == 1 ? 2 : 1, DataKyodo,
                     DataStarrap);
}

void CDataKekka::Cal_KekkaOuryokuYoko(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                      const CDataStarrap& DataStarrap, const CDataKyodo& DataKyodo) {
  // A common section outside case 0 is covered by the vertical design.
  if (CurNoriNo != 0 && DataNoriwaku.senDanmen == 0) return;
  YokoAs = kNoValue;
  for (auto& line : YokoKekkaLine) line.InitData();
  YokoInsKekkaLine.InitData2();
  if (!KekkaSection::FrameInputComplete(DataNoriwaku) || !DataMmtSdr.CheckDataInputYoko() ||
      !DataKyodo.CheckDataInput() || !DataStarrap.CheckDataInput())
    return;

  const KekkaSection s = KekkaSection::Yoko(DataNoriwaku);
  // This point is reached only in case 0 or with separate sections, so the horizontal maxima are
  // the right ones in either case.
  const double Mmax = Scaled(DataMmtSdr.YokoMmax, 1e6);
  const double Smax = Scaled(DataMmtSdr.YokoSmax, 1e3);
  YokoAs = Cal_HituyoTekkinRyo(DataKyodo.Hippari, Mmax, s.d);
  DesignOuryokuLines(YokoKekkaLine, YokoInsKekkaLine, s, Mmax, Smax, YokoAs, TekkinEvenNum == 1 ? 2 : 1, DataKyodo,
                     DataStarrap);
}

// --- One line from the result page -----------------------------------------

void CDataKekka::RecalcKekkaLine(bool isYoko, CDataKekkaLine& line, const CDataNoriwaku& DataNoriwaku,
                                 const CDataMmtSdr& DataMmtSdr, const CDataKyodo& DataKyodo,
                                 const CDataStarrap& DataStarrap) {
  const KekkaSection s = isYoko ? KekkaSection::Yoko(DataNoriwaku) : KekkaSection::Tate(DataNoriwaku);
  const bool own = DataNoriwaku.senDanmen != 0;
  // The choice of forces must match the one in Cal_KekkaOuryokuTate and Cal_KekkaOuryokuYoko, or a
  // recalculated line would differ from the designed one.
  double Mmax = DataMmtSdr.YokoMmax;
  double Smax = DataMmtSdr.YokoSmax;
  if (!isYoko) {
    Mmax = own ? DataMmtSdr.TateMmax : DataMmtSdr.Mmax;
    Smax = own ? DataMmtSdr.TateSmax : DataMmtSdr.Smax;
  }
  Mmax = Scaled(Mmax, 1e6);
  Smax = Scaled(Smax, 1e3);

  // Without a known bar the largest count becomes 0, and Cal_KekkaLine returns with its results
  // cleared.
  const TekkinKikaku* bar = KekkaSection::Bar(line.TekkinNo);
  const double phi = bar ? bar->Kei : kNoValue;
  const double l1 = s.L1For(phi);
  line.MaxHonsuu = Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);

  // The line's own stirrup choice goes into a copy, so it does not alter the setting used for the
  // other lines.
  CDataStarrap starrap = DataStarrap;
  if (line.StarrapNo != kNoValueInt16) starrap.StarrapNo = line.StarrapNo;
  if (line.StarrapHonsuu != kNoValueInt16) starrap.Honsuu = line.StarrapHonsuu;
  Cal_KekkaLine(line, l1, s.b, s.h, s.d, s.Nuki, Mmax, Smax, DataKyodo, starrap, s.Aki, s.kaburi, kTrue);
}
