/*
 * Shows modal messages and returns the answer, through a service that can be exchanged. MsgBox
 * first runs the hook, then passes a Message to the installed service, or to the Qt one when none
 * is installed. MessageRecorder takes the place of the Qt service, keeping what it is shown and
 * answering from a queue. The service pointer and the hook are shared by the whole program, and
 * the pointer is not owned: a service must stay alive while it is installed.
 */
#include "platform/ui/message_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <QString>

namespace ui {

namespace {

// Has to agree with the first choice that QtMessageService::Show lists for the same buttons, so
// that an unscripted recorder answers as the default button would.
MsgResult FirstButtonAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
  }
  return MsgResult::Ok;
}

class QtMessageService : public MessageService {
 public:
  MsgResult Show(const Message& message) override {
    // Over the active window, but a child of it only while it is enabled:
    // a window switched off during a report would switch the box off too.
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(owner && owner->isEnabled() ? owner : nullptr);
    if (owner && !box.parentWidget()) {
      // Asking for the id creates the native window; before that windowHandle() is null and there
      // is nothing to tie to the owner. The transient tie keeps the box above the owner without
      // making it a child.
      box.winId();
      if (box.windowHandle() && owner->windowHandle()) box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setText(QString::fromStdString(message.text).replace('\r', '\n'));
    box.setIcon(Icon(message.icon));
    struct Choice {
      QMessageBox::StandardButton button;
      MsgResult result;
    };
    // The order matters: the first choice becomes the default button, and the last one answers
    // when the box is closed and no Cancel is listed.
    std::vector<Choice> choices;
    switch (message.buttons) {
      case MsgButtons::Ok: choices = {{QMessageBox::Ok, MsgResult::Ok}}; break;
      case MsgButtons::OkCancel: choices = {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
      case MsgButtons::YesNo: choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}; break;
      case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
      case MsgButtons::RetryCancel:
        choices = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
      case MsgButtons::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, MsgResult::Abort}, {QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Ignore, MsgResult::Ignore}};
        break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& c : choices) all |= c.button;
    box.setStandardButtons(all);
    box.setDefaultButton(choices.front().button);
    const int clicked = box.exec();
    for (const auto& c : choices)
      if (clicked == c.button) return c.result;
    // Closed with the window's close box: the runtime answers Cancel where
    // there is one, else the only button.
    for (const auto& c : choices)
      if (c.result == MsgResult::Cancel) return c.result;
    // This is Ok for a plain Ok box and No for a YesNo box.
    return choices.back().result;
  }

 private:
  static QMessageBox::Icon Icon(MsgIcon icon) {
    switch (icon) {
      case MsgIcon::Critical: return QMessageBox::Critical;
      case MsgIcon::Question: return QMessageBox::Question;
      case MsgIcon::Exclamation: return QMessageBox::Warning;
      case MsgIcon::Information: return QMessageBox::Information;
      case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
  }
};

MessageService* g_service = nullptr;
void (*g_beforeMessage)() = nullptr;

MessageService& Service() {
  static QtMessageService qtService;
  return g_service ? *g_service : qtService;
}

}  // namespace

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  // The hook has to come first, because Show may not return until the user has answered.
  if (g_beforeMessage) g_beforeMessage();
  return Service().Show(Message{text, title, buttons, icon});
}

void SetMessageService(MessageService* service) { g_service = service; }

void SetBeforeMessage(void (*hook)()) { g_beforeMessage = hook; }

MsgResult MessageRecorder::Show(const Message& message) {
  shown_.push_back(message);
  // Answers are used in the order given and are not checked against the buttons. With No scripted
  // once, two YesNo messages return No and then Yes.
  if (answers_.empty()) return FirstButtonAnswer(message.buttons);
  const MsgResult answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace ui
