// Wedge collapse (cases 6 and 7 shape A, 8 and 9 shape B): the block takes
// a crest of width B behind the shoulder with it. Shape A slides on one
// plane at alpha0 ending in a vertical crack of depth Hd; shape B on a plane
// at alpha0 to the point Hd below the shoulder and on a second plane at
// alpha1 up to the crest.
#include "core/common/restraint_math.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"

using namespace restraint;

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
