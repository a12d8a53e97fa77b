// Weights of the frame, the fill and the snow that the restraint force
// adds to the sliding block. Each is 0 while its switch is off and rounded
// to two decimals.
#include "core/common/restraint_math.h"
#include "core/data/data_yokusi.h"
#include "core/reference/snow_depth.h"
#include "core/shared_state.h"

using namespace restraint;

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
