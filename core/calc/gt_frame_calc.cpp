/*
 * Turns span choices into judged candidates. CalcGTFrame lists one candidate for the entered
 * layout or one per trial span pair; for each, CountMembers finds the member counts and
 * CalcGTFrameItem stores them and runs CalcItem. CalcItem works in a fixed order, weights, forces,
 * member checks, anchorage, because each formula reads the rounded fields stored before it. A step
 * that yields no finite number ends the work, and the candidate is marked not computable with its
 * earlier fields left filled. The Cal_ and IsCalcData functions at the end serve callers directly.
 */
#include "core/calc/gt_frame_calc.h"

#include <cmath>
#include <optional>

#include "core/common/type_module.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"

namespace basCalcGTFrame {

namespace {

constexpr int16_t kMaxMembers = 99;

double Rad(double deg) { return TypeModule::DegToRad(deg); }
double Deg(double rad) { return TypeModule::RadToDeg(rad); }
double Rounded(double v, const char* pattern) { return vb::RoundByPattern(v, pattern); }

// A whole-number count as a 16-bit integer; a ratio that is not finite or
// lies past the 16-bit range counts as 0, which makes the candidate not
// computable.
int16_t ToCount(double v) {
  if (!std::isfinite(v)) return 0;
  return vb::CInt(v).value_or(0);
}

// Members at `span` over `length`: type 1 rounds the ratio up; otherwise
// one member when twice the span reaches the length, else rounded down.
int16_t RatioCount(double length, double span, int16_t type) {
  // Length 10 at span 3 gives 3.33: type 1 counts 4, the others 3. At span 5 the others count 1,
  // although the ratio is exactly 2, because twice the span reaches the length.
  const double r = length / span;
  if (type == 1) return ToCount(TypeModule::CeilDigits(r, 0));
  if (2 * span >= length) return 1;
  return ToCount(TypeModule::FloorDigits(r, 0));
}

// Horizontal members crossed by a shoulder slide, counted from the top
// frame line down. `trial` is the span tried by the trial pattern.
int16_t Cal_NxNorikata(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti, double b, const MLength* trial) {
  // n starts at 1 for the top frame line. With a slide length of 5, b = 0.3 and span 2, rest runs
  // 4.7, 2.7, 0.7; the first two spans count and the third does not, so n is 3.
  double rest = houkai.SuberiL.M() - b;
  int16_t n = 1;
  // The 999 bound ends the loop when an even span is 0 and rest never shrinks; the resulting 1000
  // is then turned into 0 by Limited.
  const int16_t steps = haiti.YokoSpanType == 0 ? int16_t{999} : haiti.YokoSpanSuu();
  for (int32_t k = 1; k <= steps; ++k) {
    double s;
    // Without a trial span, as when Cal_Nx calls, the entered spans are used whatever the pattern
    // type.
    if (haiti.CalcPaternType != 0 && trial) {
      s = trial->M();
    } else if (haiti.YokoSpanType != 0) {
      // A list shorter than its span count leaves the layout undefined.
      if (k > haiti.YokoSpanList.Count()) return 0;
      s = haiti.YokoSpanList.Item(static_cast<int16_t>(k)).M();
    } else {
      s = haiti.YokoSpan.M();
    }
    // A member still counts when its span overshoots the rest by up to half the frame width: span
    // 2 with b = 0.3 fits a rest of 1.9.
    if (s - b / 2 <= rest) ++n;
    rest -= s;
    if (rest <= 0) break;
  }
  return n;
}

// 99 members pass, 100 become 0, which CalcGTFrameItem reads as not computable.
int16_t Limited(int16_t count) { return count > kMaxMembers ? int16_t{0} : count; }

// Both counts are written on every path. Only shape 0 walks the spans one by one; the other shapes
// divide the slide length by a single span.
void CountMembers(const CDataGTFrame& gt, const MLength& tate, const MLength& yoko, const MLength* trial, int16_t& nx,
                  int16_t& ny) {
  const CDataGTFHoukaiInf* houkai = gt.GETHoukaiTikei();
  const CDataGTFHaiti& haiti = gt.DataHaiti();
  if (!houkai) {
    // No description for this shape: nothing to count on.
    nx = ny = 0;
    return;
  }
  ny = RatioCount(houkai->SuberiLx.M(), tate.M(), haiti.NyType);
  if (gt.DataTikei().KeijyouType == 0)
    nx = Cal_NxNorikata(*houkai, haiti, gt.DataWakuInf().WakuHaba.M(), trial);
  else
    nx = RatioCount(houkai->SuberiL.M(), yoko.M(), haiti.NxType);
  nx = Limited(nx);
  ny = Limited(ny);
}

// Stores a computed value; a value that is not finite means the geometry
// broke a formula, and the candidate is not computable.
bool Put(double& field, double v) {
  // On failure the field keeps what it held.
  if (!std::isfinite(v)) return false;
  field = v;
  return true;
}

bool PutM(MLength& field, double v) {
  if (!std::isfinite(v)) return false;
  field.SetM(v);
  return true;
}

// Steps 3 to 17 of one candidate; false when it is not computable.
bool CalcItem(const CDataGTFrame& gt, const CDataGTFHoukaiInf& h, CDataGTFKekkaItem& item) {
  const int16_t shape = gt.DataTikei().KeijyouType;
  const CDataGTFWakuInf& waku = gt.DataWakuInf();
  const CDataGTFKeisuu& k = gt.DataKeisuu();
  const double L = h.SuberiL.M();
  const double D = h.SuberiD.M();
  const double Lx = h.SuberiLx.M();
  const double thita = h.NoriShita;
  const double alphaS = h.SuberiAlpha();
  const double b = waku.WakuHaba.M();
  const double A = waku.WakuMenseki;
  const double t = k.FukitukeAtu.M();
  const double nx = item.nx;
  const double ny = item.ny;

  // Weight of the sliding soil.
  if (shape == 0) {
    // Half of L times D times the sine is the area of a triangle with sides L and D; Lx extends it
    // across the slide.
    double w1 = 0.5 * L * Lx * D * std::sin(Rad(thita)) * k.SuberiGamma;
    if (h.IsJyousai == kTrue) w1 += Lx * D * h.JyousaiKajyuu;
    if (!Put(item.W1, Rounded(w1, "0.00"))) return false;
  } else {
    // The circle through both ends of the chord L with sagitta D.
    if (!Put(item.R, Rounded((L * L / 4 + D * D) / (2 * D), "0.000"))) return false;
    const double x = Rounded(L, "#0.00") / (2 * item.R);
    // A half circle, such as L = 4 with D = 2 and so R = 2, takes its 180 degrees directly.
    if (x == 1) {
      item.Alpha = 180;
    } else {
      // After the roundings x can pass 1 when D is close to L/2: no arc.
      if (!(std::fabs(x) < 1)) return false;
      item.Alpha = Rounded(2 * Deg(TypeModule::ArcSin(x)), "0.0000");
    }
    // Sector less triangle: for L = 8, D = 2, R = 5 the angle is 106.2602 and the area about 23.18
    // - 12 = 11.18.
    const double segment = item.Alpha / 360 * Pi * item.R * item.R - 0.5 * L * (item.R - D);
    if (!Put(item.W1, Rounded(segment * Lx * k.SuberiGamma, "0.00"))) return false;
  }
  // Member lengths are summed and each crossing is taken off once: L = 5, Lx = 10, nx = 3, ny = 4,
  // b = 0.3 give 20 + 30 - 3.6 = 46.4.
  if (!Put(item.W2, Rounded((L * ny + Lx * nx - b * nx * ny) * A * k.WakuGamma, "0.00"))) return false;
  if (!Put(item.W3, Rounded(L * Lx * t * k.SyokuseiGamma, "0.00"))) return false;
  item.W = item.W1 + item.W2 + item.W3;

  // Forces.
  const double cosThita = std::cos(Rad(thita));
  if (!Put(item.p, Rounded(k.deltaFs * item.W * std::sin(Rad(shape == 0 ? alphaS : thita)), "0.00"))) return false;
  if (!Put(item.Pd, Rounded(k.Gamma_f * item.p, "0.00"))) return false;
  // For an arc the cosine equals the sine of half the arc angle, so 106.26 degrees gives 0.8 of
  // Pd.
  const double pr = shape == 0 ? item.Pd * std::sin(Rad(thita - alphaS)) : item.Pd * std::cos(Rad((180 - item.Alpha) / 2));
  if (!Put(item.Pr, Rounded(pr, "0.00"))) return false;
  // Only horizontal members count for shape 0; an arc slide counts both directions.
  const double m = shape == 0 ? nx : nx + ny;
  if (!Put(item.Pw, Rounded((item.W2 + item.W3 + 4 * m * A * k.WakuGamma) * cosThita, "0.00"))) return false;
  // This is the Pw formula solved for a length, its factor 4 being 2 times a length of 2 m: Pr
  // equal to Pw gives lw = 2, apart from rounding. It goes negative when W2 and W3 alone suffice.
  if (!PutM(item.lw, Rounded((item.Pr / cosThita - item.W2 - item.W3) / (2 * m * A * k.WakuGamma), "#0.00")))
    return false;
  item.P_Hantei = ToFlag(item.Pr <= item.Pw);

  // Design forces per member.
  if (shape == 0) {
    if (!Put(item.Pxd, Rounded(item.Pd / nx, "0.00"))) return false;
  } else {
    // Members share Pd by length, and before rounding the shares add up to Pd: with L = 5, Lx =
    // 10, nx = 3, ny = 4 the share is 55, so each horizontal member takes 5/55 and each vertical
    // one 10/55.
    const double share = L * nx + Lx * ny;
    if (!Put(item.Pxd, Rounded(item.Pd * L / share, "0.00"))) return false;
    if (!Put(item.Pyd, Rounded(item.Pd * Lx / share, "0.00"))) return false;
  }
  const double bg = waku.GTBuzaihaba.M();
  if (!Put(item.Tud, Rounded(waku.GTKyoudo * bg / (k.Gamma_mg * k.Gamma_bg), "0.00"))) return false;

  // Horizontal members: the geogrid sags across the slide width.
  CDataGTFSyousa& yoko = item.HippariYoko;
  // The sag is proportional to Lx, so apart from rounding Zeta is about 38.93 degrees and Pud
  // about 1.26 times Tud at any width.
  if (!Put(yoko.f, Rounded(0.201933851465582 * Lx, "0.000"))) return false;
  if (!Put(yoko.Zeta, Rounded(Deg(std::atan(4 * yoko.f / Lx)), "0.00"))) return false;
  if (!Put(yoko.Pud, Rounded(8 * item.Tud * yoko.f * std::cos(Rad(yoko.Zeta)) / Lx, "0.00"))) return false;
  // The finite test in Put would let a negative capacity through, and its negative ratio would
  // pass the limit of 1.
  if (yoko.Pud <= 0) return false;
  if (!Put(yoko.AnzenSyousa, Rounded(k.Gamma_i * item.Pxd / yoko.Pud, "0.000"))) return false;
  // A failing ratio leaves the flag as it came in, so the item should be a new one.
  if (yoko.AnzenSyousa <= 1) yoko.Hantei = kTrue;

  // Vertical members of an arc slide.
  if (shape != 0) {
    CDataGTFSyousa& tate = item.HippariTate;
    // All three lengths scale with L, so the angles do not depend on it: L = 1 gives a = 0.7015, c
    // = 0.6667, hh = 0.2184 and angles near 18.1 and 33.2 degrees.
    const double a = (1.21 + 1.0 / 3) * L / 2.2;
    const double c = 2.0 / 3 * L;
    const double hh = std::sqrt(a * a - c * c);
    if (!Put(tate.Zeta1, Rounded(Deg(std::atan(1.5 * hh / L)), "0.00"))) return false;
    if (!Put(tate.Zeta2, Rounded(Deg(std::atan(3 * hh / L)), "0.00"))) return false;
    if (!Put(tate.Pud, Rounded(item.Tud * (std::sin(Rad(tate.Zeta1)) + std::sin(Rad(tate.Zeta2))), "0.00")))
      return false;
    if (!Put(tate.AnzenSyousa, Rounded(k.Gamma_i * item.Pyd / tate.Pud, "0.000"))) return false;
    if (tate.AnzenSyousa <= 1) tate.Hantei = kTrue;
  }

  // Anchorage.
  if (!PutM(item.Le, Rounded(item.Tud * k.Gamma_i * k.Gamma_ms * k.Gamma_bs / (waku.Nentyaku * bg), "0.00")))
    return false;
  item.Le_Hantei = ToFlag(item.Le.M() <= 2.0);
  item.Lw_Hantei = ToFlag(item.lw.M() <= item.Le.M());

  const bool members =
      shape == 0 ? yoko.Hantei == kTrue : yoko.Hantei == kTrue && item.HippariTate.Hantei == kTrue;
  // Lw_Hantei is stored on its own and does not enter this verdict.
  item.Hantei = item.P_Hantei == kTrue && members && item.Le_Hantei == kTrue ? kGTFHanteiOK : kGTFHanteiNG;
  return true;
}

}  // namespace

void CalcGTFrameItem(const CDataGTFrame& gt, CDataGTFKekkaItem& item, int16_t nx, int16_t ny, const MLength& tate,
                     const MLength& yoko) {
  const CDataGTFHaiti& haiti = gt.DataHaiti();
  // Counts and spans are stored before any test, so a candidate that cannot be computed still
  // shows what was tried.
  item.nx = nx;
  item.ny = ny;
  item.TateSpan.Copy(tate);
  // An entered list of spans has no single value to store, so YokoSpan is left alone then.
  if (haiti.YokoSpanType == 0 || haiti.CalcPaternType == 1) item.YokoSpan.Copy(yoko);
  const CDataGTFHoukaiInf* houkai = gt.GETHoukaiTikei();
  // The order matters: zero counts would become divisors in CalcItem, and the description must
  // exist before it is dereferenced.
  if (nx == 0 || ny == 0 || !houkai || !CalcItem(gt, *houkai, item)) item.Hantei = kGTFHanteiIncalculable;
}

int16_t CalcGTFrame(CDataGTFrame& gt) {
  CDataGTFKekkaList& list = gt.DataKekkaList();
  const CDataGTFHaiti& haiti = gt.DataHaiti();
  list.Clear();

  if (haiti.CalcPaternType == 0) {
    CDataGTFKekkaItem& item = list.AddNew();
    int16_t nx = 0;
    int16_t ny = 0;
    CountMembers(gt, haiti.TateSpan, haiti.YokoSpan, nullptr, nx, ny);
    CalcGTFrameItem(gt, item, nx, ny, haiti.TateSpan, haiti.YokoSpan);
    // Only this single-candidate path sets the choice; the trial paths leave it as it was.
    list.selectNo = 1;
    return kTrue;
  }

  const CDataGTFTrialRange& rt = haiti.TrialRangeTate;
  const CDataGTFTrialRange& ry = haiti.TrialRangeYoko;
  // A count of 0 in either range leaves the list empty, since the loops below do not run.
  const std::optional<int16_t> nTate = rt.TrialCount();
  const std::optional<int16_t> nYoko = ry.TrialCount();
  // A range that cannot be stepped, or more pairs than the list can
  // number: one candidate at the start spans, marked not computable.
  if (!nTate || !nYoko || (*nTate > 0 && *nYoko > 0 && int32_t{*nTate} * *nYoko > kMaxCandidates)) {
    CDataGTFKekkaItem& item = list.AddNew();
    item.TateSpan.Copy(rt.StartValue);
    item.YokoSpan.Copy(ry.StartValue);
    item.Hantei = kGTFHanteiIncalculable;
    return kTrue;
  }

  const double pitchTate = rt.Pich.M();
  const double pitchYoko = ry.Pich.M();
  MLength tate;
  tate.Copy(rt.StartValue);
  MLength yoko;
  yoko.Copy(ry.StartValue);
  // The horizontal span varies fastest: with three of them, candidate 4 is the second vertical
  // span with the first horizontal one. The loops run on counts, so small errors from adding the
  // pitch cannot drop the last step.
  for (int32_t j = 1; j <= *nTate; ++j) {
    for (int32_t i = 1; i <= *nYoko; ++i) {
      CDataGTFKekkaItem& item = list.AddNew();
      int16_t nx = 0;
      int16_t ny = 0;
      // yoko goes in twice: as the span for the ratio, and as the trial span that the shoulder
      // count uses instead of the entered ones.
      CountMembers(gt, tate, yoko, &yoko, nx, ny);
      CalcGTFrameItem(gt, item, nx, ny, tate, yoko);
      yoko.SetM(yoko.M() + pitchYoko);
    }
    // Each row must restart at the first horizontal span.
    yoko.Copy(ry.StartValue);
    tate.SetM(tate.M() + pitchTate);
  }
  return kTrue;
}

int16_t IsCalcDataGTFrame(const CDataGTFrame& gt) {
  return ToFlag(gt.DataTikei().IsCalcData(gt.DataTikei().KeijyouType) == kTrue &&
                gt.DataWakuInf().IsCalcData() == kTrue && gt.DataKeisuu().IsCalcData() == kTrue &&
                gt.DataHaiti().IsCalcData() == kTrue);
}

int16_t IsSameInputGTFrame(const CDataGTFrame& before, const CDataGTFrame& now) {
  if (before.DataTikei().CheckModify(now.DataTikei())) return kFalse;
  if (before.DataWakuInf().CheckModify(now.DataWakuInf())) return kFalse;
  if (before.DataKeisuu().CheckModify(now.DataKeisuu())) return kFalse;
  if (before.DataHaiti().CheckModify(now.DataHaiti())) return kFalse;
  return kTrue;
}

int16_t Cal_Ny(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti) {
  // Unlike CountMembers, this applies no limit of 99.
  return RatioCount(houkai.SuberiLx.M(), haiti.TateSpan.M(), haiti.NyType);
}

int16_t IsCalcDataNy(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti) {
  return ToFlag(!houkai.SuberiLx.IsNull() && !haiti.TateSpan.IsNull() && haiti.TateSpan.M() != 0);
}

int16_t Cal_Nx(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti, int16_t keijyouType, const MLength& b) {
  if (keijyouType == 0) return Cal_NxNorikata(houkai, haiti, b.M(), nullptr);
  return RatioCount(houkai.SuberiL.M(), haiti.YokoSpan.M(), haiti.NxType);
}

int16_t IsCalcDataNx(const CDataGTFHoukaiInf& houkai, const CDataGTFHaiti& haiti, int16_t keijyouType) {
  if (houkai.SuberiL.IsNull()) return kFalse;
  if (keijyouType == 0 && haiti.CalcPaternType == 0 && haiti.YokoSpanType != 0) {
    const int16_t spans = haiti.YokoSpanSuu();
    // The list length is checked before items are read; Cal_NxNorikata returns 0 for such a short
    // list.
    if (spans > haiti.YokoSpanList.Count()) return kFalse;
    for (int32_t k = 1; k <= spans; ++k) {
      const MLength& s = haiti.YokoSpanList.Item(static_cast<int16_t>(k));
      if (s.IsNull() || s.M() == 0) return kFalse;
    }
    return kTrue;
  }
  return ToFlag(!haiti.YokoSpan.IsNull() && haiti.YokoSpan.M() != 0);
}

void Cal_Koubai(int16_t mode, double& n, double& theta) {
  if (mode == 1) {
    if (n == 0 || n == kNoValue) {
      theta = kNoValue;
      return;
    }
    // n = 1.5 gives 33.69 degrees, and mode 0 turns that back into 1.50. The range test reads the
    // rounded angle, and a negative n fails it too.
    theta = Rounded(Deg(std::atan(1 / n)), "0.00");
    if (theta > 89.99 || theta < 0.01) theta = kNoValue;
    return;
  }
  if (theta == 0 || theta == kNoValue) {
    n = kNoValue;
    return;
  }
  // 5 degrees gives 11.43 and 90 degrees gives 0.00; both fall outside the range and end without a
  // value.
  n = Rounded(1 / std::tan(Rad(theta)), "0.00");
  if (n > 9.99 || n < 0.01) n = kNoValue;
}

}  // namespace basCalcGTFrame
