#include "core/data/data_yokusi.h"

#include <cmath>

#include "core/common/restraint_math.h"
#include "core/common/type_module.h"
#include "core/shared_state.h"

using restraint::Set;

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
