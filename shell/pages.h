// The page forms by name: registration, load on first touch, show inside
// the main window's page area, hide, unload, focus; the stand-ins and a
// recorder for tests. The interfaces the pages implement are in
// shell/page_contract.h.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/page_contract.h"

namespace shell {

using PageFactory = std::function<QWidget*()>;

// Makes form `formName` from `factory` from now on (an empty factory
// unregisters it).
void RegisterPage(const QString& formName, PageFactory factory);
// A page class that implements one interface of the contract.
template <class Page>
void RegisterPage() {
  RegisterPage(QString::fromLatin1(Page::kFormName), [] { return static_cast<QWidget*>(new Page); });
}
// Whether a real page (not a stand-in) makes that form.
bool IsPageRegistered(const QString& formName);

// What a form without a registered page loads as. The program registers
// every form and sets none; the controllers' tests set recording stand-ins,
// so that the steps lead through every form without the real pages. An
// empty maker sets none again.
using StandInMaker = std::function<QWidget*(const QString& formName)>;
void SetStandInPages(StandInMaker make);

// The page of that form, loaded now when it is not (a stand-in when no page
// is registered; nullptr when there is none either).
QWidget* LoadPage(const QString& formName);
// The loaded page of that form or nullptr.
QWidget* LoadedPage(const QString& formName);
// The form's interface, loading the page; nullptr when the page does not
// implement it.
template <class Interface>
Interface* PageOf() {
  return dynamic_cast<Interface*>(LoadPage(QString::fromLatin1(Interface::kFormName)));
}

// Where pages show: the main window sets its page area; without one a page
// shows as a window of its own.
void SetPageHost(QWidget* host);
// Loads the page and shows it without blocking.
void ShowPage(const QString& formName);
void HidePage(const QString& formName);
// Runs the page's close handler and destroys it.
void UnloadPage(const QString& formName);
// Focus to the page's control of that objectName (an element of a control
// array: the index is appended); nothing when there is none.
void FocusPage(const QString& formName, const QString& control, int index = -1);

// What was asked of the pages, in order. While a recorder exists every page
// operation is reported to it; the tests' stand-in pages report their SetData,
// GetData and CheckData too, with the objects (null: no object) and the
// literal flags they were given, and answer CheckData from `checkAnswer`.
struct PageCall {
  std::string form;
  std::string op;  // Load, Show, Hide, Unload, Focus, SetData, GetData, CheckData
  std::vector<const void*> objects;
  std::vector<int> flags;
  std::string control;  // Focus only: the control and its index
};

class PageRecorder {
 public:
  PageRecorder();
  ~PageRecorder();
  PageRecorder(const PageRecorder&) = delete;
  PageRecorder& operator=(const PageRecorder&) = delete;

  void Record(PageCall call);
  static PageRecorder* Current();

  std::vector<PageCall> calls;
  // Called after each record (tests merge pages and stages into one log).
  std::function<void(const PageCall&)> listener;
  // The stand-ins' CheckData answer by form name; -1 when not set.
  std::function<int16_t(const std::string& form)> checkAnswer;
};

}  // namespace shell
