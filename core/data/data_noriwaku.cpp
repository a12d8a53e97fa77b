/*
 * Holds the geometry and sections of one slope frame and derives its lengths, member counts,
 * bearing pressure and input checks. The catalogue getters write section fields, the end-length
 * checks compare ends with the member width, and the totals and counts build on those checks.
 * Totals, A and q are stored results that stay as they are until their Cal_ method runs again, so
 * changed inputs need a new call. Results also depend on the globals KouhouType, CurNoriNo and
 * CurSyousaType, which must describe the case this object belongs to before its methods are
 * called.
 */
#include "core/data/data_noriwaku.h"

#include <cmath>
#include <cstdint>

#include "core/common/no_value_math.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/type_module.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"

namespace {

using NoValueMath::Has;

// An extra horizontal member at an end in y: always in frame-only cases,
// only where the page's check box is set in combined cases.
bool IsHasiWaku(int16_t flag) { return !MainModule2::IsCurHeiyouCase() || flag == 1; }

// End length e (m) longer than its allowance for width w (mm); an unset
// width allows nothing.
bool CheckHaridasi(double e, double w, bool extra) {
  // An end without a value never counts as long, and this test comes before the width test so that
  // it holds even when the width is unset.
  if (!Has(e)) return false;
  if (!Has(w)) return true;
  // Widths are in mm and ends in m. For w = 300 the limit is 0.15 m, or 0.45 m with an extra
  // member; an end exactly at the limit is still within it.
  const double limit = extra ? (w + w / 2) / 1000 : w / 2 / 1000;
  return e > limit;
}

// n spans of l with the two ends; an end within its allowance adds half a
// width, and a further full width where it carries an extra member.
double Cal_TotalL(int16_t n, double l, double e1, double e2, double w, bool chk1, bool chk2, bool f1, bool f2) {
  // No value only if the spans and both ends are all missing. If just some are missing, the total
  // is built from what is there.
  if ((!Has(n) || !Has(l)) && !Has(e1) && !Has(e2)) return kNoValue;
  const double half = Has(w) ? w / 2000 : 0;
  const double full = Has(w) ? w / 1000 : 0;
  double total = Has(n) && Has(l) ? n * l : 0;
  auto addEnd = [&](double e, bool chk, bool f) {
    // A long end is measured to the frame's outer edge, so its length counts as entered and no
    // member width is added.
    if (chk) {
      if (Has(e)) total += e;
      return;
    }
    total += half;
    // An end entered as 0 gets no extra member, only the half width. With w = 300 and an extra
    // member, a short non-zero end adds 0.15 + 0.30 = 0.45 m, which is the allowance itself.
    if (f && e != 0) total += full;
  };
  addEnd(e1, chk1, f1);
  addEnd(e2, chk2, f2);
  // Example: 3 spans of 2.0 m, w = 300 and both ends 0 give 6.0 + 0.15 + 0.15 = 6.300 m.
  return vb::RoundByPattern(total, "#0.000");
}

// Members of n spans.
int16_t Cal_WakuN(int16_t n) { return Has(n) ? vb::CInt(int32_t{n} + 1).value_or(kNoValueInt16) : kNoValueInt16; }

}  // namespace

// Runs from the constructor, so a new object starts here. Fields are listed by hand here, in Copy,
// CheckModify and Serialize; a new stored field has to be added to all four.
void CDataNoriwaku::InitData() {
  senWakuUp = 0;
  senWakuDown = 0;
  SpanY = kNoValueInt16;
  SpanX = kNoValueInt16;
  ly = kNoValue;
  lx = kNoValue;
  la = kNoValue;
  lb = kNoValue;
  lc = kNoValue;
  ld = kNoValue;
  totalLy = kNoValue;
  TotalLx = kNoValue;
  SpanY2 = kNoValueInt16;
  SpanX2 = kNoValueInt16;
  ly2 = kNoValue;
  lx2 = kNoValue;
  La2 = kNoValue;
  lb2 = kNoValue;
  lc2 = kNoValue;
  ld2 = kNoValue;
  TotalLy2 = kNoValue;
  TotalLx2 = kNoValue;
  senDanmen = 0;
  by = kNoValue;
  bx = kNoValue;
  hy = kNoValue;
  hx = kNoValue;
  dy = kNoValue;
  dx = kNoValue;
  Hakonuki = kNoValueInt16;
  Ac = kNoValue;
  KaniFrameIDKikakuNo = 0;
  KaniFrameSpanIndex = 1;
  KaniFrameKikakuListIndex = 0;
  A = kNoValue;
  q = kNoValue;
  SuiheiAki = kNoValueInt16;
  MinKaburi = kNoValueInt16;
  l1Type = 1;
  l1y = kNoValue;
  l1x = kNoValue;
  Sinkaburiy = kNoValue;
  Sinkaburix = kNoValue;
  MaxTekkin = kNoValueInt16;
  // Takes the default lists as they stand at this moment; objects made earlier keep the lists they
  // copied then.
  ResetRTFrameLists();
  RTFrameSelectIndex = kNoValueInt16;
}

void CDataNoriwaku::Copy(const CDataNoriwaku& vData) {
  senWakuUp = vData.senWakuUp;
  senWakuDown = vData.senWakuDown;
  SpanY = vData.SpanY;
  SpanX = vData.SpanX;
  ly = vData.ly;
  lx = vData.lx;
  la = vData.la;
  lb = vData.lb;
  lc = vData.lc;
  ld = vData.ld;
  totalLy = vData.totalLy;
  TotalLx = vData.TotalLx;
  SpanY2 = vData.SpanY2;
  SpanX2 = vData.SpanX2;
  ly2 = vData.ly2;
  lx2 = vData.lx2;
  La2 = vData.La2;
  lb2 = vData.lb2;
  lc2 = vData.lc2;
  ld2 = vData.ld2;
  TotalLy2 = vData.TotalLy2;
  TotalLx2 = vData.TotalLx2;
  senDanmen = vData.senDanmen;
  by = vData.by;
  bx = vData.bx;
  hy = vData.hy;
  hx = vData.hx;
  dy = vData.dy;
  dx = vData.dx;
  Hakonuki = vData.Hakonuki;
  Ac = vData.Ac;
  KaniFrameIDKikakuNo = vData.KaniFrameIDKikakuNo;
  KaniFrameSpanIndex = vData.KaniFrameSpanIndex;
  KaniFrameKikakuListIndex = vData.KaniFrameKikakuListIndex;
  A = vData.A;
  q = vData.q;
  SuiheiAki = vData.SuiheiAki;
  MinKaburi = vData.MinKaburi;
  l1Type = vData.l1Type;
  l1y = vData.l1y;
  l1x = vData.l1x;
  Sinkaburiy = vData.Sinkaburiy;
  Sinkaburix = vData.Sinkaburix;
  MaxTekkin = vData.MaxTekkin;
  RTFrameSDData_.Copy(vData.RTFrameSDData_);
  RTFrameData_.Copy(vData.RTFrameData_);
  RTFrameSelectIndex = vData.RTFrameSelectIndex;
}

// Real numbers are compared exactly, so a difference in the last digit counts as a change.
bool CDataNoriwaku::CheckModify(const CDataNoriwaku& vData) {
  bool modified = false;
  modified |= senWakuUp != vData.senWakuUp;
  modified |= senWakuDown != vData.senWakuDown;
  modified |= SpanY != vData.SpanY;
  modified |= SpanX != vData.SpanX;
  modified |= ly != vData.ly;
  modified |= lx != vData.lx;
  modified |= la != vData.la;
  modified |= lb != vData.lb;
  modified |= lc != vData.lc;
  modified |= ld != vData.ld;
  modified |= totalLy != vData.totalLy;
  modified |= TotalLx != vData.TotalLx;
  modified |= SpanY2 != vData.SpanY2;
  modified |= SpanX2 != vData.SpanX2;
  modified |= ly2 != vData.ly2;
  modified |= lx2 != vData.lx2;
  modified |= La2 != vData.La2;
  modified |= lb2 != vData.lb2;
  modified |= lc2 != vData.lc2;
  modified |= ld2 != vData.ld2;
  modified |= TotalLy2 != vData.TotalLy2;
  modified |= TotalLx2 != vData.TotalLx2;
  modified |= senDanmen != vData.senDanmen;
  modified |= by != vData.by;
  modified |= bx != vData.bx;
  modified |= hy != vData.hy;
  modified |= hx != vData.hx;
  modified |= dy != vData.dy;
  modified |= dx != vData.dx;
  modified |= Hakonuki != vData.Hakonuki;
  modified |= Ac != vData.Ac;
  modified |= KaniFrameIDKikakuNo != vData.KaniFrameIDKikakuNo;
  modified |= KaniFrameSpanIndex != vData.KaniFrameSpanIndex;
  modified |= KaniFrameKikakuListIndex != vData.KaniFrameKikakuListIndex;
  // A and q are results of the ground-bearing stage, not inputs.
  modified |= SuiheiAki != vData.SuiheiAki;
  modified |= MinKaburi != vData.MinKaburi;
  modified |= l1Type != vData.l1Type;
  modified |= l1y != vData.l1y;
  modified |= l1x != vData.l1x;
  modified |= Sinkaburiy != vData.Sinkaburiy;
  modified |= Sinkaburix != vData.Sinkaburix;
  modified |= MaxTekkin != vData.MaxTekkin;
  // The |= operator evaluates its right side even when a change was already found, so both lists
  // are compared on every call.
  modified |= RTFrameSDData_.CheckModify(vData.RTFrameSDData_);
  modified |= RTFrameData_.CheckModify(vData.RTFrameData_);
  modified |= RTFrameSelectIndex != vData.RTFrameSelectIndex;
  // The mark goes to the case in CurNoriNo, not to one tied to this object, so the current case
  // must be the owner of this data when the check runs.
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

// One sequence of calls serves reading and writing, which keeps both directions in step. Fields
// added in later versions sit behind a version test, and an older record gets substitutes in the
// else branch where there is one.
void CDataNoriwaku::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Writing always lays out the current version.
  auto present = [&](int16_t since) { return !isLoad || docver >= since; };
  io.BeginObject("CDataNoriwaku");

  io.Int16(isLoad, senWakuUp, "senWakuUp");
  io.Int16(isLoad, senWakuDown, "senWakuDown");
  io.Int16(isLoad, SpanY, "SpanY");
  io.Int16(isLoad, SpanX, "SpanX");
  io.Real(isLoad, ly, "ly");
  io.Real(isLoad, lx, "lx");
  io.Real(isLoad, la, "la");
  io.Real(isLoad, lb, "lb");
  io.Real(isLoad, lc, "lc");
  io.Real(isLoad, ld, "ld");
  io.Real(isLoad, totalLy, "totalLy");
  io.Real(isLoad, TotalLx, "TotalLx");
  io.Int16(isLoad, SpanY2, "SpanY2");
  io.Int16(isLoad, SpanX2, "SpanX2");
  io.Real(isLoad, ly2, "ly2");
  io.Real(isLoad, lx2, "lx2");
  io.Real(isLoad, La2, "La2");
  io.Real(isLoad, lb2, "lb2");
  io.Real(isLoad, lc2, "lc2");
  io.Real(isLoad, ld2, "ld2");
  io.Real(isLoad, TotalLy2, "TotalLy2");
  io.Real(isLoad, TotalLx2, "TotalLx2");
  io.Int16(isLoad, senDanmen, "senDanmen");
  io.Real(isLoad, by, "by");
  io.Real(isLoad, bx, "bx");
  io.Real(isLoad, hy, "hy");
  io.Real(isLoad, hx, "hx");
  io.Real(isLoad, dy, "dy");
  io.Real(isLoad, dx, "dx");
  io.Int16(isLoad, Hakonuki, "Hakonuki");

  if (present(500)) {
    io.Real(isLoad, Ac, "Ac");
    io.Int16(isLoad, KaniFrameIDKikakuNo, "KaniFrameIDKikakuNo");
    io.Int16(isLoad, KaniFrameSpanIndex, "KaniFrameSpanIndex");
    io.Int16(isLoad, KaniFrameKikakuListIndex, "KaniFrameKikakuListIndex");
  } else {
    Ac = kNoValue;
    KaniFrameIDKikakuNo = 0;
    // Records before version 500 get span index 0 here, while a newly initialised object starts at
    // 1.
    KaniFrameSpanIndex = 0;
    KaniFrameKikakuListIndex = 0;
  }

  if (present(400)) {
    io.Int16(isLoad, SuiheiAki, "SuiheiAki");
    io.Int16(isLoad, MinKaburi, "MinKaburi");
    io.Int16(isLoad, l1Type, "l1Type");
    io.Real(isLoad, l1y, "l1y");
    io.Real(isLoad, l1x, "l1x");
  } else {
    SuiheiAki = 40;
    // The default cover depends on the design method, so CurSyousaType must already be set when a
    // record before version 400 is read.
    MinKaburi = CurSyousaType == 1 ? 40 : 36;
    l1Type = 1;
    l1y = kNoValue;
    l1x = kNoValue;
  }
  // Version 400 had no covers to the bar centre: a computed l1 becomes a
  // given one still to be entered.
  if (isLoad && docver >= 400 && docver < 401) {
    // The old type has to be tested before it is overwritten below; afterwards a computed l1 could
    // no longer be told from a given one.
    if (l1Type == 0) {
      l1y = kNoValue;
      l1x = kNoValue;
    }
    l1Type = 1;
  }

  // Older documents leave these as they were before the read.
  if (present(401)) {
    io.Real(isLoad, Sinkaburiy, "Sinkaburiy");
    io.Real(isLoad, Sinkaburix, "Sinkaburix");
    io.Int16(isLoad, MaxTekkin, "MaxTekkin");
  }

  // The selected index is a position in RTFrameData, so lists and index are read together or reset
  // together.
  if (present(5020)) {
    RTFrameSDData_.Serialize(io, isLoad, docver);
    RTFrameData_.Serialize(io, isLoad, docver);
    io.Int16(isLoad, RTFrameSelectIndex, "RTFrameSelectIndex");
  } else {
    ResetRTFrameLists();
    RTFrameSelectIndex = kNoValueInt16;
  }
  io.EndObject();
}

void CDataNoriwaku::ResetRTFrameLists() {
  RTFrameSDData_.InitData();
  RTFrameData_.InitData();
  RTFrameSDData_.Copy(DefaultSDList);
  RTFrameData_.Copy(DefaultRTFrameList);
}

// --- members and sections --------------------------------------------------

int16_t CDataNoriwaku::GetNy() const { return Cal_WakuN(SpanY); }
int16_t CDataNoriwaku::GetNx() const { return Cal_WakuN(SpanX); }
int16_t CDataNoriwaku::GetNy2() const { return Cal_WakuN(SpanY2); }
int16_t CDataNoriwaku::GetNx2() const { return Cal_WakuN(SpanX2); }

// Both layouts are needed: if either span count is missing there is no total, not the count of the
// other layout alone.
int16_t CDataNoriwaku::GetTotalNy() const {
  const int16_t n1 = GetNy();
  const int16_t n2 = GetNy2();
  if (!Has(n1) || !Has(n2)) return kNoValueInt16;
  // The sum is formed in 32 bits and narrowed afterwards, so an overflow becomes no value instead
  // of wrapping round.
  return vb::CInt(int32_t{n1} + n2).value_or(kNoValueInt16);
}

// Goes through Get_bx, so it returns the vertical members' width when the horizontal members have
// no section of their own.
double CDataNoriwaku::Get_bx_m() const {
  const double b = Get_bx();
  return Has(b) ? b / 1000 : kNoValue;
}

double CDataNoriwaku::Get_by_m() const { return Has(by) ? by / 1000 : kNoValue; }

namespace {

// Width of the vertical members and of the horizontal members, mm.
double TateWidth(const CDataNoriwaku& w) { return KouhouType == kKouhouRTFrame ? w.RTFrameb2() : w.by; }
// An RT frame has one width, b2, for both directions. Without a chosen section it has no value,
// and then the end checks treat any entered end length as long.
double YokoWidth(const CDataNoriwaku& w) { return KouhouType == kKouhouRTFrame ? w.RTFrameb2() : w.Get_bx(); }

}  // namespace

// The ends a and b in x never carry an extra member, so their allowance stays at half a width.
bool CDataNoriwaku::Check_la() const { return CheckHaridasi(la, TateWidth(*this), false); }
bool CDataNoriwaku::Check_lb() const { return CheckHaridasi(lb, TateWidth(*this), false); }
// In frame-only cases IsHasiWaku is true whatever senWakuUp says, so the allowance at the shoulder
// is then one and a half widths.
bool CDataNoriwaku::Check_lc() const { return CheckHaridasi(lc, YokoWidth(*this), IsHasiWaku(senWakuUp)); }
bool CDataNoriwaku::Check_ld() const { return CheckHaridasi(ld, YokoWidth(*this), IsHasiWaku(senWakuDown)); }
bool CDataNoriwaku::Check_la2() const { return CheckHaridasi(La2, TateWidth(*this), false); }
bool CDataNoriwaku::Check_lb2() const { return CheckHaridasi(lb2, TateWidth(*this), false); }
bool CDataNoriwaku::Check_lc2() const { return CheckHaridasi(lc2, YokoWidth(*this), IsHasiWaku(senWakuUp)); }
bool CDataNoriwaku::Check_ld2() const { return CheckHaridasi(ld2, YokoWidth(*this), IsHasiWaku(senWakuDown)); }

bool CDataNoriwaku::CheckDataHaridasiErr(int16_t dan) const {
  // An unset end length is no error here, and neither is 0.
  auto negative = [](double e) { return Has(e) && e < 0; };
  if (negative(la) || negative(lb) || negative(lc) || negative(ld)) return true;
  return dan == 2 && (negative(La2) || negative(lb2) || negative(lc2) || negative(ld2));
}

bool CDataNoriwaku::CheckDataSpanErr(int16_t dan) const {
  // The limit of 98 spans means at most 99 members by the span count + 1 rule. An unset count
  // passes.
  auto tooMany = [](int16_t n) { return Has(n) && n > 98; };
  if (tooMany(SpanY) || tooMany(SpanX)) return true;
  return dan == 2 && (tooMany(SpanY2) || tooMany(SpanX2));
}

bool CDataNoriwaku::CheckDataInput() const {
  // What counts as complete depends on the method: a sprayed frame needs bar data, an RT frame a
  // chosen section, and the remaining methods a section area.
  switch (KouhouType) {
    case kKouhouFukituke:
      if (!Has(by) || !Has(hy) || !Has(dy)) return false;
      // The horizontal section is asked for only when it is separate; otherwise the getters fall
      // back on the vertical one.
      if (senDanmen == 1 && (!Has(bx) || !Has(hx) || !Has(dx))) return false;
      if (!Has(SpanY)) return false;
      // Without full spans the frame consists of its two end lengths.
      if (SpanY != 0 ? !Has(ly) : !(Check_lc() && Check_ld())) return false;
      return Has(SpanX) && Has(lx) && Has(SuiheiAki) && Has(MinKaburi) && CheckDataInputl1();
    case kKouhouRTFrame:
      if (!Has(RTFrameSelectIndex) || !Has(ly) || !Has(lx)) return false;
      // The box-out width matters for completeness only in combined cases.
      return !MainModule2::IsCurHeiyouCase() || Has(Hakonuki);
    default:
      if (!Has(by) || !Has(hy) || !Has(Ac) || !Has(SpanY)) return false;
      // With 0 spans along y there is no span length to enter, so ly may stay empty.
      if (SpanY != 0 && !Has(ly)) return false;
      return Has(lx);
  }
}

// Looks only at the second layout; both layouts share the sections, which CheckDataInput covers.
bool CDataNoriwaku::CheckDataInput2() const {
  if (!Has(SpanY2)) return false;
  // With 0 full spans the two ends alone form the frame, so both must exceed their allowances.
  if (SpanY2 == 0 ? !(Check_lc2() && Check_ld2()) : !Has(ly2)) return false;
  return Has(SpanX2) && Has(lx2);
}

bool CDataNoriwaku::CheckDataInputl1() const {
  // With l1Type 1 the distance itself must be given; otherwise the cover to the bar centre is
  // needed in its place. The x value is required only with a separate horizontal section.
  if (l1Type == 1) return Has(l1y) && (senDanmen != 1 || Has(l1x));
  return Has(Sinkaburiy) && (senDanmen != 1 || Has(Sinkaburix));
}

// --- totals and counts -----------------------------------------------------

namespace {

double FrameWidthY(const CDataNoriwaku& w) { return YokoWidth(w); }

// The RT frame of a frame-only case carries no extra end members.
bool EndFlag(int16_t flag) {
  // This must come before IsHasiWaku, which would return true for every frame-only case and add a
  // full width at short non-zero ends.
  if (KouhouType == kKouhouRTFrame && MainModule2::IsCurNotHeiyouCase()) return false;
  return IsHasiWaku(flag);
}

}  // namespace

// Reads spans, ends, widths and end flags as they are now. Call it again after changing any of
// them, as totalLy does not follow by itself.
void CDataNoriwaku::Cal_TotalLy() {
  totalLy = Cal_TotalL(SpanY, ly, lc, ld, FrameWidthY(*this), Check_lc(), Check_ld(), EndFlag(senWakuUp),
                       EndFlag(senWakuDown));
}

void CDataNoriwaku::Cal_TotalLx() {
  TotalLx = Cal_TotalL(SpanX, lx, la, lb, TateWidth(*this), Check_la(), Check_lb(), false, false);
}

void CDataNoriwaku::Cal_TotalLy2() {
  TotalLy2 = Cal_TotalL(SpanY2, ly2, lc2, ld2, FrameWidthY(*this), Check_lc2(), Check_ld2(), EndFlag(senWakuUp),
                        EndFlag(senWakuDown));
}

void CDataNoriwaku::Cal_TotalLx2() {
  TotalLx2 = Cal_TotalL(SpanX2, lx2, La2, lb2, TateWidth(*this), Check_la2(), Check_lb2(), false, false);
}

int16_t CDataNoriwaku::RTFrameSpanY(double L0, double ly) {
  // Example: L0 = 9 and ly = 2 give floor(4.5) + 1 = 5 spans. An exact fit also gets the
  // additional one: L0 = 10 gives 6.
  const double n = NoValueMath::Q({L0, ly}, [&] { return std::floor(L0 / ly) + 1; });
  // The range test must precede the cast, because converting a double that does not fit into
  // int16_t is undefined.
  if (!Has(n) || n < -32767 || n > 32767) return kNoValueInt16;
  return static_cast<int16_t>(n);
}

// Vertical members stand side by side across the slope, so their number follows from SpanX. GetNy,
// despite the similar name, counts from SpanY.
int16_t CDataNoriwaku::Cal_WakuNy() const { return Cal_WakuN(SpanX); }
int16_t CDataNoriwaku::Cal_WakuNy2() const { return Cal_WakuN(SpanX2); }

namespace {

// n + 1 members, plus one at each end with a checked box and a long end.
int16_t Cal_WakuNHasi(const CDataNoriwaku& w, int16_t n, bool c, bool d) {
  // Example: 4 spans with both boxes set and both ends long give 5 + 2 = 7 members. A box without
  // a long end adds nothing, as does a long end without its box.
  if (!Has(n)) return kNoValueInt16;
  int32_t count = int32_t{n} + 1;
  if (w.senWakuUp == 1 && c) ++count;
  if (w.senWakuDown == 1 && d) ++count;
  return vb::CInt(count).value_or(kNoValueInt16);
}

}  // namespace

int16_t CDataNoriwaku::Cal_WakuNx() const { return Cal_WakuNHasi(*this, SpanY, Check_lc(), Check_ld()); }
int16_t CDataNoriwaku::Cal_WakuNx2() const { return Cal_WakuNHasi(*this, SpanY2, Check_lc2(), Check_ld2()); }

// Walks down the frame from the top, member by member, and counts the centre lines inside the
// zone. No value means the positions cannot be determined; 0 means they are known and none lies in
// the zone.
int16_t CDataNoriwaku::Cal_HoukaiNx(int16_t HoukaiType, double L1, double L3, double SyoriL) const {
  const double w = YokoWidth(*this);
  // A missing ly is accepted at this point only if both end lengths exist; the next test still
  // demands it as soon as there is a full span.
  if (!Has(w) || !Has(SpanY) || (!Has(ly) && (!Has(lc) || !Has(ld))) || !Has(L1) ||
      (HoukaiType == 0 && !Has(L3)))
    return kNoValueInt16;
  // Without these the member positions are unknown.
  if (!Has(SyoriL) || (SpanY > 0 && !Has(ly))) return kNoValueInt16;
  if (KouhouType == kKouhouFukituke) {
    // A sprayed frame's end length is either 0 or longer than 1.5 widths.
    auto shortEnd = [&](double e) { return Has(e) && e != 0 && e * 1000 <= 1.5 * w; };
    // An end of 1.5 widths or less but not 0 contradicts that rule, so no count is given. For w =
    // 300 this concerns ends up to 450 mm.
    if (shortEnd(lc) || shortEnd(ld)) return kNoValueInt16;
  }

  // Positions are rounded to four decimals after each step, so that binary errors do not add up
  // and push a member lying exactly on the zone edge out of it.
  const double half = vb::Round(w / 2000, 4);
  const double full = vb::Round(w / 1000, 4);
  const double lo = vb::RoundByPattern(HoukaiType == 0 ? L3 : 0.0, "0.000");
  const double hi = vb::RoundByPattern(HoukaiType == 0 ? L1 + L3 : L1, "0.000");
  // Both edges belong to the zone, so a member exactly on one is counted.
  auto inZone = [&](double y) { return lo <= y && y <= hi; };

  // The first centre line lies half a width below the cut-off. Example: SyoriL = 0, w = 300, lc =
  // 1, two spans of 2 and ld = 1 put members at 0.15, 1.0, 3.0, 5.0 and 5.85 m; with HoukaiType 1
  // and L1 = 3 the first three count.
  double y = vb::Round(SyoriL + half, 4);
  int16_t count = inZone(y) ? 1 : 0;
  if (Has(lc) && lc > 1.5 * full) {
    // The end length runs from the outer edge while y is already at the first centre line, so half
    // a width is taken off again.
    y = vb::Round(y + lc - half, 4);
    if (inZone(y)) ++count;
  }
  for (int16_t i = 0; i < SpanY; ++i) {
    y = vb::Round(y + ly, 4);
    if (inZone(y)) ++count;
  }
  if (Has(ld) && ld > half) {
    // The last member closes the frame with its outer edge at the full end length, so its centre
    // line lies half a width short of that.
    y = vb::Round(y + ld - half, 4);
    if (inZone(y)) ++count;
  }
  return count;
}

// Old results are cleared first, so a missing input leaves A and q without a value rather than
// with those of an earlier call.
void CDataNoriwaku::Cal_Jiban_Shijiryoku(double dbllx, double dblly, double Pt) {
  A = kNoValue;
  q = kNoValue;
  const double bxm = Get_bx_m();
  const double bym = Get_by_m();
  if (!Has(dbllx) || !Has(dblly) || !Has(bxm) || !Has(bym) || !Has(Pt)) return;
  // The bearing area is a cross of two strips, and bxm is taken off the vertical strip so that the
  // crossing counts once. Example: both widths 0.3 m and both spacings 2 m give 0.6 + 0.3 * 1.7 =
  // 1.11 m2.
  A = bxm * dbllx + bym * (dblly - bxm);
  // A zero area leaves q without a value and avoids the division.
  if (A != 0) q = TypeModule::CeilDigits(Pt / A, 0);
}

// --- catalogue frames ------------------------------------------------------

void CDataNoriwaku::GetSoilCreteKikaku() {
  const SoilCreteWakuKikaku* row = IniFile::FindSoilCreteWaku(KaniFrameIDKikakuNo);
  if (!row) return;
  by = bx = row->b;
  // Both directions get the same size, so the getters return it whatever senDanmen says. The
  // effective depths are not touched.
  hy = hx = row->h;
  Ac = row->Ac;
}

std::string CDataNoriwaku::GetSoilCreteName() const {
  const SoilCreteWakuKikaku* row = IniFile::FindSoilCreteWaku(KaniFrameIDKikakuNo);
  return row ? row->KikakuName : std::string();
}

// The capacity row is looked up by frame number and bending direction, so the same frame can give
// other values in another case. The index k is the one passed by the SoilCrete accessors.
double CDataNoriwaku::GetSoilCreteValue(int16_t k) const {
  const SoilCreteTairyokuKikaku* row =
      IniFile::FindSoilCreteTairyoku(KaniFrameIDKikakuNo, MainModule2::GetMageHoukouIndex());
  if (!row) return kNoValue;
  switch (k) {
    case 0: return row->GanmaC;
    case 1: return row->GanmaS;
    case 2: return row->Ganmab;
    case 3: return row->Ganmaf;
    case 4: return row->Ganmai;
    case 5: return CurSyousaType == 0 ? row->Mud : row->Mr;
    default: return kNoValue;
  }
}

void CDataNoriwaku::GetEasyShelfKikaku() {
  // This frame is found by its row in the list, not by the catalogue number that the soil-crete
  // lookup uses.
  const EasyShelfKikakuRow* row = IniFile::EasyShelfRow(KaniFrameKikakuListIndex);
  if (!row) return;
  by = bx = row->b;
  hy = hx = row->h;
  Ac = row->Ac;
  // Entered spans are overwritten too, so the total lengths have to be calculated again
  // afterwards.
  lx = ly = row->Span;
}

std::string CDataNoriwaku::GetEasyShelfName() const {
  const EasyShelfKikakuRow* row = IniFile::EasyShelfRow(KaniFrameKikakuListIndex);
  return row ? row->KikakuName : std::string();
}

const CDataRTFrameItem* CDataNoriwaku::SelectedRTFrame() const {
  // The index is 1-based, so 0 and anything above the count mean no selection. The returned
  // pointer leads into RTFrameData_ and should not be kept while that list changes.
  if (RTFrameSelectIndex < 1 || RTFrameSelectIndex > RTFrameData_.Count()) return nullptr;
  return &RTFrameData_.Item(RTFrameSelectIndex);
}

std::string CDataNoriwaku::GetRTFrameName() const {
  const CDataRTFrameItem* item = SelectedRTFrame();
  return item ? item->KikakuName : std::string();
}

double CDataNoriwaku::RTFrameb() const {
  const CDataRTFrameItem* item = SelectedRTFrame();
  return item ? item->b : kNoValue;
}

double CDataNoriwaku::RTFrameb1() const {
  const CDataRTFrameItem* item = SelectedRTFrame();
  return item ? item->b1 : kNoValue;
}

// Serves as the member width in both directions for RT frames, so the end checks, totals and zone
// count depend on it.
double CDataNoriwaku::RTFrameb2() const {
  const CDataRTFrameItem* item = SelectedRTFrame();
  return item ? item->b2 : kNoValue;
}

double CDataNoriwaku::RTFrameb0() const {
  const CDataRTFrameItem* item = SelectedRTFrame();
  if (!item || !Has(item->b1) || !Has(item->b2)) return kNoValue;
  // Mean of the two widths in whole millimetres: 200 and 150 give 175.
  return vb::RoundByPattern((item->b1 + item->b2) / 2, "0");
}

namespace MainModule2 {

double Cal_l1(double b, double cover, double phi) {
  if (!Has(b) || !Has(cover) || !Has(phi)) return kNoValue;
  // Taking off both covers leaves the distance between the outer bar centres; one diameter more
  // reaches their outer edges. Example: b = 300, cover 50 and phi 16 give 216.
  return vb::RoundByPattern(b - 2 * cover + phi, "0");
}

// The || binds tighter than the ?:, so either condition alone gives 1. GetSoilCreteValue uses the
// result to pick the catalogue row.
int16_t GetMageHoukouIndex() { return CurNoriNo == 1 || IsCurHeiyouCase() ? 1 : 0; }

}  // namespace MainModule2
