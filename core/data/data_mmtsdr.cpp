/*
 * Computes moments and shears of the vertical (Tate) and horizontal (Yoko) members and reduces
 * them to the maxima used for design. Cal_MmtSdr serves the frame-only cases and Cal_MmtSdrHeiyou
 * the combined ones; both go on only when TakeDirtyFlag reports kDirtyMmtSdr. Fields ending in 1
 * come from the spans and those ending in 2 from the overhangs, with a further _2 for the second
 * bolt layout. CurNoriNo and KouhouType are shared state that picks the formulas, so they must be
 * set before a call.
 */
#include "core/data/data_mmtsdr.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "core/common/loads_math.h"
#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_syousa.h"
#include "core/data/data_tikei.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

using namespace loads;

// The second-layout fields are cleared only here and in Cal_MmtSdrHeiyouSub; the other
// calculations leave them alone.
void CDataMmtSdr::InitData() {
  for (double* v : {&TateM1, &TateS1, &TateM2, &TateS2, &TateMmax, &TateSmax,          //
                    &YokoM1, &YokoS1, &YokoM2, &YokoS2, &YokoMmax, &YokoSmax,          //
                    &Mmax, &Smax,                                                      //
                    &TateM1_2, &TateS1_2, &TateM2_2, &TateS2_2,                        //
                    &YokoM1_2, &YokoS1_2, &YokoM2_2, &YokoS2_2})
    *v = kNoValue;
}

void CDataMmtSdr::Copy(const CDataMmtSdr& vData) {
  TateM1 = vData.TateM1;
  TateS1 = vData.TateS1;
  TateM2 = vData.TateM2;
  TateS2 = vData.TateS2;
  TateMmax = vData.TateMmax;
  TateSmax = vData.TateSmax;
  YokoM1 = vData.YokoM1;
  YokoS1 = vData.YokoS1;
  YokoM2 = vData.YokoM2;
  YokoS2 = vData.YokoS2;
  YokoMmax = vData.YokoMmax;
  YokoSmax = vData.YokoSmax;
  Mmax = vData.Mmax;
  Smax = vData.Smax;
  TateM1_2 = vData.TateM1_2;
  TateS1_2 = vData.TateS1_2;
  TateM2_2 = vData.TateM2_2;
  TateS2_2 = vData.TateS2_2;
  YokoM1_2 = vData.YokoM1_2;
  YokoS1_2 = vData.YokoS1_2;
  YokoM2_2 = vData.YokoM2_2;
  YokoS2_2 = vData.YokoS2_2;
}

// Bending moments and shear forces of the frame members: uniformly loaded
// members as beams over their supports (coefficients of the chosen source)
// and as cantilevers over their end lengths; the single force of the
// circular and shoulder collapses by fixed formulas.

namespace MainModule2 {

// Divisor of w * l * l: 8 for up to two spans, 9 for more. A load of 4 over a length of 3 gives
// 4.5 or 4.
int16_t GetMmtBunbo(int16_t n) { return n <= 2 ? 8 : 9; }

}  // namespace MainModule2

namespace {

// The coefficient class of a span count: 0 cantilever to 4 four or more
// spans; -1 when there is none (no count, no such set).
int SpanClass(int16_t set, int16_t n) {
  // The result indexes the coefficient arrays after a cast to an unsigned type, so a negative set
  // or count has to be stopped here. Seven spans give class 4.
  if (set < 0 || set >= kMomentSendanSetCount || !Set(n) || n < 0) return -1;
  return n > 4 ? 4 : n;
}

// The longer end length e and the shorter s; without end lengths the
// member of span l is taken as class 0 with e = l.
struct Ends {
  double e, s;
  bool asClass0;
};

Ends EndLengths(double l, double a, double b) {
  // Which end is longer matters for the cantilever and for the shear of a single span; the moment
  // of a single span stays the same when the two are swapped.
  if (a == 0 && b == 0) return {l, 0, true};
  // An unset end length (the no-value) is never the longer one.
  return a >= b ? Ends{a, b, false} : Ends{b, a, false};
}

double AbsOf(double v) { return Set(v) ? std::fabs(v) : kNoValue; }

// The larger absolute value of a pair, the first on a tie, the one set
// when only one is.
double LargerAbs(double v1, double v2) {
  // Works on signed values: -12 and 8 give 12.
  if (Set(v1) && Set(v2)) return std::fabs(v1) >= std::fabs(v2) ? std::fabs(v1) : std::fabs(v2);
  if (Set(v1)) return std::fabs(v1);
  return AbsOf(v2);
}

// The larger of two maxima, the first on a tie; none unless both are set.
double LargerOfBoth(double v1, double v2) {
  // Stricter than LargerAbs: a maximum for the common section would mislead if one direction had
  // not been worked out.
  if (!Set(v1) || !Set(v2)) return kNoValue;
  return v1 >= v2 ? v1 : v2;
}

}  // namespace

// Moment of a uniformly loaded member with n spans of length l and end lengths a and b, where n 0
// asks for the cantilever. The end lengths count only for the cantilever and the single span; from
// two spans on, the coefficient and l alone decide.
double CDataMmtSdr::Cal_MomentKeisuu(int16_t set, int16_t n, double l, double a, double b, double w) {
  const int k = SpanClass(set, n);
  if (k < 0) return kNoValue;
  // This type takes the fixed divisors and uses neither the coefficient table nor the end lengths.
  if (KouhouType == kKouhouSoilCrete) {
    const double bunbo = MainModule2::GetMmtBunbo(static_cast<int16_t>(k));
    return Rounded(2, {w, l}, [&] { return w * l * l / bunbo; });
  }
  const MomentSendanSet& c = MomentSendanKeisuu[static_cast<std::size_t>(set)];
  const double num = c.MomentBunsi[static_cast<std::size_t>(k)];
  const double den = c.MomentBunbo[static_cast<std::size_t>(k)];
  const Ends ends = EndLengths(l, a, b);
  const double e = ends.e;
  const double s = ends.s;
  // Only the formula changes to that of class 0; num and den stay those of class k. A single span
  // without end lengths thus gets its own coefficient times w * l * l, because e is then l.
  const int branch = ends.asClass0 ? 0 : k;
  switch (branch) {
    case 0:
      return Rounded(2, {w, e}, [&] { return num / den * w * e * e; });
    case 1:
      // The general formula below reduces to this one for equal ends. With l 2 and both ends 0.5,
      // this bracket is 4 - 1 = 3, and the general one is 6 * 2 / 4 = 3 as well. Overhangs lower
      // the moment in the span.
      if (e == s) return Rounded(2, {w, l, e}, [&] { return num / den * w * (l * l - 4 * e * e); });
      return Rounded(2, {w, l, e, s}, [&] {
        return num / (den * l * l) * w * ((l + e) * (l + e) - s * s) * ((l - e) * (l - e) - s * s);
      });
    default:
      return Rounded(2, {w, l}, [&] { return num / den * w * l * l; });
  }
}

// Shear at distance x from the support: the value at the support less the load w * x on the way
// there. An x of 0 gives the support value itself. Classes and end lengths are handled as in
// Cal_MomentKeisuu.
double CDataMmtSdr::Cal_SendanKeisuu(int16_t set, int16_t n, double l, double a, double b, double w, double x) {
  const int k = SpanClass(set, n);
  if (k < 0) return kNoValue;
  const MomentSendanSet& c = MomentSendanKeisuu[static_cast<std::size_t>(set)];
  const double num = c.SendanBunsi[static_cast<std::size_t>(k)];
  const double den = c.SendanBunbo[static_cast<std::size_t>(k)];
  const Ends ends = EndLengths(l, a, b);
  const double e = ends.e;
  const double s = ends.s;
  const int branch = ends.asClass0 ? 0 : k;
  switch (branch) {
    case 0:
      return Rounded(2, {w, e, x}, [&] { return num / den * w * e - w * x; });
    case 1:
      if (e == s) return Rounded(2, {w, l, e, x}, [&] { return num / den * w * l - w * x; });
      // The longer overhang raises the shear at its support, which is why e has to be the longer
      // end. With l 2, e 0.5 and s 0 the bracket is 4.25, against 4 for equal ends.
      return Rounded(2, {w, l, e, s, x},
                     [&] { return num / (den * l) * w * (l * l + e * e - s * s) - w * x; });
    default:
      return Rounded(2, {w, l, x}, [&] { return num / den * w * l - w * x; });
  }
}

// Tells whether a single span is to be computed as if it had no overhangs, which gives the larger
// span moment. Two or more spans need no such switch, since their formulas ignore the end lengths.
int16_t CDataMmtSdr::CheckRocboltHaridashiKouryoSpan(int16_t span, const CDataKajyu& DataKajyu) {
  const bool rock = MainModule2::CaseKind(CurNoriNo) == 1;
  return ToFlag(rock && DataKajyu.IsRockNonHaridashi == kTrue && span == 1);
}

// Tells whether the overhangs count as cantilevers, and is not the opposite of the check above:
// with the option on, a rock case, senHaiti other than 1 and two spans, both return false. A span
// of 0 keeps the cantilever, as there is no other force to design for.
int16_t CDataMmtSdr::CheckRocboltHaridashiKouryo(int16_t senHaiti, int16_t span, const CDataKajyu& DataKajyu) {
  const bool rock = MainModule2::CaseKind(CurNoriNo) == 1;
  return ToFlag(!(rock && DataKajyu.IsRockNonHaridashi == kTrue && senHaiti != 1 && span != 0));
}

// --- frame-only cases -------------------------------------------------------

void CDataMmtSdr::Cal_MmtSdrTateEnko(const CDataTikei& DataTikei, const CDataKajyu& DataKajyu) {
  for (double* v : {&TateM1, &TateS1, &TateM2, &TateS2, &TateMmax, &TateSmax}) *v = kNoValue;
  if (!DataTikei.CheckDataInput() || !DataKajyu.CheckDataKekkaTate()) return;
  const double Pr = DataKajyu.TatePr;
  const double L1 = DataTikei.L1;
  TateM1 = Rounded(2, {Pr, L1}, [&] { return 4 / (9 * std::sqrt(6.0)) * Pr * L1; });
  TateMmax = AbsOf(TateM1);
  TateS1 = Rounded(2, {Pr}, [&] { return 2.0 / 3.0 * Pr; });
  TateSmax = AbsOf(TateS1);
}

void CDataMmtSdr::Cal_MmtSdrTateKusabi(const CDataTikei& DataTikei, const CDataKajyu& DataKajyu,
                                       const CDataSyousa& DataSyousa) {
  for (double* v : {&TateM1, &TateS1, &TateM2, &TateS2, &TateMmax, &TateSmax}) *v = kNoValue;
  if (!DataTikei.CheckDataInput() || !DataKajyu.CheckDataKekkaTate()) return;
  const int16_t set = DataSyousa.senMmtSdr;
  // One span without end lengths under a uniform load, so the class 0 formula runs with the
  // coefficient of class 1. The shear is taken at the support, with x 0.
  TateM1 = Cal_MomentKeisuu(set, 1, DataTikei.L1, 0, 0, DataKajyu.Tate_w);
  TateS1 = Cal_SendanKeisuu(set, 1, DataTikei.L1, 0, 0, DataKajyu.Tate_w, 0);
  TateMmax = AbsOf(TateM1);
  TateSmax = AbsOf(TateS1);
}

void CDataMmtSdr::Cal_MmtSdrTateNorikata(const CDataTikei& DataTikei, const CDataKajyu& DataKajyu) {
  for (double* v : {&TateM1, &TateS1, &TateM2, &TateS2, &TateMmax, &TateSmax}) *v = kNoValue;
  if (!DataTikei.CheckDataInput() || !DataKajyu.CheckDataKekkaTate()) return;
  const double Pr = DataKajyu.TatePr;
  // The lever of one third of L1 matches Cal_MmaxNorikata of the reference study, and the whole of
  // Pr acts as shear.
  TateM1 = Rounded(2, {Pr, DataTikei.L1}, [&] { return 1.0 / 3.0 * Pr * DataTikei.L1; });
  TateS1 = Pr;
  TateMmax = AbsOf(TateM1);
  TateSmax = AbsOf(TateS1);
}

void CDataMmtSdr::Cal_MmtSdrYoko(const CDataNoriwaku& DataNoriwaku, const CDataKajyu& DataKajyu,
                                 CDataSyousa& DataSyousa) {
  for (double* v : {&YokoM1, &YokoS1, &YokoM2, &YokoS2, &YokoMmax, &YokoSmax}) *v = kNoValue;
  const CDataNoriwaku& f = DataNoriwaku;
  if (!f.CheckDataInput() || !DataKajyu.CheckDataKekkaYoko() || !DataSyousa.CheckDataInputYoko()) return;
  // Has to run before YokoX is read, and is the reason why DataSyousa is not const.
  DataSyousa.Cal_SyousaItiYoko(f);
  const double x = DataSyousa.YokoX;
  const double w = DataKajyu.Yoko_w;
  const int16_t set = DataSyousa.senMmtSdr;
  // Without spans the member is a pure cantilever, and YokoM1 and YokoS1 stay without a value.
  if (f.SpanX != 0) {
    YokoM1 = Cal_MomentKeisuu(set, f.SpanX, f.lx, f.la, f.lb, w);
    YokoS1 = Cal_SendanKeisuu(set, f.SpanX, f.lx, f.la, f.lb, w, x);
  }
  // The end parts are computed as a cantilever through span count 0, which takes the longer of la
  // and lb as its length.
  if (f.Check_la() || f.Check_lb()) {
    YokoM2 = Cal_MomentKeisuu(set, 0, f.lx, f.la, f.lb, w);
    YokoS2 = Cal_SendanKeisuu(set, 0, f.lx, f.la, f.lb, w, x);
  }
  YokoMmax = LargerAbs(YokoM1, YokoM2);
  YokoSmax = LargerAbs(YokoS1, YokoS2);
}

void CDataMmtSdr::Cal_MmtSdr(const CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                             const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa) {
  // When this returns, the results of the last calculation stand.
  if (!TakeDirtyFlag(kDirtyMmtSdr)) return;
  switch (CurNoriNo) {
    case 1:
      Cal_MmtSdrTateEnko(DataTikei, DataKajyu);
      break;
    case 2:
      Cal_MmtSdrTateKusabi(DataTikei, DataKajyu, DataSyousa);
      break;
    case 3:
    case 10:
    case 22:
    case 23:
      Cal_MmtSdrTateNorikata(DataTikei, DataKajyu);
      break;
    default:
      break;  // no vertical forces
  }
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouEasyShelf)
    Cal_MmtSdrYoko(DataNoriwaku, DataKajyu, DataSyousa);

  Mmax = kNoValue;
  Smax = kNoValue;
  switch (KouhouType) {
    case kKouhouFukituke:
      // One common section for both directions.
      if (CurNoriNo != 0 && DataNoriwaku.senDanmen == 0) {
        Mmax = LargerOfBoth(TateMmax, YokoMmax);
        Smax = LargerOfBoth(TateSmax, YokoSmax);
      }
      break;
    case kKouhouSoilCrete:
    case kKouhouEasyShelf:
    case kKouhouRTFrame:
      // Only the moment is carried over; Smax stays without a value for these types.
      Mmax = TateMmax;
      break;
    default:
      break;
  }
}

// --- combined cases ---------------------------------------------------------

namespace {

// One direction of one layout: the beam over the bolt spacings and the
// cantilever over the end distances.
struct Direction {
  int16_t span;
  double spacing;
  double end1, end2;
  bool endLong;  // an end distance beyond half a member width
  double w, x;
};

// Writes only the outputs whose branch is taken, so the caller has to clear all four first.
void DirectionForces(int16_t set, int16_t senHaiti, const Direction& d, const CDataKajyu& k, double& M1,
                     double& S1, double& M2, double& S2) {
  // An unset span count is not 0 and enters here too; SpanClass then turns it away and the results
  // have no value.
  if (d.span != 0) {
    if (CDataMmtSdr::CheckRocboltHaridashiKouryoSpan(d.span, k) == kTrue) {
      // The single span without its overhangs.
      M1 = CDataMmtSdr::Cal_MomentKeisuu(set, d.span, d.spacing, 0, 0, d.w);
      S1 = CDataMmtSdr::Cal_SendanKeisuu(set, d.span, d.spacing, 0, 0, d.w, d.x);
    } else {
      M1 = CDataMmtSdr::Cal_MomentKeisuu(set, d.span, d.spacing, d.end1, d.end2, d.w);
      S1 = CDataMmtSdr::Cal_SendanKeisuu(set, d.span, d.spacing, d.end1, d.end2, d.w, d.x);
    }
  }
  if (d.endLong && CDataMmtSdr::CheckRocboltHaridashiKouryo(senHaiti, d.span, k) == kTrue) {
    M2 = CDataMmtSdr::Cal_MomentKeisuu(set, 0, d.spacing, d.end1, d.end2, d.w);
    S2 = CDataMmtSdr::Cal_SendanKeisuu(set, 0, d.spacing, d.end1, d.end2, d.w, d.x);
  }
}

// Bolts to spans: 3 bolts make 2 spans, and 1 bolt makes 0, which leaves only the cantilever.
int16_t Spans(int16_t n) { return Set(n) ? static_cast<int16_t>(n - 1) : kNoValueInt16; }

// A maximum of the second layout replaces the first one's when it is
// larger; an unset first maximum always gives way.
void TakeLarger(double& first, double v1, double v2) {
  double m = LargerAbs(v1, v2);
  // With neither value set, 0 takes part in the comparison, so an unset first maximum becomes 0. A
  // first maximum of 12.5 against -14 and 9 becomes 14.
  if (!Set(m)) m = 0;
  if (!Set(first) || m > first) first = m;
}

}  // namespace

// Forces of the first bolt layout. Mmax and Smax are only cleared here; Cal_MmtSdrHeiyou fills
// them once the second layout has been taken in.
void CDataMmtSdr::Cal_MmtSdrHeiyouMain(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                                       const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa) {
  for (double* v : {&TateM1, &TateS1, &TateM2, &TateS2, &TateMmax, &TateSmax, &YokoM1, &YokoS1, &YokoM2, &YokoS2,
                    &YokoMmax, &YokoSmax, &Mmax, &Smax})
    *v = kNoValue;
  const CDataNoriwaku& f = DataNoriwaku;
  const CDataHaiti& h = DataHaiti;
  if (!f.CheckDataInput() || !h.CheckDataInput() || !DataKajyu.CheckDataKekkaHeiyou() ||
      !DataSyousa.CheckDataInputYoko())
    return;
  const int16_t set = DataSyousa.senMmtSdr;
  // Both positions are needed before the Direction values below, which copy TateX and YokoX when
  // they are built.
  DataSyousa.Cal_SyousaItiTate(f);
  DataSyousa.Cal_SyousaItiYoko(f);
  const Direction tate{Spans(h.ny), h.lpy, h.lpc, h.lpd, h.Check_lpc(f) || h.Check_lpd(f),
                       DataKajyu.Tate_w, DataSyousa.TateX};
  const Direction yoko{Spans(h.nx), h.lpx, h.lpa, h.lpb, h.Check_lpa(f) || h.Check_lpb(f),
                       DataKajyu.Yoko_w, DataSyousa.YokoX};
  DirectionForces(set, h.senHaiti, tate, DataKajyu, TateM1, TateS1, TateM2, TateS2);
  TateMmax = LargerAbs(TateM1, TateM2);
  TateSmax = LargerAbs(TateS1, TateS2);
  DirectionForces(set, h.senHaiti, yoko, DataKajyu, YokoM1, YokoS1, YokoM2, YokoS2);
  YokoMmax = LargerAbs(YokoM1, YokoM2);
  YokoSmax = LargerAbs(YokoS1, YokoS2);
}

// Forces of the second bolt layout, merged into the maxima of the first. It must follow
// Cal_MmtSdrHeiyouMain, which fills those maxima and works out the TateX and YokoX used here.
void CDataMmtSdr::Cal_MmtSdrHeiyouSub(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                                      const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa) {
  // The maxima are left out of the clearing: an early return then keeps those of the first layout.
  for (double* v : {&TateM1_2, &TateS1_2, &TateM2_2, &TateS2_2, &YokoM1_2, &YokoS1_2, &YokoM2_2, &YokoS2_2})
    *v = kNoValue;
  const CDataNoriwaku& f = DataNoriwaku;
  const CDataHaiti& h = DataHaiti;
  if (!f.CheckDataInput() || !h.CheckDataInput() || !DataKajyu.CheckDataKekkaHeiyou2() ||
      !DataSyousa.CheckDataInputYoko())
    return;
  const int16_t set = DataSyousa.senMmtSdr;
  const Direction tate{Spans(h.ny2), h.lpy2, h.lpc2, h.lpd2, h.Check_lpc2(f) || h.Check_lpd2(f),
                       DataKajyu.Tate_w2, DataSyousa.TateX};
  const Direction yoko{Spans(h.nx2), h.lpx2, h.lpa2, h.lpb2, h.Check_lpa2(f) || h.Check_lpb2(f),
                       DataKajyu.Yoko_w2, DataSyousa.YokoX};
  DirectionForces(set, h.senHaiti, tate, DataKajyu, TateM1_2, TateS1_2, TateM2_2, TateS2_2);
  DirectionForces(set, h.senHaiti, yoko, DataKajyu, YokoM1_2, YokoS1_2, YokoM2_2, YokoS2_2);
  TakeLarger(TateMmax, TateM1_2, TateM2_2);
  TakeLarger(TateSmax, TateS1_2, TateS2_2);
  TakeLarger(YokoMmax, YokoM1_2, YokoM2_2);
  TakeLarger(YokoSmax, YokoS1_2, YokoS2_2);
}

void CDataMmtSdr::Cal_MmtSdrHeiyou(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                                   const CDataKajyu& DataKajyu, CDataSyousa& DataSyousa) {
  if (!TakeDirtyFlag(kDirtyMmtSdr)) return;
  Cal_MmtSdrHeiyouMain(DataNoriwaku, DataHaiti, DataKajyu, DataSyousa);
  // Cases 11 to 14 are the ones computed with a second layout.
  if (CurNoriNo >= 11 && CurNoriNo <= 14) Cal_MmtSdrHeiyouSub(DataNoriwaku, DataHaiti, DataKajyu, DataSyousa);
  // One section for both directions. This comes after the second layout so that its larger forces
  // count; with any other senDanmen, Mmax and Smax keep the cleared state.
  if (DataNoriwaku.senDanmen == 0) {
    Mmax = LargerOfBoth(TateMmax, YokoMmax);
    Smax = LargerOfBoth(TateSmax, YokoSmax);
  }
}
