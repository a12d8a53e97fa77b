#include "core/input_checks.h"

#include "core/common/no_value.h"

namespace {

bool Set(double v) { return v != kNoValue; }

}  // namespace

namespace ErrModule {

bool ErrAlpha(double thita, double alpha) { return Set(thita) && Set(alpha) && thita <= alpha; }

bool ErrThita1(double alpha, double thita1) { return Set(alpha) && Set(thita1) && alpha <= thita1; }

bool ErrAlpha1(double alpha1, double alpha2) { return Set(alpha1) && Set(alpha2) && alpha1 > alpha2; }

bool ErrH1(double h, double h1) { return Set(h) && Set(h1) && h < h1; }

bool ErrL1(double l, double l1) { return Set(l) && Set(l1) && l < l1; }

bool ErrHd(double h, double hd) { return Set(h) && Set(hd) && h <= hd; }

bool ErrHd2(double h2, double hd, double hd2) { return Set(h2) && Set(hd) && Set(hd2) && hd2 >= h2 + hd; }

bool ErrL1L3(double l, double& l1, double& l3) {
  if (!Set(l) || (!Set(l1) && !Set(l3))) return false;
  if (!Set(l1)) l1 = 0;
  if (!Set(l3)) l3 = 0;
  return l < l1 + l3;
}

bool ErrL2(double l, double d) { return Set(l) && Set(d) && d > l / 2; }

bool ErrHe(double h, double he) { return Set(h) && Set(he) && h < he; }

bool ErrD(double h, double d) { return Set(h) && Set(d) && h <= d; }

bool ErrHakonuki(double b, int16_t D) { return Set(b) && D != kNoValueInt16 && b <= D; }

bool ErrAtusa(double t, double tReq) { return Set(t) && Set(tReq) && t < tReq; }

bool ErrLLa(double la, double la1, double la2) {
  if (!Set(la)) return false;
  return (Set(la1) && la < la1) || (Set(la2) && la < la2);
}

bool ErrTotalLyOver(double total, double lDash) { return Set(total) && Set(lDash) && total > lDash; }

bool ErrTotalLyDiffer(double total, double lDash) { return Set(total) && Set(lDash) && total != lDash; }

}  // namespace ErrModule
