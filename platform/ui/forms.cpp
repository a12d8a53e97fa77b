#include "platform/ui/forms.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QHash>
#include <QBoxLayout>
#include <QLayout>
#include <QMainWindow>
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
      // A page stands at its natural size at the host's top left; one that
      // grows in height (a result list) takes the host's height.
      const bool tall = form->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
      if (auto* box = qobject_cast<QBoxLayout*>(host->layout()))
        box->addWidget(form, 0, tall ? Qt::AlignLeft : Qt::AlignLeft | Qt::AlignTop);
      else if (QLayout* layout = host->layout())
        layout->addWidget(form);
    }
  }
  form->show();
  form->raise();
  if (form->isWindow()) form->activateWindow();
  OrderTabsByPlace(*form);
  return form;
}

void OrderTabsByPlace(QWidget& form) {
  QCoreApplication::sendPostedEvents(&form, QEvent::LayoutRequest);
  if (QLayout* layout = form.layout()) layout->activate();
  // The stops: controls that take Tab, each once; what sits inside a
  // control (a grid's view, a list's edit line) counts as that control,
  // except the part the control hands its focus to.
  auto takesTab = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
  struct Stop {
    QWidget* widget;
    QRect place;
  };
  std::vector<Stop> stops;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (w->isWindow() || !takesTab(w) || w->focusProxy()) continue;
    bool inner = false;
    for (QWidget* p = w->parentWidget(); p && p != &form; p = p->parentWidget())
      if ((p->focusProxy() && p->focusProxy() != w) || qobject_cast<QAbstractItemView*>(p) ||
          qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) {
        inner = true;
        break;
      }
    if (inner) continue;
    QWidget* shown = w;  // a proxy's place is its control's
    for (QWidget* p = w->parentWidget(); p && p != &form; p = p->parentWidget())
      if (p->focusProxy() == w) shown = p;
    stops.push_back({w, QRect(shown->mapTo(&form, QPoint(0, 0)), shown->size())});
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); });
  // Lines: what stands beside the first control of a line belongs to it;
  // within a line from left to right.
  for (std::size_t first = 0; first < stops.size();) {
    std::size_t end = first + 1;
    while (end < stops.size() && stops[end].place.center().y() <= stops[first].place.bottom()) ++end;
    std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(first), stops.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Stop& a, const Stop& b) { return a.place.left() < b.place.left(); });
    first = end;
  }
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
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

namespace {

// The window a dialog opens over: its owner's, else the active window, else
// the main window shown.
QWidget* WindowOver(const QDialog& dialog, QWidget* owner) {
  if (owner) return owner->window();
  if (QWidget* active = QApplication::activeWindow(); active && active != &dialog) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &dialog && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

}  // namespace

void SetDialogFrame(QDialog& dialog) {
  // A window that opens maximised (the preview) is a window, not a dialog.
  if (dialog.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  Qt::WindowFlags flags = dialog.windowFlags();
  if (flags & Qt::FramelessWindowHint) return;
  flags &= ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint);
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (flags != dialog.windowFlags()) dialog.setWindowFlags(flags);
}

int16_t ShowModal(QDialog& dialog, QWidget* owner) {
  static ExecRunner exec;
  SetDialogFrame(dialog);
  // Over its window: a dialog that was not placed is centred over it.
  QWidget* over = WindowOver(dialog, owner);
  if (over && !dialog.parentWidget()) {
    dialog.winId();
    if (QWindow* handle = dialog.windowHandle(); handle && over->windowHandle())
      handle->setTransientParent(over->windowHandle());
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
