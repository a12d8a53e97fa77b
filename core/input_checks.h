// Predicates that tell whether entered values contradict each other. Each
// only answers; the message and the focus belong to the caller. An operand
// without a value never makes an inconsistency, and the comparisons are
// exact.
#pragma once

#include <cstdint>

namespace ErrModule {

bool ErrAlpha(double thita, double alpha);     // slope no steeper than its slip surface
bool ErrThita1(double alpha, double thita1);   // slip surface no steeper than the bench
bool ErrAlpha1(double alpha1, double alpha2);  // first plane steeper than the second
bool ErrH1(double h, double h1);               // collapse higher than the slope
bool ErrL1(double l, double l1);               // collapse longer than the slope
bool ErrHd(double h, double hd);               // slip-surface depth reaching the slope height
bool ErrHd2(double h2, double hd, double hd2);
// L1 + L3 longer than L. One missing of L1 and L3 counts as 0 and is set to
// 0 in the caller's variable.
bool ErrL1L3(double l, double& l1, double& l3);
bool ErrL2(double l, double d);                // depth beyond half the length
bool ErrHe(double h, double he);               // fill thicker than the frame
bool ErrD(double h, double d);                 // effective depth reaching the height
bool ErrHakonuki(double b, int16_t D);         // box-out as wide as the member
bool ErrAtusa(double t, double tReq);          // plate thinner than required
bool ErrLLa(double la, double la1, double la2);
bool ErrTotalLyOver(double total, double lDash);
bool ErrTotalLyDiffer(double total, double lDash);

}  // namespace ErrModule
