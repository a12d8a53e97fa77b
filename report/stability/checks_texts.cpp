/*
 * Holds the wording the check tables share: the padded dash, the verdict on a capacity against a
 * demand, and the bearing pressure as a whole number.
 */
#include "report/stability/checks_texts.h"

#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "report/common/number_notation.h"
#include "report/common/prn_common_tools.h"

namespace checks {

std::string Dash6() { return notation::FmtK(std::string_view(kDash), 6); }

Verdict Capacity(double capacity, double demand, Rendering) {
  // Tested first, since < would compare the marker as a number. Equal values pass below: 300
  // against 300 is OK.
  if (capacity == kNoValue || demand == kNoValue)
    return {CPrnCommonTools::kNotJudgedSign, CPrnCommonTools::kNotJudged, false, false};
  if (capacity < demand) return {"＜", "OUT", true, true};
  return {"≧", "OK", false, true};
}

std::string BearingPressure(double q, int16_t pad) {
  // CLng rounds halves to even: 2.5 gives 2, 3.5 gives 4.
  const std::optional<int32_t> whole = q == kNoValue ? std::nullopt : vb::CLng(q);
  return notation::DecK(whole.value_or(kNoValueInt32), 4, 0, pad);
}

}  // namespace checks
