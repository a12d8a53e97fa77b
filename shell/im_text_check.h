// The numeric input checks with their messages under "入力エラー". The
// text conversions themselves are in core/common/im_text.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/common/im_text.h"
#include "core/common/mlength.h"

class QWidget;
namespace ui {
class ImNumber;
class ImText;
}  // namespace ui

namespace basImTextCheck {

inline constexpr const char* kInputErrorTitle = "入力エラー";

// 0 valid, 1 not numeric, 2 out of range or empty, 3 too many decimals;
// the message is shown unless silent is non-zero.
int16_t CheckNumericText(std::string_view itemName, std::string_view text, float minimum, float maximum,
                         int16_t silent, std::string_view pattern);

// True for an empty text, else exactly when CheckNumericText gives 0.
bool CheckNumericTextOrEmpty(std::string_view itemName, std::string_view text, float minimum, float maximum,
                             std::string_view pattern, int16_t silent);

// The check of a box on leaving. An empty box fails at once, silently. A
// valid text is rewritten in the pattern unless silent ("3" in a "0.00" box
// becomes "3.00"); an invalid one shows its message, and unless silent the
// box is emptied and keeps the focus.
bool CheckImText(std::string_view itemName, ui::ImText& box, float minimum, float maximum, std::string_view pattern,
                 int16_t silent);
// True for an empty box, else CheckImText.
bool CheckImTextOrEmpty(std::string_view itemName, ui::ImText& box, float minimum, float maximum,
                        std::string_view pattern, int16_t silent);

// A number box read within its own limits: the no-value (-32768, -1e308, a
// null length) for an empty box or a number outside them.
int16_t ImNumberToInteger(const ui::ImNumber& box);
double ImNumberToDouble(const ui::ImNumber& box);
MLength ImNumberToMLength(const ui::ImNumber& box, int16_t& unit);

// Sets the enabled state and the back colour that goes with it (the
// design's 32-bit colour values).
void EnableWithColor(QWidget& control, bool enabled, uint32_t enabledColor, uint32_t disabledColor);

}  // namespace basImTextCheck
