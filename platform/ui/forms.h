// The program's windows by name, so that every page and dialog can be
// closed at once ("UnloadSubForms"), and modal dialogs that answer -1 for
// OK. Tests put a ModalRecorder in place of the real modal loop, so no test
// ever blocks on a dialog.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// Page windows and dialogs register themselves under their objectName; top
// windows count as registered anyway.
void RegisterForm(QWidget* form);
// The registered form or top window with that objectName, or nullptr.
QWidget* FindForm(const QString& name);
// Registered forms and top windows (dialogs and main windows), each once.
std::vector<QWidget*> Forms();
// Closes every form but the one named keepName.
void UnloadFormsExcept(const QString& keepName);

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Runs the dialog to its end; returns QDialog::Accepted or Rejected.
  virtual int Run(QDialog& dialog) = 0;
};

// Shows the dialog modally over its owner; -1 when it was accepted (OK), 0
// otherwise.
int16_t ShowModal(QDialog& dialog, QWidget* owner = nullptr);

void SetModalRunner(ModalRunner* runner);

// Keeps the name and title of every dialog shown and runs a scripted action
// on it (fill boxes, accept or reject); a dialog without an action is
// cancelled.
class ModalRecorder : public ModalRunner {
 public:
  struct Shown {
    std::string name;
    std::string title;
  };

  ModalRecorder() { SetModalRunner(this); }
  ~ModalRecorder() override { SetModalRunner(nullptr); }
  ModalRecorder(const ModalRecorder&) = delete;
  ModalRecorder& operator=(const ModalRecorder&) = delete;

  int Run(QDialog& dialog) override;
  void Answer(std::function<void(QDialog&)> action) { actions_.push_back(std::move(action)); }
  void AnswerOk() {
    Answer([](QDialog& d) { d.accept(); });
  }
  void AnswerCancel() {
    Answer([](QDialog& d) { d.reject(); });
  }

  std::vector<Shown> shown;

 private:
  std::deque<std::function<void(QDialog&)>> actions_;
};

}  // namespace ui
