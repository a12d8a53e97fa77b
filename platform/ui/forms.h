// The program's windows by name, so that every page and dialog can be
// closed at once ("UnloadSubForms"), page forms that are created on first
// touch from a factory registered under their name, shown without blocking
// inside a host widget, hidden and unloaded, and modal dialogs that answer
// -1 for OK. Tests put a ModalRecorder in place of the real modal loop, so
// no test ever blocks on a dialog.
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
// Closes every form but the one named keepName; loaded page forms are
// unloaded (UnloadForm), other windows closed.
void UnloadFormsExcept(const QString& keepName);

// Page forms by name. A form is created by its factory the first time it is
// touched (LoadForm) and lives until UnloadForm; in between it may be shown
// and hidden any number of times and keeps its state.
using FormFactory = std::function<QWidget*()>;
// Replaces the factory of that name (none: removes it); the form made gets
// name as objectName.
void RegisterFormFactory(const QString& name, FormFactory factory);
bool HasFormFactory(const QString& name);
// Where shown forms are placed: a widget with a layout (the main window's
// page area). Without a host a form shows as a window of its own.
void SetFormHost(QWidget* host);
QWidget* FormHost();
// The loaded form of that name, created now when it is not loaded;
// nullptr when no factory of that name exists.
QWidget* LoadForm(const QString& name);
// The loaded form of that name or nullptr; never creates one.
QWidget* LoadedForm(const QString& name);
// Shows the form without blocking (loading it first) in the host, raised
// and given the space of the host.
QWidget* ShowFormModeless(const QString& name);
void HideForm(const QString& name);
// Tab leads through the form's controls top to bottom and, within a line,
// left to right, as they stand now (ShowFormModeless does it on each show).
void OrderTabsByPlace(QWidget& form);
// Runs the form's close handler (its closeEvent) and destroys it; the next
// LoadForm creates a fresh one. Nothing happens when it is not loaded.
void UnloadForm(const QString& name);
// Gives the focus to the control of the loaded form whose objectName is
// control, or, for an element of a control array, control followed by the
// index ("senHoukai1"); false when there is no such control.
bool FocusFormControl(const QString& name, const QString& control, int index = -1);

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Runs the dialog to its end; returns QDialog::Accepted or Rejected.
  virtual int Run(QDialog& dialog) = 0;
};

// Shows the dialog modally over its owner (without one: over the active or
// the main window), centred over it unless the dialog was placed; -1 when
// it was accepted (OK), 0 otherwise.
int16_t ShowModal(QDialog& dialog, QWidget* owner = nullptr);
// A dialog's frame: title and close button, no minimise or maximise.
void SetDialogFrame(QDialog& dialog);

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
