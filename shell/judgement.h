// The on-page judgement of a check: a comparison label and a result label
// that reads "OK" in blue, "OUT" in red, or "?" while an operand has no
// value. Every check page shows its judgements through this one helper so
// that they read and colour alike.
#pragma once

#include <cstdint>

#include "platform/ui/vb_color.h"

namespace ui {
class Label;
}

namespace shell {

// The colours of the judgement labels.
inline constexpr uint32_t kJudgeOk = 0xFF0000;  // blue
inline constexpr uint32_t kJudgeOut = 255;      // red

// hantei 1 shows "OK" in blue, 0 "OUT" in red, anything else "?" in the
// given colour (button text unless the page says otherwise).
void ShowJudgement(ui::Label& result, int16_t hantei, uint32_t unknownColor = ui::kButtonText);

// The same with its comparison label: `holds` when hantei is 1 or unknown,
// `fails` when it is 0. An empty `fails` keeps `holds` in both cases.
void ShowJudgement(ui::Label& compare, ui::Label& result, int16_t hantei, const char* holds, const char* fails,
                   uint32_t unknownColor = ui::kButtonText);

}  // namespace shell
