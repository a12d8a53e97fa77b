// The no-value sentinels: what a quantity holds when it has no value.
// Input boxes show them empty, reports print them blank, and they are stored
// in the document file as ordinary values.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr double kNoValue = -1e308;
inline constexpr int16_t kNoValueInt16 = -32768;
inline constexpr int32_t kNoValueInt32 = std::numeric_limits<int32_t>::min();

// Flags are 16-bit: -1 true, 0 false (also in the document file).
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

inline constexpr int16_t ToFlag(bool b) { return b ? kTrue : kFalse; }
