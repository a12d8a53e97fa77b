// What the check pages of the combined cases share: the judgement of a
// capacity against its demand, the dash of a quantity the case does not
// have, and the ground bearing pressure of the rock-bolt rows.
#pragma once

#include <cstdint>
#include <string>

#include "report/stability/stability_texts.h"

namespace checks {

using stability::Rendering;

// "―": a quantity the case does not have.
inline constexpr const char* kDash = "―";
// The dash right-aligned in six places (five blanks and "―").
std::string Dash6();

// A capacity against its demand: "≧" "OK", or "＜" "OUT" (out) when the
// capacity is the smaller; equal passes. With either side missing the
// check is not made: the texts of CPrnCommonTools::kNotJudged, alike in
// both renderings.
struct Verdict {
  std::string sign;
  std::string verdict;
  bool out = false;
  bool made = false;
};
Verdict Capacity(double capacity, double demand, Rendering rendering);

// The bearing pressure q as a whole number, half to even, the part before
// the point padded to pad; five blanks without value (nothing converted).
std::string BearingPressure(double q, int16_t pad);

// The harness's registrations of every check section.
void RegisterSections();

}  // namespace checks
