#include "core/data/data_yokusi.h"

#include <cmath>

#include "core/common/restraint_math.h"
#include "core/common/type_module.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/reference/snow_depth.h"
#include "core/shared_state.h"

using namespace restraint;


void CDataYokusi::InitData() {
  PFs = kNoValue;
  senFs = 1;
  senCFai = 0;
  fs = kNoValue;
  C = kNoValue;
  Pr = kNoValue;
  Thita = kNoValue;
  Suihei = kNoValue;
  Dansuu = kNoValueInt16;
  Alpha = kNoValue;
  senFai = 0;
  Fai = kNoValue;
  TanFai = kNoValue;
  senYokusi = 2;
  senAnzen = 0;
  KentouType = 0;
  TeigenKeisuu = 0.7;
  myu = 0.7;
  beta = kNoValue;

  for (Slices* a : {&wt, &Wces, &Wces_Dash, &TT, &nn, &ll, &TT_Plan, &NN_Plan, &TT_Dash, &NN_Dash})
    a->fill(kNoValue);
  for (Slopes* a : {&Wc, &Wcy, &Wcx, &We, &Ws, &Wsk, &YukiRitu}) a->fill(kNoValue);
  WakuNy.fill(kNoValueInt16);
  WakuNx.fill(kNoValueInt16);
  FsT = kNoValue;
  Fs_Dash = kNoValue;
  TotalT = kNoValue;
  TotalN = kNoValue;
  TotalL = kNoValue;
  TotalT_Dash = kNoValue;
  TotalN_Dash = kNoValue;
  Pt = kNoValue;
  Tm = kNoValue;
  S1 = kNoValue;
  S2 = kNoValue;
  S3 = kNoValue;
  HokyougoFs = kNoValue;
}

void CDataYokusi::Copy(const CDataYokusi& vData) {
  PFs = vData.PFs;
  senFs = vData.senFs;
  senCFai = vData.senCFai;
  fs = vData.fs;
  C = vData.C;
  Pr = vData.Pr;
  Thita = vData.Thita;
  Suihei = vData.Suihei;
  Dansuu = vData.Dansuu;
  Alpha = vData.Alpha;
  senFai = vData.senFai;
  Fai = vData.Fai;
  TanFai = vData.TanFai;
  senYokusi = vData.senYokusi;
  senAnzen = vData.senAnzen;
  KentouType = vData.KentouType;
  TeigenKeisuu = vData.TeigenKeisuu;
  myu = vData.myu;
  beta = vData.beta;

  wt = vData.wt;
  Wces = vData.Wces;
  Wces_Dash = vData.Wces_Dash;
  Wc = vData.Wc;
  Wcy = vData.Wcy;
  Wcx = vData.Wcx;
  We = vData.We;
  Ws = vData.Ws;
  Wsk = vData.Wsk;
  YukiRitu = vData.YukiRitu;
  WakuNy = vData.WakuNy;
  WakuNx = vData.WakuNx;
  FsT = vData.FsT;
  Fs_Dash = vData.Fs_Dash;
  TT = vData.TT;
  nn = vData.nn;
  ll = vData.ll;
  TT_Plan = vData.TT_Plan;
  NN_Plan = vData.NN_Plan;
  TT_Dash = vData.TT_Dash;
  NN_Dash = vData.NN_Dash;
  TotalT = vData.TotalT;
  TotalN = vData.TotalN;
  TotalL = vData.TotalL;
  TotalT_Dash = vData.TotalT_Dash;
  TotalN_Dash = vData.TotalN_Dash;
  Pt = vData.Pt;
  Tm = vData.Tm;
  // S1, S2, S3 and HokyougoFs stay: the rock-bolt chain owns them.
}

bool CDataYokusi::CheckModify(const CDataYokusi& vData) {
  bool modified = false;
  modified |= PFs != vData.PFs;
  modified |= senFs != vData.senFs;
  modified |= senCFai != vData.senCFai;
  modified |= fs != vData.fs;
  modified |= C != vData.C;
  modified |= Pr != vData.Pr;
  modified |= Thita != vData.Thita;
  modified |= Suihei != vData.Suihei;
  modified |= Dansuu != vData.Dansuu;
  modified |= Alpha != vData.Alpha;
  modified |= senFai != vData.senFai;
  modified |= Fai != vData.Fai;
  modified |= TanFai != vData.TanFai;
  modified |= senYokusi != vData.senYokusi;
  modified |= senAnzen != vData.senAnzen;
  modified |= KentouType != vData.KentouType;
  modified |= TeigenKeisuu != vData.TeigenKeisuu;
  modified |= myu != vData.myu;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataYokusi::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataYokusi");
  io.Real(isLoad, PFs, "PFs");
  io.Real(isLoad, senFs, "senFs");  // codes, but stored as reals
  io.Real(isLoad, senCFai, "senCFai");
  io.Real(isLoad, fs, "fs");
  io.Real(isLoad, C, "C");
  io.Real(isLoad, Pr, "Pr");
  io.Real(isLoad, Thita, "Thita");
  io.Real(isLoad, Suihei, "Suihei");
  io.Int16(isLoad, Dansuu, "Dansuu");
  io.Real(isLoad, Alpha, "Alpha");
  io.Int16(isLoad, senFai, "senFai");
  io.Real(isLoad, Fai, "Fai");
  io.Real(isLoad, TanFai, "TanFai");
  io.Int16(isLoad, senYokusi, "senYokusi");
  io.Int16(isLoad, senAnzen, "senAnzen");
  if (!isLoad || docver > 300) {
    io.Int16(isLoad, KentouType, "KentouType");
    io.Real(isLoad, TeigenKeisuu, "TeigenKeisuu");
  } else {
    // Older documents were calculated with the 1993 method.
    KentouType = 1;
    TeigenKeisuu = 0.7;
  }
  if (!isLoad || docver > 499) {
    io.Real(isLoad, myu, "myu");
  } else {
    myu = kNoValue;
  }
  io.EndObject();
}

double CDataYokusi::GetTanFai() const {
  if (senFai != 0) return TanFai;
  return Set(Fai) ? restraint::TanDeg(Fai) : kNoValue;
}

void CDataYokusi::Cal_Fai_TanFai() {
  if (senFai != 0) {
    Fai = Set(TanFai) ? restraint::Rounded(TypeModule::RadToDeg(std::atan(TanFai)), "#0.00") : kNoValue;
  } else {
    TanFai = Set(Fai) ? restraint::Rounded(restraint::TanDeg(Fai), "0.00000") : kNoValue;
  }
}

bool CDataYokusi::CheckDataInputPr() const { return restraint::AllSet({PFs, C, Fai, TanFai}); }

bool CDataYokusi::CheckDataInputFs() const {
  if (!Set(PFs)) return false;
  if (senFs == 1) {
    if (!Set(fs)) return false;
    return senCFai == 0 ? Set(C) : restraint::AllSet({Fai, TanFai});
  }
  return restraint::AllSet({C, Fai, TanFai});
}

bool CDataYokusi::CheckDataInput() const {
  return restraint::AllSet({PFs, Pr, Thita, Suihei, Alpha, Fai, TanFai}) && Set(Dansuu) &&
         (KentouType != 0 || Set(TeigenKeisuu));
}

// The restraint-force stage: which collapse shape a case has, and the steps
// of the pipeline that every shape shares (reset, current state, planned
// state with the frame, fill and snow loads, Fs' and Pr).

void CDataYokusi::Cal_Pr(CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                         const CDataJyuuryo& DataJyuuryo) {
  if (!TakeDirtyFlag(kDirtyYokusi)) return;
  switch (CurNoriNo) {
    case 4:
    case 5:
    case 18:
    case 19:
      Thita = DataTikei.Alpha;
      Cal_PrLine(DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 6:
    case 7:
      Cal_PrKusabi1(1, DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 8:
    case 9:
      Cal_PrKusabi1(0, DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 11:
    case 12:
      Cal_PrKusabi2(1, DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    case 13:
    case 14:
      Cal_PrKusabi2(0, DataTikei, DataNoriwaku, DataJyuuryo);
      break;
    default:
      break;  // no restraint force: the flag stays cleared
  }
}

// Every result of the stage, so that nothing of an earlier run survives an
// incomplete input (the planned-state weights, components and Fs' too).
void CDataYokusi::ResetPrResults() {
  for (Slices* a : {&wt, &Wces, &Wces_Dash, &TT, &nn, &ll, &TT_Plan, &NN_Plan, &TT_Dash, &NN_Dash})
    a->fill(kNoValue);
  for (Slopes* a : {&Wc, &Wcy, &Wcx, &We, &Ws, &Wsk, &YukiRitu}) a->fill(kNoValue);
  WakuNy.fill(kNoValueInt16);
  WakuNx.fill(kNoValueInt16);
  FsT = kNoValue;
  Fs_Dash = kNoValue;
  TotalT = kNoValue;
  TotalN = kNoValue;
  TotalL = kNoValue;
  TotalT_Dash = kNoValue;
  TotalN_Dash = kNoValue;
  Pr = kNoValue;
}

void CDataYokusi::CalSurcharge(const CDataTikei& DataTikei, double width, double& qa, double& qp) {
  qa = 0;
  qp = 0;
  if (DataTikei.JyousaiOption != 1) return;
  qp = AllSet({DataTikei.JyousaiKajyuu, width}) ? DataTikei.JyousaiKajyuu * width : kNoValue;
  // "計画安全率算出時のみ考慮": the current state is taken without it.
  if (DataTikei.JyousaiFsOption == 0) qa = qp;
}

void CDataYokusi::CalSliceComponents(std::size_t i, double angle, double qa, double qp) {
  const double wa = Sum({wt[i], qa});
  const double wp = Sum({wt[i], qp});
  const double c = CosDeg(angle);
  const double s = SinDeg(angle);
  nn[i] = Set(wa) ? R2(wa * c) : kNoValue;
  TT[i] = Set(wa) ? R2(wa * s) : kNoValue;
  NN_Plan[i] = Set(wp) ? R2(wp * c) : kNoValue;
  TT_Plan[i] = Set(wp) ? R2(wp * s) : kNoValue;
}

void CDataYokusi::CalTotalsAndCurrentState(int slices) {
  double sumL = 0;
  double sumN = 0;
  double sumT = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(slices); ++i) {
    if (!AllSet({ll[i], nn[i], TT[i]})) return;
    sumL += ll[i];
    sumN += nn[i];
    sumT += TT[i];
  }
  TotalL = R2(sumL);
  TotalN = R2(sumN);
  TotalT = R2(sumT);

  if (senFs != 1) {
    const double t = GetTanFai();
    fs = AllSet({C, t}) ? Floor2(Quot(C * TotalL + t * TotalN, TotalT)) : kNoValue;
    return;
  }
  // fs given: back-calculate c or tan(phi). A zero total leaves it blank.
  FsT = Set(fs) ? Rounded(fs * TotalT, "0.00") : kNoValue;
  if (senCFai != 0) {
    const double t = GetTanFai();
    C = AllSet({FsT, t}) ? Rounded(Quot(FsT - t * TotalN, TotalL), "#0.0") : kNoValue;
  } else {
    TanFai = AllSet({FsT, C}) ? Rounded(Quot(FsT - C * TotalL, TotalN), "0.00000") : kNoValue;
    Fai = Set(TanFai) ? Rounded(TypeModule::RadToDeg(std::atan(TanFai)), "#0.00") : kNoValue;
  }
}

void CDataYokusi::CalFrameWeights(std::size_t k, double Ly, const CDataNoriwaku& DataNoriwaku,
                                  const CDataJyuuryo& DataJyuuryo) {
  const CDataNoriwaku& w = DataNoriwaku;
  const CDataJyuuryo& j = DataJyuuryo;
  const bool rt = KouhouType == kKouhouRTFrame;
  // The RT frame weighs with its mean width and holds its fill between the
  // bottom widths.
  const double bV = Metres(rt ? w.RTFrameb0() : w.by);
  const double bH = rt ? bV : Metres(w.Get_bx());
  const double fillB = rt ? Metres(w.RTFrameb2()) : bV;
  const double fillBH = rt ? fillB : bH;
  const double hV = Metres(w.hy);
  const double hH = Metres(w.Get_hx());
  const int16_t nH = WakuNx[k];

  Wcy[k] = Cal_Wcy(j.senWaku, Ly, w.lx, bV, bH, hV, hH, w.Ac, nH, j.WakuW);
  Wcx[k] = Cal_Wcx(j.senWaku, Ly, w.lx, bV, bH, hV, hH, w.Ac, nH, j.WakuW);
  Wc[k] = R2(Sum({Wcy[k], Wcx[k]}));
  We[k] = Cal_We(j.senTume, Ly, w.lx, fillB, fillBH, Metres(j.TumeH), nH, j.TumeW);
}

void CDataYokusi::CalPlannedState(const Slices& angles, int slices) {
  double sumN = 0;
  double sumT = 0;
  bool complete = true;
  for (std::size_t i = 0; i < static_cast<std::size_t>(slices); ++i) {
    const double w = Wces_Dash[i];
    NN_Dash[i] = Set(w) ? R2(w * CosDeg(angles[i])) : kNoValue;
    TT_Dash[i] = Set(w) ? R2(w * SinDeg(angles[i])) : kNoValue;
    if (!AllSet({NN_Plan[i], NN_Dash[i], TT_Plan[i], TT_Dash[i]})) {
      complete = false;
      continue;
    }
    sumN += NN_Plan[i] + NN_Dash[i];
    sumT += TT_Plan[i] + TT_Dash[i];
  }
  if (!complete) return;
  TotalN_Dash = R2(sumN);
  TotalT_Dash = R2(sumT);
  // The stored tan(phi), as the page shows it.
  Fs_Dash = Floor2(Quot(TotalN_Dash * TanFai + C * TotalL, TotalT_Dash));
  Pr = Ceil1(TotalT_Dash * PFs - TotalN_Dash * TanFai - C * TotalL);
}

// Weights of the frame, the fill and the snow that the restraint force
// adds to the sliding block. Each is 0 while its switch is off and rounded
// to two decimals.

namespace {

// Sprayed and RT frames are built of their members; the catalogue frames
// weigh by their section area.
bool MemberFrame() { return KouhouType == kKouhouFukituke || KouhouType == kKouhouRTFrame; }

double SnowRatio(double gradient) {
  const double rate = IniModule::SnowDepthClass(gradient);
  return Set(rate) ? rate / 100 : kNoValue;
}

}  // namespace

// The taller member runs through the crossings: a vertical member at least
// as high as the horizontal ones keeps its full length, otherwise it loses
// bH at each of the nH crossings.
double CDataYokusi::Cal_Wcy(int16_t senWaku, double Ly, double /*lx*/, double bV, double bH, double hV,
                            double hH, double Ac, int16_t nH, double gc) {
  if (senWaku != 1) return 0;
  if (!MemberFrame()) return AllSet({gc, Ac, Ly}) ? R2(gc * Ac * Ly) : kNoValue;
  if (!AllSet({gc, hV, hH, bV, Ly})) return kNoValue;
  if (hV >= hH) return R2(gc * hV * bV * Ly);
  if (!Set(bH) || !Set(nH)) return kNoValue;
  return R2(gc * hV * bV * (Ly - bH * nH));
}

double CDataYokusi::Cal_Wcx(int16_t senWaku, double /*Ly*/, double lx, double bV, double bH, double hV,
                            double hH, double Ac, int16_t nH, double gc) {
  if (senWaku != 1) return 0;
  if (!Set(nH)) return kNoValue;
  if (!MemberFrame()) return AllSet({gc, Ac, lx, bV}) ? R2(gc * nH * Ac * (lx - bV)) : kNoValue;
  if (!AllSet({gc, hV, hH, bH, lx})) return kNoValue;
  if (hV >= hH) return Set(bV) ? R2(gc * nH * hH * bH * (lx - bV)) : kNoValue;
  return R2(gc * nH * hH * bH * lx);
}

double CDataYokusi::Cal_We(int16_t senTume, double Ly, double lx, double bV, double bH, double tf, int16_t nH,
                           double gf) {
  if (senTume != 1) return 0;
  if (!AllSet({Ly, lx, bV, bH, tf, gf}) || !Set(nH)) return kNoValue;
  return R2((Ly - bH * nH) * (lx - bV) * tf * gf);
}

double CDataYokusi::Cal_Ws(int16_t senYuki, double n, double Ls, double thitas, double lx, double ds, double gs,
                           double& ratio) {
  ratio = SnowRatio(n);  // also while the snow is not counted
  if (senYuki != 1) return 0;
  if (!AllSet({ratio, Ls, thitas, lx, ds, gs})) return kNoValue;
  return R2(Ls * CosDeg(thitas) * ds * ratio * lx * gs);
}

double CDataYokusi::Cal_Wsk(int16_t senYuki, double B, double ds, double gs) {
  if (senYuki != 1) return 0;
  if (!AllSet({B, ds, gs})) return kNoValue;
  return R2(B * ds * gs);
}

double CDataYokusi::Cal_WskJyobuSyamen(int16_t senYuki, double nBeta, double L2, double ds, double gs,
                                       double& ratio) {
  ratio = SnowRatio(nBeta);
  if (senYuki != 1) return 0;
  if (!AllSet({ratio, L2, ds, gs})) return kNoValue;
  return R2(L2 * (ds * ratio) * gs);
}

// Straight collapse of the slope (cases 4, 5) and straight collapse under
// an upper slope (18, 19): the block between the slope face and a slip
// surface at alpha, cut into the part under the face and the part under
// the crest.

void CDataYokusi::Cal_PrLine(CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                             const CDataJyuuryo& DataJyuuryo) {
  ResetPrResults();

  const bool upper = MainModule2::IsHeiyouJyobuSyamenCase(CurNoriNo);
  if (upper) {
    if (!DataTikei.CheckDataInputHeiyouJyobuSyamen()) return;
    DataTikei.Cal_L2();
  } else if (!DataTikei.CheckDataInputTyokusen()) {
    return;
  }
  if (!DataNoriwaku.CheckDataInput() || !DataJyuuryo.CheckDataInputTate() || !CheckDataInputFs()) return;

  const CDataTikei& t = DataTikei;
  const double th = t.thita0;
  const double a = t.Alpha;
  const double H1 = t.H1;
  const double L2 = t.L2;  // recomputed above for an upper slope
  const double g = DataJyuuryo.DokaiW;
  const double tanTh = TanDeg(th);
  const double sinA = SinDeg(a);
  // L2 has no value when the slip surface does not pass under the face.
  if (!Set(L2) || tanTh == 0 || sinA == 0) return;

  double qa = 0;
  double qp = 0;
  CalSurcharge(t, L2, qa, qp);

  if (!upper) {
    const double e = L2 * TanDeg(a);  // thickness of the block at the shoulder
    wt[0] = R2(H1 / tanTh * e / 2 * g);
    wt[1] = R2(e * L2 / 2 * g);
    ll[0] = R2((H1 - e) / sinA);
    ll[1] = R2(e / sinA);
  } else {
    const double b = t.beta;
    const double cosA = SinDeg(90 + a);
    const double tanDiff = TanDeg(a) - TanDeg(b);
    const double sinDiff = SinDeg(a - b);
    // alpha = beta: the slip surface never meets the upper slope.
    if (cosA == 0 || tanDiff == 0 || sinDiff == 0) return;
    const double e = t.L1 * SinDeg(th - a) / cosA;
    wt[0] = R2(H1 / tanTh * e / 2 * g);
    wt[1] = R2(e * e / tanDiff * 1 / 2 * g);
    ll[0] = R2((H1 - e) / sinA);
    ll[1] = R2(SinDeg(90 + b) / sinDiff * e);
  }
  CalSliceComponents(0, a, 0, 0);
  CalSliceComponents(1, a, qa, qp);
  CalTotalsAndCurrentState(2);
  if (!CheckDataInputPr()) return;

  const CDataNoriwaku& w = DataNoriwaku;
  const CDataJyuuryo& j = DataJyuuryo;
  WakuNy[0] = w.Cal_WakuNy();
  WakuNx[0] = w.Cal_WakuNx();
  CalFrameWeights(0, w.totalLy, w, j);
  Ws[0] = Cal_Ws(j.senYuki, t.koubaiHi, t.L1, th, w.lx, j.YukiH, j.YukiW, YukiRitu[0]);
  Wsk[0] = upper ? Cal_WskJyobuSyamen(j.senYuki, t.BetaHi, L2, j.YukiH, j.YukiW, YukiRitu[1])
                 : Cal_Wsk(j.senYuki, L2, j.YukiH, j.YukiW);
  Wces[0] = R2(Sum({Wc[0], We[0], Ws[0]}));
  Wces_Dash[0] = R2(Quot(Wces[0], w.lx));
  Wces_Dash[1] = Wsk[0];
  CalPlannedState({a, a, kNoValue, kNoValue}, 2);
}

// Wedge collapse (cases 6 and 7 shape A, 8 and 9 shape B): the block takes
// a crest of width B behind the shoulder with it. Shape A slides on one
// plane at alpha0 ending in a vertical crack of depth Hd; shape B on a plane
// at alpha0 to the point Hd below the shoulder and on a second plane at
// alpha1 up to the crest.

void CDataYokusi::Cal_PrKusabi1(int16_t suberi, const CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                                const CDataJyuuryo& DataJyuuryo) {
  ResetPrResults();
  if (!DataTikei.CheckDataInputKusabi1() || !DataNoriwaku.CheckDataInput() || !DataJyuuryo.CheckDataInputTate() ||
      !CheckDataInputFs())
    return;

  const CDataTikei& t = DataTikei;
  const bool shapeA = suberi != 0;
  const double th = t.thita0;
  const double a0 = t.HeiyouAlpha[0];
  const double a1 = shapeA ? a0 : t.HeiyouAlpha[1];  // the plane under the crest
  const double H = t.HeiyouH[0];
  const double B = t.HeiyouB[0];
  const double Hd = t.HeiyouHd[0];
  const double g = DataJyuuryo.DokaiW;
  // The page derives the angles; without them there is no block.
  if (!AllSet({a0, a1})) return;
  const double tanTh = TanDeg(th);
  const double sinA0 = SinDeg(a0);
  const double cosA1 = CosDeg(a1);
  if (tanTh == 0 || sinA0 == 0 || cosA1 == 0) return;

  double qa = 0;
  double qp = 0;
  CalSurcharge(t, B, qa, qp);

  if (shapeA) {
    const double v = B * TanDeg(a0) + Hd;  // thickness at the shoulder
    wt[0] = R2(H / tanTh * v / 2 * g);
    wt[1] = R2((v + Hd) * B / 2 * g);
    ll[0] = R2((H - v) / sinA0);
    ll[1] = R2((v - Hd) / sinA0);  // the crack face has no slip length
  } else {
    wt[0] = R2(H / tanTh * Hd / 2 * g);
    wt[1] = R2(B * Hd / 2 * g);
    ll[0] = R2((H - Hd) / sinA0);
    ll[1] = R2(B / cosA1);
  }
  CalSliceComponents(0, a0, 0, 0);
  CalSliceComponents(1, a1, qa, qp);
  CalTotalsAndCurrentState(2);
  if (!CheckDataInputPr()) return;

  const CDataNoriwaku& w = DataNoriwaku;
  const CDataJyuuryo& j = DataJyuuryo;
  WakuNy[0] = w.Cal_WakuNy();
  WakuNx[0] = w.Cal_WakuNx();
  CalFrameWeights(0, w.totalLy, w, j);
  // The slope length enters only the snow on the face.
  Ws[0] = Cal_Ws(j.senYuki, t.koubaiHi, t.HeiyouL[0], th, w.lx, j.YukiH, j.YukiW, YukiRitu[0]);
  Wsk[0] = Cal_Wsk(j.senYuki, B, j.YukiH, j.YukiW);
  Wces[0] = R2(Sum({Wc[0], We[0], Ws[0]}));
  Wces_Dash[0] = R2(Quot(Wces[0], w.lx));
  Wces_Dash[1] = Wsk[0];
  CalPlannedState({a0, a1, kNoValue, kNoValue}, 2);
}

// Two-stage collapse (cases 11 and 12 shape A, 13 and 14 shape B): a lower
// slope with a bench and an upper slope with its crest slide together. The
// lower part is a wedge of shape A on alpha0 ending Hdl below the bench at
// the foot of the upper slope; the upper part is a wedge of shape A on
// alpha1 or of shape B on alpha1 and alpha2. The frame covers both slopes,
// each with its own frame length and member counts.

void CDataYokusi::Cal_PrKusabi2(int16_t suberi, const CDataTikei& DataTikei, const CDataNoriwaku& DataNoriwaku,
                                const CDataJyuuryo& DataJyuuryo) {
  ResetPrResults();
  if (!DataTikei.CheckDataInputKusabi2() || !DataNoriwaku.CheckDataInput() || !DataNoriwaku.CheckDataInput2() ||
      !DataJyuuryo.CheckDataInputTate() || !CheckDataInputFs())
    return;

  const CDataTikei& t = DataTikei;
  const bool shapeA = suberi != 0;
  const double th0 = t.thita0;
  const double th1 = t.Thita1;
  const double a0 = t.HeiyouAlpha[0];
  const double a1 = t.HeiyouAlpha[1];
  const double a3 = shapeA ? a1 : t.HeiyouAlpha[2];  // the plane under the upper crest
  const double Hl = t.HeiyouH[0];
  const double Bl = t.HeiyouB[0];
  const double Hdl = t.HeiyouHd[0];
  const double Hu = t.HeiyouH[1];
  const double Bu = t.HeiyouB[1];
  const double Hdu = t.HeiyouHd[1];
  const double g = DataJyuuryo.DokaiW;
  if (!AllSet({a0, a1, a3})) return;
  const double tanTh0 = TanDeg(th0);
  const double tanTh1 = TanDeg(th1);
  const double sinA0 = SinDeg(a0);
  const double sinA1 = SinDeg(a1);
  const double cosA3 = CosDeg(a3);
  if (tanTh0 == 0 || tanTh1 == 0 || sinA0 == 0 || sinA1 == 0 || cosA3 == 0) return;

  // Only the upper crest carries the surcharge, never the bench.
  double qa = 0;
  double qp = 0;
  CalSurcharge(t, Bu, qa, qp);

  const double vl = Bl * TanDeg(a0) + Hdl;  // thickness at the lower shoulder
  wt[0] = R2(Hl / tanTh0 * vl / 2 * g);
  wt[1] = R2((vl + Hdl) * Bl / 2 * g);
  ll[0] = R2((Hl - vl) / sinA0);
  ll[1] = R2((vl - Hdl) / sinA0);
  if (shapeA) {
    const double vu = Bu * TanDeg(a1) + Hdu;  // thickness at the upper shoulder
    wt[2] = R2((Hdl + vu) * (Hu / tanTh1) / 2 * g);
    wt[3] = R2((vu + Hdu) * Bu / 2 * g);
    ll[2] = R2((Hdl + Hu - vu) / sinA1);
    ll[3] = R2((vu - Hdu) / sinA1);
  } else {
    wt[2] = R2((Hdl + Hdu) * (Hu / tanTh1) / 2 * g);
    wt[3] = R2(Bu * Hdu / 2 * g);
    ll[2] = R2((Hdl + Hu - Hdu) / sinA1);
    ll[3] = R2(Bu / cosA3);
  }
  CalSliceComponents(0, a0, 0, 0);
  CalSliceComponents(1, a0, 0, 0);
  CalSliceComponents(2, a1, 0, 0);
  CalSliceComponents(3, a3, qa, qp);
  CalTotalsAndCurrentState(4);
  if (!CheckDataInputPr()) return;

  const CDataNoriwaku& w = DataNoriwaku;
  const CDataJyuuryo& j = DataJyuuryo;
  WakuNy[0] = w.Cal_WakuNy();
  WakuNx[0] = w.Cal_WakuNx();
  WakuNy[1] = w.Cal_WakuNy2();
  WakuNx[1] = w.Cal_WakuNx2();
  CalFrameWeights(0, w.totalLy, w, j);
  CalFrameWeights(1, w.TotalLy2, w, j);
  Ws[0] = Cal_Ws(j.senYuki, t.koubaiHi, t.HeiyouL[0], th0, w.lx, j.YukiH, j.YukiW, YukiRitu[0]);
  Wsk[0] = Cal_Wsk(j.senYuki, Bl, j.YukiH, j.YukiW);
  Ws[1] = Cal_Ws(j.senYuki, t.KoubaiHi1, t.HeiyouL[1], th1, w.lx, j.YukiH, j.YukiW, YukiRitu[1]);
  Wsk[1] = Cal_Wsk(j.senYuki, Bu, j.YukiH, j.YukiW);
  Wces[0] = R2(Sum({Wc[0], We[0], Ws[0]}));
  Wces[2] = R2(Sum({Wc[1], We[1], Ws[1]}));
  Wces_Dash[0] = R2(Quot(Wces[0], w.lx));
  Wces_Dash[1] = Wsk[0];  // bench snow
  Wces_Dash[2] = R2(Quot(Wces[2], w.lx));
  Wces_Dash[3] = Wsk[1];  // crest snow
  CalPlannedState({a0, a0, a1, a3}, 4);
}

// The safety factor of the slope with the rock bolts in place: the design
// force per bolt, the restraint force the bolts supply per metre, and the
// resisting terms of the reinforced slip surface. Not gated: the rock-bolt
// chain runs these whenever the bolt's allowable force may have changed.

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
