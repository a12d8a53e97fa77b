#include "platform/ui/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QBoxLayout>
#include <QLayout>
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

QHash<QString, FormFactory>& Factories() {
  static QHash<QString, FormFactory> factories;
  return factories;
}

QHash<QString, QPointer<QWidget>>& Loaded() {
  static QHash<QString, QPointer<QWidget>> loaded;
  return loaded;
}

QPointer<QWidget>& Host() {
  static QPointer<QWidget> host;
  return host;
}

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
  for (const QString& name : Loaded().keys())
    if (name != keepName) UnloadForm(name);
  // Collected first: closing may delete a form.
  std::vector<QPointer<QWidget>> toClose;
  for (QWidget* w : Forms())
    if (w->objectName() != keepName) toClose.emplace_back(w);
  for (const auto& w : toClose)
    if (w) w->close();
}

void RegisterFormFactory(const QString& name, FormFactory factory) {
  if (factory)
    Factories().insert(name, std::move(factory));
  else
    Factories().remove(name);
}

bool HasFormFactory(const QString& name) { return Factories().contains(name); }

void SetFormHost(QWidget* host) { Host() = host; }

QWidget* FormHost() { return Host().data(); }

QWidget* LoadedForm(const QString& name) {
  auto it = Loaded().find(name);
  if (it == Loaded().end()) return nullptr;
  if (!it.value()) {  // destroyed behind our back (its parent went)
    Loaded().erase(it);
    return nullptr;
  }
  return it.value().data();
}

QWidget* LoadForm(const QString& name) {
  if (QWidget* form = LoadedForm(name)) return form;
  auto factory = Factories().find(name);
  if (factory == Factories().end() || !factory.value()) return nullptr;
  QWidget* form = factory.value()();
  if (!form) return nullptr;
  form->setObjectName(name);
  form->hide();
  Loaded().insert(name, form);
  RegisterForm(form);
  return form;
}

QWidget* ShowFormModeless(const QString& name) {
  QWidget* form = LoadForm(name);
  if (!form) return nullptr;
  if (QWidget* host = FormHost()) {
    if (form->parentWidget() != host) {
      form->setParent(host);
      // A page stands at its natural size at the host's top left.
      if (auto* box = qobject_cast<QBoxLayout*>(host->layout()))
        box->addWidget(form, 0, Qt::AlignLeft | Qt::AlignTop);
      else if (QLayout* layout = host->layout())
        layout->addWidget(form);
    }
  }
  form->show();
  form->raise();
  if (form->isWindow()) form->activateWindow();
  return form;
}

void HideForm(const QString& name) {
  if (QWidget* form = LoadedForm(name)) form->hide();
}

void UnloadForm(const QString& name) {
  QWidget* form = LoadedForm(name);
  if (!form) return;
  Loaded().remove(name);
  // The handler runs as a close does; the form goes whatever it answers.
  QCloseEvent unload;
  QApplication::sendEvent(form, &unload);
  form->hide();
  if (QWidget* host = FormHost(); host && host->layout()) host->layout()->removeWidget(form);
  // Later, not now: the call may come from one of the form's own handlers.
  form->deleteLater();
}

bool FocusFormControl(const QString& name, const QString& control, int index) {
  QWidget* form = LoadedForm(name);
  if (!form) return false;
  const QString objectName = index < 0 ? control : control + QString::number(index);
  QWidget* target = form->objectName() == objectName ? form : form->findChild<QWidget*>(objectName);
  if (!target) return false;
  target->setFocus(Qt::OtherFocusReason);
  return true;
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
