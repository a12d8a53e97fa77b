#include "report/stability/design_loads_texts.h"

#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "report/common/number_notation.h"

namespace design_loads {

std::string BetaText(double thita, double alpha) {
  if (thita == kNoValue || alpha == kNoValue) return notation::FmtK(std::string_view(), 2);
  // Added as the texts read, so that a binary tail of either angle cannot
  // tip the second decimal.
  const double sum = vb::ParseNumber(vb::CStr(thita)).value_or(thita) + vb::ParseNumber(vb::CStr(alpha)).value_or(alpha);
  return notation::FmtK(sum, "0.00", 2);
}

}  // namespace design_loads
