#include "results/report_run.h"

#include <QPointer>
#include <QWidget>

#include "shell/morvane2.h"
#include "shell/report_seam.h"

namespace results {

namespace {

// Buttons and the hosting window off for the lifetime of the object.
class Disabled {
 public:
  Disabled(QWidget& page, const ButtonsEnabled& buttons)
      : page_(&page), host_(page.window() != &page ? page.window() : nullptr), buttons_(buttons) {
    buttons_(false);
    if (host_) host_->setEnabled(false);
  }
  ~Disabled() {
    if (host_) host_->setEnabled(true);
    if (page_) buttons_(true);
  }
  Disabled(const Disabled&) = delete;
  Disabled& operator=(const Disabled&) = delete;

 private:
  QPointer<QWidget> page_;
  QPointer<QWidget> host_;
  ButtonsEnabled buttons_;
};

}  // namespace

void RunPrintPreview(QWidget& page, const ButtonsEnabled& buttons, int16_t index) {
  const Disabled during(page, buttons);
  shell::ShowPrintPreview(index);
}

void RunWordReport(QWidget& page, const ButtonsEnabled& buttons, int16_t index, std::function<void()> cancel) {
  std::unique_ptr<shell::WaitWindow> wait = shell::NewWaitWindow();
  wait->OnCancelButtonClicked = std::move(cancel);
  wait->Show(&page);
  {
    const Disabled during(page, buttons);
    shell::PrintWordReport(index);
  }
  wait->Close();
}

}  // namespace results
