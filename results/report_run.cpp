/*
 * Wraps the shell's two report calls in a DisabledWhile scope, which covers the call alone, and
 * for Word output puts a wait window around that scope.
 */
#include "results/report_run.h"

#include <QWidget>

#include "results/disabled_while.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"

namespace results {

void RunPrintPreview(QWidget& page, const ButtonsEnabled& buttons, int16_t index) {
  const DisabledWhile during(page, buttons);
  shell::ShowPrintPreview(index);
}

void RunWordReport(QWidget& page, const ButtonsEnabled& buttons, int16_t index, std::function<void()> cancel) {
  std::unique_ptr<shell::WaitWindow> wait = shell::NewWaitWindow();
  wait->OnCancelButtonClicked = std::move(cancel);
  wait->Show(&page);
  {
    // The inner block ends this guard before the wait window is closed.
    const DisabledWhile during(page, buttons);
    shell::PrintWordReport(index);
  }
  wait->Close();
}

}  // namespace results
