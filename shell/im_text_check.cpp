/*
 * Judges typed numbers against limits and a decimal pattern, reports failures in a message box,
 * and reads number boxes within their own limits. The text checks are layered: the OrEmpty
 * variants settle empty input first, CheckImText adds the handling of the box, and
 * CheckNumericText takes code and message from EvaluateNumericText. The number-box readers share
 * WithinLimits, so a rejected box gives the no-value of the type asked for.
 */
#include "shell/im_text_check.h"

#include <string>

#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "platform/ui/control_color.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/vb_color.h"

namespace basImTextCheck {

int16_t CheckNumericText(std::string_view itemName, std::string_view text, float minimum, float maximum,
                         int16_t silent, std::string_view pattern) {
  const NumericCheck check = EvaluateNumericText(itemName, text, minimum, maximum, pattern);
  if (check.code != kNumericOk && silent == 0)
    ui::MsgBox(check.message, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, kInputErrorTitle);
  return check.code;
}

bool CheckNumericTextOrEmpty(std::string_view itemName, std::string_view text, float minimum, float maximum,
                             std::string_view pattern, int16_t silent) {
  if (text.empty()) return true;
  return CheckNumericText(itemName, text, minimum, maximum, silent, pattern) == kNumericOk;
}

bool CheckImText(std::string_view itemName, ui::ImText& box, float minimum, float maximum, std::string_view pattern,
                 int16_t silent) {
  // The emptiness test, the check and the reformatting all work on this narrowed text, not on the
  // raw text of the box.
  const std::string text = vb::NarrowNumeric(box.Text().toStdString());
  if (text.empty()) return false;
  if (CheckNumericText(itemName, text, minimum, maximum, silent, pattern) == kNumericOk) {
    if (silent == 0) {
      // Checked numeric just above, so the text reads as a number.
      const double value = vb::ParseNumber(text).value_or(0.0);
      box.SetText(QString::fromStdString(vb::Format(value, pattern)));
    }
    return true;
  }
  if (silent == 0) {
    box.Clear();
    box.SetFocus();
  }
  return false;
}

bool CheckImTextOrEmpty(std::string_view itemName, ui::ImText& box, float minimum, float maximum,
                        std::string_view pattern, int16_t silent) {
  // The raw text is tested here, so a text that narrowing reduces to nothing would still go to
  // CheckImText and fail there.
  if (box.Text().isEmpty()) return true;
  return CheckImText(itemName, box, minimum, maximum, pattern, silent);
}

namespace {

// A letter that a number box or number cell drops is said with the message
// a box gives when it is left holding one.
const bool kSaysDroppedLetters = [] {
  // The flag exists to run this registration during static initialisation. Silent is 0, so the
  // message appears, and the returned code is not needed.
  ui::SetNotNumericHandler([](const QString& itemName, const QString& typed) {
    CheckNumericText(itemName.toStdString(), typed.toStdString(), 0, 0, 0, "0");
  });
  return true;
}();

// The box's number when it lies within the box's limits.
std::optional<double> WithinLimits(const ui::ImNumber& box) {
  // Both limits are inclusive: with limits 0 and 10, 10 passes and 10.5 does not.
  const double value = TextToDouble(box.Text().toStdString(), kNoValue);
  if (value == kNoValue || value < box.MinValue() || value > box.MaxValue()) return std::nullopt;
  return value;
}

}  // namespace

int16_t ImNumberToInteger(const ui::ImNumber& box) {
  // The limits are tested on the unconverted number, so 10.4 in a box limited to 10 is rejected
  // whatever TextToInteger would make of it.
  if (!WithinLimits(box)) return kNoValueInt16;
  return TextToInteger(box.Text().toStdString(), kNoValueInt16);
}

double ImNumberToDouble(const ui::ImNumber& box) { return WithinLimits(box).value_or(kNoValue); }

MLength ImNumberToMLength(const ui::ImNumber& box, int16_t& unit) {
  // On this path unit keeps the value the caller gave it.
  if (!WithinLimits(box)) return MLength();
  return TextToMLength(box.Text().toStdString(), unit);
}

void EnableWithColor(QWidget& control, bool enabled, uint32_t enabledColor, uint32_t disabledColor) {
  control.setEnabled(enabled);
  ui::SetControlBackColor(control, ui::VbColor(enabled ? enabledColor : disabledColor));
}

}  // namespace basImTextCheck
