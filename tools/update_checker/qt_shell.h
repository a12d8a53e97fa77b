// The real windows of the update checker: the notice, the message box and
// the desktop's browser. The application object is made only when a window
// is first needed, so a check that ends silently never opens a display.
#pragma once

#include <memory>

#include "tools/update_checker/brisnel_app.h"

class QApplication;

namespace brisnel {

class QtBrisnelShell : public BrisnelShell {
 public:
  QtBrisnelShell(int& argc, char** argv);
  ~QtBrisnelShell() override;

  NoticeOutcome ShowNotice(const NoticeRequest& request) override;
  void ShowMessage(const std::string& text) override;
  void OpenAddress(const std::string& url) override;

 private:
  void EnsureApplication();

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace brisnel
