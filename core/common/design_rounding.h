// Rounding and no-value rules of the member designs: the shared no-value
// arithmetic under the names the member-design code uses.
#pragma once

#include "core/common/no_value_math.h"

namespace DesignRounding {

using NoValueMath::Down;
using NoValueMath::Has;
using NoValueMath::Min;
using NoValueMath::NZ;
using NoValueMath::Q;
using NoValueMath::R;
using NoValueMath::Up;

}  // namespace DesignRounding
