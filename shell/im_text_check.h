// The numeric input checks with their messages under "入力エラー". The
// text conversions themselves are in core/common/im_text.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/common/im_text.h"

namespace basImTextCheck {

inline constexpr const char* kInputErrorTitle = "入力エラー";

// 0 valid, 1 not numeric, 2 out of range or empty, 3 too many decimals;
// the message is shown unless silent is non-zero.
int16_t CheckNumericText(std::string_view itemName, std::string_view text, float minimum, float maximum,
                         int16_t silent, std::string_view pattern);

// True for an empty text, else exactly when CheckNumericText gives 0.
bool CheckNumericTextOrEmpty(std::string_view itemName, std::string_view text, float minimum, float maximum,
                             std::string_view pattern, int16_t silent);

}  // namespace basImTextCheck
