#include "platform/ui/forms.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

std::vector<QPointer<QWidget>>& Registered() {
  static std::vector<QPointer<QWidget>> forms;
  return forms;
}

bool IsFormWindow(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

class ExecRunner : public ModalRunner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};

ModalRunner* g_runner = nullptr;

}  // namespace

void RegisterForm(QWidget* form) {
  auto& forms = Registered();
  forms.erase(std::remove(forms.begin(), forms.end(), nullptr), forms.end());
  if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.emplace_back(form);
}

std::vector<QWidget*> Forms() {
  std::vector<QWidget*> result;
  for (const auto& f : Registered())
    if (f) result.push_back(f.data());
  for (QWidget* w : QApplication::topLevelWidgets())
    if (IsFormWindow(w) && std::find(result.begin(), result.end(), w) == result.end()) result.push_back(w);
  return result;
}

QWidget* FindForm(const QString& name) {
  for (QWidget* w : Forms())
    if (w->objectName() == name) return w;
  return nullptr;
}

void UnloadFormsExcept(const QString& keepName) {
  // Collected first: closing may delete a form.
  std::vector<QPointer<QWidget>> toClose;
  for (QWidget* w : Forms())
    if (w->objectName() != keepName) toClose.emplace_back(w);
  for (const auto& w : toClose)
    if (w) w->close();
}

void SetModalRunner(ModalRunner* runner) { g_runner = runner; }

int16_t ShowModal(QDialog& dialog, QWidget* owner) {
  static ExecRunner exec;
  if (owner && !dialog.parentWidget()) {
    dialog.winId();
    if (QWindow* handle = dialog.windowHandle(); handle && owner->window()->windowHandle())
      handle->setTransientParent(owner->window()->windowHandle());
  }
  dialog.setWindowModality(Qt::ApplicationModal);
  const int result = (g_runner ? *g_runner : static_cast<ModalRunner&>(exec)).Run(dialog);
  return result == QDialog::Accepted ? -1 : 0;
}

int ModalRecorder::Run(QDialog& dialog) {
  shown.push_back({dialog.objectName().toStdString(), dialog.windowTitle().toStdString()});
  dialog.setResult(QDialog::Rejected);
  if (actions_.empty()) return QDialog::Rejected;
  auto action = std::move(actions_.front());
  actions_.pop_front();
  action(dialog);
  return dialog.result();
}

}  // namespace ui
