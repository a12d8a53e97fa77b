// The program's host for the document-output library: its messages,
// dialogs and the document it opens go through the toolkit's services, so
// the recorders of the tests see them like every other.
#pragma once

#include "docout/word_out_host.h"

namespace shell {

class UiWordOutHost : public docout::WordOutHost {
 public:
  void PumpEvents() override;
  void Message(const std::string& text, const std::string& title) override;
  void ShowModal(QDialog& dialog) override;
  bool OpenDocument(const std::string& path) override;
};

// Puts the program's host in place (at start-up).
void InstallWordOutHost();

}  // namespace shell
