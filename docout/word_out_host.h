// What the library needs of the program around it: its event pump, a
// message box, modal dialogs and handing a file to the desktop. The
// program installs its own host (over its toolkit, so that its recorders
// see everything); without one the library uses Qt directly.
#pragma once

#include <string>

class QDialog;

namespace docout {

class WordOutHost {
 public:
  virtual ~WordOutHost() = default;
  // Lets the program handle its pending events (a cancel button among them).
  virtual void PumpEvents() = 0;
  // A warning box with one OK button.
  virtual void Message(const std::string& text, const std::string& title) = 0;
  virtual void ShowModal(QDialog& dialog) = 0;
  // Opens the file with the desktop's program for it; false when there is none.
  virtual bool OpenDocument(const std::string& path) = 0;
};

WordOutHost& CurrentWordOutHost();
// Puts a host in place; nullptr restores the library's own.
void SetWordOutHost(WordOutHost* host);

}  // namespace docout
