/*
 * Opens a Word template by its name and lists the horizontal spans of the current case, which is
 * read anew on each call.
 */
#include "report/common/print_word_module6.h"

#include <algorithm>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/text/vb_number.h"
#include "report/common/print_sankou_module.h"
#include "shell/app_paths.h"

namespace PrintWordModule6 {

void OpenWordForm(docout::WordPrintOut& WordPrnOut, std::string_view fileName) {
  WordFormName = std::string(fileName);
  WordPrnOut.FormName(shell::ProgramFolder().toStdString() + "\\WordForm\\" + WordFormName);
}

std::string MakeYokoSpanText() {
  const MLengthList& spans = CurNori().DataGTFrame().DataHaiti().YokoSpanList;
  const int n = spans.Count();
  int16_t metres = kMLengthM;
  const std::string picture = ProjectFormat::MLength(metres, 0);
  std::string text;
  // Items count from 1; a sixth span adds the ellipsis alone.
  for (int i = 1; i <= std::min(n, 5); ++i) {
    const MLength& span = spans.Item(static_cast<int16_t>(i));
    if (i > 1) text += " , ";
    // IsNull is asked before M(), so that an unset second span leaves "2段:".
    text += std::to_string(i) + "段:" + (span.IsNull() ? std::string() : PrintSankouModule::PictureText(span.M(), picture));
  }
  if (n >= 6) text += " 　・・・";
  return text;
}

}  // namespace PrintWordModule6
