// The check on leaving an anchorage box of the rock-bolt and anchor pages:
// a changed value raises the anchorage flag of the current case, so its
// anchorage is computed again.
#pragma once

#include "shell/page_helpers.h"

namespace conditions {

// True when the value changed.
bool LeaveAnchorage(ui::ImText& box, const page::BoxFacts& facts, double& stored);

}  // namespace conditions
