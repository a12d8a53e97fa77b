#include "core/data/data_tugite.h"

#include <cmath>

#include "core/common/design_rounding.h"
#include "core/shared_state.h"

using namespace DesignRounding;

void CDataTugite::InitData() {
  A = kNoValue;
  fbodCalc = kNoValue;
  fbod = kNoValue;
  C = kNoValue;
  kc = kNoValue;
  Alpha = kNoValue;
  ld = kNoValue;
}

void CDataTugite::Copy(const CDataTugite& vData) {
  A = vData.A;
  fbodCalc = vData.fbodCalc;
  fbod = vData.fbod;
  C = vData.C;
  kc = vData.kc;
  Alpha = vData.Alpha;
  ld = vData.ld;
}

void CDataTugite::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataTugite");
  io.Real(isLoad, A, "A");
  io.Real(isLoad, fbodCalc, "fbodCalc");
  io.Real(isLoad, fbod, "fbod");
  io.Real(isLoad, C, "C");
  io.Real(isLoad, kc, "kc");
  io.Real(isLoad, Alpha, "Alpha");
  io.Real(isLoad, ld, "ld");
  io.EndObject();
}

// The lap joint of the main bars, the last step of a limit-state line.

void CDataTugite::Cal_Tugite(double fck, double ganmaC1, int16_t kouhouType, double fyd, double lineC, double cs,
                             double phi, int16_t n, int16_t isStarrap, double At, double s) {
  fbodCalc = R(Q({fck, NZ(ganmaC1)}, [&] { return 0.28 * std::pow(fck, 2.0 / 3) / ganmaC1; }), 3);
  fbod = Min(fbodCalc, 3.2);

  // The bar is confined by its cover, or by half the clear distance to its
  // neighbour when that is less. A catalogue frame and a single bar use the
  // cover.
  double c = lineC;
  if (kouhouType != kKouhouRTFrame && n != 1) {
    A = Q({cs, phi}, [&] { return cs - phi; });
    const double half = R(Q({A}, [&] { return A / 2; }), 0);
    c = !Has(half) || !Has(lineC) ? kNoValue : lineC < half ? lineC : half;
  }
  C = c;

  if (isStarrap == kTrue) {
    kc = R(Q({c, NZ(phi), At, NZ(s)}, [&] { return c / phi + 15 * At / (s * phi); }), 3);
  } else {
    kc = R(Q({c, NZ(phi)}, [&] { return c / phi; }), 3);
  }
  if (!Has(kc)) {
    Alpha = kNoValue;
  } else if (kc <= 1.0) {
    Alpha = 1.0;
  } else if (kc <= 1.5) {
    Alpha = 0.9;
  } else if (kc <= 2.0) {
    Alpha = 0.8;
  } else if (kc <= 2.5) {
    Alpha = 0.7;
  } else {
    Alpha = 0.6;
  }
  ld = Up(Q({Alpha, fyd, phi, NZ(fbod)}, [&] { return Alpha * fyd * phi / (4 * fbod); }), 0);
}
