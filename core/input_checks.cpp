/*
 * Answers each check by testing that the operands have values before comparing them, so missing
 * input gives false. Only ErrL1L3 changes its arguments.
 */
#include "core/input_checks.h"

#include "core/common/no_value_math.h"
#include "core/common/no_value.h"

namespace {

using NoValueMath::Has;

}  // namespace

namespace ErrModule {

// Equality counts as an error here and in ErrThita1: 45 against 45 gives true, whereas ErrAlpha1
// accepts equal angles.
bool ErrAlpha(double thita, double alpha) { return Has(thita) && Has(alpha) && thita <= alpha; }

bool ErrThita1(double alpha, double thita1) { return Has(alpha) && Has(thita1) && alpha <= thita1; }

bool ErrAlpha1(double alpha1, double alpha2) { return Has(alpha1) && Has(alpha2) && alpha1 > alpha2; }

bool ErrH1(double h, double h1) { return Has(h) && Has(h1) && h < h1; }

bool ErrL1(double l, double l1) { return Has(l) && Has(l1) && l < l1; }

bool ErrHd(double h, double hd) { return Has(h) && Has(hd) && h <= hd; }

bool ErrHd2(double h2, double hd, double hd2) { return Has(h2) && Has(hd) && Has(hd2) && hd2 >= h2 + hd; }

bool ErrL1L3(double l, double& l1, double& l3) {
  // Returning first leaves the caller's variables untouched unless l and one part are known. With
  // l 10, l1 missing and l3 12, l1 becomes 0 and 10 < 12 gives true.
  if (!Has(l) || (!Has(l1) && !Has(l3))) return false;
  if (!Has(l1)) l1 = 0;
  if (!Has(l3)) l3 = 0;
  return l < l1 + l3;
}

bool ErrL2(double l, double d) { return Has(l) && Has(d) && d > l / 2; }

bool ErrHe(double h, double he) { return Has(h) && Has(he) && h < he; }

bool ErrD(double h, double d) { return Has(h) && Has(d) && h <= d; }

bool ErrHakonuki(double b, int16_t D) { return Has(b) && D != kNoValueInt16 && b <= D; }

bool ErrAtusa(double t, double tReq) { return Has(t) && Has(tReq) && t < tReq; }

// la is compared with each part singly, not with their sum: 5 against 3 and 4 gives false.
bool ErrLLa(double la, double la1, double la2) {
  if (!Has(la)) return false;
  return (Has(la1) && la < la1) || (Has(la2) && la < la2);
}

bool ErrTotalLyOver(double total, double lDash) { return Has(total) && Has(lDash) && total > lDash; }

bool ErrTotalLyDiffer(double total, double lDash) { return Has(total) && Has(lDash) && total != lDash; }

}  // namespace ErrModule
