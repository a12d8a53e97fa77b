#include "core/reference/snow_depth.h"

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"

namespace IniModule {

double SnowDepthClass(double koubai) {
  if (koubai == kNoValue) return kNoValue;
  const double t0 = SnowDepthKoubai[0];
  const double t1 = SnowDepthKoubai[1];
  if (koubai < t0) return SnowDepthRate[0];
  // Rate 1 reaches right up to t1: a gradient just below it (0.9995 with
  // the defaults) must not lose its snow load.
  if (koubai < t1) return SnowDepthRate[1];
  if (koubai >= t1) return SnowDepthRate[2];
  return 0;  // NaN: no snow load, as for a value outside every class
}

}  // namespace IniModule
