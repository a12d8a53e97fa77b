// The safety factor of the slope with the rock bolts in place: the design
// force per bolt, the restraint force the bolts supply per metre, and the
// resisting terms of the reinforced slip surface. Not gated: the rock-bolt
// chain runs these whenever the bolt's allowable force may have changed.
#include "core/common/restraint_math.h"
#include "core/data/data_yokusi.h"

using namespace restraint;

void CDataYokusi::Cal_Pt(double tpa) {
  Pt = AllSet({TeigenKeisuu, tpa}) ? Rounded(TeigenKeisuu * tpa, "0.0") : kNoValue;
}

void CDataYokusi::Cal_Tm() { Tm = Rounded(Quot(Pt, Suihei), "0.0"); }

void CDataYokusi::Cal_RockFs() {
  Cal_Beta();
  Cal_S1();
  Cal_S2();
  Cal_S3();
  Cal_HokyougoFs();
}

void CDataYokusi::Cal_Beta() { beta = AllSet({Thita, Alpha}) ? Thita + Alpha : kNoValue; }

void CDataYokusi::Cal_S1() {
  S1 = kNoValue;
  if (!AllSet({TotalN_Dash, TanFai, C, TotalL})) return;
  S1 = Rounded(TotalN_Dash * TanFai + C * TotalL, "0.00");
}

void CDataYokusi::Cal_S2() {
  S2 = kNoValue;
  if (!AllSet({Tm, beta}) || !Set(Dansuu)) return;
  S2 = Rounded(Tm * CosDeg(beta) * Dansuu, "0.00");
}

void CDataYokusi::Cal_S3() {
  S3 = kNoValue;
  if (!AllSet({Tm, beta, TanFai}) || !Set(Dansuu)) return;
  S3 = Rounded(Tm * SinDeg(beta) * TanFai * Dansuu, "0.00");
}

void CDataYokusi::Cal_HokyougoFs() {
  // Truncated, never rounded up: 1.2399 is 1.23.
  HokyougoFs = Floor2(Quot(Sum({S1, S2, S3}), TotalT_Dash));
}
