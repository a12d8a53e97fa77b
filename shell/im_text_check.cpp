#include "shell/im_text_check.h"

#include "platform/ui/message_service.h"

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

}  // namespace basImTextCheck
