// Loads of the frame-only cases: the weight of the soil block, frame, fill
// and snow inside one bay gives the sliding force P = deltaFs W sin(angle);
// its component Pr at right angles to the frame loads one vertical member.
// The horizontal members carry their own bay's weight component.
#include <cmath>

#include "core/common/loads_math.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/input_checks.h"
#include "core/reference/snow_depth.h"
#include "core/shared_state.h"

using namespace loads;

namespace {

// The frame length against the slope length L'. An RT frame takes its span
// count from the slope instead; a sprayed frame must match L' exactly,
// the other methods must not be longer.
bool FrameFitsSlope(const CDataTikei& t, CDataNoriwaku& w) {
  // SpanY is written into the caller's frame data here, which is why w is not const. Cal_KajyuYoko
  // reads it afterwards to choose its bay length. No length test applies to this type, so the
  // branch always passes.
  if (KouhouType == kKouhouRTFrame) {
    w.SpanY = CDataNoriwaku::RTFrameSpanY(t.L0, w.ly);
    return true;
  }
  const double lDash = t.Cal_LDash(w);
  if (KouhouType == kKouhouFukituke) return !ErrModule::ErrTotalLyDiffer(w.totalLy, lDash);
  return !ErrModule::ErrTotalLyOver(w.totalLy, lDash);
}

// The result only feeds Cal_HoukaiNx, which counts the horizontal members. With senKataSyori at 0
// the length is a plain 0, not a missing value.
double SyoriL(const CDataTikei& t, const CDataNoriwaku& w) {
  return t.senKataSyori != 0 ? t.Cal_SyoriL(w.Get_hx(), 0) : 0.0;
}

// The class value is a percentage, so 80 becomes 0.8. A missing class stays kNoValue instead of
// turning into 0, otherwise the snow would drop out of the totals unnoticed.
double SnowRatio(double koubai) {
  const double rate = IniModule::SnowDepthClass(koubai);
  return Set(rate) ? rate / 100 : kNoValue;
}

// Snow reaches the vertical members only when it acts in both directions.
bool SnowOnTate(const CDataJyuuryo& j) { return j.senYuki == 1 && j.senYukiWakuHoukou == 1; }

// Fill inside one bay of a vertical member over L1 with N horizontal
// members crossing it.
double TateFill(const CDataNoriwaku& w, const CDataJyuuryo& j, double L1, int16_t N, double bV, double bH) {
  // No fill is a true 0, not kNoValue: TateW adds this term, and one unset term leaves the whole
  // sum unset.
  if (j.senTume != 1) return 0;
  // The widths passed in are replaced for an RT frame, so the shoulder procedures may hand over
  // their ordinary section widths.
  if (KouhouType == kKouhouRTFrame) bV = bH = Metres(w.RTFrameb2());
  const double tf = Metres(j.TumeH);
  // The clear height between crossings times the clear width, thickness and unit weight. With L1 =
  // 5, bH = bV = 0.3, N = 3, lx = 2, tf = 0.1 and TumeW = 20 this is 4.1 * 1.7 * 0.1 * 20 = 13.94.
  return Rounded(2, {L1, bH, Num(N), w.lx, bV, tf, j.TumeW},
                 [&] { return (L1 - bH * N) * (w.lx - bV) * tf * j.TumeW; });
}

// Height of the chosen RT section, m.
double RTFrameHeight(const CDataNoriwaku& w) {
  // The index counts from 1 up to and including Count(). With nothing valid selected the height is
  // kNoValue, which leaves the frame weight unset too.
  const int16_t i = w.RTFrameSelectIndex;
  if (i < 1 || i > w.RTFrameData().Count()) return kNoValue;
  return Metres(w.RTFrameData().Item(i).h);
}

// Sections of the shoulder procedures: the vertical member's own, and the
// horizontal member's when it has one.
struct ShoulderSections {
  double bV, hV, bH, hH;
};

// The braces fill the struct by position, so their order must stay bV, hV, bH, hH. With senDanmen
// at 0 the horizontal member takes over the vertical one's width and height.
ShoulderSections Shoulder(const CDataNoriwaku& w) {
  const double bV = Metres(w.by);
  const double hV = Metres(w.hy);
  const bool own = w.senDanmen != 0;
  return {bV, hV, own ? Metres(w.bx) : bV, own ? Metres(w.hx) : hV};
}

}  // namespace

// Does nothing unless the dirty flag is set, so earlier results stay in place. CurNoriNo picks the
// one vertical procedure, then KouhouType decides on the horizontal one. The terrain and frame
// arguments are not const because the procedures write SpanY and call Cal_L2 on them.
void CDataKajyu::Cal_Kajyu(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku, const CDataJyuuryo& DataJyuuryo) {
  if (!TakeDirtyFlag(kDirtyKajyu)) return;
  switch (CurNoriNo) {
    case 1:
      Cal_KajyuTateEnko(DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 2:
      Cal_KajyuTateKusabi(DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 3:
      // The last argument picks the block shape: 0 is the straight shape here and in case 10, 1
      // the one built from HeiyouHd and HeiyouB in cases 22 and 23.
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
  // All results are cleared before any check, so an early return leaves them unset instead of
  // showing figures from older input.
  for (double* v : {&R, &Alpha, &TateWt, &TateWe, &TateWs, &TateW, &TateP, &TatePr, &YukiRitu1}) *v = kNoValue;
  HoukaiN = kNoValueInt16;

  const CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  // The input checks come before FrameFitsSlope because that call already uses the terrain and
  // frame values and may write SpanY.
  if (!CheckDataInputTate() || !t.CheckDataInputEnko() || !w.CheckDataInput() || !j.CheckDataInputTate()) return;
  if (!FrameFitsSlope(t, w)) return;
  const bool rt = KouhouType == kKouhouRTFrame;
  const double bV = rt ? Metres(w.RTFrameb2()) : Metres(w.by);
  const double bH = rt ? bV : Metres(w.Get_bx());
  const double syoriL = SyoriL(t, w);

  // Chord L1 and sagitta L2 of the arc.
  const double L1 = t.L1;
  const double L2 = t.L2;
  // Radius of the circle through the chord ends with the given sagitta. L1 = 6 and L2 = 1 give 1 /
  // 2 * (9 + 1) = 5.
  R = Rounded(3, {L1, L2}, [&] { return 1 / (2 * L2) * (L1 * L1 / 4 + L2 * L2); });
  const double x = Calc({L1, R}, [&] { return L1 / (2 * R); });
  // Half chord over radius is the sine of half the central angle. A ratio of exactly 1 is a
  // semicircle, as with L1 = 6 and L2 = 3, where R is also 3.
  if (x == 1) {
    Alpha = 180;
  } else {
    // With L1 = 6 and R = 5 the ratio is 0.6 and the central angle 73.7398 degrees.
    Alpha = Rounded(4, {x}, [&] { return 2 * TypeModule::RadToDeg(TypeModule::ArcSin(x)); });
  }
  // The circular segment over one span.
  TateWt = Rounded(2, {Alpha, R, L1, L2, w.lx, j.DokaiW}, [&] {
    // Sector minus the triangle between chord and centre. For L1 = 6, L2 = 1, R = 5 that is 16.09
    // - 12 = 4.09; with lx = 2 and DokaiW = 18 the weight is 147.15. For a semicircle R equals L2
    // and the triangle vanishes.
    return (Alpha / 360 * Pi * R * R - 0.5 * L1 * (R - L2)) * w.lx * j.DokaiW;
  });

  HoukaiN = w.Cal_HoukaiNx(0, L1, t.L3, syoriL);
  // Without a member count the fill cannot be worked out, so the procedure stops. TateWt keeps its
  // value while the total and the forces stay unset.
  if (!Set(HoukaiN)) return;
  TateWe = TateFill(w, j, L1, HoukaiN, bV, bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, t.thita0, j.YukiH, YukiRitu1, w.lx, j.YukiW}, [&] {
    // Snow lies on the horizontal projection of the slope, hence the cosine on L1.
    return L1 * CosDeg(t.thita0) * j.YukiH * YukiRitu1 * w.lx * j.YukiW;
  })
                         : 0.0;

  // The frame's own weight does not count here.
  TateW = Rounded(2, {TateWt, TateWe, TateWs}, [&] { return TateWt + TateWe + TateWs; });
  // The arc slides at the slope angle thita0. Alpha is the central angle of the arc here, unlike
  // the wedge procedures, where t.Alpha is the angle of the sliding surface.
  TateP = Rounded(2, {deltaFs, TateW, t.thita0}, [&] { return deltaFs * TateW * SinDeg(t.thita0); });
  // The cosine of (180 - Alpha) / 2 equals the sine of half the central angle. For Alpha = 73.7398
  // it is 0.6, so P = 100 gives Pr = 60; a semicircle passes on the full P.
  TatePr = Rounded(2, {TateP, Alpha}, [&] { return TateP * std::cos(TypeModule::DegToRad(180 - Alpha) / 2); });
}

void CDataKajyu::Cal_KajyuTateKusabi(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                                     const CDataJyuuryo& DataJyuuryo) {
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
  // A triangle with base L1 and height L2: 5 * 1 / 2 = 2.5, and with lx = 2 and DokaiW = 18 the
  // weight is 90.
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
  TateP = Rounded(2, {deltaFs, TateW, a}, [&] { return deltaFs * TateW * SinDeg(a); });
  // The part of P square to the slope face depends on the angle between face and sliding surface.
  // For 60 and 40 degrees, P = 100 gives 100 * sin(20) = 34.2; a surface parallel to the face
  // gives 0.
  TatePr = Rounded(2, {TateP, t.thita0, a}, [&] { return TateP * SinDeg(t.thita0 - a); });
  // Pr spread evenly over the member length: 34.2 over L1 = 5 is 6.84.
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
    // Each crossing must be counted once. The member at least as high runs through and the other
    // is shortened: here the horizontal members lose bV. With bV = hV = 0.3, bH = hH = 0.2, L1 =
    // 5, lx = 2, n = 3 and g = 23 this gives 10.35 and 4.69. An unset height goes to the other
    // branch, where the sum stays unset.
    if (Set(s.hV) && Set(s.hH) && s.hV >= s.hH) {
      Wcy = Rounded(2, {s.bV, s.hV, L1, g}, [&] { return s.bV * s.hV * L1 * g; });
      Wcx = Rounded(2, {s.bH, s.hH, lx, s.bV, n, g}, [&] { return s.bH * s.hH * (lx - s.bV) * n * g; });
    } else {
      // The horizontal members run through, so the vertical one loses bH at each of the n
      // crossings.
      Wcy = Rounded(2, {s.bV, s.hV, L1, s.bH, n, g}, [&] { return s.bV * s.hV * (L1 - s.bH * n) * g; });
      Wcx = Rounded(2, {s.bH, s.hH, lx, n, g}, [&] { return s.bH * s.hH * lx * n * g; });
    }
  } else if (KouhouType == kKouhouRTFrame) {
    // The caller chooses the height: the straight and wedge shoulder shapes pass the selected
    // catalogue section, the upper-slope procedure the entered hy. Both directions share the width
    // b0.
    const double h = rtHeight;
    const double b0 = Metres(w.RTFrameb0());
    Wcy = Rounded(2, {L1, b0, h, g}, [&] { return L1 * b0 * h * g; });
    Wcx = Rounded(2, {lx, b0, h, n, g}, [&] { return (lx - b0) * b0 * h * n * g; });
  } else {
    // One section area serves both directions, but bV is still needed to keep the horizontal
    // members between the vertical ones.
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
  // The two shapes need different terrain input, so each has its own check. A failure leaves all
  // results cleared.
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
    // Triangle of soil plus the load on the flat top. L2 = 3, H1 = 2, lx = 2, g = 18 and q = 10
    // give 108 + 60 = 168. q is listed as an input only with the surcharge on, so a missing q does
    // no harm otherwise.
    TateWt = surcharge ? Rounded(2, {L2, t.H1, lx, g, q}, [&] { return L2 * t.H1 / 2 * lx * g + lx * L2 * q; })
                       : Rounded(2, {L2, t.H1, lx, g}, [&] { return L2 * t.H1 / 2 * lx * g; });
  } else {
    const double Hd = t.HeiyouHd[0];
    const double B = t.HeiyouB[0];
    auto soil = [&] {
      const double tanA = TanDeg(a);
      // A trapezoid of width B, whose depth grows from Hd to Hd + B tanA, plus the triangle below
      // the slope face. Hd = 1, B = 2, a = 45, L1 = 4 and thita0 = 60 give 4 + 3 = 7 before lx and
      // g.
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
  TateWe = TateFill(w, j, L1, HoukaiN, s.bV, s.bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, t.thita0, j.YukiH, YukiRitu1, T, lx, j.YukiW}, [&] {
    // Only the slope part is reduced by the snow ratio; the flat top carries the full depth. L1 =
    // 5, thita0 = 60, depth 1, ratio 0.5 and T = 3 give 1.25 + 3 = 4.25 before lx and YukiW.
    return (L1 * CosDeg(t.thita0) * j.YukiH * YukiRitu1 + T * j.YukiH) * lx * j.YukiW;
  })
                         : 0.0;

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
    // Cal_L2 has to run before L2 is read, both for the surcharge and for T in the snow load;
    // otherwise they would use the value of an earlier input.
    t.Cal_L2();
    const double L2 = t.L2;
    // Area of a triangle from side L1 and its angles. L1 = 4, th = 60, a = 45 and b = 15 give
    // 2.93. The sliding surface and upper slope must differ in angle, since a = b makes the
    // divisor 0.
    auto soil = [&] { return 0.5 * L1 * L1 * SinDeg(th - a) * SinDeg(th - b) / SinDeg(a - b) * lx * g; };
    TateWt = surcharge ? Rounded(2, {L1, th, a, b, lx, g, q, L2}, [&] { return soil() + lx * q * L2; })
                       : Rounded(2, {L1, th, a, b, lx, g}, soil);
  } else {
    const double Hd = t.HeiyouHd[0];
    const double B = t.HeiyouB[0];
    auto soil = [&] {
      // The depth grows by the difference of the two slopes, because the ground above the shoulder
      // rises too. With b = 0 the formula becomes that of the flat-topped wedge.
      const double dTan = TanDeg(a) - TanDeg(b);
      return ((2 * Hd + B * dTan) * B / 2 + L1 * CosDeg(th) * (Hd + B * dTan) / 2) * lx * g;
    };
    TateWt = surcharge ? Rounded(2, {Hd, B, a, b, L1, th, lx, g, q}, [&] { return soil() + lx * B * q; })
                       : Rounded(2, {Hd, B, a, b, L1, th, lx, g}, soil);
  }
  const double T = SuberiType == 0 ? t.L2 : t.HeiyouB[0];

  HoukaiN = w.Cal_HoukaiNx(1, L1, 0, syoriL);
  if (!Set(HoukaiN)) return;
  // An RT frame here takes the height entered with the frame.
  ShoulderFrame(w, j, L1, HoukaiN, Metres(w.hy), TateWcy, TateWcx);
  TateWc = Rounded(2, {TateWcy, TateWcx}, [&] { return TateWcy + TateWcx; });
  TateWe = TateFill(w, j, L1, HoukaiN, s.bV, s.bH);
  YukiRitu1 = SnowRatio(t.koubaiHi);
  YukiRitu2 = SnowRatio(t.BetaHi);
  TateWs = SnowOnTate(j) ? Rounded(2, {L1, th, j.YukiH, YukiRitu1, T, YukiRitu2, lx, j.YukiW}, [&] {
    // The upper slope has its own gradient and so its own snow ratio, YukiRitu2, unlike the flat
    // top of the shoulder shapes.
    return (L1 * CosDeg(th) * j.YukiH * YukiRitu1 + T * j.YukiH * YukiRitu2) * lx * j.YukiW;
  })
                         : 0.0;

  TateW = Rounded(2, {TateWt, TateWc, TateWe, TateWs}, [&] { return TateWt + TateWc + TateWe + TateWs; });
  TateP = Rounded(2, {deltaFs, TateW, a}, [&] { return deltaFs * TateW * SinDeg(a); });
  TatePr = Rounded(2, {TateP, th, a}, [&] { return TateP * SinDeg(th - a); });
}

void CDataKajyu::Cal_KajyuYoko(CDataTikei& DataTikei, CDataNoriwaku& DataNoriwaku,
                               const CDataJyuuryo& DataJyuuryo) {
  // YukiRitu1 is shared with the vertical procedures, which run first. It is cleared and worked
  // out again here, so a failed check below leaves it unset.
  for (double* v : {&YokoWc, &YokoWe, &YokoWs, &YokoW, &YokoQ, &Yoko_w, &YukiRitu1}) *v = kNoValue;

  const CDataTikei& t = DataTikei;
  const CDataJyuuryo& j = DataJyuuryo;
  CDataNoriwaku& w = DataNoriwaku;
  if (!t.CheckDataInput() || !w.CheckDataInput() || !j.CheckDataInputYoko()) return;
  // This must come before the bay length is chosen, since for an RT frame it sets the SpanY tested
  // there.
  if (!FrameFitsSlope(t, w)) return;

  // The bay one horizontal member carries.
  const double l = w.SpanY == 0 ? w.lc : w.ly;
  const double lx = w.lx;
  const double hV = Metres(w.hy);
  const double hH = w.senDanmen != 0 ? Metres(w.hx) : hV;
  double bV = Metres(w.by);
  double bH = w.senDanmen != 0 ? Metres(w.bx) : bV;
  if (KouhouType == kKouhouRTFrame) bV = bH = Metres(w.RTFrameb0());

  const double g = j.WakuW;
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouRTFrame) {
    // One vertical piece of length l and one horizontal piece of length lx, with their crossing
    // counted once. At equal heights both forms give the same weight, so it does not matter that
    // equality goes to the other branch.
    if (Set(hV) && Set(hH) && hV > hH) {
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
    YokoWe = Rounded(2, {lx, bV, l, bH, tf, j.TumeW}, [&] { return (lx - bV) * (l - bH) * tf * j.TumeW; });
  } else {
    YokoWe = 0;
  }
  YukiRitu1 = SnowRatio(t.koubaiHi);
  // Snow counts here as soon as senYuki is 1; the second switch tested by SnowOnTate plays no part
  // for the horizontal members.
  YokoWs = j.senYuki == 1 ? Rounded(2, {lx, l, t.thita0, j.YukiH, YukiRitu1, j.YukiW}, [&] {
    return lx * l * CosDeg(t.thita0) * j.YukiH * YukiRitu1 * j.YukiW;
  })
                          : 0.0;

  YokoW = Rounded(2, {YokoWc, YokoWe, YokoWs}, [&] { return YokoWc + YokoWe + YokoWs; });
  // Only the component along the slope loads the member: YokoW = 10 at 30 degrees gives 5, and
  // over lx = 2 a uniform load of 2.5.
  YokoQ = Rounded(2, {YokoW, t.thita0}, [&] { return YokoW * std::sin(t.thita0 * Pi / 180); });
  Yoko_w = Rounded(2, {YokoQ, lx}, [&] { return YokoQ / lx; });
}
