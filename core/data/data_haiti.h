// Where the rock bolts or ground anchors of a combined case sit in the
// frame, and the frame spans, end lengths and span counts that follow from
// it. Two-stage cases have a second, independent layout (names ending in 2).
//
// y runs along the slope, x across it; a and b are the ends in x, c
// (shoulder) and d (toe) in y. Spacings and distances in metres.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataNoriwaku;

// A 16-bit count of frame spans that the pages read and write as a real:
// reading gives the count, a real written to it is rounded to the nearest
// whole number, halves to even. A real without a 16-bit value (the
// no-value among them) leaves no count.
class SpanCount {
 public:
  SpanCount() = default;
  explicit SpanCount(int16_t count) : count_(count) {}
  SpanCount& operator=(double value);
  operator double() const { return count_; }
  int16_t Count() const { return count_; }
  // The stored count, for the record.
  int16_t& Count() { return count_; }
  bool IsSet() const { return count_ != kNoValueInt16; }

 private:
  int16_t count_ = kNoValueInt16;
};

class CDataHaiti {
 public:
  CDataHaiti() { InitData(); }

  void InitData();
  void Copy(const CDataHaiti& vData);
  // Both layouts; a change raises every flag of the current case.
  bool CheckModify(const CDataHaiti& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  bool CheckDataInput() const;
  bool CheckDataInput2() const;

  double Cal_Suihei() const { return lpx; }
  // Rows of bolts that the stability calculation counts.
  int16_t Cal_Dansuu() const;
  int16_t Cal_Dansuu2() const;

  // Spans of the whole frame: (n - 1) * spacing span + both end spans.
  static int16_t Cal_WakuSpanSuu(int16_t n, int16_t spacingSpan, int16_t endSpan1, int16_t endSpan2);
  int16_t Cal_WakuSpanY() const;
  int16_t Cal_WakuSpanX() const;
  int16_t Cal_WakuSpanY2() const;
  int16_t Cal_WakuSpanX2() const;

  // Frame span from a bolt spacing. Layout types 0 and 1 fix the span count
  // and write it back into the layout.
  double Cal_WakuSpanL(double spacing, SpanCount& spanCount, int16_t n);
  double Cal_Wakuly() { return Cal_WakuSpanL(lpy, Spanlpy, ny); }
  double Cal_Wakulx() { return Cal_WakuSpanL(lpx, Spanlpx, nx); }
  double Cal_Wakuly2() { return Cal_WakuSpanL(lpy2, Spanlpy2, ny2); }
  double Cal_Wakulx2() { return Cal_WakuSpanL(lpx2, Spanlpx2, nx2); }

  // Frame end length beyond the last full span. An unset span l (possible
  // only with one bolt row or column) counts as 0 and is set to 0 in the
  // caller's variable.
  double Cal_WakuHasi(double distance, SpanCount& spanCount, double& l, int16_t n);
  double Cal_Wakula(double& lx) { return Cal_WakuHasi(lpa, Spanlpa, lx, nx); }
  double Cal_Wakulb(double& lx) { return Cal_WakuHasi(lpb, Spanlpb, lx, nx); }
  double Cal_Wakulc(double& ly) { return Cal_WakuHasi(lpc, Spanlpc, ly, ny); }
  double Cal_Wakuld(double& ly) { return Cal_WakuHasi(lpd, Spanlpd, ly, ny); }
  double Cal_Wakula2(double& lx) { return Cal_WakuHasi(lpa2, Spanlpa2, lx, nx2); }
  double Cal_Wakulb2(double& lx) { return Cal_WakuHasi(lpb2, Spanlpb2, lx, nx2); }
  double Cal_Wakulc2(double& ly) { return Cal_WakuHasi(lpc2, Spanlpc2, ly, ny2); }
  double Cal_Wakuld2(double& ly) { return Cal_WakuHasi(lpd2, Spanlpd2, ly, ny2); }

  // The outer bolt stands further from the frame end than half a member
  // width (width in mm). An unset width counts as too narrow.
  static bool CheckHaridasi(double distance, double width);
  bool Check_lpa(const CDataNoriwaku& waku) const;
  bool Check_lpb(const CDataNoriwaku& waku) const;
  bool Check_lpc(const CDataNoriwaku& waku) const;
  bool Check_lpd(const CDataNoriwaku& waku) const;
  bool Check_lpa2(const CDataNoriwaku& waku) const;
  bool Check_lpb2(const CDataNoriwaku& waku) const;
  bool Check_lpc2(const CDataNoriwaku& waku) const;
  bool Check_lpd2(const CDataNoriwaku& waku) const;

  int16_t senHaiti = 0;         // 0 every frame crossing, 1 staggered, 2 free
  int16_t ny = kNoValueInt16;   // bolt rows (along y)
  int16_t nx = kNoValueInt16;   // bolt columns (along x)
  double lpy = kNoValue;        // bolt spacing in y and in x
  double lpx = kNoValue;
  double lpa = kNoValue;        // outer bolt to the frame end at a, b, c, d
  double lpb = kNoValue;
  double lpc = kNoValue;
  double lpd = kNoValue;
  SpanCount Spanlpy;            // frame spans within the spacing or distance
  SpanCount Spanlpx;
  SpanCount Spanlpa;
  SpanCount Spanlpb;
  SpanCount Spanlpc;
  SpanCount Spanlpd;
  int16_t ny2 = kNoValueInt16;  // the second layout
  int16_t nx2 = kNoValueInt16;
  double lpy2 = kNoValue;
  double lpx2 = kNoValue;
  double lpa2 = kNoValue;
  double lpb2 = kNoValue;
  double lpc2 = kNoValue;
  double lpd2 = kNoValue;
  SpanCount Spanlpy2;
  SpanCount Spanlpx2;
  SpanCount Spanlpa2;
  SpanCount Spanlpb2;
  SpanCount Spanlpc2;
  SpanCount Spanlpd2;
};
