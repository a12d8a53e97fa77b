// Message boxes. Every message of the program goes through MsgBox, so a
// test can put a recorder in place of the real boxes and answer from a
// script: no test ever blocks on a modal window.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ui {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers, numbered as the design's runtime numbers them.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message {
  std::string text;  // lines separated by "\r", as the design writes them
  std::string title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgResult Show(const Message& message) = 0;
};

// Shows a message through the installed service (a Qt message box unless a
// test installed another).
MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title);

// Puts a service in place of the real boxes; nullptr restores them.
void SetMessageService(MessageService* service);

// Runs before every message, whichever service shows it (the wait windows
// close so that none stands over a message).
void SetBeforeMessage(void (*hook)());

// Keeps every message and answers from a script (the first button's answer
// once the script is used up).
class MessageRecorder : public MessageService {
 public:
  MessageRecorder() { SetMessageService(this); }
  ~MessageRecorder() override { SetMessageService(nullptr); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  MsgResult Show(const Message& message) override;
  void Answer(MsgResult result) { answers_.push_back(result); }

  const std::vector<Message>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::vector<Message> shown_;
  std::deque<MsgResult> answers_;
};

}  // namespace ui
