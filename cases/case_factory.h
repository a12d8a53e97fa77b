// Creation of the 24 design-case objects of the working set.
#pragma once

#include <cstdint>
#include <memory>

#include "core/design_case.h"

// The design-case object of case caseNo (0 to 23); std::out_of_range for
// any other number.
std::unique_ptr<CNoriBase> CreateDesignCase(int16_t caseNo);

namespace MainModule2 {

// NoriArray element n becomes a new object of case n, in case order.
void CreateDesignCases();
// Releases the 24 elements of NoriArray in case order.
void ReleaseDesignCases();

}  // namespace MainModule2
