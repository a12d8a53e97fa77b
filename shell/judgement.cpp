/*
 * Turns a judgement code into label text and colour; the two-label overload sets the comparison
 * and leaves the result label to the other one.
 */
#include "shell/judgement.h"

#include <QString>

#include "platform/ui/label.h"

namespace shell {

void ShowJudgement(ui::Label& result, int16_t hantei, uint32_t unknownColor) {
  switch (hantei) {
    case 1:
      result.SetCaption(QStringLiteral("OK"));
      result.SetForeColor(ui::VbColor(kJudgeOk));
      break;
    case 0:
      result.SetCaption(QStringLiteral("OUT"));
      result.SetForeColor(ui::VbColor(kJudgeOut));
      break;
    default:
      result.SetCaption(QStringLiteral("?"));
      result.SetForeColor(ui::VbColor(unknownColor));
      break;
  }
}

void ShowJudgement(ui::Label& compare, ui::Label& result, int16_t hantei, const char* holds, const char* fails,
                   uint32_t unknownColor) {
  // A null `fails` counts as empty, and it must be tested before its first character is read.
  compare.SetCaption(QString::fromUtf8(hantei == 0 && fails && *fails ? fails : holds));
  ShowJudgement(result, hantei, unknownColor);
}

}  // namespace shell
