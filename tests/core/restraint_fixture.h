// The inputs of the restraint-force tests and benchmark: a sprayed frame on
// each collapse shape, whose results the tests derive by hand.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace restraint_fixture {

// Pi and the snow tables the figures assume: half the snow up to 1:0.6,
// all of it from 1:1.0.
inline void SetSharedTables() {
  Pi = 4.0 * std::atan(1.0);
  SnowDepthKoubai = {0.6, 1.0};
  SnowDepthRate = {0, 50, 100};
}

struct Inputs {
  CDataTikei tikei;
  CDataNoriwaku waku;
  CDataJyuuryo jyuuryo;
  CDataYokusi yokusi;
};

// A sprayed frame of 300 x 300 mm members, lx 2.0 m, 6.0 m along the slope
// with 4 horizontal members (3 spans), 4.0 m and 3 members on an upper
// slope; soil 18, frame 24, fill 14 kN/m3 100 mm thick, snow 3.5 kN/m3
// 1.0 m deep; planned safety factor 1.2.
inline Inputs Common() {
  Inputs in;
  CDataNoriwaku& w = in.waku;
  w.by = 300;
  w.hy = 300;
  w.dy = 235;
  w.SpanY = 3;
  w.ly = 2.0;
  w.SpanX = 4;
  w.lx = 2.0;
  w.SuiheiAki = 40;
  w.MinKaburi = 36;
  w.l1y = 186;
  w.totalLy = 6.0;
  w.SpanY2 = 2;
  w.ly2 = 2.0;
  w.SpanX2 = 4;
  w.lx2 = 2.0;
  w.TotalLy2 = 4.0;
  CDataJyuuryo& j = in.jyuuryo;
  j.senWaku = 1;
  j.senTume = 1;
  j.senYuki = 1;
  j.DokaiW = 18;
  j.WakuW = 24;
  j.TumeW = 14;
  j.TumeH = 100;
  j.YukiW = 3.5;
  j.YukiH = 1.0;
  in.yokusi.PFs = 1.2;
  return in;
}

inline void Surcharge(CDataTikei& t, double q, int16_t fsOption) {
  t.JyousaiOption = 1;
  t.JyousaiKajyuu = q;
  t.JyousaiFsOption = fsOption;
}

// theta 55 (1:0.70, half the snow), alpha 30, H1 5, L2 3: e = 3 tan 30 =
// 1.7321; surcharge 10 on the crest, QP = 30; fs from c 2 and phi 20.
inline Inputs Straight(int16_t fsOption) {
  Inputs in = Common();
  CDataTikei& t = in.tikei;
  t.thita0 = 55;
  t.koubaiHi = 0.70;
  t.Alpha = 30;
  t.H1 = 5;
  t.L1 = 6.104;
  t.L2 = 3;
  Surcharge(t, 10, fsOption);
  CDataYokusi& y = in.yokusi;
  y.senFs = 0;
  y.C = 2;
  y.Fai = 20;
  y.TanFai = 0.36397;
  return in;
}

// As the straight slope with an upper slope at beta 15 (1:3.73, all the
// snow): L2 = cos 15 sin 25 / sin 15 * 6.104 = 9.627, e = 6.104 sin 25 /
// sin 120 = 2.9787; surcharge 6 in both states; tan phi back-calculated
// from fs 1.10 and c 8, PFs 1.25.
inline Inputs UpperSlope() {
  Inputs in = Common();
  CDataTikei& t = in.tikei;
  t.thita0 = 55;
  t.koubaiHi = 0.70;
  t.Alpha = 30;
  t.beta = 15;
  t.BetaHi = 3.73;
  t.H1 = 5;
  t.L1 = 6.104;
  t.L2 = 99;  // replaced
  Surcharge(t, 6, 0);
  CDataYokusi& y = in.yokusi;
  y.PFs = 1.25;
  y.fs = 1.10;
  y.C = 8;
  return in;
}

// theta 50 (1:0.84), H 6, B 2, Hd 1, alpha0 35.4: v = 2 tan 35.4 + 1 =
// 2.4212; snow not counted; c back-calculated from fs 1.05 and phi 30.
inline Inputs WedgeA() {
  Inputs in = Common();
  in.jyuuryo.senYuki = 0;
  CDataTikei& t = in.tikei;
  t.thita0 = 50;
  t.koubaiHi = 0.84;
  t.HeiyouH[0] = 6;
  t.HeiyouB[0] = 2;
  t.HeiyouHd[0] = 1;
  t.HeiyouL[0] = 7.832;
  t.HeiyouAlpha[0] = 35.4;
  CDataYokusi& y = in.yokusi;
  y.senCFai = 1;
  y.fs = 1.05;
  y.Fai = 30;
  y.TanFai = 0.57735;
  return in;
}

// Shape A without a crack: the crest slice is B^2 tan alpha0 / 2 gamma =
// 2^2 tan 40.46 / 2 * 18 = 30.70; fs from c 3 and phi 25.
inline Inputs WedgeAWithoutCrack() {
  Inputs in = WedgeA();
  in.tikei.HeiyouHd[0] = 0;
  in.tikei.HeiyouAlpha[0] = 40.46;
  CDataYokusi& y = in.yokusi;
  y.senFs = 0;
  y.senCFai = 0;
  y.fs = kNoValue;
  y.C = 3;
  y.Fai = 25;
  y.TanFai = 0.46631;
  return in;
}

// theta 60 (1:0.58, no snow on the face), H 5, B 3, Hd 1.5, alpha0 50.49,
// alpha1 26.57; surcharge 5 in both states; horizontal members 250 x 350,
// taller than the vertical ones; fs from c 3 and tan phi 0.3.
inline Inputs WedgeB() {
  Inputs in = Common();
  CDataNoriwaku& w = in.waku;
  w.senDanmen = 1;
  w.bx = 250;
  w.hx = 350;
  w.dx = 285;
  w.l1x = 236;
  CDataTikei& t = in.tikei;
  t.thita0 = 60;
  t.koubaiHi = 0.58;
  t.HeiyouH[0] = 5;
  t.HeiyouB[0] = 3;
  t.HeiyouHd[0] = 1.5;
  t.HeiyouL[0] = 5.774;
  t.HeiyouAlpha = {50.49, 26.57, kNoValue};
  Surcharge(t, 5, 0);
  CDataYokusi& y = in.yokusi;
  y.senFs = 0;
  y.C = 3;
  y.senFai = 1;
  y.Fai = 16.7;
  y.TanFai = 0.3;
  return in;
}

// Lower slope theta0 45 (1:1.00, all the snow), Hl 5, Bl 1.5, Hdl 0.5,
// alpha0 34.70: vl = 1.5388; upper slope theta1 60 (1:0.58), Hu 4, Bu 2,
// Hdu 1, alpha1 39.08: vu = 2.6245; surcharge 8 on the upper crest in the
// planned state only; c back-calculated from fs 1.08 and tan phi 0.5.
inline Inputs TwoStageA() {
  Inputs in = Common();
  CDataTikei& t = in.tikei;
  t.thita0 = 45;
  t.koubaiHi = 1.00;
  t.Thita1 = 60;
  t.KoubaiHi1 = 0.58;
  t.HeiyouH = {5, 4};
  t.HeiyouB = {1.5, 2};
  t.HeiyouHd = {0.5, 1};
  t.HeiyouL = {7.071, 4.619};
  t.HeiyouAlpha = {34.70, 39.08, kNoValue};
  Surcharge(t, 8, 1);
  CDataYokusi& y = in.yokusi;
  y.senCFai = 1;
  y.fs = 1.08;
  y.senFai = 1;
  y.Fai = 26.57;
  y.TanFai = 0.5;
  return in;
}

// The same lower slope; the upper part of shape B on alpha1 56.58 and
// alpha2 26.57; surcharge 8 in both states; a soil-crete frame weighing by
// its section area 0.045 m2; fs from c 3 and phi 20.
inline Inputs TwoStageB() {
  Inputs in = TwoStageA();
  in.waku.Ac = 0.045;
  CDataTikei& t = in.tikei;
  t.HeiyouAlpha = {34.70, 56.58, 26.57};
  t.JyousaiFsOption = 0;
  CDataYokusi& y = in.yokusi;
  y.senFs = 0;
  y.senCFai = 0;
  y.fs = kNoValue;
  y.C = 3;
  y.senFai = 0;
  y.Fai = 20;
  y.TanFai = 0.36397;
  return in;
}

// The stage of case `caseNo` with its flag raised.
inline void RunStage(int16_t caseNo, Inputs& in) {
  CurNoriNo = caseNo;
  CalcDirtyFlags[caseNo][kDirtyYokusi] = -1;
  in.yokusi.Cal_Pr(in.tikei, in.waku, in.jyuuryo);
}

}  // namespace restraint_fixture
