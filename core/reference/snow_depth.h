// The share of the snow depth that the load calculations apply on a slope.
#pragma once

namespace IniModule {

// The SnowDepthRate percentage for a slope gradient: rate 0 below the
// first threshold, rate 1 from it up to (not including) the second, rate 2
// from the second on; the no-value for the no-value. Callers divide by 100.
double SnowDepthClass(double koubai);

}  // namespace IniModule
