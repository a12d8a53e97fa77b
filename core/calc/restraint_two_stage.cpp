// Two-stage collapse (cases 11 and 12 shape A, 13 and 14 shape B): a lower
// slope with a bench and an upper slope with its crest slide together. The
// lower part is a wedge of shape A on alpha0 ending Hdl below the bench at
// the foot of the upper slope; the upper part is a wedge of shape A on
// alpha1 or of shape B on alpha1 and alpha2. The frame covers both slopes,
// each with its own frame length and member counts.
#include "core/common/restraint_math.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"

using namespace restraint;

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
