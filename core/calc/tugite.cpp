// The lap joint of the main bars, the last step of a limit-state line.
#include <cmath>

#include "core/common/design_rounding.h"
#include "core/data/data_tugite.h"
#include "core/shared_state.h"

using namespace DesignRounding;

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
