// Straight collapse of the slope (cases 4, 5) and straight collapse under
// an upper slope (18, 19): the block between the slope face and a slip
// surface at alpha, cut into the part under the face and the part under
// the crest.
#include "core/common/restraint_math.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/shared_state.h"

using namespace restraint;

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
