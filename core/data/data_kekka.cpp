/*
 * Sizes the reinforcing bars of a frame's vertical and horizontal members, by allowable stress and
 * by limit state, and checks catalogue frames against their own capacities. Cal_Kekka runs the
 * designs whose dirty flags are raised. A design clears its results, checks its inputs, builds the
 * section and the forces, then raises the bar count of one bar size at a time until the line
 * passes; the separately chosen line is calculated afterwards with its own bar. The limit-state
 * design stores its design actions in CDataSeinouKeisuu, so it has to run before
 * RecalcKekkaLineSeinou reads them. CurNoriNo and InsKekkaDirtyFlag are state shared with the rest
 * of the program.
 */
#include "core/data/data_kekka.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/common/design_rounding.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/data/kekka_section.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

using namespace DesignRounding;

void CDataKekka::InitData() {
  for (auto& line : TateKekkaLine) line.InitData();
  for (auto& line : YokoKekkaLine) line.InitData();
  TateAs = kNoValue;
  YokoAs = kNoValue;
  // 1 limits the bar searches to even counts; with another value, such as the 0 that Serialize
  // gives old records, they try consecutive counts.
  TekkinEvenNum = 1;
  TateInsKekkaLine.InitData();
  YokoInsKekkaLine.InitData();
  for (auto& line : TateKekkaLineSeinou) line.InitData();
  for (auto& line : YokoKekkaLineSeinou) line.InitData();
  TateInsKekkaLineSeinou.InitData();
  YokoInsKekkaLineSeinou.InitData();
  KekkaKaniFukituke.InitData();
}

void CDataKekka::Copy(const CDataKekka& vData) {
  for (std::size_t i = 0; i < kLineCount; ++i) {
    TateKekkaLine[i].Copy(vData.TateKekkaLine[i]);
    YokoKekkaLine[i].Copy(vData.YokoKekkaLine[i]);
    TateKekkaLineSeinou[i].Copy(vData.TateKekkaLineSeinou[i]);
    YokoKekkaLineSeinou[i].Copy(vData.YokoKekkaLineSeinou[i]);
  }
  TateAs = vData.TateAs;
  YokoAs = vData.YokoAs;
  TekkinEvenNum = vData.TekkinEvenNum;
  TateInsKekkaLine.Copy(vData.TateInsKekkaLine);
  YokoInsKekkaLine.Copy(vData.YokoInsKekkaLine);
  TateInsKekkaLineSeinou.Copy(vData.TateInsKekkaLineSeinou);
  YokoInsKekkaLineSeinou.Copy(vData.YokoInsKekkaLineSeinou);
}

// Stores the chosen lines and the counting mode; the tables of searched lines are not written and
// have to be calculated again after a load. The order of the objects and fields is the record
// layout, so new fields need a version test like the ones below.
void CDataKekka::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  const bool dropChoice = !isLoad && InsKekkaDirtyFlag == kTrue;
  io.BeginObject("CDataKekka");
  // A raised flag means the chosen lines no longer fit the current inputs, so they are emptied
  // before being written. Saving therefore changes this object. The flag itself stays raised, and
  // Cal_Kekka or Cal_KekkaRTFrame lowers it later.
  if (dropChoice) {
    TateInsKekkaLine.InitData();
    YokoInsKekkaLine.InitData();
  }
  io.BeginObject("TateInsKekkaLine");
  TateInsKekkaLine.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("YokoInsKekkaLine");
  YokoInsKekkaLine.Serialize(io, isLoad, docver);
  io.EndObject();

  if (!isLoad || docver > 201) {
    io.Int16(isLoad, TekkinEvenNum, "TekkinEvenNum");
  } else {
    TekkinEvenNum = 0;  // versions 200 and 201 tried every count
  }

  // Records before version 400 hold no limit-state lines; loading one leaves these two as the
  // object had them before the load.
  if (!isLoad || docver >= 400) {
    if (dropChoice) {
      TateInsKekkaLineSeinou.InitData();
      YokoInsKekkaLineSeinou.InitData();
    }
    io.BeginObject("TateInsKekkaLineSeinou");
    TateInsKekkaLineSeinou.Serialize(io, isLoad, docver);
    io.EndObject();
    io.BeginObject("YokoInsKekkaLineSeinou");
    YokoInsKekkaLineSeinou.Serialize(io, isLoad, docver);
    io.EndObject();
  }
  io.EndObject();
}

// Allowable-stress member design, the entry point of both member designs
// and the helpers the two share.

namespace {

// A force in kN m or kN to N mm or N; the no-value stays.
double Scaled(double v, double factor) { return Has(v) ? v * factor : kNoValue; }

}  // namespace

// --- Entry point -------------------------------------------------------------

void CDataKekka::Cal_Kekka(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                           CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap,
                           const CDataKyodo& DataKyodo, int16_t SyousaType) {
  (void)SyousaType;
  // Outdated choices have to go before the designs run, because both designs finish by calculating
  // the chosen line from the bar number it holds.
  if (InsKekkaDirtyFlag == kTrue) {
    TateInsKekkaLine.InitData();
    YokoInsKekkaLine.InitData();
    TateInsKekkaLineSeinou.InitData();
    YokoInsKekkaLineSeinou.InitData();
    InsKekkaDirtyFlag = kFalse;
  }
  // The two designs have separate flags, so one call can run both, one or neither; a design that
  // does not run keeps its earlier results.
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
  if (!Has(l1) || !Has(kei)) return 0;
  // Without a free width or a clear spacing no row can be laid out; the
  // unset value taken as a width would let hundreds of bars "fit".
  if (Nuki == kNoValueInt16 || Aki == kNoValueInt16 || kei + Aki <= 0) return 0;
  // Half the width left beside the box-out, less one bar. The value is narrowed to float before
  // the division, so changing its type can change the count when a row fits almost exactly.
  const float x = static_cast<float>((l1 - Nuki) * 0.5 - kei);
  // Bars per half, doubled before rounding down so that an odd count is possible. With l1 240,
  // Nuki 40, Aki 40 and kei 16, x is 84, 84 / 56 + 1 is 2.5, and the result is 5 bars: 5 x 16 + 4
  // x 40 is exactly 240.
  const double a = std::floor((x / (kei + Aki) + 1) * 2);
  // Written as a negated comparison so that a NaN also gives 0; the upper bound keeps the cast to
  // int16_t in range.
  if (!(a >= 1) || a > 32767) return 0;
  if (!(h >= d + kei / 2 + kaburi)) return 0;
  return static_cast<int16_t>(a);
}

// The frame-only and greening cases have no box-out in their members: the
// wedge-shaped shoulder cases 22 and 23 included, whose frame page has no
// box-out input at all.
int16_t CDataKekka::GetHakonuki(int16_t Nuki, int16_t Aki) {
  // Returning the clear spacing as the box-out width is what removes the box-out:
  // Cal_MaxHonsuuSeinou then reduces to (l1 + Aki) / (kei + Aki), the count of one unbroken row.
  // Returning 0 instead would leave no gap in the middle of the row.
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

double CDataKekka::Cal_Kankaku(double s0, double d, const CDataStarrap& DataStarrap) {
  if (!Has(s0)) return kNoValue;
  // The upper limit is either the effective depth in whole units or the largest spacing of the
  // settings. The limit is applied before the rounding step, so a required 312 with d 235 and a
  // step of 50 becomes 235 and then 200.
  const double limit = DataStarrap.IsMaxd == kTrue ? Down(d, 0) : DataStarrap.KankakuMax;
  if (!Has(limit)) return kNoValue;
  const double s = s0 > limit ? limit : s0;
  return Cal_Marume(s, DataStarrap.Marume);
}

double CDataKekka::Cal_Marume(double s, double Marume) {
  // A spacing not above the step is returned unchanged; rounding it down would turn 40 with a step
  // of 50 into 0. A missing or non-positive step switches the rounding off.
  if (!Has(s) || !Has(Marume) || Marume <= 0 || !(s > Marume)) return s;
  return Down(s / Marume, 0) * Marume;
}

// The bar row l1 needs the cover and one stirrup leg of diameter q on both sides; q is 0 when
// stirrups are left out of the check.
bool CDataKekka::Check_Haba(double b, double l1, double q, double kaburi) { return b >= l1 + 2 * (kaburi + q); }

// Here d runs to the centre of the bars, so half a bar, the stirrup and the cover must still fit
// beyond it.
bool CDataKekka::Check_Takasa(double d, double h, double phi, double q, double kaburi) {
  return h >= d + phi / 2 + q + kaburi;
}

bool CDataKekka::Check_StarrapHaiti(double b, double l1, double d, double h, double phi, double phiw, double kaburi) {
  return Check_Haba(b, l1, phiw, kaburi) && Check_Takasa(d, h, phi, phiw, kaburi);
}

// --- Formula members ---------------------------------------------------------

double CDataKekka::Cal_TekkinRyo(double Menseki, double Hon) {
  return R(Q({Menseki, Hon}, [&] { return Menseki * Hon; }), 1);
}

// These formulas round their own results, and the next formula takes the rounded figure. With As1
// 400, b 300 and d 250, p is 0.0053, k with n 15 is 0.327 and j is 0.891. Changing the digits of
// one step therefore shifts the later results.
double CDataKekka::Cal_p(double As1, double b, double d) {
  return R(Q({As1, NZ(b), NZ(d)}, [&] { return As1 / (b * d); }), 4);
}

double CDataKekka::Cal_k(double n, double p) {
  return R(Q({n, p}, [&] { return std::sqrt(2 * n * p + (n * p) * (n * p)) - n * p; }), 3);
}

double CDataKekka::Cal_j(double k) { return R(Q({k}, [&] { return 1 - k / 3; }), 3); }

double CDataKekka::Cal_m(double k, double p) { return R(Q({k, NZ(p)}, [&] { return k / (2 * p); }), 2); }

double CDataKekka::Cal_Hippari(double Mmax, double As1, double j, double d) {
  return Up(Q({Mmax, NZ(As1), NZ(j), NZ(d)}, [&] { return Mmax / (As1 * j * d); }), 1);
}

double CDataKekka::Cal_Assyuku(double sigma_s, double m) {
  return Up(Q({sigma_s, NZ(m)}, [&] { return sigma_s / m; }), 2);
}

// senTau picks the mean stress over b d or the stress over b j d. The lever arm is required in
// both modes, so a line without j gets no shear stress in either.
double CDataKekka::Cal_Sendan(double Smax, double b, double d, double j, int16_t senTau) {
  if (senTau != 0) return Up(Q({Smax, NZ(b), NZ(d), NZ(j)}, [&] { return Smax / (b * d); }), 3);
  return Up(Q({Smax, NZ(b), NZ(d), NZ(j)}, [&] { return Smax / (b * j * d); }), 3);
}

// The divisor is the total bar perimeter, tyo times Hon, by the lever arm. The factor star is 1
// without stirrups and 0.5 when stirrups take part.
double CDataKekka::Cal_Futyaku(double Smax, double d, double j, double tyo, double Hon, double star) {
  return Up(Q({Smax, NZ(d), NZ(j), NZ(tyo), NZ(Hon), star}, [&] { return Smax / (tyo * Hon * j * d) * star; }), 2);
}

// The concrete is credited with half its allowable shear stress once stirrups are needed; senSc
// chooses whether the lever arm j enters.
double CDataKekka::Cal_Sc(double tau_ca, double b, double d, double j, int16_t senSc) {
  if (senSc == 0) return Up(Q({tau_ca, b, d, j}, [&] { return 0.5 * tau_ca * b * d * j; }), 0);
  return Up(Q({tau_ca, b, d}, [&] { return 0.5 * tau_ca * b * d; }), 0);
}

double CDataKekka::Cal_Sv(double Smax, double Sc) { return Up(Q({Smax, Sc}, [&] { return Smax - Sc; }), 0); }

double CDataKekka::Cal_SpPure(double As2, double sigma_sa, double d, double j, double Sv) {
  return Down(Q({As2, sigma_sa, d, j, NZ(Sv)}, [&] { return As2 * sigma_sa * d * j / Sv; }), 0);
}

// The real j depends on the bars still to be found, so 7/8 stands in for it. For 10,000,000 N mm,
// 160 N/mm2 and d 250 this gives 285.714, kept as 285.8. Check_KekkaLine uses it as the least bar
// area.
double CDataKekka::Cal_HituyoTekkinRyo(double sigma_sa, double Mmax, double d) {
  return Up(Q({NZ(sigma_sa), Mmax, NZ(d)}, [&] { return Mmax / (sigma_sa * 7 / 8 * d); }), 1);
}

// Rounding to three digits first keeps floating-point noise from pushing an exact length up by
// one. With phi 16, 160 and 1.4 the length is 457.143 and becomes 458.
double CDataKekka::Cal_ld(double phi, double sigma_sa, double tau_0a) {
  return Up(R(Q({phi, sigma_sa, NZ(tau_0a)}, [&] { return sigma_sa * phi / (4 * tau_0a); }), 3), 0);
}

// --- One line ----------------------------------------------------------------

void CDataKekka::Cal_KekkaLine(CDataKekkaLine& KekkaLine, double l1, double b, double h, double d, int16_t Nuki,
                               double Mmax, double Smax, const CDataKyodo& DataKyodo, const CDataStarrap& DataStarrap,
                               int16_t Aki, int16_t kaburi, int16_t calMaxHonsuuFlag) {
  // The search calls this on the same line for one count after another, so the earlier count's
  // stresses and spacing are cleared first. A return before the formulas then leaves values that
  // Check_KekkaLine rejects.
  CDataKekkaLine& L = KekkaLine;
  for (double* v : {&L.TekkinRyo, &L.p, &L.k, &L.j, &L.M, &L.Hippari, &L.Assyuku, &L.Sendan, &L.futyaku, &L.Sc, &L.Sv,
                    &L.Kankaku, &L.KankakuPure})
    *v = kNoValue;

  const int16_t n = L.TekkinHonsuu;
  // A count of 0 means no bars and ends here. An unset count goes on for now, so that the largest
  // possible count can still be found for a chosen bar whose count is missing.
  if (!Has(Mmax) || !Has(Smax) || n == 0 || L.TekkinNo == kNoValueInt16 || !Has(DataKyodo.Sendan)) return;
  const TekkinKikaku* bar = KekkaSection::Bar(L.TekkinNo);
  if (!bar) return;
  const double phi = bar->Kei;
  // The bar table's areas and perimeters are brought from cm2 and cm to mm2 and mm, to match
  // forces in N and lengths in mm.
  const double a1 = Q({bar->Menseki}, [&] { return bar->Menseki * 100; });
  const double U = Q({bar->Syuutyou}, [&] { return bar->Syuutyou * 10; });

  // Stirrups are left out of this fit because it is not yet known whether the line needs them;
  // their diameter is checked further down.
  if (!Check_Haba(b, l1, 0, kaburi) || !Check_Takasa(d, h, phi, 0, kaburi)) {
    L.TekkinHonsuu = 0;  // the bars do not fit the section
    return;
  }
  if (calMaxHonsuuFlag != 0) L.MaxHonsuu = Cal_MaxHonsuuSeinou(l1, h, d, phi, Nuki, Aki, kaburi);
  // The count is needed from here on; the largest count has been set by now.
  if (n == kNoValueInt16) return;

  const double sigma_sa = DataKyodo.Hippari;
  const double tau_a = DataKyodo.Sendan;
  // The order is fixed: the bar ratio needs the area, k needs the ratio, j and M need k, and the
  // stresses need j and M.
  L.TekkinRyo = Cal_TekkinRyo(a1, n);
  L.p = Cal_p(L.TekkinRyo, b, d);
  L.k = Cal_k(15, L.p);
  L.j = Cal_j(L.k);
  L.M = Cal_m(L.k, L.p);
  L.Hippari = Cal_Hippari(Mmax, L.TekkinRyo, L.j, d);
  L.Assyuku = Cal_Assyuku(L.Hippari, L.M);
  L.Sendan = Cal_Sendan(Smax, b, d, L.j, DataKyodo.senSendanOuryoku);

  // This branch also takes lines that exceed the allowable stress while stirrups are switched off;
  // Check_KekkaLine then rejects them. The line's stirrup number and count are emptied, so
  // RecalcKekkaLine falls back to the settings for it.
  if (L.Sendan <= tau_a || DataStarrap.IsStarrap == 0) {
    L.futyaku = Cal_Futyaku(Smax, d, L.j, U, n, 1);
    L.StarrapNo = kNoValueInt16;
    L.StarrapHonsuu = kNoValueInt16;
  } else {
    // The stirrups take the shear beyond the concrete's share.
    L.futyaku = Cal_Futyaku(Smax, d, L.j, U, n, 0.5);
    L.StarrapNo = DataStarrap.StarrapNo;
    L.StarrapHonsuu = DataStarrap.Honsuu;
    const TekkinKikaku* stirrup = KekkaSection::Bar(DataStarrap.StarrapNo);
    const double stirrupArea = stirrup ? Q({stirrup->Menseki}, [&] { return stirrup->Menseki * 100; }) : kNoValue;
    const double legs = DataStarrap.Honsuu == kNoValueInt16 ? kNoValue : DataStarrap.Honsuu;
    L.StarrapTekkinRyo = Cal_TekkinRyo(stirrupArea, legs);
    L.Sc = Cal_Sc(tau_a, b, d, L.j, DataKyodo.senSendanStarrap);
    L.Sv = Cal_Sv(Smax, L.Sc);
    // With an allowable shear of 0.4, b 300, d 250 and j 0.9, Sc is 13,500; a Smax of 40,000
    // leaves Sv 26,500. Stirrups of 140 mm2 at 160 N/mm2 then give a pure spacing of 190, which a
    // step of 50 brings down to 150.
    L.KankakuPure = Cal_SpPure(L.StarrapTekkinRyo, sigma_sa, d, L.j, L.Sv);
    const double phiw = stirrup ? stirrup->Kei : kNoValue;
    // When the stirrup does not fit around the bars the spacing stays unset, and Check_KekkaLine
    // fails the line for that reason; the bar count is not set to 0 here.
    if (Has(phiw) && Check_StarrapHaiti(b, l1, d, h, phi, phiw, kaburi)) {
      L.Kankaku = Cal_Kankaku(L.KankakuPure, d, DataStarrap);
      // Needed when Cal_Kankaku limits the spacing by d, since a deep member can have a d above
      // the largest allowed spacing. This cap is not rounded to the step again.
      if (Has(L.Kankaku) && L.Kankaku > DataStarrap.KankakuMax) L.Kankaku = DataStarrap.KankakuMax;
    }
  }
  // The anchorage length depends on the bar and the allowable stresses, not on the forces, so both
  // branches share it.
  L.ld = Cal_ld(phi, sigma_sa, DataKyodo.futyaku);
}

int16_t CDataKekka::Check_KekkaLine(const CDataKekkaLine& KekkaLine, double As1, const CDataKyodo& DataKyodo,
                                    int16_t IsStarrap) {
  const CDataKekkaLine& L = KekkaLine;
  // A stress that could not be computed never lets a line pass.
  if (L.TekkinRyo < As1) return kFalse;
  if (!Has(L.Hippari) || L.Hippari > DataKyodo.Hippari) return kFalse;
  if (!Has(L.Assyuku) || L.Assyuku > DataKyodo.Assyuku) return kFalse;
  if (!Has(L.Sendan)) return kFalse;
  // Without stirrups the concrete has to carry the whole shear. With them an excess is accepted as
  // long as a spacing was found.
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

// Fills one line per bar size with the smallest count that passes. When no count passes, the line
// keeps the last one tried together with its failing stresses, or a count of 0 if the bars did not
// fit.
void DesignOuryokuLines(std::array<CDataKekkaLine, CDataKekka::kLineCount>& lines, CDataKekkaLine& chosen,
                        const KekkaSection& s, double Mmax, double Smax, double As, int16_t step,
                        const CDataKyodo& DataKyodo, const CDataStarrap& DataStarrap) {
  for (int16_t i = 0; i < CDataKekka::kLineCount; ++i) {
    CDataKekkaLine& line = lines[static_cast<std::size_t>(i)];
    // The position in the table is also the bar number, and the catalogue has to hold a bar for
    // each index below kLineCount because its diameter is read straight away.
    line.TekkinNo = i;
    line.TekkinHonsuu = 0;
    const double phi = KekkaSection::Bar(i)->Kei;
    // The width over the bars depends on the diameter, so l1 and the largest count are worked out
    // anew for each bar size.
    const double l1 = s.L1For(phi);
    line.MaxHonsuu = CDataKekka::Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);
    const int16_t limit = s.Limit(line.MaxHonsuu);
    bool passed = false;
    // The counter is an int kept apart from the line: Cal_KekkaLine may set the line's count to 0,
    // and an int16_t counter could wrap near a large limit and never end the loop. With step 2 and
    // limit 5 the counts tried are 2 and 4.
    for (int count = step; limit > 0 && count <= limit && !passed; count += step) {
      line.TekkinHonsuu = static_cast<int16_t>(count);
      CDataKekka::Cal_KekkaLine(line, l1, s.b, s.h, s.d, s.Nuki, Mmax, Smax, DataKyodo, DataStarrap, s.Aki,
                                s.kaburi, 0);
      passed = CDataKekka::Check_KekkaLine(line, As, DataKyodo, DataStarrap.IsStarrap) == kTrue;
    }
  }
  // The chosen line is calculated once with its own count rather than searched, and the kTrue flag
  // refreshes its largest count as well. It may fail the checks; this function passes no verdict
  // on it.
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
  // The results are cleared before the inputs are checked, so incomplete inputs leave an empty
  // table instead of the figures of earlier inputs. The chosen line gets InitData2, as its bar
  // number is still read at the end of the design.
  TateAs = kNoValue;
  for (auto& line : TateKekkaLine) line.InitData();
  TateInsKekkaLine.InitData2();
  if (!KekkaSection::FrameInputComplete(DataNoriwaku) || !DataMmtSdr.CheckDataInputTate() ||
      !DataKyodo.CheckDataInput() || !DataStarrap.CheckDataInput())
    return;

  const KekkaSection s = KekkaSection::Tate(DataNoriwaku);
  // With separate sections the vertical member is designed for its own forces; with a common
  // section the shared Mmax and Smax are used, and Cal_KekkaOuryokuYoko leaves the work to this
  // design.
  const bool own = DataNoriwaku.senDanmen != 0;
  // The factor 1e6 turns kN m into N mm and 1e3 turns kN into N: 12.5 kN m becomes 12,500,000.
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
  // The horizontal forces are used even for a common section, because such a section gets this far
  // in case 0 alone.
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
  // The section and forces are chosen as in the two direction designs, so one recalculated line
  // agrees with the table for the same bar and count. Keep this selection in step with them.
  const KekkaSection s = isYoko ? KekkaSection::Yoko(DataNoriwaku) : KekkaSection::Tate(DataNoriwaku);
  const bool own = DataNoriwaku.senDanmen != 0;
  double Mmax = DataMmtSdr.YokoMmax;
  double Smax = DataMmtSdr.YokoSmax;
  if (!isYoko) {
    Mmax = own ? DataMmtSdr.TateMmax : DataMmtSdr.Mmax;
    Smax = own ? DataMmtSdr.TateSmax : DataMmtSdr.Smax;
  }
  Mmax = Scaled(Mmax, 1e6);
  Smax = Scaled(Smax, 1e3);

  const TekkinKikaku* bar = KekkaSection::Bar(line.TekkinNo);
  const double phi = bar ? bar->Kei : kNoValue;
  const double l1 = s.L1For(phi);
  line.MaxHonsuu = Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);

  // A local copy lets this line keep its own stirrup size and count where it has them, without
  // changing the shared settings. The spacing limits and the on/off switch still come from the
  // settings.
  CDataStarrap starrap = DataStarrap;
  if (line.StarrapNo != kNoValueInt16) starrap.StarrapNo = line.StarrapNo;
  if (line.StarrapHonsuu != kNoValueInt16) starrap.Honsuu = line.StarrapHonsuu;
  Cal_KekkaLine(line, l1, s.b, s.h, s.d, s.Nuki, Mmax, Smax, DataKyodo, starrap, s.Aki, s.kaburi, kTrue);
}

// Limit-state member design: the design actions of both limit states, the
// bar search per direction and the verification of one member line.

namespace {

using PerLimitState = CDataSeinouKeisuu::PerLimitState;

bool IsAnchor() { return MainModule2::IsAnchorCase(CurNoriNo); }

// The comparison sign and check of value against limit; a value that could
// not be computed fails.
void Judge(double value, double limit, std::string& fugou, int32_t& hantei) {
  // Equality passes, and a missing value or limit counts as a failure, so a check that is carried
  // out always leaves a definite verdict.
  const bool ok = Has(value) && Has(limit) && value <= limit;
  fugou = ok ? kFugouOK : kFugouNG;
  hantei = ok ? kHanteiOK : kHanteiNG;
}

// M', V', Md and Vpd of one direction into the limit-state data: the
// serviceability values only in the ground-anchor cases.
void DesignActions(double M, double V, CDataSeinouKeisuu& k, PerLimitState& MDash, PerLimitState& VDash,
                   PerLimitState& Md, PerLimitState& Vpd) {
  // Both products are rounded to two digits, and the second starts from the rounded first: a
  // moment of 12.34 with factors 1.2 and 1.1 gives 14.81 and then 16.29.
  auto times = [](double a, double b) { return R(Q({a, b}, [&] { return a * b; }), 2); };
  // Index 1 is the ultimate and 2 the serviceability state. Outside the anchor cases index 2 is
  // left untouched, so its contents must not be read there.
  for (std::size_t i : {std::size_t{2}, std::size_t{1}}) {
    if (i == 2 && !IsAnchor()) continue;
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
  // The result starts as 0 when no division is made, and 0 later turns into the largest spacing. A
  // negative divisor gives a negative spacing, which Cal_Marume returns unchanged and which ends
  // up at the largest spacing too.
  if (differs && Has(denom) && denom != 0) s = Down(Q({numer, denom}, [&] { return numer / denom; }), 0);
  if (!Has(s) || !Has(denom)) return kNoValue;
  s = CDataKekka::Cal_Marume(s, st.Marume);
  if (s <= 0) s = st.KankakuMax;  // the concrete alone carries the shear
  if (s > st.KankakuMax) s = st.KankakuMax;
  // Raising the spacing to the minimum can make it wider than the shear requires: 60 becomes 100
  // with a minimum of 100. The caller then works out the shear capacity with 100, so the later
  // check decides whether that is enough.
  if (s >= 0 && s < st.KankakuMin) s = st.KankakuMin;
  return s;
}

void DesignSeinouLines(std::array<CDataKekkaLineSeinou, CDataKekka::kLineCount>& lines,
                       CDataKekkaLineSeinou& chosen, const KekkaSection& s, const PerLimitState& Md,
                       const PerLimitState& Vpd, int16_t TekkinEvenNum, const CDataStarrap& DataStarrap,
                       const CDataSeinouKeisuu& DataSeinouKeisuu) {
  const int step = TekkinEvenNum == 1 ? 2 : 1;
  // The bolt and anchor cases start at two bars in both modes.
  const int kind = MainModule2::CaseKind(CurNoriNo);
  // Even mode tries 2, 4, 6 and so on. Otherwise the bolt and anchor cases try 2, 3, 4, and the
  // other cases start at 1.
  const int first = step + ((kind == 1 || kind == 2) && TekkinEvenNum != 1 ? 1 : 0);

  for (int16_t i = 0; i < CDataKekka::kLineCount; ++i) {
    CDataKekkaLineSeinou& line = lines[static_cast<std::size_t>(i)];
    line.InitData();
    line.Tekkin.TekkinNo = i;
    line.Tekkin.Honsuu = 0;
    const double phi = KekkaSection::Bar(i)->Kei;
    const double l1 = s.L1For(phi);
    line.Tekkin.MaxHonsuu = CDataKekka::Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);
    line.Starrap.TekkinNo = DataStarrap.StarrapNo;
    line.Starrap.Honsuu = DataStarrap.Honsuu;
    // Stored before the search, because the chosen line below takes its width from this table even
    // when no count was tried for the bar.
    line.L1 = l1;
    const int16_t limit = s.Limit(line.Tekkin.MaxHonsuu);
    bool passed = false;
    // The largest count is known before the loop, so a limit of 0 skips the bar size and leaves
    // its count at 0.
    for (int count = first; limit > 0 && count <= limit && !passed; count += step) {
      line.Tekkin.Honsuu = static_cast<int16_t>(count);
      CDataKekka::Cal_KekkaSeinouLine(line, s.b, s.h, s.d, l1, s.kaburi, Md[1], Md[2], Vpd[1], Vpd[2], DataStarrap,
                                      DataSeinouKeisuu, 0);
      passed = CDataKekka::Check_KekkaLineSeinou(line, DataStarrap.IsStarrap) == kTrue;
    }
  }
  const int16_t no = chosen.Tekkin.TekkinNo;
  if (no != kNoValueInt16 && KekkaSection::Bar(no)) {
    // The bar number serves as the table index here, which works because slot i was filled with
    // bar i above.
    const double l1 = lines[static_cast<std::size_t>(no)].L1;
    CDataKekka::Cal_KekkaSeinouLine(chosen, s.b, s.h, s.d, l1, s.kaburi, Md[1], Md[2], Vpd[1], Vpd[2], DataStarrap,
                                    DataSeinouKeisuu, kTrue);
  }
}

// The factors of the checks this case makes, and the stirrup settings.
bool SeinouInputComplete(const CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  // The anchor flag is passed on because those cases also make the serviceability checks and need
  // their factors.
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
  // The actions are written into the shared factor data, not kept locally; RecalcKekkaLineSeinou
  // picks them up from there when one line is changed later.
  DesignActions(own ? DataMmtSdr.TateMmax : DataMmtSdr.Mmax, own ? DataMmtSdr.TateSmax : DataMmtSdr.Smax, k,
                k.TateMDash, k.TateVDash, k.TateMd, k.TateVpd);
  DesignSeinouLines(TateKekkaLineSeinou, TateInsKekkaLineSeinou, s, k.TateMd, k.TateVpd, TekkinEvenNum, DataStarrap,
                    k);
}

void CDataKekka::Cal_KekkaSeinouYoko(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                     CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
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
  // A reference into the line, so setting n to 0 below is what reports bars that do not fit.
  int16_t& n = L.Tekkin.Honsuu;
  const double phi = L.Tekkin.TekkinKei();
  const double As = L.Tekkin.TekkinRyo();
  double phiw = 0;
  double Aw = 0;

  // 1. Entry: the actions, and the fit of bars and stirrups.
  if (!rt) {
    // The serviceability actions are required in the anchor cases alone; the other cases do not
    // use Md2 and Vpd2.
    if (!Has(Md1) || !Has(Vpd1)) return;
    if (anchor && (!Has(Md2) || !Has(Vpd2))) return;
    if (n == 0) return;
    if (withStirrups) phiw = L.Starrap.TekkinKei();
    // Here the stirrup diameter counts in the fit from the start, unlike in Cal_KekkaLine, because
    // the stirrups are present whenever they are switched on.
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
    // The distance from the concrete face to the surface of the main bar: h 300, d 250 and phi 16
    // give 42. The crack width and the lap joint use it.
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
  // For fck 24 the formulas give 0.78, 0.0044 and 0.93, which are limited to alpha 0.68, Ecu
  // 0.0035 and k1 0.85; beta is then 0.8 and k2 0.4. The values before limiting are kept beside
  // the used ones.
  L.AlphaCalc = R(Q({fck}, [&] { return 0.88 - 0.004 * fck; }), 2);
  L.Alpha = Min(L.AlphaCalc, 0.68);
  L.EcuCalc = R(Q({fck}, [&] { return (155 - fck) / 30000; }), 4);
  L.Ecu = !Has(L.EcuCalc) ? kNoValue : L.EcuCalc > 0.0035 ? 0.0035 : L.EcuCalc < 0.0025 ? 0.0025 : L.EcuCalc;
  L.fyd = R(Q({K.fyk, NZ(K.GanmaS)}, [&] { return K.fyk / K.GanmaS; }), 0);
  L.Fcd[1] = R(Q({fck, NZ(K.GanmaC[1])}, [&] { return fck / K.GanmaC[1]; }), 2);
  L.p = R(Q({As, NZ(b), NZ(d)}, [&] { return As / (b * d); }), 5);
  const double alpha = L.Alpha, ecu = L.Ecu, fyd = L.fyd, fcd = L.Fcd[1], p = L.p;
  // The balanced bar ratio, at which steel yield and concrete crushing coincide. Es is in kN/mm2,
  // hence the factor 1000. With alpha 0.68, Ecu 0.0035, fyd 345, Es 200 and fcd 18.46 it is
  // 0.02437, and three quarters of it is 0.01828.
  L.pb = R(Q({alpha, ecu, NZ(fyd), NZ(K.Es), fcd},
             [&] { return alpha * (ecu / (ecu + fyd / (K.Es * 1000))) * (fcd / fyd); }),
           5);
  L.pb75 = R(Q({L.pb}, [&] { return 0.75 * L.pb; }), 5);
  // Staying below 75 % of the balanced ratio makes the steel yield before the concrete crushes.
  // Adding bars raises p, so a line that fails here is not helped by a higher count.
  Judge(p, L.pb75, L.pb75Fugou, L.pb75Hantei);
  L.beta = R(Q({ecu}, [&] { return 0.52 + 80 * ecu; }), 1);
  L.k1Calc = R(Q({fck}, [&] { return 1 - 0.003 * fck; }), 2);
  L.k1 = Min(L.k1Calc, 0.85);
  L.k2 = R(Q({L.beta}, [&] { return L.beta / 2; }), 1);

  // 3. Bending.
  const double beta = L.beta, k1 = L.k1, k2 = L.k2;
  // The two factors of 1e-3 turn N mm into kN m. With b 300, d 250, p 0.00533, fyd 345, fcd 18.46,
  // k2 0.4, beta 0.8 and k1 0.85 the bracket is 0.9414 and Mu is 32.46 kN m.
  L.Mu = R(Q({b, d, p, fyd, k2, NZ(beta), NZ(k1), NZ(fcd)},
             [&] { return b * d * d * 1e-3 * p * fyd * 1e-3 * (1 - k2 / (beta * k1) * (p * fyd / fcd)); }),
           2);
  L.Mud = R(Q({L.Mu, NZ(K.Ganmab[1])}, [&] { return L.Mu / K.Ganmab[1]; }), 2);
  // The ratio is rounded up before it is compared with 1, so 1.001 becomes 1.01 and fails.
  L.GanmaiM = Up(Q({K.Ganmai[1], Md1, NZ(L.Mud)}, [&] { return K.Ganmai[1] * (Md1 / L.Mud); }), 2);
  Judge(L.GanmaiM, 1, L.GanmaiMFugou, L.GanmaiMHantei);

  // A catalogue frame of a frame-only case is not checked for shear.
  const bool shear = !(rt && !heiyou);

  // 4. Shear capacity of the concrete.
  if (shear) {
    // The depth and bar-ratio factors are capped at 1.5 and the concrete's shear strength at 0.72.
    // For d 250, p 0.00533 and fcd 18.46 they are 1.41, 0.81 and 0.53; with b 300 and a member
    // factor of 1.3, Vcd is 34.92 kN.
    L.BetadCalc = R(Q({NZ(d)}, [&] { return std::pow(1000 / d, 0.25); }), 2);
    L.Betad = Min(L.BetadCalc, 1.5);
    L.BetapCalc = R(Q({p}, [&] { return std::pow(100 * p, 1.0 / 3); }), 2);
    L.Betap = Min(L.BetapCalc, 1.5);
    L.FvcdCalc[1] = R(Q({fcd}, [&] { return 0.2 * std::pow(fcd, 1.0 / 3); }), 2);
    L.Fvcd[1] = Min(L.FvcdCalc[1], 0.72);
    L.Vcd[1] = R(Q({L.Betad, L.Betap, L.Fvcd[1], b, d, NZ(K.Ganmab[2])},
                   [&] { return L.Betad * L.Betap * 1 * L.Fvcd[1] * 1e-3 * b * d / K.Ganmab[2]; }),
                 2);
    L.fwyd = R(Q({K.fwyk, NZ(K.GanmaS)}, [&] { return K.fwyk / K.GanmaS; }), 0);
    L.Z = R(Q({d}, [&] { return d / 1.15; }), 1);
  }

  // 5. Centre spacing of the bars.
  if (n != 1) {
    // l1 is measured over the outer faces of the row, so one diameter comes off before dividing:
    // l1 200, phi 16 and 3 bars give 92. A single bar has no spacing.
    const double spans = n - 1.0;
    L.cs = R(Q({l1, phi, NZ(spans)}, [&] { return (l1 - phi) / spans; }), 0);
  }

  // 6. Crack width and serviceability shear.
  if (anchor) {
    // Elastic cracked-section values for the serviceability state, with the modular ratio taken
    // from the two moduli instead of the fixed 15 in Cal_KekkaLine.
    L.nDash = R(Q({K.Es, NZ(K.Ec)}, [&] { return K.Es / K.Ec; }), 2);
    const double np = Q({L.nDash, p}, [&] { return L.nDash * p; });
    L.k = R(Q({np}, [&] { return std::sqrt(2 * np + np * np) - np; }), 3);
    L.j = R(Q({L.k}, [&] { return 1 - L.k / 3; }), 3);
    L.Sigmase = R(Q({Md2, NZ(As), NZ(L.j), NZ(d)}, [&] { return Md2 * 1e6 / (As * L.j * d); }), 2);
    // The width grows with the cover and with the clear gap between bars. It needs the centre
    // spacing, so a line that never had one gets no width, and Judge then marks the crack check as
    // failed.
    L.W = R(Q({K.k1, K.k2, L.C, L.cs, phi, L.Sigmase, NZ(K.Es), K.Ecsd},
              [&] {
                return 1.1 * K.k1 * K.k2 * 1 * (4 * L.C + 0.7 * (L.cs - phi)) *
                       (L.Sigmase / (K.Es * 1e3) + K.Ecsd * 1e-6);
              }),
            3);
    const double k4 = K.k4();
    L.Wa = R(Q({k4, L.C}, [&] { return k4 * L.C; }), 3);
    L.GanmaiW = Up(Q({K.Ganmai[2], L.W, NZ(L.Wa)}, [&] { return K.Ganmai[2] * L.W / L.Wa; }), 2);
    Judge(L.GanmaiW, 1, L.GanmaiWFugou, L.GanmaiWHantei);
    L.Fcd[2] = R(Q({fck, NZ(K.GanmaC[2])}, [&] { return fck / K.GanmaC[2]; }), 2);
    L.FvcdCalc[2] = R(Q({L.Fcd[2]}, [&] { return 0.2 * std::pow(L.Fcd[2], 1.0 / 3); }), 2);
    L.Fvcd[2] = Min(L.FvcdCalc[2], 0.72);
    L.Vcd[2] = R(Q({L.Betad, L.Betap, L.Fvcd[2], b, d, NZ(K.Ganmab[5])},
                   [&] { return L.Betad * L.Betap * 1 * L.Fvcd[2] * 1e-3 * b * d / K.Ganmab[5]; }),
                 2);
    // Shear below 70 % of the concrete's serviceability capacity needs no stirrup check: with Vcd
    // 40 the limit is 28, so a Vpd2 of 30 calls for one. CheckSeinou refuses such a line when it
    // has no stirrups.
    L.Vcd7 = R(Q({L.Vcd[2]}, [&] { return 0.7 * L.Vcd[2]; }), 2);
    // Without a limit to compare with, the stirrup-stress check is taken to apply.
    L.IsNeedHibiwareKentou = ToFlag(!Has(L.Vcd7) || Vpd2 >= L.Vcd7);
    L.StarrapFugou = L.IsNeedHibiwareKentou == kTrue ? "≧" : "＜";
  }

  // 7. Stirrups and the shear checks.
  if (shear) {
    // Without stirrups the spacing is recorded as 0, the stirrup share Vsd is 0, and the capacity
    // is that of the concrete alone.
    double s = 0;
    if (withStirrups) {
      const double Vcd1 = L.Vcd[1];
      const double numer1 = Q({Aw, L.fwyd, L.Z}, [&] { return Aw * L.fwyd * L.Z; });
      const double denom1 =
          Q({K.Ganmab[3], K.Ganmai[1], Vpd1, Vcd1}, [&] { return K.Ganmab[3] * (K.Ganmai[1] * Vpd1 - Vcd1) * 1e3; });
      // The stirrups are spaced for the factored shear beyond what the concrete carries; the
      // factor 1e3 turns that difference from kN into N.
      s = StirrupSpacing(numer1, denom1, Vpd1 != Vcd1, DataStarrap);
      if (anchor) {
        const double Vcd2 = L.Vcd[2];
        const double numer2 = Q({K.Sigmaa, Aw, L.Z}, [&] { return K.Sigmaa * Aw * L.Z; });
        const double denom2 = Q({K.Ganmai[2], Vpd2, Vcd2}, [&] { return K.Ganmai[2] * (Vpd2 - Vcd2) * 1e3; });
        const double s2 = StirrupSpacing(numer2, denom2, Vpd2 != Vcd2, DataStarrap);
        // The closer spacing satisfies both limit states. If one of them could not be computed the
        // result stays unset, which leaves the shear capacity unset and fails its check.
        s = Has(s) && Has(s2) ? std::min(s, s2) : kNoValue;
      }
    }
    L.Starrap.Kankaku = s;
    // With stirrups of 143 mm2, fwyd 345, spacing 250, Z 217.4 and a factor of 1.15, Vsd is 37.31
    // kN. Added to a Vcd of 34.92 this is 72.23, so a shear of 60 with factor 1.0 gives a ratio of
    // 0.84.
    L.Vsd = !withStirrups ? 0
                          : R(Q({Aw, L.fwyd, NZ(s), L.Z, NZ(K.Ganmab[3])},
                                [&] { return Aw * L.fwyd * 1e-3 / s * (L.Z / K.Ganmab[3]); }),
                              2);
    L.Vyd = R(Q({L.Vcd[1], L.Vsd}, [&] { return L.Vcd[1] + L.Vsd; }), 2);
    if (withStirrups) {
      L.fwcdCalc = R(Q({fcd}, [&] { return 1.25 * std::sqrt(fcd); }), 2);
      L.fwcd = Min(L.fwcdCalc, 9.8);
      L.Vwcd = R(Q({L.fwcd, b, d, NZ(K.Ganmab[4])}, [&] { return L.fwcd * b * d / K.Ganmab[4] * 1e-3; }), 2);
      // The combined capacity may not exceed the shear at which the web concrete crushes, so a
      // closer spacing can make this check fail while improving the next one.
      Judge(L.Vyd, L.Vwcd, L.VwcdFugou, L.VwcdHantei);
    }
    L.GanmaiV1 = Up(Q({K.Ganmai[1], Vpd1, NZ(L.Vyd)}, [&] { return K.Ganmai[1] * (Vpd1 / L.Vyd); }), 2);
    Judge(L.GanmaiV1, 1, L.GanmaiV1Fugou, L.GanmaiV1Hantei);
    if (anchor && withStirrups) {
      // The stirrup stress comes from the spacing chosen above, not the required one. When the
      // concrete carries the whole shear the stress is zero or negative and the check passes.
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
  // The lap joint comes last because it takes the cover, the bar spacing and the stirrup spacing
  // settled above.
  L.Tugite.Cal_Tugite(fck, K.GanmaC[1], KouhouType, fyd, L.C, L.cs, phi, n, DataStarrap.IsStarrap,
                      L.Starrap.TekkinRyo(), L.Starrap.Kankaku);
}

void CDataKekka::RecalcKekkaLineSeinou(bool isYoko, CDataKekkaLineSeinou& line, const CDataNoriwaku& DataNoriwaku,
                                       const CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  const KekkaSection s = isYoko ? KekkaSection::Yoko(DataNoriwaku) : KekkaSection::Tate(DataNoriwaku);
  const double phi = line.Tekkin.TekkinKei();
  const double l1 = s.L1For(phi);
  // Set here because Cal_KekkaSeinouLine ignores its flag for the largest count.
  line.Tekkin.MaxHonsuu = Cal_MaxHonsuuSeinou(l1, s.h, s.d, phi, s.Nuki, s.Aki, s.kaburi);
  // The settings' stirrups replace those of the line, whereas RecalcKekkaLine lets the line's own
  // size and count win.
  line.Starrap.TekkinNo = DataStarrap.StarrapNo;
  line.Starrap.Honsuu = DataStarrap.Honsuu;

  // The actions are those stored by the last limit-state design of this direction; after a change
  // of forces or factors that design has to run first.
  const PerLimitState& Md = isYoko ? DataSeinouKeisuu.YokoMd : DataSeinouKeisuu.TateMd;
  const PerLimitState& Vpd = isYoko ? DataSeinouKeisuu.YokoVpd : DataSeinouKeisuu.TateVpd;
  const bool anchor = IsAnchor();
  const double Md1 = R(Md[1], 2), Vpd1 = R(Vpd[1], 2);
  // Outside the anchor cases index 2 may hold old figures, so zeros are passed instead; the
  // calculation ignores them there.
  const double Md2 = anchor ? R(Md[2], 2) : 0, Vpd2 = anchor ? R(Vpd[2], 2) : 0;
  Cal_KekkaSeinouLine(line, s.b, s.h, s.d, l1, s.kaburi, Md1, Md2, Vpd1, Vpd2, DataStarrap, DataSeinouKeisuu, -1);
}

namespace {

// Requires the verdicts that apply to the case, so Cal_KekkaSeinouLine must have set them. The
// last argument decides whether a shear ratio that was never judged counts as passed.
int16_t CheckSeinou(const CDataKekkaLineSeinou& L, int16_t IsStarrap, bool uncomputedShearPasses) {
  const bool stirrups = IsStarrap == kTrue;
  if (L.pb75Hantei != kHanteiOK || L.GanmaiMHantei != kHanteiOK) return kFalse;
  if (stirrups && L.VwcdHantei != kHanteiOK) return kFalse;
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

// The search is strict: a count whose shear was not judged is not accepted.
int16_t CDataKekka::Check_KekkaLineSeinou(const CDataKekkaLineSeinou& KekkaLine, int16_t IsStarrap) {
  return CheckSeinou(KekkaLine, IsStarrap, false);
}

// Lets an unjudged shear ratio pass, which suits a catalogue frame of a frame-only case, where the
// shear step is skipped. A shear check that ran and failed still blocks the line.
int16_t CDataKekka::Check_CanHaiti(const CDataKekkaLineSeinou& KekkaLine, int16_t IsStarrap) {
  return CheckSeinou(KekkaLine, IsStarrap, true);
}

// Member checks of the catalogue frames: the soil-crete and easy-shelf
// frames compare the design moment with the catalogue's capacity, the RT
// frame verifies the catalogue's bars by the limit-state line.

namespace {

// A catalogue figure as a usable value: zero or below (a damaged or
// incomplete catalogue file) counts as no value, so that no check passes on
// it and nothing is divided by it.
double Catalogue(double v) { return Has(v) && v > 0 ? v : kNoValue; }

double Times(double a, double b) { return R(Q({a, b}, [&] { return a * b; }), 2); }

}  // namespace

void CDataKekka::Cal_KekkaSoilCrete(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr) {
  CDataKekkaKaniFukituke& k = KekkaKaniFukituke;
  k.InitData();
  const double Mmax = DataMmtSdr.Mmax;
  if (!Has(Mmax)) return;

  // This mode compares the unfactored moment with the capacity directly; the other mode below
  // applies the load and structure factors.
  if (CurSyousaType != 0) {
    k.Mr = Catalogue(DataNoriwaku.SoilCreteMoment());
    // The capacity must exceed the moment; equal fails.
    if (Has(k.Mr) && k.Mr > Mmax) k.MHantei = kTrue;
    return;
  }
  k.Md = Times(Mmax, Catalogue(DataNoriwaku.SoilCreteGanmaf()));
  k.Mud = Catalogue(DataNoriwaku.SoilCreteMoment());
  if (!Has(k.Mud)) return;
  const double gi = Catalogue(DataNoriwaku.SoilCreteGanmai());
  k.MSyousa = R(Q({gi, k.Md, k.Mud}, [&] { return gi * k.Md / k.Mud; }), 3);
  // The ratio is rounded to three digits before the comparison, and 1 passes: 25.01 against 25
  // with factor 1 is 1.000. In the mode above an equal moment fails.
  if (Has(k.MSyousa) && k.MSyousa <= 1) k.MHantei = kTrue;
}

void CDataKekka::Cal_KekkaEasyShelf(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr) {
  CDataKekkaKaniFukituke& k = KekkaKaniFukituke;
  k.InitData();
  const double TateMmax = DataMmtSdr.TateMmax;
  if (!Has(TateMmax)) return;
  const EasyShelfKikakuRow* row = IniFile::EasyShelfRow(DataNoriwaku.KaniFrameKikakuListIndex);
  if (!row) return;
  // Case 3 bends the frame positively, case 1 negatively; no other case
  // has a capacity here.
  if (CurNoriNo == 3) k.MTate = Catalogue(row->MomentSei);
  else if (CurNoriNo == 1) k.MTate = Catalogue(row->MomentFu);
  // Equality passes here. In a case without a capacity MTate stays unset, and both verdicts keep
  // their initial state.
  if (Has(k.MTate) && k.MTate >= TateMmax) {
    k.MTateHantei = kTrue;
    k.TotalHantei = kTrue;
  }
}

void CDataKekka::Cal_KekkaRTFrame(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                  CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap,
                                  const CDataKyodo& DataKyodo, int16_t SyousaType) {
  (void)DataKyodo, (void)SyousaType;
  if (InsKekkaDirtyFlag == kTrue) {
    // The vertical lines alone are reset, because the RT frame is verified through the vertical
    // line and has no horizontal design.
    TateInsKekkaLine.InitData();
    TateInsKekkaLineSeinou.InitData();
    InsKekkaDirtyFlag = kFalse;
  }
  Cal_KekkaRTFrameTate(DataNoriwaku, DataMmtSdr, DataSeinouKeisuu, DataStarrap);
}

void CDataKekka::Cal_KekkaRTFrameTate(const CDataNoriwaku& DataNoriwaku, const CDataMmtSdr& DataMmtSdr,
                                      CDataSeinouKeisuu& DataSeinouKeisuu, const CDataStarrap& DataStarrap) {
  CDataKekkaLineSeinou& line = TateInsKekkaLineSeinou;
  line.InitData2();
  const bool heiyou = MainModule2::IsCurHeiyouCase();
  const bool anchor = MainModule2::IsAnchorCase(CurNoriNo);
  CDataSeinouKeisuu& k = DataSeinouKeisuu;
  // The line has been reset by now, so these returns leave it without results instead of keeping
  // those of an earlier frame.
  if (!DataNoriwaku.CheckDataInput()) return;
  if (heiyou && !DataNoriwaku.CheckDataInputHakonuki()) return;
  if (!Has(DataMmtSdr.Mmax)) return;
  if (!k.CheckDataInput(DataStarrap.IsStarrap, ToFlag(anchor))) return;
  // A selection beyond the case's own section list (an edited list) has
  // no section to verify.
  const int16_t index = DataNoriwaku.RTFrameSelectIndex;
  // Section numbers start at 1, so 0 means nothing usable and Count() itself is still valid.
  if (index < 1 || index > DataNoriwaku.RTFrameData().Count()) return;
  const CDataRTFrameItem& item = DataNoriwaku.RTFrameData().Item(index);

  const double b = DataNoriwaku.RTFrameb();
  const double h = DataNoriwaku.hy;
  const double d = DataNoriwaku.dy;
  const int16_t kaburi = DataNoriwaku.MinKaburi;

  k.TateMDash[1] = Times(DataMmtSdr.Mmax, k.Ganmaf[1]);
  k.TateMd[1] = Times(k.TateMDash[1], k.Ganmaa[1]);
  // Shear is worked out for the combined cases only, matching Cal_KekkaSeinouLine, which skips the
  // shear steps for a frame-only RT frame.
  if (heiyou) {
    k.TateVDash[1] = Times(DataMmtSdr.Smax, k.Ganmaf[1]);
    k.TateVpd[1] = Times(k.TateVDash[1], k.Ganmaa[1]);
  }

  // Bars and count come from the catalogue section, so nothing is searched; the largest count is
  // simply the section's own.
  line.Tekkin.Honsuu = item.SyuHonsuu;
  line.Tekkin.TekkinNo = item.SyuTekkin;
  line.Tekkin.MaxHonsuu = item.SyuHonsuu;
  if (item.IsStarwrap == kTrue) {
    line.Starrap.Honsuu = item.StarHonsuu;
    line.Starrap.TekkinNo = item.StarTekkin;
    line.Starrap.Kankaku = item.StarPich;
  }

  // The section gives no width over the bars, so there is no centre
  // spacing of them: a zero l1 would make it negative and with it the
  // crack width meaningless.
  Cal_KekkaSeinouLine(line, b, h, d, kNoValue, kaburi, k.TateMd[1], k.TateMd[2], k.TateVpd[1], k.TateVpd[2],
                      DataStarrap, k, kTrue);
  // Judge has marked the missing crack width as failed. Since the width does not apply to these
  // sections, the ratio, sign and verdict are set back to not judged.
  if (anchor && !Has(line.W)) {
    line.GanmaiW = kNoValue;
    line.GanmaiWFugou.clear();
    line.GanmaiWHantei = kHanteiNone;
  }
}
