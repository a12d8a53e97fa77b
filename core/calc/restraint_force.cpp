// The restraint-force stage: which collapse shape a case has, and the steps
// of the pipeline that every shape shares (reset, current state, planned
// state with the frame, fill and snow loads, Fs' and Pr).
#include <cmath>

#include "core/common/restraint_math.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/shared_state.h"

using namespace restraint;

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
