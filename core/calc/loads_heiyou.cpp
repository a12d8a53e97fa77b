// Loads of the combined cases: the design force Pt and shear SS per rock
// bolt or ground anchor, the restraint force the frame's own weight adds in
// the free-shape cases, and the uniform loads that spread each bolt's force
// over the members of its bay.
#include <cmath>

#include "core/common/loads_math.h"
#include "core/data/data_haiti.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/input_checks.h"
#include "core/reference/snow_depth.h"
#include "core/shared_state.h"

using namespace loads;

// Runs under the same dirty flag as Cal_Kajyu. The order matters: the member counts come first
// because Cal_SekkeiKajyu reads WakuNx, and the spreading comes last because it divides the Pt
// settled just before.
void CDataKajyu::Cal_KajyuHeiyou(int16_t heiyou, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                 const CDataJyuuryo& DataJyuuryo, const CDataHaiti& DataHaiti,
                                 CDataYokusi& DataYokusi) {
  if (!TakeDirtyFlag(kDirtyKajyu)) return;
  WakuNy = DataNoriwaku.Cal_WakuNy();
  WakuNx = DataNoriwaku.Cal_WakuNx();
  if (senPt == 1) {
    // Given values are used as entered; the computed ones stay as they were.
    SS = SSInput;
    Pt = PtInput;
  } else {
    // Only the free-shape cases 15 and 16 ask for the restraint force from the frame's weight; the
    // others get DeltaPr = 0.
    const bool free = CurNoriNo == 15 || CurNoriNo == 16;
    Cal_SekkeiKajyu(heiyou, DataTikei, DataNoriwaku, DataJyuuryo, DataHaiti, DataYokusi, free ? kTrue : kFalse);
  }
  Cal_ToubunpuHeiyou(DataNoriwaku, DataHaiti, DataYokusi);
  // These cases have a second bolt layout, which is loaded with the same Pt.
  if (CurNoriNo >= 11 && CurNoriNo <= 14) Cal_ToubunpuHeiyou2(DataNoriwaku, DataHaiti, DataYokusi);
}

namespace {

// Each group of cases has its own terrain check; a case not listed passes without one.
bool TerrainReady(const CDataTikei& t) {
  switch (CurNoriNo) {
    case 15:
    case 16:
      return t.CheckDataInput();
    case 4:
    case 5:
      return t.CheckDataInputTyokusen();
    case 18:
    case 19:
      return t.CheckDataInputHeiyouJyobuSyamen();
    case 6:
    case 7:
    case 8:
    case 9:
      return t.CheckDataInputKusabi1();
    case 11:
    case 12:
    case 13:
    case 14:
      return t.CheckDataInputKusabi2();
    default:
      return true;
  }
}

// cos at 90 degrees exactly 0, so that a bolt at right angles to the
// sliding surface has no restraining term at all.
double CosBeta(double deg) { return deg == 90 ? 0.0 : CosDeg(deg); }

// The angle factor of the bolt force by the kind of bolt effect.
double AngleFactor(const CDataYokusi& y, double beta, double tanFai) {
  if (!Set(beta)) return kNoValue;
  // PFs multiplies only the cosine term, and only when senAnzen is 1. It is listed as an input
  // there, so a missing PFs leaves the factor unset.
  const bool planned = y.senAnzen == 1;
  // For beta = 60, tanFai = 0.5 and PFs = 1.2 with senAnzen at 1, kind 0 gives 0.6, kind 1 gives
  // 0.433 and kind 2 their sum, 1.033.
  switch (y.senYokusi) {
    case 0:
      return planned ? Calc({CosBeta(beta), y.PFs}, [&] { return CosBeta(beta) * y.PFs; }) : CosBeta(beta);
    case 1:
      return Calc({tanFai}, [&] { return SinDeg(beta) * tanFai; });
    case 2: {
      const double c = planned ? Calc({y.PFs}, [&] { return CosBeta(beta) * y.PFs; }) : CosBeta(beta);
      return Calc({tanFai, c}, [&] { return SinDeg(beta) * tanFai + c; });
    }
    default:
      // An unknown kind gives 0, which the caller treats like a missing factor and does not divide
      // by.
      return 0;
  }
}

}  // namespace

void CDataKajyu::Cal_SekkeiKajyu(int16_t heiyou, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                 const CDataJyuuryo& DataJyuuryo, const CDataHaiti& DataHaiti,
                                 CDataYokusi& DataYokusi, int16_t bCalDeltaPr) {
  // Everything is cleared first, so a failed check below also takes away the old Pt, and the
  // spreading that follows yields no loads.
  for (double* v : {&TateWt, &TateWcy, &TateWcx, &TateWc, &TateWe, &TateWs, &TateW, &DeltaPrCalc, &DeltaPr, &SSCalc,
                    &SS, &PtCalc, &Pt, &YukiRitu1})
    *v = kNoValue;

  const CDataTikei& t = DataTikei;
  const CDataNoriwaku& w = DataNoriwaku;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataYokusi& y = DataYokusi;
  if (!TerrainReady(t)) return;
  if (!w.CheckDataInput() || !j.CheckDataInputYoko() || !DataHaiti.CheckDataInput() || !y.CheckDataInput()) return;
  // The negated comparison also stops a Pr that is not a number.
  if (ErrModule::ErrTotalLyOver(w.totalLy, t.Cal_LDash(w)) || !(y.Pr > 0)) return;

  const double L = w.totalLy;
  const bool rt = KouhouType == kKouhouRTFrame;
  const bool own = w.senDanmen != 0;
  double bV = rt ? Metres(w.RTFrameb0()) : Metres(w.by);
  double bH = rt ? bV : (own ? Metres(w.bx) : bV);
  const double hV = Metres(w.hy);
  const double hH = own ? Metres(w.hx) : hV;
  const double tf = Metres(j.TumeH);
  const double lx = w.lx;
  const double nx = Num(WakuNx);
  const bool free = MainModule2::IsCurFreeCase();

  // The free-shape cases and any non-zero heiyou start from Pr. Otherwise KentouType decides, and
  // type 0 takes the Pt of DataYokusi.
  const double force = free || heiyou != 0 ? y.Pr : (y.KentouType == 0 ? y.Pt : y.Pr);
  // Cal_Beta must run before beta is read; the call is also the reason DataYokusi is not const.
  y.Cal_Beta();
  const double beta = y.beta;
  const double tanFai = y.senFai == 0 ? Calc({y.Fai}, [&] { return TanDeg(y.Fai); }) : y.TanFai;

  if (bCalDeltaPr != 0) {
    const double g = j.WakuW;
    switch (KouhouType) {
      case kKouhouFukituke:
      case kKouhouRTFrame:
        if (j.senWaku != 1) {
          // A frame that is not to be counted gives a true 0, so the total below can still be
          // formed.
          TateWc = 0;
        } else {
          // As in the shoulder procedures, the crossing goes to the member at least as high, here
          // over the full length L with WakuNx horizontal members.
          if (Set(hV) && Set(hH) && hV >= hH) {
            TateWcy = Rounded(2, {L, bV, hV, g}, [&] { return L * bV * hV * g; });
            TateWcx = Rounded(2, {lx, bV, bH, hH, nx, g}, [&] { return (lx - bV) * bH * hH * nx * g; });
          } else {
            TateWcy = Rounded(2, {L, bH, nx, bV, hV, g}, [&] { return (L - bH * nx) * bV * hV * g; });
            TateWcx = Rounded(2, {lx, bH, hH, nx, g}, [&] { return lx * bH * hH * nx * g; });
          }
          TateWc = Rounded(2, {TateWcy, TateWcx}, [&] { return TateWcy + TateWcx; });
        }
        break;
      case kKouhouSoilCrete:
      case kKouhouEasyShelf: {
        const double Ac = w.Ac;
        TateWcy = Rounded(2, {L, Ac, g}, [&] { return L * Ac * g; });
        TateWcx = Rounded(2, {lx, bV, Ac, nx, g}, [&] { return (lx - bV) * Ac * nx * g; });
        TateWc = Rounded(2, {TateWcy, TateWcx}, [&] { return TateWcy + TateWcx; });
        break;
      }
      default:
        // GT and trapezoid frames have no frame weight of their own here;
        // TateWc stays without a value, and so does everything built on it,
        // rather than the frame silently counting as weightless.
        break;
    }
    // The frame weight above needs b0, the fill below b2, so the widths may only be switched at
    // this point.
    if (rt) bV = bH = Metres(w.RTFrameb2());
    TateWe = j.senTume == 1 ? Rounded(2, {L, bH, nx, lx, bV, tf, j.TumeW},
                                      [&] { return (L - bH * nx) * (lx - bV) * tf * j.TumeW; })
                            : 0.0;
    const double rate = IniModule::SnowDepthClass(t.koubaiHi);
    YukiRitu1 = Set(rate) ? rate / 100 : kNoValue;
    TateWs = j.senYuki == 1 ? Rounded(2, {L, t.thita0, lx, j.YukiH, YukiRitu1, j.YukiW}, [&] {
      return L * CosDeg(t.thita0) * lx * j.YukiH * YukiRitu1 * j.YukiW;
    })
                            : 0.0;
    TateW = Rounded(2, {TateWc, TateWe, TateWs}, [&] { return TateWc + TateWe + TateWs; });
    DeltaPrCalc = Rounded(1, {y.PFs, TateW, lx, y.Thita, tanFai}, [&] {
      // Driving part times PFs less the friction part, per metre of width. PFs = 1.2, TateW = 60,
      // lx = 2, Thita = 30 and tanFai = 0.5 give 18 - 12.99, rounded to 5.0.
      return y.PFs * TateW / lx * SinDeg(y.Thita) - TateW / lx * CosDeg(y.Thita) * tanFai;
    });
    // A negative result counts as 0, so the frame's weight never lowers the bolt force.
    // DeltaPrCalc keeps the signed value, and a missing one stays missing.
    DeltaPr = !Set(DeltaPrCalc) ? kNoValue : (DeltaPrCalc > 0 ? DeltaPrCalc : 0.0);
  } else {
    // A true 0, because the sums with force below would be unset without it.
    DeltaPr = 0;
  }

  const double J = AngleFactor(y, beta, tanFai);
  const double rows = Num(y.Dansuu);
  if (heiyou == 0) {
    if (free || y.KentouType == 1) {
      // Force per metre times the horizontal spacing, shared by the rows. 100 + 5 with Suihei = 2
      // and 3 rows gives 70 per bolt.
      SS = Rounded(1, {force, DeltaPr, y.Suihei, rows}, [&] { return (force + DeltaPr) * y.Suihei / rows; });
      SSCalc = SS;
      // With no factor, or a factor of 0, Pt stays unset instead of becoming infinite. SS = 70 and
      // J = 0.6 give 116.7.
      if (Set(J) && J != 0) {
        Pt = Rounded(1, {SS}, [&] { return SS / J; });
        PtCalc = Pt;
      }
    } else {
      // The NEXCO / 2008 method gives the force per bolt directly.
      Pt = force;
      PtCalc = force;
    }
  } else if (Set(J) && J != 0) {
    // The same relation in one step, rounded once at the end. SS stays unset on this path.
    Pt = Rounded(1, {force, DeltaPr, y.Suihei, rows}, [&] { return (force + DeltaPr) / J * y.Suihei / rows; });
    PtCalc = Pt;
  }
}

namespace {

// Spreads Pt over the load lengths of one layout.
struct Toubunpu {
  double TateNaga = kNoValue;
  double YokoNaga = kNoValue;
  double Tate_w = kNoValue;
  double Yoko_w = kNoValue;
};

Toubunpu Spread(const CDataKajyu& k, const CDataNoriwaku& w, const CDataYokusi& y, double Pt, double totalLy,
                double totalLx, int16_t ny, int16_t nx, double lpy, double lpx) {
  Toubunpu r;
  // Without a positive Pt all four results stay unset, and the callers copy them over any earlier
  // values.
  if (!Set(Pt) || Pt <= 0) return r;
  // The wider member: the crossing the two directions share.
  double c;
  if (KouhouType == kKouhouRTFrame) {
    c = Metres(w.RTFrameb());
  } else {
    c = Set(w.by) && Set(w.Get_bx()) && w.by >= w.Get_bx() ? Metres(w.by) : Metres(w.Get_bx());
  }
  // An entered length is used only when its switch is on and it has a value; otherwise the total
  // is shared evenly, so 12 over ny = 4 gives 3.
  r.TateNaga = k.senTateNaga != 0 && Set(lpy) ? lpy : Rounded(3, {totalLy, Num(ny)}, [&] { return totalLy / ny; });
  r.YokoNaga = k.senYokoNaga != 0 && Set(lpx) ? lpx : Rounded(3, {totalLx, Num(nx)}, [&] { return totalLx / nx; });
  // Stops before a division by 0. The lengths are still returned, the loads are not.
  if (r.TateNaga == 0 || r.YokoNaga == 0) return r;

  const double tn = r.TateNaga;
  const double yn = r.YokoNaga;
  double F = Pt;
  if (k.senToubunpu == 0 || k.senToubunpu == 1) {
    // Soil-crete under the NEXCO / 2008 method takes off the slope-face work.
    if (!MainModule2::IsCurFreeCase() && KouhouType == kKouhouSoilCrete && y.KentouType == 0) {
      // A missing myu ends the calculation without loads; the unreduced Pt is not used in its
      // place.
      if (!Set(y.myu)) return r;
      F = Pt * y.myu;
    }
  }
  // With Pt = 100, tn = yn = 2 and c = 0.3, mode 0 gives 25 on both members, mode 1 takes the
  // shared crossing off once and gives 27.03, mode 2 puts the full force on each member for 50,
  // and mode 3 half of it for 25.
  switch (k.senToubunpu) {
    case 0:
      r.Tate_w = Rounded(2, {tn, yn}, [&] { return F / (tn + yn); });
      r.Yoko_w = r.Tate_w;
      break;
    case 1:
      r.Tate_w = Rounded(2, {tn, yn, c}, [&] { return F / (tn + yn - c); });
      r.Yoko_w = r.Tate_w;
      break;
    case 2:
      r.Tate_w = Rounded(2, {tn}, [&] { return Pt / tn; });
      r.Yoko_w = Rounded(2, {yn}, [&] { return Pt / yn; });
      break;
    case 3:
      r.Tate_w = Rounded(2, {tn}, [&] { return Pt / 2 / tn; });
      r.Yoko_w = Rounded(2, {yn}, [&] { return Pt / 2 / yn; });
      break;
    default:
      break;
  }
  return r;
}

}  // namespace

void CDataKajyu::Cal_ToubunpuHeiyou(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                                    const CDataYokusi& DataYokusi) {
  const CDataHaiti& h = DataHaiti;
  const Toubunpu r = Spread(*this, DataNoriwaku, DataYokusi, Pt, DataNoriwaku.totalLy, DataNoriwaku.TotalLx, h.ny,
                            h.nx, h.lpy, h.lpx);
  TateNaga = r.TateNaga;
  YokoNaga = r.YokoNaga;
  Tate_w = r.Tate_w;
  Yoko_w = r.Yoko_w;
}

void CDataKajyu::Cal_ToubunpuHeiyou2(const CDataNoriwaku& DataNoriwaku, const CDataHaiti& DataHaiti,
                                     const CDataYokusi& DataYokusi) {
  const CDataHaiti& h = DataHaiti;
  // The length switches and the spreading mode come from this object, so both layouts share them;
  // only the totals, counts and entered lengths are those of the second layout.
  const Toubunpu r = Spread(*this, DataNoriwaku, DataYokusi, Pt, DataNoriwaku.TotalLy2, DataNoriwaku.TotalLx2,
                            h.ny2, h.nx2, h.lpy2, h.lpx2);
  TateNaga2 = r.TateNaga;
  YokoNaga2 = r.YokoNaga;
  Tate_w2 = r.Tate_w;
  Yoko_w2 = r.Yoko_w;
}
