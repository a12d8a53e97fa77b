// What the design-load pages of the ground anchors and rock bolts share:
// the rendering a builder makes its texts for, the angle β, and the
// harness's registrations.
#pragma once

#include <string>

#include "report/stability/stability_texts.h"

namespace design_loads {

using stability::Rendering;

// β ＝ α' ＋ δ in degrees: each angle through its decimal text, added,
// "0.00" padded to 2; five blanks when either has no value.
std::string BetaText(double thita, double alpha);

// The harness's registrations of every design-load section.
void RegisterSections();

}  // namespace design_loads
