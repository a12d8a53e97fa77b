/*
 * Keeps two independent bolt layouts and derives row counts, span counts, span lengths and end
 * lengths from them. Both layouts go through the same helpers, so a change in a helper affects
 * both. The span length comes first, because the end lengths are worked out from it. Cal_WakuSpanL
 * and Cal_WakuHasi also write span counts back for some layout types, so the whole-frame span
 * counts are up to date only after they have run.
 */
#include "core/data/data_haiti.h"

#include <cstdint>

#include "core/common/no_value_math.h"
#include "core/data/data_noriwaku.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"

namespace {

using NoValueMath::Has;

}  // namespace

SpanCount& SpanCount::operator=(double value) {
  count_ = vb::CInt(value).value_or(kNoValueInt16);
  return *this;
}

void CDataHaiti::InitData() {
  senHaiti = 0;
  ny = kNoValueInt16;
  nx = kNoValueInt16;
  lpy = kNoValue;
  lpx = kNoValue;
  lpa = kNoValue;
  lpb = kNoValue;
  lpc = kNoValue;
  lpd = kNoValue;
  Spanlpy = SpanCount();
  Spanlpx = SpanCount();
  Spanlpa = SpanCount();
  Spanlpb = SpanCount();
  Spanlpc = SpanCount();
  Spanlpd = SpanCount();
  ny2 = kNoValueInt16;
  nx2 = kNoValueInt16;
  lpy2 = kNoValue;
  lpx2 = kNoValue;
  lpa2 = kNoValue;
  lpb2 = kNoValue;
  lpc2 = kNoValue;
  lpd2 = kNoValue;
  Spanlpy2 = SpanCount();
  Spanlpx2 = SpanCount();
  Spanlpa2 = SpanCount();
  Spanlpb2 = SpanCount();
  Spanlpc2 = SpanCount();
  Spanlpd2 = SpanCount();
}

void CDataHaiti::Copy(const CDataHaiti& vData) {
  senHaiti = vData.senHaiti;
  ny = vData.ny;
  nx = vData.nx;
  lpy = vData.lpy;
  lpx = vData.lpx;
  lpa = vData.lpa;
  lpb = vData.lpb;
  lpc = vData.lpc;
  lpd = vData.lpd;
  Spanlpy = vData.Spanlpy;
  Spanlpx = vData.Spanlpx;
  Spanlpa = vData.Spanlpa;
  Spanlpb = vData.Spanlpb;
  Spanlpc = vData.Spanlpc;
  Spanlpd = vData.Spanlpd;
  ny2 = vData.ny2;
  nx2 = vData.nx2;
  lpy2 = vData.lpy2;
  lpx2 = vData.lpx2;
  lpa2 = vData.lpa2;
  lpb2 = vData.lpb2;
  lpc2 = vData.lpc2;
  lpd2 = vData.lpd2;
  Spanlpy2 = vData.Spanlpy2;
  Spanlpx2 = vData.Spanlpx2;
  Spanlpa2 = vData.Spanlpa2;
  Spanlpb2 = vData.Spanlpb2;
  Spanlpc2 = vData.Spanlpc2;
  Spanlpd2 = vData.Spanlpd2;
}

// The flags go to the case that CurNoriNo names at the time of the call, so that must be the case
// this layout belongs to. Nothing is copied here.
bool CDataHaiti::CheckModify(const CDataHaiti& vData) {
  bool modified = false;
  modified |= senHaiti != vData.senHaiti;
  modified |= ny != vData.ny;
  modified |= nx != vData.nx;
  modified |= lpy != vData.lpy;
  modified |= lpx != vData.lpx;
  modified |= lpa != vData.lpa;
  modified |= lpb != vData.lpb;
  modified |= lpc != vData.lpc;
  modified |= lpd != vData.lpd;
  modified |= Spanlpy.Count() != vData.Spanlpy.Count();
  modified |= Spanlpx.Count() != vData.Spanlpx.Count();
  modified |= Spanlpa.Count() != vData.Spanlpa.Count();
  modified |= Spanlpb.Count() != vData.Spanlpb.Count();
  modified |= Spanlpc.Count() != vData.Spanlpc.Count();
  modified |= Spanlpd.Count() != vData.Spanlpd.Count();
  modified |= ny2 != vData.ny2;
  modified |= nx2 != vData.nx2;
  modified |= lpy2 != vData.lpy2;
  modified |= lpx2 != vData.lpx2;
  modified |= lpa2 != vData.lpa2;
  modified |= lpb2 != vData.lpb2;
  modified |= lpc2 != vData.lpc2;
  modified |= lpd2 != vData.lpd2;
  modified |= Spanlpy2.Count() != vData.Spanlpy2.Count();
  modified |= Spanlpx2.Count() != vData.Spanlpx2.Count();
  modified |= Spanlpa2.Count() != vData.Spanlpa2.Count();
  modified |= Spanlpb2.Count() != vData.Spanlpb2.Count();
  modified |= Spanlpc2.Count() != vData.Spanlpc2.Count();
  modified |= Spanlpd2.Count() != vData.Spanlpd2.Count();
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataHaiti::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;  // the same layout in every version
  io.BeginObject("CDataHaiti");
  io.Int16(isLoad, senHaiti, "senHaiti");
  io.Int16(isLoad, ny, "ny");
  io.Int16(isLoad, nx, "nx");
  io.Real(isLoad, lpy, "lpy");
  io.Real(isLoad, lpx, "lpx");
  io.Real(isLoad, lpa, "lpa");
  io.Real(isLoad, lpb, "lpb");
  io.Real(isLoad, lpc, "lpc");
  io.Real(isLoad, lpd, "lpd");
  // The non-const Count() returns a reference, so loading puts the stored integer straight into
  // the layout without the rounding of operator=.
  io.Int16(isLoad, Spanlpy.Count(), "Spanlpy");
  io.Int16(isLoad, Spanlpx.Count(), "Spanlpx");
  io.Int16(isLoad, Spanlpa.Count(), "Spanlpa");
  io.Int16(isLoad, Spanlpb.Count(), "Spanlpb");
  io.Int16(isLoad, Spanlpc.Count(), "Spanlpc");
  io.Int16(isLoad, Spanlpd.Count(), "Spanlpd");
  io.Int16(isLoad, ny2, "ny2");
  io.Int16(isLoad, nx2, "nx2");
  io.Real(isLoad, lpy2, "lpy2");
  io.Real(isLoad, lpx2, "lpx2");
  io.Real(isLoad, lpa2, "lpa2");
  io.Real(isLoad, lpb2, "lpb2");
  io.Real(isLoad, lpc2, "lpc2");
  io.Real(isLoad, lpd2, "lpd2");
  io.Int16(isLoad, Spanlpy2.Count(), "Spanlpy2");
  io.Int16(isLoad, Spanlpx2.Count(), "Spanlpx2");
  io.Int16(isLoad, Spanlpa2.Count(), "Spanlpa2");
  io.Int16(isLoad, Spanlpb2.Count(), "Spanlpb2");
  io.Int16(isLoad, Spanlpc2.Count(), "Spanlpc2");
  io.Int16(isLoad, Spanlpd2.Count(), "Spanlpd2");
  io.EndObject();
}

namespace {

// A single row has no spacing in y, so lpy may stay unset, but then both end distances c and d are
// required. With two or more rows it is the other way round. In x the spacing lpx is required even
// for one column.
bool LayoutComplete(int16_t ny, int16_t nx, double lpx, double lpy, double lpc, double lpd) {
  if (!Has(ny) || !Has(nx) || !Has(lpx)) return false;
  return ny == 1 ? Has(lpc) && Has(lpd) : Has(lpy);
}

}  // namespace

bool CDataHaiti::CheckDataInput() const { return LayoutComplete(ny, nx, lpx, lpy, lpc, lpd); }

bool CDataHaiti::CheckDataInput2() const { return LayoutComplete(ny2, nx2, lpx2, lpy2, lpc2, lpd2); }

int16_t CDataHaiti::Cal_Dansuu() const {
  switch (senHaiti) {
    // These types count the rows as entered, so an unset ny comes back as the no-value.
    case 0:
    case 2:
      return ny;
    case 1: {
      if (!Has(ny)) return kNoValueInt16;
      // Staggered bolts add a row between each two full rows, and one more at each end that has
      // spans beyond the last row. With ny 3 and spans at both ends this is 2 * 3 - 1 + 2 = 7.
      int32_t rows = 2 * ny - 1;
      if (Spanlpc > 0) ++rows;
      if (Spanlpd > 0) ++rows;
      return vb::CInt(rows).value_or(kNoValueInt16);
    }
    default:
      return kNoValueInt16;
  }
}

int16_t CDataHaiti::Cal_Dansuu2() const {
  if (!Has(ny) || !Has(ny2)) return kNoValueInt16;
  switch (senHaiti) {
    case 0:
    case 2:
      return vb::CInt(int32_t{ny} + ny2).value_or(kNoValueInt16);
    case 1: {
      // Each layout has 2n - 1 rows, hence the 2 taken off in all. With ny 3 and ny2 2 this gives
      // 5 + 3 = 8, and up to four end rows come on top.
      int32_t rows = 2 * (int32_t{ny} + ny2) - 2;
      for (const SpanCount* s : {&Spanlpc, &Spanlpd, &Spanlpc2, &Spanlpd2})
        if (*s > 0) ++rows;
      return vb::CInt(rows).value_or(kNoValueInt16);
    }
    default:
      return kNoValueInt16;
  }
}

int16_t CDataHaiti::Cal_WakuSpanSuu(int16_t n, int16_t spacingSpan, int16_t endSpan1, int16_t endSpan2) {
  // One unset part makes the whole count unset, so that the no-value never enters the sum.
  if (!Has(n) || !Has(spacingSpan) || !Has(endSpan1) || !Has(endSpan2)) return kNoValueInt16;
  // Four bolts two spans apart with one span at each end give 3 * 2 + 1 + 1 = 8. The sum is done
  // in 32 bits, and a total outside 16 bits becomes the no-value.
  const int32_t spans = (int32_t{n} - 1) * spacingSpan + endSpan1 + endSpan2;
  return vb::CInt(spans).value_or(kNoValueInt16);
}

int16_t CDataHaiti::Cal_WakuSpanY() const {
  return Cal_WakuSpanSuu(ny, Spanlpy.Count(), Spanlpc.Count(), Spanlpd.Count());
}
int16_t CDataHaiti::Cal_WakuSpanX() const {
  return Cal_WakuSpanSuu(nx, Spanlpx.Count(), Spanlpa.Count(), Spanlpb.Count());
}
int16_t CDataHaiti::Cal_WakuSpanY2() const {
  return Cal_WakuSpanSuu(ny2, Spanlpy2.Count(), Spanlpc2.Count(), Spanlpd2.Count());
}
int16_t CDataHaiti::Cal_WakuSpanX2() const {
  return Cal_WakuSpanSuu(nx2, Spanlpx2.Count(), Spanlpa2.Count(), Spanlpb2.Count());
}

double CDataHaiti::Cal_WakuSpanL(double spacing, SpanCount& spanCount, int16_t n) {
  // The count is fixed before the spacing is checked, so the layout is updated even when no length
  // can be given. Type 2 keeps the count as entered.
  if (senHaiti == 0) {
    spanCount = SpanCount(n == 1 ? int16_t{0} : int16_t{1});
  } else if (senHaiti == 1) {
    spanCount = SpanCount(2);
  }
  // A count of 0, which type 0 sets for a single bolt, must stop here because the spacing is
  // divided by it.
  if (!Has(spacing) || !spanCount.IsSet() || spanCount.Count() == 0) return kNoValue;
  // A staggered spacing of 3 m covers two spans, so one span is 1.5 m.
  return vb::RoundByPattern(spacing / spanCount.Count(), "0.000");
}

double CDataHaiti::Cal_WakuHasi(double distance, SpanCount& spanCount, double& l, int16_t n) {
  // With a bolt at every crossing the end has no full span, so the end length is the distance
  // itself.
  if (senHaiti == 0) spanCount = SpanCount(0);
  if (!Has(distance) || !spanCount.IsSet() || (!Has(l) && n != 1)) return kNoValue;
  // The 0 goes into the caller's variable, so a second call with the same variable finds it set.
  if (!Has(l)) l = 0;
  // A distance of 2 m with one span of 1.5 m leaves an end of 0.5 m.
  return vb::RoundByPattern(distance - l * spanCount.Count(), "0.000");
}

// An unset distance fails, while a set distance passes when the width is unset. Dividing by 2000
// halves the width and turns mm into m: for 300 mm the limit is 0.15 m, and a distance of exactly
// 0.15 m fails.
bool CDataHaiti::CheckHaridasi(double distance, double width) {
  if (!Has(distance)) return false;
  if (!Has(width)) return true;
  return distance > width / 2000;
}

namespace {

// Width of the vertical members and of the horizontal members, mm.
double TateWidth(const CDataNoriwaku& waku) { return KouhouType == kKouhouRTFrame ? waku.RTFrameb2() : waku.by; }
// The answer depends on the shared KouhouType: an RT frame uses one width for both directions, the
// others have a width for each.
double YokoWidth(const CDataNoriwaku& waku) {
  return KouhouType == kKouhouRTFrame ? waku.RTFrameb2() : waku.Get_bx();
}

}  // namespace

// Ends a and b lie across the slope, where a vertical member closes the frame, so its width
// counts. Ends c and d are closed by a horizontal member.
bool CDataHaiti::Check_lpa(const CDataNoriwaku& waku) const { return CheckHaridasi(lpa, TateWidth(waku)); }
bool CDataHaiti::Check_lpb(const CDataNoriwaku& waku) const { return CheckHaridasi(lpb, TateWidth(waku)); }
bool CDataHaiti::Check_lpc(const CDataNoriwaku& waku) const { return CheckHaridasi(lpc, YokoWidth(waku)); }
bool CDataHaiti::Check_lpd(const CDataNoriwaku& waku) const { return CheckHaridasi(lpd, YokoWidth(waku)); }
bool CDataHaiti::Check_lpa2(const CDataNoriwaku& waku) const { return CheckHaridasi(lpa2, TateWidth(waku)); }
bool CDataHaiti::Check_lpb2(const CDataNoriwaku& waku) const { return CheckHaridasi(lpb2, TateWidth(waku)); }
bool CDataHaiti::Check_lpc2(const CDataNoriwaku& waku) const { return CheckHaridasi(lpc2, YokoWidth(waku)); }
bool CDataHaiti::Check_lpd2(const CDataNoriwaku& waku) const { return CheckHaridasi(lpd2, YokoWidth(waku)); }
