/*
 * Drives page forms by name on top of the ui form functions and reports each operation to the
 * current recorder, if there is one. Showing a page goes through LoadPage, so a first show is
 * logged as Load, then Show. Hide, unload and focus do nothing and log nothing for a form that is
 * not loaded.
 */
#include "shell/pages.h"

#include <QSet>

#include "platform/ui/forms.h"

namespace shell {

namespace {

PageRecorder* g_recorder = nullptr;

StandInMaker& StandIn() {
  static StandInMaker make;
  return make;
}

QSet<QString>& Registered() {
  static QSet<QString> names;
  return names;
}

void Report(const QString& form, const char* op, std::string control = {}) {
  if (g_recorder) g_recorder->Record({form.toStdString(), op, {}, {}, std::move(control)});
}

}  // namespace

void RegisterPage(const QString& formName, PageFactory factory) {
  if (factory)
    Registered().insert(formName);
  else
    Registered().remove(formName);
  ui::RegisterFormFactory(formName, std::move(factory));
}

bool IsPageRegistered(const QString& formName) { return Registered().contains(formName); }

void SetStandInPages(StandInMaker make) { StandIn() = std::move(make); }

QWidget* LoadedPage(const QString& formName) { return ui::LoadedForm(formName); }

QWidget* LoadPage(const QString& formName) {
  if (QWidget* page = ui::LoadedForm(formName)) return page;
  // The maker is looked up again when the form is made, so replacing or emptying it later also
  // affects forms registered here earlier.
  if (!ui::HasFormFactory(formName) && StandIn())
    ui::RegisterFormFactory(formName, [formName] { return StandIn() ? StandIn()(formName) : nullptr; });
  // Reported before the form is made, so whatever its construction logs comes after Load.
  Report(formName, "Load");
  return ui::LoadForm(formName);
}

void SetPageHost(QWidget* host) { ui::SetFormHost(host); }

void ShowPage(const QString& formName) {
  LoadPage(formName);
  Report(formName, "Show");
  ui::ShowFormModeless(formName);
}

void HidePage(const QString& formName) {
  if (!ui::LoadedForm(formName)) return;
  Report(formName, "Hide");
  ui::HideForm(formName);
}

void UnloadPage(const QString& formName) {
  if (!ui::LoadedForm(formName)) return;
  Report(formName, "Unload");
  ui::UnloadForm(formName);
}

void FocusPage(const QString& formName, const QString& control, int index) {
  if (!ui::LoadedForm(formName)) return;
  Report(formName, "Focus", (index < 0 ? control : control + QString::number(index)).toStdString());
  ui::FocusFormControl(formName, control, index);
}

PageRecorder::PageRecorder() { g_recorder = this; }

PageRecorder::~PageRecorder() {
  // A recorder created later stays current when an earlier one goes.
  if (g_recorder == this) g_recorder = nullptr;
}

PageRecorder* PageRecorder::Current() { return g_recorder; }

void PageRecorder::Record(PageCall call) {
  calls.push_back(std::move(call));
  if (listener) listener(calls.back());
}

}  // namespace shell
