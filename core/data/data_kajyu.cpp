/*
 * Works out the loads on the frame members by two routes. Cal_Kajyu serves the frame-only cases:
 * it picks a vertical-load procedure by CurNoriNo and, for some methods, adds the horizontal
 * loads. Cal_KajyuHeiyou serves the combined cases: it settles the force Pt per bolt and then
 * spreads it over the member lengths. Both routes act only when kDirtyKajyu is raised and write
 * into shared result fields. The calculating procedures clear their results before checking the
 * input, so an early return leaves no-values rather than old numbers.
 */
#include "core/data/data_kajyu.h"

#include <cmath>

#include "core/common/loads_math.h"
#include "core/data/data_haiti.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/input_checks.h"
#include "core/reference/snow_depth.h"
#include "core/shared_state.h"

using namespace loads;

// The choices get working defaults, among them a computed Pt (senPt 0) and a spread that counts
// the crossing once (senToubunpu 1). The numeric inputs and the results start as no-values.
void CDataKajyu::InitData() {
  deltaFs = kNoValue;
  senTateNaga = 0;
  senYokoNaga = 0;
  senToubunpu = 1;
  senPt = 0;
  PtInput = kNoValue;
  SSInput = kNoValue;
  IsRockNonHaridashi = kFalse;
  HoukaiN = kNoValueInt16;
  R = kNoValue;
  Alpha = kNoValue;
  TateWt = kNoValue;
  TateWcy = kNoValue;
  TateWcx = kNoValue;
  TateWc = kNoValue;
  TateWe = kNoValue;
  TateWs = kNoValue;
  TateW = kNoValue;
  TateP = kNoValue;
  TatePr = kNoValue;
  Tate_w = kNoValue;
  YokoWc = kNoValue;
  YokoWe = kNoValue;
  YokoWs = kNoValue;
  YokoW = kNoValue;
  YokoQ = kNoValue;
  Yoko_w = kNoValue;
  WakuNy = kNoValueInt16;
  WakuNx = kNoValueInt16;
  DeltaPrCalc = kNoValue;
  DeltaPr = kNoValue;
  SSCalc = kNoValue;
  SS = kNoValue;
  PtCalc = kNoValue;
  Pt = kNoValue;
  TateNaga = kNoValue;
  YokoNaga = kNoValue;
  YukiRitu1 = kNoValue;
  YukiRitu2 = kNoValue;
  Yoko_w2 = kNoValue;
  Tate_w2 = kNoValue;
  TateNaga2 = kNoValue;
  YokoNaga2 = kNoValue;
}

// Takes the results along with the inputs, so the copy needs no new calculation. CheckModify and
// Serialize deal with the inputs only.
void CDataKajyu::Copy(const CDataKajyu& vData) {
  deltaFs = vData.deltaFs;
  senTateNaga = vData.senTateNaga;
  senYokoNaga = vData.senYokoNaga;
  senToubunpu = vData.senToubunpu;
  senPt = vData.senPt;
  PtInput = vData.PtInput;
  SSInput = vData.SSInput;
  IsRockNonHaridashi = vData.IsRockNonHaridashi;
  HoukaiN = vData.HoukaiN;
  R = vData.R;
  Alpha = vData.Alpha;
  TateWt = vData.TateWt;
  TateWcy = vData.TateWcy;
  TateWcx = vData.TateWcx;
  TateWc = vData.TateWc;
  TateWe = vData.TateWe;
  TateWs = vData.TateWs;
  TateW = vData.TateW;
  TateP = vData.TateP;
  TatePr = vData.TatePr;
  Tate_w = vData.Tate_w;
  YokoWc = vData.YokoWc;
  YokoWe = vData.YokoWe;
  YokoWs = vData.YokoWs;
  YokoW = vData.YokoW;
  YokoQ = vData.YokoQ;
  Yoko_w = vData.Yoko_w;
  WakuNy = vData.WakuNy;
  WakuNx = vData.WakuNx;
  DeltaPrCalc = vData.DeltaPrCalc;
  DeltaPr = vData.DeltaPr;
  SSCalc = vData.SSCalc;
  SS = vData.SS;
  PtCalc = vData.PtCalc;
  Pt = vData.Pt;
  TateNaga = vData.TateNaga;
  YokoNaga = vData.YokoNaga;
  YukiRitu1 = vData.YukiRitu1;
  YukiRitu2 = vData.YukiRitu2;
  Yoko_w2 = vData.Yoko_w2;
  Tate_w2 = vData.Tate_w2;
  TateNaga2 = vData.TateNaga2;
  YokoNaga2 = vData.YokoNaga2;
}

// Only the eight inputs are compared. Results are left out, because otherwise a recalculation
// would look like a change and raise the flags again.
bool CDataKajyu::CheckModify(const CDataKajyu& vData) {
  bool modified = false;
  modified |= deltaFs != vData.deltaFs;
  modified |= senTateNaga != vData.senTateNaga;
  modified |= senYokoNaga != vData.senYokoNaga;
  modified |= senToubunpu != vData.senToubunpu;
  modified |= senPt != vData.senPt;
  modified |= PtInput != vData.PtInput;
  modified |= SSInput != vData.SSInput;
  modified |= IsRockNonHaridashi != vData.IsRockNonHaridashi;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

// Results are not stored. After loading they still hold what the object had before, until a
// calculation replaces them.
void CDataKajyu::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataKajyu");
  io.Real(isLoad, deltaFs, "deltaFs");
  io.Int16(isLoad, senTateNaga, "senTateNaga");
  io.Int16(isLoad, senYokoNaga, "senYokoNaga");
  io.Int16(isLoad, senToubunpu, "senToubunpu");
  io.Int16(isLoad, senPt, "senPt");
  io.Real(isLoad, PtInput, "PtInput");
  io.Real(isLoad, SSInput, "SSInput");
  // Records up to version 399 lack this field, so it is set instead of read.
  if (!isLoad || docver > 399) {
    io.Int16(isLoad, IsRockNonHaridashi, "IsRockNonHaridashi");
  } else {
    IsRockNonHaridashi = kFalse;
  }
  io.EndObject();
}

// Loads of the frame-only cases: the weight of the soil block, frame, fill
// and snow inside one bay gives the sliding force P = deltaFs W sin(angle);
// its component Pr at right angles to the frame loads one vertical member.
// The horizontal members carry their own bay's weight component.

namespace {

// The frame length against the slope length L'. An RT frame takes its span
// count from the slope instead; a sprayed frame must match L' exactly,
// the other methods must not be longer.
bool FrameFitsSlope(const CDataTikei& t, CDataNoriwaku& w) {
  // This is why w is not const: the span count is written into it. The procedures call this
  // function before they use w any further, so they see the new SpanY.
  if (KouhouType == kKouhouRTFrame) {
    w.SpanY = CDataNoriwaku::RTFrameSpanY(t.L0, w.ly);
    return true;
  }
  // The error checks answer true when the lengths do not fit, hence the negation.
  const double lDash = t.Cal_LDash(w);
  if (KouhouType == kKouhouFukituke) return !ErrModule::ErrTotalLyDiffer(w.totalLy, lDash);
  return !ErrModule::ErrTotalLyOver(w.totalLy, lDash);
}

double SyoriL(const CDataTikei& t, const CDataNoriwaku& w) {
  // Without shoulder treatment the length is 0, not the no-value, so that the member count can
  // still be worked out.
  return t.senKataSyori != 0 ? t.Cal_SyoriL(w.Get_hx(), 0) : 0.0;
}

double SnowRatio(double koubai) {
  // The table gives a percentage: 80 becomes 0.8. A missing entry stays the no-value, so that it
  // is not taken for a ratio.
  const double rate = IniModule::SnowDepthClass(koubai);
  return Set(rate) ? rate / 100 : kNoValue;
}

// Snow reaches the vertical members only when it acts in both directions.
bool SnowOnTate(const CDataJyuuryo& j) { return j.senYuki == 1 && j.senYukiWakuHoukou == 1; }

// Fill inside one bay of a vertical member over L1 with N horizontal
// members crossing it.
double TateFill(const CDataNoriwaku& w, const CDataJyuuryo& j, double L1, int16_t N, double bV, double bH) {
  // Fill that is not counted weighs 0. The no-value here would wipe out the total weight.
  if (j.senTume != 1) return 0;
  // An RT frame ignores the widths passed in and uses its own for both directions.
  if (KouhouType == kKouhouRTFrame) bV = bH = Metres(w.RTFrameb2());
  const double tf = Metres(j.TumeH);
  // The list names the values the formula reads, so that an unset one leaves the result unset.
  // With L1 10, four members 0.5 wide, lx 2.5, bV 0.5, thickness 0.1 and weight 20 the result is 8
  // * 2 * 0.1 * 20 = 32.
  return Rounded(2, {L1, bH, Num(N), w.lx, bV, tf, j.TumeW},
                 [&] { return (L1 - bH * N) * (w.lx - bV) * tf * j.TumeW; });
}

// Height of the chosen RT section, m.
double RTFrameHeight(const CDataNoriwaku& w) {
  const int16_t i = w.RTFrameSelectIndex;
  // The index counts from 1. Without a valid choice the height is the no-value, and the frame
  // weight built on it has no value either.
  if (i < 1 || i > w.RTFrameData().Count()) return kNoValue;
  return Metres(w.RTFrameData().Item(i).h);
}

// Sections of the shoulder procedures: the vertical member's own, and the
// horizontal member's when it has one.
struct ShoulderSections {
  double bV, hV, bH, hH;
};

ShoulderSections Shoulder(const CDataNoriwaku& w) {
  const double bV = Metres(w.by);
  const double hV = Metres(w.hy);
  // With senDanmen 0 both directions share the vertical member's section.
  const bool own = w.senDanmen != 0;
  return {bV, hV, own ? Metres(w.bx) : bV, own ? Metres(w.hx) : hV};
}

}  // namespace

void CDataKajyu::Cal_Kajyu(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo) {
  // Nothing is touched when the flag is down, so a changed input has to raise it first, as the
  // CheckModify methods do through MarkCaseDirty.
  if (!TakeDirtyFlag(kDirtyKajyu)) return;
  switch (CurNoriNo) {
    case 1:
      Cal_KajyuTateEnko(DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 2:
      Cal_KajyuTateKusabi(DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 3:
      // The last argument picks the soil shape: 0 here, 1 for case 22. Cases 10 and 23 share a
      // procedure in the same way.
      Cal_KajyuTateNorikata(DataTikei, DataNoriwaku, DataJyuuryo, 0);
      break;
    case 22:
      Cal_KajyuTateNorikata(DataTikei, DataNoriwaku, DataJyuuryo, 1);
      break;
    case 10:
      Cal_KajyuTateJyobuSyamen(DataTikei, DataNoriwaku, DataJyuuryo, 0);
      break;
    case 23:
      Cal_KajyuTateJyobuSyamen(DataTikei, DataNoriwaku, DataJyuuryo, 1);
      break;
    default:
      break;  // no vertical loads
  }
  // The catalogue frames of soil-crete, GT and trapezoid keep their
  // horizontal results as they are.
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouEasyShelf || KouhouType == kKouhouRTFrame)
    Cal_KajyuYoko(DataTikei, DataNoriwaku, DataJyuuryo);
}

void CDataKajyu::Cal_KajyuTateEnko(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                   const CDataJyuuryo& DataJyuuryo) {
  for (double* v : {&R, &Alpha, &TateWt, &TateWe, &TateWs, &TateW, &TateP, &TatePr, &YukiRitu1}) *v = kNoValue;
  HoukaiN = kNoValueInt16;

  const CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  if (!CheckDataInputTate() || !t.CheckDataInputEnko() || !w.CheckDataInput() || !j.CheckDataInputTate()) return;
  // From here on w.SpanY is up to date for an RT frame, before w is asked for the members inside
  // the collapse.
  if (!FrameFitsSlope(t, w)) return;
  const bool rt = KouhouType == kKouhouRTFrame;
  const double bV = rt ? Metres(w.RTFrameb2()) : Metres(w.by);
  const double bH = rt ? bV : Metres(w.Get_bx());
  const double syoriL = SyoriL(t, w);

  // Chord L1 and sagitta L2 of the arc.
  const double L1 = t.L1;
  const double L2 = t.L2;
  // The radius follows from chord and sagitta: L1 8 and L2 2 give (16 + 4) / 4 = 5.
  R = Rounded(3, {L1, L2}, [&] { return 1 / (2 * L2) * (L1 * L1 / 4 + L2 * L2); });
  const double x = Calc({L1, R}, [&] { return L1 / (2 * R); });
  // A half circle, such as L1 10 with L2 5 and R 5, is given its exact angle without the arc sine.
  // Otherwise L1 8 with R 5 gives x 0.8 and an angle of 106.2602 degrees.
  if (x == 1) {
    Alpha = 180;
  } else {
    Alpha = Rounded(4, {x}, [&] { return 2 * TypeModule::RadToDeg(TypeModule::ArcSin(x)); });
  }
  // The circular segment over one span.
  TateWt = Rounded(2, {Alpha, R, L1, L2, w.lx, j.DokaiW}, [&] {
    // Sector minus triangle. With R 5, L1 8, L2 2 and 106.2602 degrees that is about 23.18 - 12 =
    // 11.18 m2, then multiplied by the bay width and the unit weight.
    return (Alpha / 360 * Pi * R * R - 0.5 * L1 * (R - L2)) * w.lx * j.DokaiW;
  });

  // Counts the horizontal members that cross the collapse. The first argument is 0 and L3 is
  // passed here, while the shoulder procedures pass 1 and 0.
  HoukaiN = w.Cal_HoukaiNx(0, L1, t.L3, syoriL);
  // Without a count the soil weight stays available, but the total and the forces remain
  // no-values.
  if (!Set(HoukaiN)) return;
  TateWe = TateFill(w, j, L1, HoukaiN, bV, bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  // Snow depth is measured over the horizontal length of the face. With L1 8, 60 degrees, depth 2,
  // ratio 0.5, lx 2 and weight 3.5 this is 4 * 2 * 0.5 * 2 * 3.5 = 28.
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, t.thita0, j.YukiH, YukiRitu1, w.lx, j.YukiW}, [&] {
    return L1 * CosDeg(t.thita0) * j.YukiH * YukiRitu1 * w.lx * j.YukiW;
  })
                         : 0.0;

  // The frame's own weight does not count here.
  TateW = Rounded(2, {TateWt, TateWe, TateWs}, [&] { return TateWt + TateWe + TateWs; });
  // The slope angle itself is used here, since the chord of the arc lies along the face. The other
  // shapes use the angle of their sliding plane.
  TateP = Rounded(2, {deltaFs, TateW, t.thita0}, [&] { return deltaFs * TateW * SinDeg(t.thita0); });
  // The cosine equals the sine of half the arc angle. At 106.26 degrees it is 0.8, so P 40 gives
  // Pr 32; a half circle gives the full P.
  TatePr = Rounded(2, {TateP, Alpha}, [&] { return TateP * std::cos(TypeModule::DegToRad(180 - Alpha) / 2); });
}

void CDataKajyu::Cal_KajyuTateKusabi(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                     const CDataJyuuryo& DataJyuuryo) {
  // Of the vertical procedures for frame-only cases, this is the one that sets the uniform load
  // Tate_w, so it clears that field too.
  for (double* v : {&TateWt, &TateWe, &TateWs, &TateW, &TateP, &TatePr, &Tate_w, &YukiRitu1}) *v = kNoValue;
  HoukaiN = kNoValueInt16;

  const CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  if (!CheckDataInputTate() || !t.CheckDataInputKusabi() || !w.CheckDataInput() || !j.CheckDataInputTate()) return;
  if (!FrameFitsSlope(t, w)) return;
  const bool rt = KouhouType == kKouhouRTFrame;
  const double bV = rt ? Metres(w.RTFrameb2()) : Metres(w.by);
  const double bH = rt ? bV : Metres(w.Get_bx());
  const double syoriL = SyoriL(t, w);

  const double L1 = t.L1;
  // The block is a triangle with the face L1 as its base and L2 as its height.
  TateWt = Rounded(2, {L1, t.L2, w.lx, j.DokaiW}, [&] { return L1 * t.L2 / 2 * w.lx * j.DokaiW; });

  HoukaiN = w.Cal_HoukaiNx(0, L1, t.L3, syoriL);
  if (!Set(HoukaiN)) return;
  TateWe = TateFill(w, j, L1, HoukaiN, bV, bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, t.thita0, j.YukiH, YukiRitu1, w.lx, j.YukiW}, [&] {
    return L1 * CosDeg(t.thita0) * j.YukiH * YukiRitu1 * w.lx * j.YukiW;
  })
                         : 0.0;

  const double a = t.Alpha;
  TateW = Rounded(2, {TateWt, TateWe, TateWs}, [&] { return TateWt + TateWe + TateWs; });
  // P acts along the sliding plane at angle a, not along the face.
  TateP = Rounded(2, {deltaFs, TateW, a}, [&] { return deltaFs * TateW * SinDeg(a); });
  // Only the part of P at right angles to the face loads the member. P 40 with a face at 60 and a
  // plane at 30 degrees gives 20; over an L1 of 8 that is 2.5 per metre.
  TatePr = Rounded(2, {TateP, t.thita0, a}, [&] { return TateP * SinDeg(t.thita0 - a); });
  Tate_w = Rounded(2, {TatePr, L1}, [&] { return TatePr / L1; });
}

namespace {

// The frame inside the block of a shoulder collapse: the vertical member
// over L1 and the N horizontal members crossing it.
void ShoulderFrame(const CDataNoriwaku& w, const CDataJyuuryo& j, double L1, int16_t N, double rtHeight,
                   double& Wcy, double& Wcx) {
  const ShoulderSections s = Shoulder(w);
  const double n = Num(N);
  const double g = j.WakuW;
  const double lx = w.lx;
  if (KouhouType == kKouhouFukituke) {
    // The deeper member runs through and the other is cut at the crossings, so no crossing is
    // weighed twice. Equal depths let the vertical member run through. An unset depth takes the
    // other branch, where it leaves the result unset.
    if (Set(s.hV) && Set(s.hH) && s.hV >= s.hH) {
      // With both sections 0.3 by 0.3, L1 10, lx 2, four horizontal members and weight 24, Wcy is
      // 21.6 and Wcx is 0.09 * 1.7 * 4 * 24 = 14.688.
      Wcy = Rounded(2, {s.bV, s.hV, L1, g}, [&] { return s.bV * s.hV * L1 * g; });
      Wcx = Rounded(2, {s.bH, s.hH, lx, s.bV, n, g}, [&] { return s.bH * s.hH * (lx - s.bV) * n * g; });
    } else {
      Wcy = Rounded(2, {s.bV, s.hV, L1, s.bH, n, g}, [&] { return s.bV * s.hV * (L1 - s.bH * n) * g; });
      Wcx = Rounded(2, {s.bH, s.hH, lx, n, g}, [&] { return s.bH * s.hH * lx * n * g; });
    }
  } else if (KouhouType == kKouhouRTFrame) {
    const double h = rtHeight;
    // The caller supplies the height, because the two shoulder procedures take it from different
    // places. The vertical member runs through and the horizontal ones are cut by its width.
    const double b0 = Metres(w.RTFrameb0());
    Wcy = Rounded(2, {L1, b0, h, g}, [&] { return L1 * b0 * h * g; });
    Wcx = Rounded(2, {lx, b0, h, n, g}, [&] { return (lx - b0) * b0 * h * n * g; });
  } else {
    // These methods give the section area directly, so depths play no part. The horizontal members
    // are still shortened by the width of the vertical one.
    const double Ac = w.Ac;
    Wcy = Rounded(2, {Ac, L1, g}, [&] { return Ac * L1 * g; });
    Wcx = Rounded(2, {Ac, lx, s.bV, n, g}, [&] { return Ac * (lx - s.bV) * n * g; });
  }
}

}  // namespace

void CDataKajyu::Cal_KajyuTateNorikata(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                       const CDataJyuuryo& DataJyuuryo, int16_t NorikataType) {
  for (double* v : {&TateWt, &TateWcy, &TateWcx, &TateWc, &TateWe, &TateWs, &TateW, &TateP, &TatePr, &YukiRitu1})
    *v = kNoValue;
  HoukaiN = kNoValueInt16;

  const CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  // The shape decides which inputs must be present, so the check has to match the formula chosen
  // further down.
  const bool shapeReady = NorikataType == 0 ? t.CheckDataInputNorikata() : t.CheckDataInputNorikataT();
  if (!CheckDataInputTate() || !shapeReady || !w.CheckDataInput() || !j.CheckDataInputTate()) return;
  if (!FrameFitsSlope(t, w)) return;
  const ShoulderSections s = Shoulder(w);
  const double syoriL = SyoriL(t, w);

  const double L1 = t.L1;
  const double a = t.Alpha;
  const double lx = w.lx;
  const double g = j.DokaiW;
  const bool surcharge = t.JyousaiOption != 0;
  const double q = t.JyousaiKajyuu;
  // The flat top: L2 of the straight shape, B of the wedge.
  const double T = NorikataType == 0 ? t.L2 : t.HeiyouB[0];
  if (NorikataType == 0) {
    const double L2 = t.L2;
    // q is listed only when the surcharge counts, because an unset q would otherwise leave the
    // soil weight unset. With L2 3, H1 4, lx 2, soil 18 and q 10 this is 216 + 60 = 276.
    TateWt = surcharge ? Rounded(2, {L2, t.H1, lx, g, q}, [&] { return L2 * t.H1 / 2 * lx * g + lx * L2 * q; })
                       : Rounded(2, {L2, t.H1, lx, g}, [&] { return L2 * t.H1 / 2 * lx * g; });
  } else {
    const double Hd = t.HeiyouHd[0];
    const double B = t.HeiyouB[0];
    // The section is a trapezoid under the flat top plus a triangle under the face, sharing the
    // side Hd + B tan(a). With Hd 1, B 2, a 45 degrees and a face 3 m long in plan this is 4 + 4.5
    // = 8.5 m2.
    auto soil = [&] {
      const double tanA = TanDeg(a);
      return ((2 * Hd + B * tanA) * B / 2 + (B * tanA + Hd) * L1 * CosDeg(t.thita0) / 2) * lx * g;
    };
    TateWt = surcharge ? Rounded(2, {Hd, B, a, L1, t.thita0, lx, g, q}, [&] { return soil() + lx * B * q; })
                       : Rounded(2, {Hd, B, a, L1, t.thita0, lx, g}, soil);
  }

  HoukaiN = w.Cal_HoukaiNx(1, L1, 0, syoriL);
  if (!Set(HoukaiN)) return;
  // The frame counts whatever senWaku says.
  ShoulderFrame(w, j, L1, HoukaiN, RTFrameHeight(w), TateWcy, TateWcx);
  TateWc = Rounded(2, {TateWcy, TateWcx}, [&] { return TateWcy + TateWcx; });
  // The widths given here serve the methods other than the RT frame, for which TateFill puts in
  // its own.
  TateWe = TateFill(w, j, L1, HoukaiN, s.bV, s.bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  // The slope ratio reduces the snow on the face only; the flat top carries the full depth. With 3
  // m of face in plan, depth 2, ratio 0.5 and T 2 the sum in brackets is 3 + 4 = 7.
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, t.thita0, j.YukiH, YukiRitu1, T, lx, j.YukiW}, [&] {
    return (L1 * CosDeg(t.thita0) * j.YukiH * YukiRitu1 + T * j.YukiH) * lx * j.YukiW;
  })
                         : 0.0;

  // Unlike the arc and the triangular block, the shoulder shapes include the frame weight in the
  // total.
  TateW = Rounded(2, {TateWt, TateWc, TateWe, TateWs}, [&] { return TateWt + TateWc + TateWe + TateWs; });
  TateP = Rounded(2, {deltaFs, TateW, a}, [&] { return deltaFs * TateW * SinDeg(a); });
  TatePr = Rounded(2, {TateP, t.thita0, a}, [&] { return TateP * SinDeg(t.thita0 - a); });
}

void CDataKajyu::Cal_KajyuTateJyobuSyamen(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                          const CDataJyuuryo& DataJyuuryo, int16_t SuberiType) {
  for (double* v : {&TateWt, &TateWcy, &TateWcx, &TateWc, &TateWe, &TateWs, &TateW, &TateP, &TatePr, &YukiRitu1,
                    &YukiRitu2})
    *v = kNoValue;
  HoukaiN = kNoValueInt16;

  // Not const, because Cal_L2 writes its result into the terrain.
  CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  const bool shapeReady = SuberiType == 0 ? t.CheckDataInputJyobuSyamen() : t.CheckDataInputJyobuSyamenT();
  if (!CheckDataInputTate() || !shapeReady || !w.CheckDataInput() || !j.CheckDataInputTate()) return;
  if (!FrameFitsSlope(t, w)) return;
  const ShoulderSections s = Shoulder(w);
  const double syoriL = SyoriL(t, w);

  const double L1 = t.L1;
  const double th = t.thita0;
  const double a = t.Alpha;
  const double b = t.beta;
  const double lx = w.lx;
  const double g = j.DokaiW;
  const bool surcharge = t.JyousaiOption != 0;
  const double q = t.JyousaiKajyuu;
  if (SuberiType == 0) {
    // Must come before L2 is read, both for the surcharge and for the snow on the upper slope.
    t.Cal_L2();
    const double L2 = t.L2;
    // Area of a triangle from one side and its angles: face at th, sliding plane at a, upper slope
    // at b. With L1 4 and angles 60, 45 and 30 it is 4 m2. Equal a and b would make the divisor 0.
    auto soil = [&] { return 0.5 * L1 * L1 * SinDeg(th - a) * SinDeg(th - b) / SinDeg(a - b) * lx * g; };
    TateWt = surcharge ? Rounded(2, {L1, th, a, b, lx, g, q, L2}, [&] { return soil() + lx * q * L2; })
                       : Rounded(2, {L1, th, a, b, lx, g}, soil);
  } else {
    const double Hd = t.HeiyouHd[0];
    const double B = t.HeiyouB[0];
    // The same trapezoid and triangle as in the shoulder wedge, but the upper surface rises at b,
    // so only the difference of the tangents adds height. With b 0 both formulas agree.
    auto soil = [&] {
      const double dTan = TanDeg(a) - TanDeg(b);
      return ((2 * Hd + B * dTan) * B / 2 + L1 * CosDeg(th) * (Hd + B * dTan) / 2) * lx * g;
    };
    TateWt = surcharge ? Rounded(2, {Hd, B, a, b, L1, th, lx, g, q}, [&] { return soil() + lx * B * q; })
                       : Rounded(2, {Hd, B, a, b, L1, th, lx, g}, soil);
  }
  // Length of the upper surface that carries snow, chosen by the same shape as the soil weight.
  const double T = SuberiType == 0 ? t.L2 : t.HeiyouB[0];

  HoukaiN = w.Cal_HoukaiNx(1, L1, 0, syoriL);
  if (!Set(HoukaiN)) return;
  // An RT frame here takes the height entered with the frame.
  ShoulderFrame(w, j, L1, HoukaiN, Metres(w.hy), TateWcy, TateWcx);
  TateWc = Rounded(2, {TateWcy, TateWcx}, [&] { return TateWcy + TateWcx; });
  TateWe = TateFill(w, j, L1, HoukaiN, s.bV, s.bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  // The upper slope has its own steepness, so it gets a ratio of its own instead of the full depth
  // a flat top carries.
  YukiRitu2 = SnowRatio(t.BetaHi);
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, th, j.YukiH, YukiRitu1, T, YukiRitu2, lx, j.YukiW}, [&] {
    return (L1 * CosDeg(th) * j.YukiH * YukiRitu1 + T * j.YukiH * YukiRitu2) * lx * j.YukiW;
  })
                         : 0.0;

  TateW = Rounded(2, {TateWt, TateWc, TateWe, TateWs}, [&] { return TateWt + TateWc + TateWe + TateWs; });
  TateP = Rounded(2, {deltaFs, TateW, a}, [&] { return deltaFs * TateW * SinDeg(a); });
  TatePr = Rounded(2, {TateP, th, a}, [&] { return TateP * SinDeg(th - a); });
}

void CDataKajyu::Cal_KajyuYoko(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                               const CDataJyuuryo& DataJyuuryo) {
  // YukiRitu1 is shared with the vertical procedures. It is cleared and then found again from the
  // same slope, so an early return below also removes their value.
  for (double* v : {&YokoWc, &YokoWe, &YokoWs, &YokoW, &YokoQ, &Yoko_w, &YukiRitu1}) *v = kNoValue;

  const CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  if (!t.CheckDataInput() || !w.CheckDataInput() || !j.CheckDataInputYoko()) return;
  // Has to run before SpanY is read: an RT frame gets its span count here, and a count of 0 makes
  // the bay length lc instead of ly.
  if (!FrameFitsSlope(t, w)) return;

  // The bay one horizontal member carries.
  const double l = w.SpanY == 0 ? w.lc : w.ly;
  const double lx = w.lx;
  const double hV = Metres(w.hy);
  const double hH = w.senDanmen != 0 ? Metres(w.hx) : hV;
  double bV = Metres(w.by);
  double bH = w.senDanmen != 0 ? Metres(w.bx) : bV;
  // The frame weight uses this width of the RT section; the fill further down switches to another
  // one.
  if (KouhouType == kKouhouRTFrame) bV = bH = Metres(w.RTFrameb0());

  const double g = j.WakuW;
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouRTFrame) {
    // As in the shoulder frame, the deeper member runs through. Equal depths go to the other
    // branch here, which makes no difference, since both formulas then give the same volume.
    if (Set(hV) && Set(hH) && hV > hH) {
      // With l 2, lx 2, sections of 0.3 by 0.3 and weight 24 the volume is 0.18 + 0.153 = 0.333,
      // so the weight is 7.992.
      YokoWc = Rounded(2, {l, bV, hV, lx, bH, hH, g}, [&] { return (l * bV * hV + (lx - bV) * bH * hH) * g; });
    } else {
      YokoWc = Rounded(2, {l, bH, bV, hV, lx, hH, g}, [&] { return ((l - bH) * bV * hV + lx * bH * hH) * g; });
    }
  } else {
    const double Ac = w.Ac;
    YokoWc = Rounded(2, {l, Ac, lx, bV, g}, [&] { return (l * Ac + (lx - bV) * Ac) * g; });
  }

  // The fill lies between the outer faces of the RT section.
  if (KouhouType == kKouhouRTFrame) bV = bH = Metres(w.RTFrameb2());
  if (j.senTume == 1) {
    const double tf = Metres(j.TumeH);
    // Only the clear opening is filled: a bay of 2 by 2 with members 0.3 wide leaves 1.7 * 1.7 =
    // 2.89 m2.
    YokoWe = Rounded(2, {lx, bV, l, bH, tf, j.TumeW}, [&] { return (lx - bV) * (l - bH) * tf * j.TumeW; });
  } else {
    YokoWe = 0;
  }
  YukiRitu1 = SnowRatio(t.koubaiHi);
  // Horizontal members carry snow whenever it is counted, so senYukiWakuHoukou is not asked here.
  YokoWs = j.senYuki == 1 ? Rounded(2, {lx, l, t.thita0, j.YukiH, YukiRitu1, j.YukiW}, [&] {
    return lx * l * CosDeg(t.thita0) * j.YukiH * YukiRitu1 * j.YukiW;
  })
                          : 0.0;

  YokoW = Rounded(2, {YokoWc, YokoWe, YokoWs}, [&] { return YokoWc + YokoWe + YokoWs; });
  // The part of the weight acting down the slope. A weight of 40 at 30 degrees gives 20, and over
  // an lx of 2 the uniform load is 10.
  YokoQ = Rounded(2, {YokoW, t.thita0}, [&] { return YokoW * std::sin(t.thita0 * Pi / 180); });
  Yoko_w = Rounded(2, {YokoQ, lx}, [&] { return YokoQ / lx; });
}

// Loads of the combined cases: the design force Pt and shear SS per rock
// bolt or ground anchor, the restraint force the frame's own weight adds in
// the free-shape cases, and the uniform loads that spread each bolt's force
// over the members of its bay.

void CDataKajyu::Cal_KajyuHeiyou(int16_t heiyou, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                 const CDataJyuuryo& DataJyuuryo, const CDataHaiti& DataHaiti,
                                 CDataYokusi& DataYokusi) {
  if (!TakeDirtyFlag(kDirtyKajyu)) return;
  // Both counts are set even when the forces are entered by hand. Cal_SekkeiKajyu reads WakuNx, so
  // they must be up to date before it runs.
  WakuNy = DataNoriwaku.Cal_WakuNy();
  WakuNx = DataNoriwaku.Cal_WakuNx();
  if (senPt == 1) {
    // Given values are used as entered; the computed ones stay as they were.
    SS = SSInput;
    Pt = PtInput;
  } else {
    // Only these two cases ask for the extra restraint force from the frame's own weight.
    const bool free = CurNoriNo == 15 || CurNoriNo == 16;
    Cal_SekkeiKajyu(heiyou, DataTikei, DataNoriwaku, DataJyuuryo, DataHaiti, DataYokusi, free ? kTrue : kFalse);
  }
  // Needs the final Pt, whether entered or computed, so it comes after both branches.
  Cal_ToubunpuHeiyou(DataNoriwaku, DataHaiti, DataYokusi);
  // Only these cases have a second layout; in the others the second set of results is left as it
  // was.
  if (CurNoriNo >= 11 && CurNoriNo <= 14) Cal_ToubunpuHeiyou2(DataNoriwaku, DataHaiti, DataYokusi);
}

namespace {

// Each group of cases needs a different set of terrain values. A case that is not listed passes
// unchecked.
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
  // With senAnzen 1 the cosine term is multiplied by the planned safety factor: beta 60 degrees
  // and PFs 1.2 give 0.6 for effect 0. The sine term of effects 1 and 2 does not take the factor.
  const bool planned = y.senAnzen == 1;
  switch (y.senYokusi) {
    case 0:
      return planned ? Calc({CosBeta(beta), y.PFs}, [&] { return CosBeta(beta) * y.PFs; }) : CosBeta(beta);
    case 1:
      return Calc({tanFai}, [&] { return SinDeg(beta) * tanFai; });
    case 2: {
      const double c = planned ? Calc({y.PFs}, [&] { return CosBeta(beta) * y.PFs; }) : CosBeta(beta);
      // With beta 30 degrees, tanFai 0.5 and PFs 1.2 this is 0.25 + 1.039, about 1.289.
      return Calc({tanFai, c}, [&] { return SinDeg(beta) * tanFai + c; });
    }
    default:
      // A factor of 0 tells the caller that no bolt force can be derived.
      return 0;
  }
}

}  // namespace

void CDataKajyu::Cal_SekkeiKajyu(int16_t heiyou, CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                 const CDataJyuuryo& DataJyuuryo, const CDataHaiti& DataHaiti,
                                 CDataYokusi& DataYokusi, int16_t bCalDeltaPr) {
  for (double* v : {&TateWt, &TateWcy, &TateWcx, &TateWc, &TateWe, &TateWs, &TateW, &DeltaPrCalc, &DeltaPr, &SSCalc,
                    &SS, &PtCalc, &Pt, &YukiRitu1})
    *v = kNoValue;

  const CDataTikei& t = DataTikei;
  const CDataNoriwaku& w = DataNoriwaku;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataYokusi& y = DataYokusi;
  if (!TerrainReady(t)) return;
  if (!w.CheckDataInput() || !j.CheckDataInputYoko() || !DataHaiti.CheckDataInput() || !y.CheckDataInput()) return;
  // Written as a negation so that a NaN also stops the calculation, not just zero or a negative
  // force.
  if (ErrModule::ErrTotalLyOver(w.totalLy, t.Cal_LDash(w)) || !(y.Pr > 0)) return;

  // The whole frame length counts here, not just the part over a collapse as in the frame-only
  // cases.
  const double L = w.totalLy;
  const bool rt = KouhouType == kKouhouRTFrame;
  const bool own = w.senDanmen != 0;
  double bV = rt ? Metres(w.RTFrameb0()) : Metres(w.by);
  double bH = rt ? bV : (own ? Metres(w.bx) : bV);
  const double hV = Metres(w.hy);
  const double hH = own ? Metres(w.hx) : hV;
  const double tf = Metres(j.TumeH);
  const double lx = w.lx;
  // Number of horizontal members, as counted by Cal_KajyuHeiyou just before; it is not the number
  // of bolt columns that nx means in the layout.
  const double nx = Num(WakuNx);
  const bool free = MainModule2::IsCurFreeCase();

  // Pt is taken only for a case that is not free, with heiyou 0 and KentouType 0. Every other
  // combination works from Pr.
  const double force = free || heiyou != 0 ? y.Pr : (y.KentouType == 0 ? y.Pt : y.Pr);
  // Writes the angle into y, which is why y is not const. It must run before beta is read.
  y.Cal_Beta();
  const double beta = y.beta;
  // The friction is entered either as an angle, whose tangent is taken here, or directly as a
  // tangent.
  const double tanFai = y.senFai == 0 ? Calc({y.Fai}, [&] { return TanDeg(y.Fai); }) : y.TanFai;

  if (bCalDeltaPr != 0) {
    const double g = j.WakuW;
    switch (KouhouType) {
      case kKouhouFukituke:
      case kKouhouRTFrame:
        if (j.senWaku != 1) {
          // A frame that is not counted weighs 0, so the total below still gets a value.
          TateWc = 0;
        } else {
          // The same rule as for the shoulder frame: the deeper member runs through and the
          // shallower is cut at each crossing.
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
      case kKouhouDaikei:
        // The trapezoid frame counts its section area as the catalogue
        // frames do (its shoulder-collapse loads do too), when the frame
        // weight is chosen, as the sprayed frame does.
        if (j.senWaku != 1) {
          TateWc = 0;
          break;
        }
        [[fallthrough]];
      case kKouhouSoilCrete:
      case kKouhouEasyShelf: {
        const double Ac = w.Ac;
        // The section area replaces width times depth; bV only shortens the horizontal members
        // between the vertical ones.
        TateWcy = Rounded(2, {L, Ac, g}, [&] { return L * Ac * g; });
        TateWcx = Rounded(2, {lx, bV, Ac, nx, g}, [&] { return (lx - bV) * Ac * nx * g; });
        TateWc = Rounded(2, {TateWcy, TateWcx}, [&] { return TateWcy + TateWcx; });
        break;
      }
      default:
        // The GT frame has no frame weight of its own here; TateWc stays
        // without a value, and so does everything built on it, rather than
        // the frame silently counting as weightless.
        break;
    }
    // From here on the widths describe the opening for the fill, so this must come after the frame
    // weight.
    if (rt) bV = bH = Metres(w.RTFrameb2());
    TateWe = j.senTume == 1 ? Rounded(2, {L, bH, nx, lx, bV, tf, j.TumeW},
                                      [&] { return (L - bH * nx) * (lx - bV) * tf * j.TumeW; })
                            : 0.0;
    const double rate = IniModule::SnowDepthClass(t.koubaiHi);
    YukiRitu1 = Set(rate) ? rate / 100 : kNoValue;
    // Snow counts here whichever member direction it is set to act on.
    TateWs = j.senYuki == 1 ? Rounded(2, {L, t.thita0, lx, j.YukiH, YukiRitu1, j.YukiW}, [&] {
      return L * CosDeg(t.thita0) * lx * j.YukiH * YukiRitu1 * j.YukiW;
    })
                            : 0.0;
    TateW = Rounded(2, {TateWc, TateWe, TateWs}, [&] { return TateWc + TateWe + TateWs; });
    // Per metre of slope width, the driving part of the weight times PFs less its friction. With
    // weight 100, lx 2, PFs 1.2, 30 degrees and tanFai 0.5 this is 30 - 21.65, about 8.35.
    DeltaPrCalc = Rounded(1, {y.PFs, TateW, lx, y.Thita, tanFai}, [&] {
      return y.PFs * TateW / lx * SinDeg(y.Thita) - TateW / lx * CosDeg(y.Thita) * tanFai;
    });
    // A frame that holds itself by friction must not lower the bolt force, so a negative value
    // becomes 0, while DeltaPrCalc keeps its sign. The no-value is tested first, so that it is not
    // treated as a number.
    DeltaPr = !Set(DeltaPrCalc) ? kNoValue : (DeltaPrCalc > 0 ? DeltaPrCalc : 0.0);
  } else {
    // With 0 the force formulas below stay the same; DeltaPrCalc remains a no-value to show that
    // nothing was computed.
    DeltaPr = 0;
  }

  const double J = AngleFactor(y, beta, tanFai);
  const double rows = Num(y.Dansuu);
  if (heiyou == 0) {
    if (free || y.KentouType == 1) {
      // Force per metre of width times the horizontal spacing, shared by the rows. Force 100,
      // DeltaPr 0, spacing 3 and 5 rows give 60 per bolt.
      SS = Rounded(1, {force, DeltaPr, y.Suihei, rows}, [&] { return (force + DeltaPr) * y.Suihei / rows; });
      SSCalc = SS;
      // A missing or zero angle factor cannot be divided by. SS is kept, but Pt stays unset and
      // the spreading then gives no loads. With SS 60 and J 0.6 Pt is 100.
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
    // The force is found in one step without the shear, so SS and SSCalc stay no-values on this
    // path.
    Pt = Rounded(1, {force, DeltaPr, y.Suihei, rows}, [&] { return (force + DeltaPr) / J * y.Suihei / rows; });
    PtCalc = Pt;
  }
}

namespace {

// Spreads Pt over the load lengths of one layout.
struct Toubunpu {
  // The fields start as no-values, so each early return from Spread hands back only what has been
  // worked out by then.
  double TateNaga = kNoValue;
  double YokoNaga = kNoValue;
  double Tate_w = kNoValue;
  double Yoko_w = kNoValue;
};

Toubunpu Spread(const CDataKajyu& k, const CDataNoriwaku& w, const CDataYokusi& y, double Pt, double totalLy,
                double totalLx, int16_t ny, int16_t nx, double lpy, double lpx) {
  Toubunpu r;
  // Without a positive force neither loads nor load lengths are given.
  if (!Set(Pt) || Pt <= 0) return r;
  // The wider member: the crossing the two directions share.
  double c;
  if (KouhouType == kKouhouRTFrame) {
    c = Metres(w.RTFrameb());
  } else {
    c = Set(w.by) && Set(w.Get_bx()) && w.by >= w.Get_bx() ? Metres(w.by) : Metres(w.Get_bx());
  }
  // The bolt spacing is used when it is chosen and set. Otherwise the frame length is shared
  // evenly among the bolts: 12 m with 4 rows gives 3 m.
  r.TateNaga = k.senTateNaga != 0 && Set(lpy) ? lpy : Rounded(3, {totalLy, Num(ny)}, [&] { return totalLy / ny; });
  r.YokoNaga = k.senYokoNaga != 0 && Set(lpx) ? lpx : Rounded(3, {totalLx, Num(nx)}, [&] { return totalLx / nx; });
  // Both lengths serve as divisors below. They are still returned, but without loads.
  if (r.TateNaga == 0 || r.YokoNaga == 0) return r;

  const double tn = r.TateNaga;
  const double yn = r.YokoNaga;
  double F = Pt;
  if (k.senToubunpu == 0 || k.senToubunpu == 1) {
    // Soil-crete under the NEXCO / 2008 method takes off the slope-face work.
    if (!MainModule2::IsCurFreeCase() && KouhouType == kKouhouSoilCrete && y.KentouType == 0) {
      // Without the reduction factor the loads stay unset, while the lengths are already filled
      // in.
      if (!Set(y.myu)) return r;
      F = Pt * y.myu;
    }
  }
  switch (k.senToubunpu) {
    case 0:
      // One force over both lengths together: 120 over 3 + 3 gives 20 in each direction.
      r.Tate_w = Rounded(2, {tn, yn}, [&] { return F / (tn + yn); });
      r.Yoko_w = r.Tate_w;
      break;
    case 1:
      // The crossing belongs to both lengths and is counted once: 120 over 3 + 3 - 0.3 gives about
      // 21.05.
      r.Tate_w = Rounded(2, {tn, yn, c}, [&] { return F / (tn + yn - c); });
      r.Yoko_w = r.Tate_w;
      break;
    case 2:
      // Each direction carries the whole force on its own, so 120 over 3 gives 40. Pt is used
      // here, not the reduced F.
      r.Tate_w = Rounded(2, {tn}, [&] { return Pt / tn; });
      r.Yoko_w = Rounded(2, {yn}, [&] { return Pt / yn; });
      break;
    case 3:
      // Each direction carries half the force: 60 over 3 gives 20.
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
  // Spread reads only the choices from this object. The four fields are then all overwritten, so a
  // failed spread also clears earlier loads.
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
  // The second layout is spread from the same Pt as the first; only the frame lengths, bolt counts
  // and spacings differ.
  const Toubunpu r = Spread(*this, DataNoriwaku, DataYokusi, Pt, DataNoriwaku.TotalLy2, DataNoriwaku.TotalLx2,
                            h.ny2, h.nx2, h.lpy2, h.lpx2);
  TateNaga2 = r.TateNaga;
  YokoNaga2 = r.YokoNaga;
  Tate_w2 = r.Tate_w;
  Yoko_w2 = r.Yoko_w;
}
