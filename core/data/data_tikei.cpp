/*
 * Derives slope and slip-plane geometry for a design case and tells when the inputs of each
 * collapse shape are complete. The Cal_ methods that return nothing clear each field they compute
 * before working it out, so no stale result survives a missing input; those that return a double
 * leave the object unchanged. Results pass from one method to the next through the fields, so
 * order matters after an edit: Cal_Thita0 before Cal_L0, Cal_Heiyou1_Alpha before Cal_Ch. The
 * restraint-force stage runs the completeness checks and then reads the same fields.
 */
#include "core/data/data_tikei.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/common/no_value_math.h"
#include "core/common/field_names.h"
#include "core/common/type_module.h"
#include "core/data/data_noriwaku.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"

namespace {

using NoValueMath::Has;

double Rad(double deg) { return TypeModule::DegToRad(deg); }

// Used where v may still hold the no-value; vb::RoundByPattern is called directly only after the
// inputs have been checked.
double Rounded(double v, const char* pattern) { return NoValueMath::RoundTo(v, pattern); }

// atan(y / x) in degrees rounded to the pattern; no value for x = 0.
double AtanDeg(double y, double x, const char* pattern) {
  if (x == 0) return kNoValue;
  // This is atan of the quotient, not atan2: a negative x with a positive y gives a negative
  // angle, not one above 90 degrees.
  return vb::RoundByPattern(TypeModule::RadToDeg(std::atan(y / x)), pattern);
}

using NoValueMath::AllHave;

}  // namespace

// The constructor relies on this for its starting state. A new field has to be added here and in
// Copy, CheckModify and Serialize, because each of them lists the fields by hand.
void CDataTikei::InitData() {
  senKataSyori = 0;
  senKoubai = 1;
  thita0 = kNoValue;
  koubaiHi = kNoValue;
  senHL0 = 0;
  H0 = kNoValue;
  L0 = kNoValue;
  senHL1 = 0;
  Alpha = kNoValue;
  beta = kNoValue;
  H1 = kNoValue;
  L1 = kNoValue;
  L2 = kNoValue;
  L3 = kNoValue;
  BetaHi = kNoValue;
  senKoubai1 = 1;
  KoubaiHi1 = kNoValue;
  Thita1 = kNoValue;
  HeiyouH.fill(kNoValue);
  HeiyouB.fill(kNoValue);
  HeiyouHd.fill(kNoValue);
  HeiyouL.fill(kNoValue);
  HeiyouAlpha.fill(kNoValue);
  InputOption = 0;
  JyousaiOption = 0;
  JyousaiFsOption = 0;
  JyousaiKajyuu = kNoValue;
}

// Takes the derived values along with the inputs, BetaHi included, and raises no dirty flag.
// CheckModify has to run before it, since afterwards the two objects no longer differ.
void CDataTikei::Copy(const CDataTikei& vData) {
  senKataSyori = vData.senKataSyori;
  senKoubai = vData.senKoubai;
  koubaiHi = vData.koubaiHi;
  thita0 = vData.thita0;
  senHL0 = vData.senHL0;
  H0 = vData.H0;
  L0 = vData.L0;
  senHL1 = vData.senHL1;
  Alpha = vData.Alpha;
  beta = vData.beta;
  H1 = vData.H1;
  L1 = vData.L1;
  L2 = vData.L2;
  L3 = vData.L3;
  BetaHi = vData.BetaHi;
  senKoubai1 = vData.senKoubai1;
  KoubaiHi1 = vData.KoubaiHi1;
  Thita1 = vData.Thita1;
  HeiyouH = vData.HeiyouH;
  HeiyouB = vData.HeiyouB;
  HeiyouHd = vData.HeiyouHd;
  HeiyouL = vData.HeiyouL;
  HeiyouAlpha = vData.HeiyouAlpha;
  InputOption = vData.InputOption;
  JyousaiOption = vData.JyousaiOption;
  JyousaiFsOption = vData.JyousaiFsOption;
  JyousaiKajyuu = vData.JyousaiKajyuu;
}

// Reals are compared exactly, so a difference below the displayed decimals counts as a change, and
// so does a value replaced by the no-value. Nothing is copied here.
bool CDataTikei::CheckModify(const CDataTikei& vData) {
  bool modified = false;
  modified |= senKataSyori != vData.senKataSyori;
  modified |= senKoubai != vData.senKoubai;
  modified |= koubaiHi != vData.koubaiHi;
  modified |= thita0 != vData.thita0;
  modified |= senHL0 != vData.senHL0;
  modified |= H0 != vData.H0;
  modified |= L0 != vData.L0;
  modified |= senHL1 != vData.senHL1;
  modified |= Alpha != vData.Alpha;
  modified |= beta != vData.beta;
  modified |= H1 != vData.H1;
  modified |= L1 != vData.L1;
  modified |= L2 != vData.L2;
  modified |= L3 != vData.L3;
  // BetaHi is derived from beta and not compared.
  modified |= senKoubai1 != vData.senKoubai1;
  modified |= KoubaiHi1 != vData.KoubaiHi1;
  modified |= Thita1 != vData.Thita1;
  modified |= HeiyouH != vData.HeiyouH;
  modified |= HeiyouB != vData.HeiyouB;
  modified |= HeiyouHd != vData.HeiyouHd;
  modified |= HeiyouL != vData.HeiyouL;
  modified |= HeiyouAlpha != vData.HeiyouAlpha;
  modified |= InputOption != vData.InputOption;
  modified |= JyousaiOption != vData.JyousaiOption;
  modified |= JyousaiFsOption != vData.JyousaiFsOption;
  modified |= JyousaiKajyuu != vData.JyousaiKajyuu;
  // The flag goes to the case that is current at the time of the call, whichever case this object
  // belongs to.
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

// The order of the calls is the record layout, and the same calls serve loading and saving, so
// moving one breaks existing documents. Derived lengths and angles are stored too and are not
// recomputed on load.
void CDataTikei::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataTikei");
  io.Int16(isLoad, senKataSyori, "senKataSyori");
  io.Int16(isLoad, senKoubai, "senKoubai");
  io.Real(isLoad, koubaiHi, "koubaiHi");  // the gradient comes before the angle in the file
  io.Real(isLoad, thita0, "thita0");
  io.Int16(isLoad, senHL0, "senHL0");
  io.Real(isLoad, H0, "H0");
  io.Real(isLoad, L0, "L0");
  io.Int16(isLoad, senHL1, "senHL1");
  io.Real(isLoad, Alpha, "Alpha");
  io.Real(isLoad, beta, "beta");
  io.Real(isLoad, H1, "H1");
  io.Real(isLoad, L1, "L1");
  io.Real(isLoad, L2, "L2");
  io.Real(isLoad, L3, "L3");
  io.Real(isLoad, BetaHi, "BetaHi");
  io.Int16(isLoad, senKoubai1, "senKoubai1");
  io.Real(isLoad, KoubaiHi1, "KoubaiHi1");
  io.Real(isLoad, Thita1, "Thita1");
  static constexpr const char* kHeiyouH[] = TARVO_NAMES_0_1("HeiyouH");
  static constexpr const char* kHeiyouB[] = TARVO_NAMES_0_1("HeiyouB");
  static constexpr const char* kHeiyouHd[] = TARVO_NAMES_0_1("HeiyouHd");
  static constexpr const char* kHeiyouL[] = TARVO_NAMES_0_1("HeiyouL");
  // The four arrays are interleaved by slope: H, B, Hd and L of the lower slope, then the same
  // four of the upper one.
  for (std::size_t k = 0; k < 2; ++k) {
    io.Real(isLoad, HeiyouH[k], kHeiyouH[k]);
    io.Real(isLoad, HeiyouB[k], kHeiyouB[k]);
    io.Real(isLoad, HeiyouHd[k], kHeiyouHd[k]);
    io.Real(isLoad, HeiyouL[k], kHeiyouL[k]);
  }
  static constexpr const char* kHeiyouAlpha[] = TARVO_NAMES_0_2("HeiyouAlpha");
  for (std::size_t k = 0; k < HeiyouAlpha.size(); ++k) io.Real(isLoad, HeiyouAlpha[k], kHeiyouAlpha[k]);

  // Saving ignores docver and writes the field; only a load of version 200 or lower goes to the
  // default below.
  if (!isLoad || docver > 200) {
    io.Int16(isLoad, InputOption, "InputOption");
  } else {
    // Differs from the 0 that InitData sets: a record without this field is taken as having the
    // angle given.
    InputOption = 1;
  }
  if (!isLoad || docver > 300) {
    io.Int16(isLoad, JyousaiOption, "JyousaiOption");
    io.Int16(isLoad, JyousaiFsOption, "JyousaiFsOption");
    io.Real(isLoad, JyousaiKajyuu, "JyousaiKajyuu");
  } else {
    // Option 0 also lets SurchargeComplete pass, so an old document is not held incomplete for
    // want of a surcharge value.
    JyousaiOption = 0;
    JyousaiFsOption = 0;
    JyousaiKajyuu = kNoValue;
  }
  io.EndObject();
}

// --- completeness ----------------------------------------------------------

namespace {

// The surcharge value is required only while the option is 1; otherwise a blank one does not block
// the case.
bool SurchargeComplete(const CDataTikei& d) { return d.JyousaiOption != 1 || Has(d.JyousaiKajyuu); }

}  // namespace

bool CDataTikei::CheckDataInput() const { return AllHave({thita0, H0, L0, koubaiHi}); }

bool CDataTikei::CheckDataInputEnko() const { return CheckDataInput() && AllHave({L1, L2, L3}); }

bool CDataTikei::CheckDataInputKusabi() const { return CheckDataInput() && AllHave({Alpha, L1, L2, L3}); }

bool CDataTikei::CheckDataInputNorikata() const {
  return CheckDataInput() && AllHave({Alpha, H1, L1, L2}) && SurchargeComplete(*this);
}

// Takes crest width and depth Hd in place of the L2 that CheckDataInputNorikata asks for.
bool CDataTikei::CheckDataInputNorikataT() const {
  return CheckDataInput() && AllHave({Alpha, H1, L1, HeiyouB[0], HeiyouHd[0]}) && SurchargeComplete(*this);
}

// A beta of 0 does not pass once Cal_BetaHi has run, because a level upper slope has no gradient
// there.
bool CDataTikei::CheckDataInputJyobuSyamen() const {
  return CheckDataInput() && AllHave({Alpha, beta, H1, L1, BetaHi}) && SurchargeComplete(*this);
}

bool CDataTikei::CheckDataInputJyobuSyamenT() const {
  return CheckDataInput() && AllHave({Alpha, beta, H1, L1, BetaHi, HeiyouB[0], HeiyouHd[0]}) &&
         SurchargeComplete(*this);
}

// H0 and L0 are not asked for: Cal_PrLine works from H1, L1 and L2.
bool CDataTikei::CheckDataInputTyokusen() const {
  return AllHave({koubaiHi, thita0, Alpha, H1, L1, L2}) && SurchargeComplete(*this);
}

// Asks for beta instead of L2, because Cal_PrLine calls Cal_L2 right after this check.
bool CDataTikei::CheckDataInputHeiyouJyobuSyamen() const {
  return AllHave({koubaiHi, thita0, Alpha, H1, L1, beta}) && SurchargeComplete(*this);
}

// The slip angles are not tested here; Cal_PrKusabi1 checks them itself after this passes.
bool CDataTikei::CheckDataInputKusabi1() const {
  return AllHave({koubaiHi, thita0, HeiyouH[0], HeiyouB[0], HeiyouHd[0], HeiyouL[0]}) && SurchargeComplete(*this);
}

bool CDataTikei::CheckDataInputKusabi2() const {
  return AllHave({koubaiHi, thita0, HeiyouH[0], HeiyouB[0], HeiyouHd[0], HeiyouL[0], KoubaiHi1, Thita1,
                 HeiyouH[1], HeiyouB[1], HeiyouHd[1], HeiyouL[1]}) &&
         SurchargeComplete(*this);
}

// --- paired computations ---------------------------------------------------

void CDataTikei::Cal_Norimen(int16_t sen, double angle, double& height, double& length) {
  if (sen != 0) {
    height = kNoValue;
    if (!Has(angle) || !Has(length)) return;
    height = vb::RoundByPattern(length * std::sin(Rad(angle)), "0.000");
  } else {
    length = kNoValue;
    if (!Has(angle) || !Has(height)) return;
    const double s = std::sin(Rad(angle));
    // A zero angle would divide by zero; the length then stays at the no-value.
    if (s == 0) return;
    length = vb::RoundByPattern(height / s, "0.000");
  }
}

void CDataTikei::Cal_H0() { Cal_Norimen(1, thita0, H0, L0); }
void CDataTikei::Cal_L0() { Cal_Norimen(0, thita0, H0, L0); }

// A gradient of 1:n has the angle atan(1/n): n = 0.5 gives 63.43 degrees, and 63.43 gives back
// 0.50. Only sen == 1 computes the angle; every other code computes the ratio.
void CDataTikei::Cal_Koubai(int16_t sen, double& ratio, double& angle) {
  if (sen == 1) {
    angle = kNoValue;
    if (!Has(ratio)) return;
    const double a = AtanDeg(1.0, ratio, "#0.00");
    // The limits apply to the rounded angle. A negative ratio gives a negative angle and is
    // refused here too.
    if (!Has(a) || a > 89.99 || a < 0.01) return;
    angle = a;
  } else {
    ratio = kNoValue;
    if (!Has(angle)) return;
    const double t = std::tan(Rad(angle));
    if (t == 0) return;
    const double r = vb::RoundByPattern(1.0 / t, "0.00");
    // Slopes flatter than 1:9.99 get no ratio, although their angle stays valid.
    if (r > 9.99 || r < 0.01) return;
    ratio = r;
  }
}

void CDataTikei::Cal_KoubaiHi() { Cal_Koubai(0, koubaiHi, thita0); }
void CDataTikei::Cal_Thita0() { Cal_Koubai(1, koubaiHi, thita0); }
void CDataTikei::Cal_KoubaiHi1() { Cal_Koubai(0, KoubaiHi1, Thita1); }
void CDataTikei::Cal_Thita1() { Cal_Koubai(1, KoubaiHi1, Thita1); }

void CDataTikei::Cal_H1() { Cal_Norimen(1, thita0, H1, L1); }
void CDataTikei::Cal_L1() { Cal_Norimen(0, thita0, H1, L1); }

// L2 is the horizontal distance from the shoulder to where the slip plane comes out. For H1 = 10,
// thita0 = 45 and Alpha = 30 the plane runs 17.321 and the face 10, so L2 = 7.321.
void CDataTikei::Cal_L2() {
  L2 = kNoValue;
  // The slip plane must be flatter than the face, or it would not pass behind the shoulder.
  if (!Has(thita0) || !Has(Alpha) || !(thita0 > Alpha)) return;
  const double th = Rad(thita0);
  const double a = Rad(Alpha);
  double v = kNoValue;
  if (Has(beta) && Has(L1) && Alpha - beta > 0) {
    const double b = Rad(beta);
    const double s = std::sin(a - b);
    // The vertical thickness at the shoulder, L1 * sin(th - a) / cos(a), divided by tan(a) -
    // tan(b), the rate at which plane and upper slope close; cos(a) cancels out.
    if (s != 0) v = std::cos(b) * std::sin(th - a) / s * L1;
  } else if (Has(H1)) {
    const double ta = std::tan(a);
    const double tt = std::tan(th);
    if (ta != 0 && tt != 0) v = H1 / ta - H1 / tt;
  } else if (Has(L1)) {
    const double ta = std::tan(a);
    // The same level-crest formula with H1 replaced by L1 * sin(th).
    if (ta != 0) v = L1 * std::sin(th) / ta - L1 * std::cos(th);
  }
  L2 = Rounded(v, "0.000");
}

// The plane climbs from the toe over the face's run plus the crest width; what is left below the
// crest is Hd. With H1 = 10, L1 = 14.142, thita0 = 45, B = 2 and Alpha = 30 it climbs 6.928 and Hd
// = 3.072. Cal_Alpha_B1 is the inverse.
void CDataTikei::Cal_Hd1() {
  HeiyouHd[0] = kNoValue;
  if (!AllHave({H1, L1, thita0, Alpha, HeiyouB[0]}) || !(thita0 > Alpha)) return;
  HeiyouHd[0] =
      vb::RoundByPattern(H1 - (L1 * std::cos(Rad(thita0)) + HeiyouB[0]) * std::tan(Rad(Alpha)), "0.000");
}

void CDataTikei::Cal_Hd1_JyoubuSyamen() {
  HeiyouHd[0] = kNoValue;
  if (!AllHave({H1, L1, thita0, Alpha, beta, HeiyouB[0]}) || !(thita0 > Alpha)) return;
  // The ground also rises by B * tan(beta) over the crest width, which deepens the crack by that
  // much.
  HeiyouHd[0] = vb::RoundByPattern(H1 - (L1 * std::cos(Rad(thita0)) + HeiyouB[0]) * std::tan(Rad(Alpha)) +
                                       HeiyouB[0] * std::tan(Rad(beta)),
                                   "0.000");
}

double CDataTikei::Cal_SyoriL(double h, int16_t k) const {
  // Type A cuts nothing off, so the result is 0 even when h or the angle is missing.
  if (senKataSyori == 0) return 0;
  const double thk = k != 0 ? Thita1 : thita0;
  if (!Has(h) || !Has(thk)) return kNoValue;
  const double t = std::tan(Rad(thk));
  if (t == 0) return kNoValue;
  // The division by 1000 turns h from mm into m: 300 mm on a 45 degree slope cuts off 0.300 m.
  return vb::RoundByPattern(h / 1000 / t, "0.000");
}

namespace {

// The slope length less what a type-B shoulder cuts off.
double LDash(const CDataTikei& d, double length, double syoriL) {
  if (d.senKataSyori == 0) return length;
  // Codes other than 0 and 1 give no value, although Cal_SyoriL computes a length for any nonzero
  // code.
  if (d.senKataSyori != 1 || !Has(length) || !Has(syoriL)) return kNoValue;
  return vb::RoundByPattern(length - syoriL, "0.000");
}

}  // namespace

double CDataTikei::Cal_LDash(const CDataNoriwaku& DataNoriwaku) const {
  return LDash(*this, L0, Cal_SyoriL(DataNoriwaku.Get_hx(), 0));
}

double CDataTikei::Cal_LDashDown(const CDataNoriwaku& DataNoriwaku) const {
  return LDash(*this, HeiyouL[0], Cal_SyoriL(DataNoriwaku.Get_hx(), 0));
}

double CDataTikei::Cal_LDashUp(const CDataNoriwaku& DataNoriwaku) const {
  return LDash(*this, HeiyouL[1], Cal_SyoriL(DataNoriwaku.Get_hx(), 1));
}

// Unlike Cal_Koubai there is no upper limit, so a gentle upper slope keeps its gradient: 5 degrees
// gives 11.43.
void CDataTikei::Cal_BetaHi() {
  BetaHi = kNoValue;
  if (!Has(beta)) return;
  const double t = std::tan(Rad(beta));
  if (t == 0) return;
  const double r = vb::RoundByPattern(1.0 / t, "0.00");
  if (r < 0.01) return;
  BetaHi = r;
}

double CDataTikei::Cal_Ch(int16_t caseNo) const {
  // Crest width times the slope of its slip surface plus the depth below it.
  auto crestDepth = [](double b, double alpha, double hd) {
    if (!AllHave({b, alpha, hd})) return kNoValue;
    return vb::RoundByPattern(b * std::tan(Rad(alpha)) + hd, "#0.0");
  };
  double v = kNoValue;
  switch (caseNo) {
    case 4:
    case 5:
      // Vertical thickness at the shoulder: L2 = 7.321 at 30 degrees gives 4.2.
      if (AllHave({L2, Alpha})) v = L2 * std::tan(Rad(Alpha));
      break;
    case 6:
    case 7:
      if (AllHave({HeiyouB[0], HeiyouAlpha[0], HeiyouHd[0]}))
        v = HeiyouB[0] * std::tan(Rad(HeiyouAlpha[0])) + HeiyouHd[0];
      break;
    case 8:
    case 9:
      v = HeiyouHd[0];
      break;
    case 11:
    case 12:
      // The thickness peaks at a break in the ground line, so the lower shoulder, the foot of the
      // upper slope and the upper shoulder are compared, in that order.
      v = std::max({crestDepth(HeiyouB[0], HeiyouAlpha[0], HeiyouHd[0]), HeiyouHd[0],
                    crestDepth(HeiyouB[1], HeiyouAlpha[1], HeiyouHd[1])});
      break;
    case 13:
    case 14:
      v = std::max({crestDepth(HeiyouB[0], HeiyouAlpha[0], HeiyouHd[0]), HeiyouHd[0],
                    Rounded(HeiyouHd[1], "#0.0")});
      break;
    case 18:
    case 19:
      if (AllHave({L1, thita0, Alpha})) {
        // sin(90 + Alpha) equals cos(Alpha), which turns the distance square to the plane into a
        // vertical one.
        const double c = std::sin(Rad(90.0 + Alpha));
        if (c != 0) v = L1 * std::sin(Rad(thita0 - Alpha)) / c;
      }
      break;
    default:
      break;
  }
  return Rounded(v, "#0.0");
}

void CDataTikei::Cal_Heiyou1_L() { Cal_Norimen(0, thita0, HeiyouH[0], HeiyouL[0]); }

void CDataTikei::Cal_Heiyou1_Alpha(int16_t suberi) {
  const double h = HeiyouH[0];
  const double b = HeiyouB[0];
  const double hd = HeiyouHd[0];
  HeiyouAlpha[0] = kNoValue;
  if (suberi != 0) {
    // With hd at or above h the plane would not rise from the toe.
    if (!AllHave({h, b, hd, thita0}) || !(h > hd)) return;
    const double t = std::tan(Rad(thita0));
    // One plane from the toe to hd below the back of the crest: h = 10, b = 2, hd = 3 at 45
    // degrees gives atan(7/12) = 30.26. Slot 1 keeps its old value, which Cal_PrKusabi1 does not
    // read for shape A.
    if (t != 0) HeiyouAlpha[0] = AtanDeg(h - hd, h / t + b, "#0.00");
    return;
  }
  HeiyouAlpha[1] = kNoValue;
  if (AllHave({h, hd, thita0}) && h > hd) {
    const double t = std::tan(Rad(thita0));
    // The first plane ends under the shoulder, so b is left out: atan(7/10) = 34.99 for the same
    // numbers.
    if (t != 0) HeiyouAlpha[0] = AtanDeg(h - hd, h / t, "#0.00");
  }
  // The second plane climbs hd over the crest width, atan(3/2) = 56.31, and does not depend on the
  // first one.
  if (AllHave({hd, b})) HeiyouAlpha[1] = AtanDeg(hd, b, "#0.00");
}

void CDataTikei::Cal_Heiyou2_L() {
  Cal_Norimen(0, thita0, HeiyouH[0], HeiyouL[0]);
  Cal_Norimen(0, Thita1, HeiyouH[1], HeiyouL[1]);
}

void CDataTikei::Cal_Heiyou2_Alpha(int16_t suberi) {
  const double hl = HeiyouH[0];
  const double bl = HeiyouB[0];
  const double hdl = HeiyouHd[0];
  const double hu = HeiyouH[1];
  const double bu = HeiyouB[1];
  const double hdu = HeiyouHd[1];

  HeiyouAlpha[0] = kNoValue;
  if (AllHave({hl, bl, hdl, thita0})) {
    const double t = std::tan(Rad(thita0));
    if (t != 0) HeiyouAlpha[0] = AtanDeg(hl - hdl, hl / t + bl, "#0.00");
  }

  HeiyouAlpha[1] = kNoValue;
  // Only shape B has a third plane; shape A leaves this slot as it was.
  if (suberi == 0) HeiyouAlpha[2] = kNoValue;
  // The upper plane starts hdl below the foot of the upper slope and ends hdu below its crest, so
  // it climbs hu + hdl - hdu. With hu = 8, hdl = 2 and hdu = 3 that is 7.
  if (AllHave({hu, hdl, hdu, Thita1}) && hu + hdl > hdu) {
    const double t = std::tan(Rad(Thita1));
    if (t != 0) {
      if (suberi != 0) {
        if (Has(bu)) HeiyouAlpha[1] = AtanDeg(hu + hdl - hdu, hu / t + bu, "#0.00");
      } else if (Has(hl)) {
        // Shape B's middle segment starts where the lower one ends, which
        // the lower height places.
        HeiyouAlpha[1] = AtanDeg(hu + hdl - hdu, hu / t, "#0.00");
      }
    }
  }
  if (suberi == 0 && AllHave({hdu, bu})) HeiyouAlpha[2] = AtanDeg(hdu, bu, "#0.00");
}

void CDataTikei::Cal_Alpha() {
  Alpha = kNoValue;
  if (!AllHave({H1, L2, koubaiHi})) return;
  // koubaiHi * H1 is the horizontal run of the face. H1 = 10, L2 = 7.321 and a gradient of 1.0
  // give 30.00, undoing the level-crest result of Cal_L2.
  Alpha = AtanDeg(H1, L2 + koubaiHi * H1, "0.00");
}

void CDataTikei::Cal_Alpha_B1() {
  Alpha = kNoValue;
  if (!AllHave({H1, HeiyouHd[0], L1, thita0, HeiyouB[0]})) return;
  Alpha = AtanDeg(H1 - HeiyouHd[0], L1 * std::cos(Rad(thita0)) + HeiyouB[0], "0.00");
}

void CDataTikei::Cal_Alpha_B1_JyoubuSyamen() {
  Alpha = kNoValue;
  if (!AllHave({H1, HeiyouHd[0], L1, thita0, HeiyouB[0], beta})) return;
  Alpha = AtanDeg(H1 - HeiyouHd[0] + HeiyouB[0] * std::tan(Rad(beta)),
                  L1 * std::cos(Rad(thita0)) + HeiyouB[0], "0.00");
}

double CDataTikei::Cal_Fukasa() const {
  if (!AllHave({L1, thita0, Alpha})) return kNoValue;
  // Measured square to the slip plane, not vertically as in Cal_Ch: L1 = 14.142 at 45 and 30
  // degrees gives 3.660.
  return vb::RoundByPattern(L1 * std::sin(Rad(thita0 - Alpha)), "##0.000");
}

double CDataTikei::Cal_L0_2Per3() const {
  if (!Has(L0)) return kNoValue;
  // Rounding the third up keeps the result from exceeding two thirds: 10 gives 10 - 3.334 = 6.666.
  return L0 - TypeModule::CeilDigits(L0 / 3, 3);
}
