#include "core/data/data_kekka_line_seinou.h"

#include <cstddef>
#include <initializer_list>

void CDataKekkaLineSeinou::InitData() {
  InitData2();
  L1 = kNoValue;
  Tekkin.InitData();
  Starrap.InitData();
  Tugite.InitData();
}

void CDataKekkaLineSeinou::InitData2() {
  for (double* v : {&p, &AlphaCalc, &Alpha, &EcuCalc, &Ecu, &pb, &fyd, &pb75, &beta, &k1Calc, &k1, &k2, &Mu, &Mud,
                    &GanmaiM, &Betad, &BetadCalc, &Betap, &BetapCalc, &Vsd, &fwyd, &Z, &Vyd, &fwcdCalc, &fwcd, &Vwcd,
                    &GanmaiV1, &GanmaiV2, &Wa, &k, &j, &nDash, &W, &C, &cs, &Sigmase, &GanmaiW, &Vcd7, &Sigmawpd,
                    &GanmaiSigma})
    *v = kNoValue;
  for (PerLimitState* a : {&Fcd, &Vcd, &FvcdCalc, &Fvcd}) a->fill(kNoValue);
  for (std::string* s : {&pb75Fugou, &GanmaiMFugou, &VwcdFugou, &GanmaiV1Fugou, &GanmaiV2Fugou, &GanmaiWFugou,
                         &StarrapFugou, &GanmaiSigmaFugou})
    s->clear();
  for (int32_t* h : {&pb75Hantei, &GanmaiMHantei, &VwcdHantei, &GanmaiV1Hantei, &GanmaiV2Hantei, &GanmaiWHantei,
                     &GanmaiSigmaHantei})
    *h = kHanteiNone;
  IsNeedHibiwareKentou = kTrue;
  CanHaiti = kFalse;
}

void CDataKekkaLineSeinou::Copy(const CDataKekkaLineSeinou& vData) {
  p = vData.p;
  AlphaCalc = vData.AlphaCalc;
  Alpha = vData.Alpha;
  EcuCalc = vData.EcuCalc;
  Ecu = vData.Ecu;
  pb = vData.pb;
  fyd = vData.fyd;
  Fcd = vData.Fcd;
  pb75 = vData.pb75;
  pb75Fugou = vData.pb75Fugou;
  pb75Hantei = vData.pb75Hantei;
  beta = vData.beta;
  k1Calc = vData.k1Calc;
  k1 = vData.k1;
  k2 = vData.k2;
  Mu = vData.Mu;
  Mud = vData.Mud;
  GanmaiM = vData.GanmaiM;
  GanmaiMFugou = vData.GanmaiMFugou;
  GanmaiMHantei = vData.GanmaiMHantei;
  Vcd = vData.Vcd;
  Betad = vData.Betad;
  BetadCalc = vData.BetadCalc;
  Betap = vData.Betap;
  BetapCalc = vData.BetapCalc;
  FvcdCalc = vData.FvcdCalc;
  Fvcd = vData.Fvcd;
  Vsd = vData.Vsd;
  fwyd = vData.fwyd;
  Z = vData.Z;
  Vyd = vData.Vyd;
  fwcdCalc = vData.fwcdCalc;
  fwcd = vData.fwcd;
  Vwcd = vData.Vwcd;
  VwcdFugou = vData.VwcdFugou;
  VwcdHantei = vData.VwcdHantei;
  GanmaiV1 = vData.GanmaiV1;
  GanmaiV1Fugou = vData.GanmaiV1Fugou;
  GanmaiV1Hantei = vData.GanmaiV1Hantei;
  GanmaiV2 = vData.GanmaiV2;
  GanmaiV2Fugou = vData.GanmaiV2Fugou;
  GanmaiV2Hantei = vData.GanmaiV2Hantei;
  Wa = vData.Wa;
  k = vData.k;
  j = vData.j;
  nDash = vData.nDash;
  W = vData.W;
  C = vData.C;
  L1 = vData.L1;
  cs = vData.cs;
  Sigmase = vData.Sigmase;
  GanmaiW = vData.GanmaiW;
  GanmaiWFugou = vData.GanmaiWFugou;
  GanmaiWHantei = vData.GanmaiWHantei;
  Vcd7 = vData.Vcd7;
  Sigmawpd = vData.Sigmawpd;
  IsNeedHibiwareKentou = vData.IsNeedHibiwareKentou;
  StarrapFugou = vData.StarrapFugou;
  GanmaiSigma = vData.GanmaiSigma;
  GanmaiSigmaFugou = vData.GanmaiSigmaFugou;
  GanmaiSigmaHantei = vData.GanmaiSigmaHantei;
  Tekkin.Copy(vData.Tekkin);
  Starrap.Copy(vData.Starrap);
  CanHaiti = vData.CanHaiti;
  Tugite.Copy(vData.Tugite);
}

void CDataKekkaLineSeinou::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  const bool since401 = !isLoad || docver >= 401;
  for (std::size_t i = 1; i <= 2; ++i) {
    io.Real(isLoad, Fcd[i]);
    io.Real(isLoad, Vcd[i]);
    io.Real(isLoad, Fvcd[i]);
    io.Real(isLoad, FvcdCalc[i]);
  }

  for (double* v : {&p, &AlphaCalc, &Alpha, &EcuCalc, &Ecu, &pb, &fyd, &pb75}) io.Real(isLoad, *v);
  io.Text(isLoad, pb75Fugou);
  io.Int32(isLoad, pb75Hantei);

  for (double* v : {&beta, &k1Calc, &k1, &k2}) io.Real(isLoad, *v);
  if (since401) io.Real(isLoad, Mu);  // an older document keeps the value held
  io.Real(isLoad, Mud);
  io.Real(isLoad, GanmaiM);
  io.Text(isLoad, GanmaiMFugou);
  io.Int32(isLoad, GanmaiMHantei);

  for (double* v : {&Betad, &BetadCalc, &Betap, &BetapCalc, &Vsd, &fwyd, &Z, &Vyd, &fwcdCalc, &fwcd, &Vwcd})
    io.Real(isLoad, *v);
  io.Text(isLoad, VwcdFugou);
  io.Int32(isLoad, VwcdHantei);

  io.Real(isLoad, GanmaiV1);
  io.Text(isLoad, GanmaiV1Fugou);
  io.Int32(isLoad, GanmaiV1Hantei);
  io.Real(isLoad, GanmaiV2);
  io.Text(isLoad, GanmaiV2Fugou);
  io.Int32(isLoad, GanmaiV2Hantei);

  for (double* v : {&Wa, &k, &j, &nDash, &W, &C, &L1, &cs, &Sigmase, &GanmaiW}) io.Real(isLoad, *v);
  io.Text(isLoad, GanmaiWFugou);
  io.Int32(isLoad, GanmaiWHantei);

  io.Real(isLoad, Vcd7);
  io.Real(isLoad, Sigmawpd);
  io.Int16(isLoad, IsNeedHibiwareKentou);
  io.Text(isLoad, StarrapFugou);
  io.Real(isLoad, GanmaiSigma);
  io.Text(isLoad, GanmaiSigmaFugou);
  io.Int32(isLoad, GanmaiSigmaHantei);
  io.Int16(isLoad, CanHaiti);

  Tekkin.Serialize(io, isLoad, docver);
  Starrap.Serialize(io, isLoad, docver);
  if (since401) Tugite.Serialize(io, isLoad, docver);  // an older document keeps the lap joint held
}
