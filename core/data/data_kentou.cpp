/*
 * Finds how long a collapse of each depth in L2 can get before the member moment exceeds what a
 * frame's section resists. Cal_KekkaLine runs the study for one frame: it clears the results,
 * counts the bars that fit, goes through p, k and j to the resisting moment MmaxBase, and lets
 * SearchL1 probe lengths against it. Each probe uses the moment formula that senHoukai selects,
 * and both formulas ask Cal_WakuHonsuu for the horizontal members on the collapse. Results go into
 * the frame passed in; the conditions are only read.
 */
#include "core/data/data_kentou.h"

#include <algorithm>
#include <cmath>

#include "core/common/field_names.h"
#include "core/common/type_module.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"

namespace {

// L1 of a collapse that the member restrains at 100 m and more.
constexpr double kL1Unlimited = 10000;

double Rad(double deg) { return TypeModule::DegToRad(deg); }
double Rounded(double v, const char* pattern) { return vb::RoundByPattern(v, pattern); }

}  // namespace

void CDataKentou::InitData() {
  senHoukai = 0;
  Thita = kNoValue;
  deltaFs = kNoValue;
  L3 = kNoValue;
  DokaiW = kNoValue;
  WakuW = kNoValue;
  TumeW = kNoValue;
  senTume = 1;
  Assyuku = kNoValue;
  Hippari = kNoValue;
  L2.fill(kNoValue);
  SuiheiAki = kNoValueInt16;
  MinKaburi = kNoValueInt16;
  for (auto& frame : KentouKekka) frame.InitData();
  // Has to come last, because the InitData of the frames would wipe the standard sections.
  DefaultData();
}

// Leaves the frames' results and the other conditions as they are. Member spacings are in m,
// section sizes in mm. With lc at 0, Cal_WakuHonsuu adds no separate second member.
void CDataKentou::DefaultData() {
  L2 = {0.5, 1.0, 1.5, 2.0};
  CDataKentouKekka& f0 = KentouKekka[0];
  f0.ly = 1.2;
  f0.lx = 1.2;
  f0.lc = 0;
  f0.bb = 200;
  f0.hh = 200;
  f0.dd = 155;
  f0.TumeH = 30;
  f0.TekkinNo = 0;
  f0.TekkinHonsuu = 2;
  CDataKentouKekka& f1 = KentouKekka[1];
  f1.ly = 2;
  f1.lx = 2;
  f1.lc = 0;
  f1.bb = 300;
  f1.hh = 300;
  f1.dd = 235;
  f1.TumeH = 30;
  f1.TekkinNo = 1;
  f1.TekkinHonsuu = 2;
  SuiheiAki = 40;
  MinKaburi = 36;
}

void CDataKentou::Copy(const CDataKentou& vData) {
  senHoukai = vData.senHoukai;
  Thita = vData.Thita;
  deltaFs = vData.deltaFs;
  L3 = vData.L3;
  DokaiW = vData.DokaiW;
  WakuW = vData.WakuW;
  TumeW = vData.TumeW;
  senTume = vData.senTume;
  Assyuku = vData.Assyuku;
  Hippari = vData.Hippari;
  L2 = vData.L2;
  SuiheiAki = vData.SuiheiAki;
  MinKaburi = vData.MinKaburi;
  for (std::size_t i = 0; i < KentouKekka.size(); ++i) KentouKekka[i].Copy(vData.KentouKekka[i]);
}

// Compares without copying. The flag goes to the case in CurNoriNo, so that must be the case these
// conditions belong to.
bool CDataKentou::CheckModify(const CDataKentou& vData) {
  const bool modified = senHoukai != vData.senHoukai || Thita != vData.Thita || deltaFs != vData.deltaFs ||
                        L3 != vData.L3 || DokaiW != vData.DokaiW || WakuW != vData.WakuW || TumeW != vData.TumeW ||
                        senTume != vData.senTume || Assyuku != vData.Assyuku || Hippari != vData.Hippari ||
                        L2 != vData.L2 || SuiheiAki != vData.SuiheiAki || MinKaburi != vData.MinKaburi;
  if (modified) MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  return modified;
}

void CDataKentou::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataKentou");
  io.Int16(isLoad, senHoukai, "senHoukai");
  io.Real(isLoad, Thita, "Thita");
  io.Real(isLoad, deltaFs, "deltaFs");
  io.Real(isLoad, L3, "L3");
  io.Real(isLoad, DokaiW, "DokaiW");
  io.Real(isLoad, WakuW, "WakuW");
  io.Real(isLoad, TumeW, "TumeW");
  io.Int16(isLoad, senTume, "senTume");
  io.Real(isLoad, Assyuku, "Assyuku");
  io.Real(isLoad, Hippari, "Hippari");
  static constexpr const char* kL2[] = TARVO_NAMES_0_3("L2");
  for (std::size_t i = 0; i < L2.size(); ++i) io.Real(isLoad, L2[i], kL2[i]);
  if (docver >= 400) {
    io.Int16(isLoad, SuiheiAki, "SuiheiAki");
    io.Int16(isLoad, MinKaburi, "MinKaburi");
  } else if (isLoad) {
    // Records below 400 hold neither value. The cover becomes 40 here, not the 36 of DefaultData.
    SuiheiAki = 40;
    MinKaburi = 40;
  }
  static constexpr const char* kKentouKekka[] = TARVO_NAMES_0_1("KentouKekka");
  for (std::size_t i = 0; i < KentouKekka.size(); ++i) {
    io.BeginObject(kKentouKekka[i]);
    KentouKekka[i].Serialize(io, isLoad, docver);
    io.EndObject();
  }
  io.EndObject();
}

bool CDataKentou::CheckDataInput() const {
  if (Thita == kNoValue || deltaFs == kNoValue || DokaiW == kNoValue || Assyuku == kNoValue || Hippari == kNoValue)
    return false;
  // Each shape asks only for what it reads: the arc never uses WakuW, the slide never uses L3.
  if (senHoukai == 1 ? L3 == kNoValue : WakuW == kNoValue) return false;
  if (senTume == 1 && TumeW == kNoValue) return false;
  return SuiheiAki != kNoValueInt16 && MinKaburi != kNoValueInt16;
}

double CDataKentou::Cal_TekkinRyo(double area, int16_t count) { return Rounded(area * count, "0.0"); }

double CDataKentou::Cal_p(double As, double b, double d) {
  // A zero width or depth gives no ratio, and Cal_k and Cal_j pass the missing value on.
  if (b == 0 || d == 0) return kNoValue;
  return Rounded(As / (b * d), "0.0000");
}

double CDataKentou::Cal_k(double n, double p) {
  if (p == kNoValue) return kNoValue;
  // Positive root of k² + 2npk - 2np = 0. With n 15 and p 0.0046, np is 0.069 and k = √(0.138 +
  // 0.004761) - 0.069 = 0.309, from which Cal_j gives 0.897.
  return Rounded(std::sqrt(2 * n * p + (n * p) * (n * p)) - n * p, "0.000");
}

double CDataKentou::Cal_j(double k) {
  if (k == kNoValue) return kNoValue;
  return Rounded(1 - k / 3, "0.000");
}

int16_t CDataKentou::Cal_MaxHonsuu(double b, double h, double d, double diameter, double nuki, double aki,
                                   double kaburi) {
  if (h < d + kaburi + diameter / 2) return 0;
  // Bars are laid from each side towards a middle gap of nuki. Doubling before the cut allows an
  // odd count: b 200, nuki and aki 40, cover 36 and diameter 10 give (34 / 50 + 1) * 2 = 3.36, so
  // 3 bars.
  const double count = TypeModule::FloorDigits((((b - nuki) / 2 - kaburi - diameter) / (diameter + aki) + 1) * 2, 0);
  if (!std::isfinite(count) || count < 1) return 0;
  return vb::CInt(count).value_or(0);
}

// Walks the member centres down the slope and counts those from s0 to s0 + L1, both ends included.
// With bb 300, lc 0, ly 2, s0 0 and L1 5, the centres 0.15, 2.15 and 4.15 count and 6.15 ends the
// walk, giving 3.
int16_t CDataKentou::Cal_WakuHonsuu(double s0, double L1, const CDataKentouKekka& frame) {
  const double b = frame.bb / 1000;
  const double lower = Rounded(s0, "0.000");
  const double upper = Rounded(s0 + L1, "0.000");
  int16_t n = 0;
  auto count = [&](double x) {
    if (lower <= x && x <= upper) ++n;
  };
  double x = b / 2;
  count(x);
  if (frame.lc > 1.5 * b) {
    // The half width cancels out, so the second centre lies at lc itself and the ly steps go on
    // from there.
    x = x + frame.lc - b / 2;
    count(x);
  }
  // Without a positive spacing there are no further members to step to.
  if (frame.ly > 0) {
    while (x < upper) {
      x += frame.ly;
      count(x);
    }
  }
  return n;
}

// The sliding soil is a triangle with top width L2 and height H, and alpha is the angle of its
// base. The share deltaFs * W * sin(alpha) is to be held, and its part across the slope acts with
// a lever of L1 / 3. The parameter L2 hides the member array. Merging the rounded steps would
// change results.
double CDataKentou::Cal_MmaxNorikata(double L1, double L2, const CDataKentouKekka& frame) const {
  const int16_t n = Cal_WakuHonsuu(0, L1, frame);
  const double b = frame.bb / 1000;
  const double h = frame.hh / 1000;
  const double thita = Rad(Thita);
  const double H = Rounded(L1 * std::sin(thita), "0.000");
  const double alpha = std::atan(H / (L1 * std::cos(thita) + L2));
  // Horizontal members count with their clear length lx - b, so the crossings are not weighed
  // twice.
  const double wc =
      Rounded(Rounded(b * h * L1 * WakuW, "0.00") + Rounded(b * h * (frame.lx - b) * n * WakuW, "0.00"), "0.00");
  const double we =
      senTume == 1 ? Rounded((L1 - b * n) * (frame.lx - b) * (frame.TumeH / 1000) * TumeW, "0.00") : 0.0;
  const double W = Rounded(wc + we + Rounded(L2 * H / 2 * frame.lx * DokaiW, "0.00"), "0.00");
  const double P = Rounded(deltaFs * W * std::sin(alpha), "0.00");
  const double Pr = Rounded(P * std::sin(thita - alpha), "0.00");
  return Pr * L1 / 3;
}

double CDataKentou::Cal_MmaxEnko(double L1, double L3, double L2, const CDataKentouKekka& frame) const {
  const int16_t n = Cal_WakuHonsuu(L3, L1, frame);
  const double b = frame.bb / 1000;
  const double we =
      senTume == 1 ? Rounded((L1 - b * n) * (frame.lx - b) * (frame.TumeH / 1000) * TumeW, "0.00") : 0.0;
  // A depth of zero or less has no circle.
  if (!(L2 > 0)) return kNoValue;
  // Radius from chord and depth: L1 10 and L2 1 give 26 / 2 = 13, an angle of about 45.2 degrees
  // and a segment of about 6.72 m2. Beyond half the chord the depth exceeds R, and the arcsine
  // could no longer give the right angle.
  const double R = (L1 * L1 / 4 + L2 * L2) / (2 * L2);
  if (L2 > R) return kNoValue;
  const double x = L1 / (2 * R);
  // x reaches 1 only at the half circle; noise past 1 is the half circle too.
  const double alpha = x >= 1 ? 180.0 : 2 * TypeModule::RadToDeg(TypeModule::ArcSin(x));
  const double segment = alpha / 360 * Pi * R * R - 0.5 * L1 * (R - L2);
  const double W = Rounded(we + Rounded(segment * frame.lx * DokaiW, "0.00"), "0.00");
  const double P = Rounded(deltaFs * W * std::sin(Rad(Thita)), "0.00");
  const double Pr = Rounded(P * std::cos(Rad((180 - alpha) / 2)), "0.00");
  return 4 / (9 * std::sqrt(6.0)) * Pr * L1;
}

// The largest length in hundredths of a metre that holds, narrowed by
// decades from 100 m down. 10000 stands for 100 m or more; 0 for a member
// that fails at every length the collapse model can take, which must not
// read as the opposite.
double CDataKentou::SearchL1(double depth, const CDataKentouKekka& frame) const {
  auto moment = [&](int32_t v) {
    const double length = Rounded(v / 100.0, "0.00");
    return senHoukai == 0 ? Cal_MmaxNorikata(length, depth, frame) : Cal_MmaxEnko(length, L3, depth, frame);
  };
  double lastFailing = kNoValue;
  int32_t step = 1000;
  int32_t hi = 10000;
  int32_t lo = 1000;
  // The first length that holds ends a pass, and the next one searches the gap above it in tenths
  // of the step. For a limit of 37.46 m, 40 fails and 30 holds, then 38 and 37, 37.5 and 37.4,
  // 37.47 and 37.46. This relies on the moment growing with the length.
  while (step >= 1) {
    int32_t v = hi;
    for (; v >= lo; v -= step) {
      const double m = moment(v);
      if (m == kNoValue) return lastFailing == kNoValue ? kL1Unlimited : 0.0;
      if (m > frame.MmaxBase) {
        if (v == 1) return 0.0;
        lastFailing = v / 100.0;
        continue;
      }
      if (v == 10000) return kL1Unlimited;
      break;
    }
    hi = static_cast<int32_t>(vb::Round(v + step - step / 10.0));
    lo = v;
    step = static_cast<int32_t>(vb::Round(step / 10.0));
  }
  return lastFailing == kNoValue ? kNoValue : lastFailing - 0.01;
}

void CDataKentou::Cal_KekkaLine(CDataKentouKekka& frame) const {
  // Cleared before the checks, so an early return leaves no figures from a former run.
  frame.MaxHonsuu = kNoValueInt16;
  frame.H1.fill(kNoValue);
  frame.L1.fill(kNoValue);
  frame.TekkinRyo = kNoValue;
  frame.p = kNoValue;
  frame.k = kNoValue;
  frame.j = kNoValue;
  frame.MmaxBase = kNoValue;
  if (!frame.CheckDataInputWaku()) return;
  // A row outside the bar table, or an empty one, gives no section.
  if (frame.TekkinNo < 0 || frame.TekkinNo >= kTekkinCount) return;
  const TekkinKikaku& bar = KikakuTekkin[static_cast<std::size_t>(frame.TekkinNo)];
  if (bar.Kei == kNoValue || bar.Menseki == kNoValue) return;
  // SuiheiAki serves both as the middle gap and as the gap between bars.
  frame.MaxHonsuu = Cal_MaxHonsuu(frame.bb, frame.hh, frame.dd, bar.Kei, SuiheiAki, SuiheiAki, MinKaburi);
  if (!CheckDataInput() || !frame.CheckDataInput(senTume)) return;

  frame.TekkinRyo = Cal_TekkinRyo(bar.Menseki * 100, frame.TekkinHonsuu);
  frame.p = Cal_p(frame.TekkinRyo, frame.bb, frame.dd);
  frame.k = Cal_k(15, frame.p);
  frame.j = Cal_j(frame.k);
  if (frame.p == kNoValue) return;
  // Scaled so that a stress in N/mm2 gives kN·m: b 200 and d 155 make 4.805.
  const double bd2 = frame.bb * frame.dd * frame.dd / 1000000;
  // The weaker of steel and concrete governs, cut down so the resistance is not overstated. With p
  // 0.0046, k 0.309, j 0.897, Hippari 160 and Assyuku 7 it is 3.17 against 4.66.
  frame.MmaxBase = TypeModule::FloorDigits(
      std::min(Hippari * frame.p * frame.j * bd2, 0.5 * Assyuku * frame.k * frame.j * bd2), 2);

  for (std::size_t i = 0; i < L2.size(); ++i) {
    if (L2[i] == kNoValue) continue;
    const double l1 = SearchL1(L2[i], frame);
    frame.L1[i] = l1;
    if (senHoukai == 0 && l1 != kNoValue && l1 != kL1Unlimited) frame.H1[i] = Rounded(l1 * std::sin(Rad(Thita)), "0.00");
  }
}
