/*
 * Keeps a shared list of the wait windows that are open and makes new ones through a replaceable
 * factory. Show enters the object in the list before calling the virtual ShowWindow; Close takes
 * it out before calling CloseWindow. The hook that Show installs runs the same Close on whatever
 * is still listed when a message is about to appear. List and factory are plain statics without a
 * lock, so calls belong on the GUI thread.
 */
#include "shell/morvane2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/ui/message_service.h"
#include "shell/document_file.h"

namespace shell {

namespace {

// Returned by reference so that the recorder can assign it; an empty function selects the real
// window.
std::function<std::unique_ptr<WaitWindow>()>& Factory() {
  static std::function<std::unique_ptr<WaitWindow>()> factory;
  return factory;
}

// The pointers don't own their windows, so an entry must be gone before its object dies; Close and
// the destructor see to that.
std::vector<WaitWindow*>& OpenWindows() {
  static std::vector<WaitWindow*> open;
  return open;
}

void Forget(WaitWindow* window) {
  auto& open = OpenWindows();
  open.erase(std::remove(open.begin(), open.end(), window), open.end());
}

}  // namespace

// The derived part is already destroyed here, so CloseWindow can't be called; a derived class
// takes down its own window in its destructor.
WaitWindow::~WaitWindow() { Forget(this); }

void WaitWindow::Show(QWidget* owner) {
  ui::SetBeforeMessage(&CloseWaitWindows);
  // Showing an open window again adds no second entry, but ShowWindow still runs.
  if (!open_) OpenWindows().push_back(this);
  open_ = true;
  ShowWindow(owner);
}

void WaitWindow::Close() {
  if (!open_) return;
  // Cleared before CloseWindow, so a nested Close returns at once.
  open_ = false;
  Forget(this);
  CloseWindow();
}

void CloseWaitWindows() {
  const std::vector<WaitWindow*> open = OpenWindows();  // a copy: each close forgets its window
  for (WaitWindow* window : open) window->Close();
}

Morvane2::Morvane2() {
  window_ = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window_->setObjectName("Morvane2");
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  window_->setWindowTitle(QString::fromStdString(AppTitle));
  window_->setWindowModality(Qt::NonModal);
  LabelMessage = new QLabel(QString::fromUtf8(kWaitWindowText), window_);
  LabelMessage->setObjectName("LabelMessage");
  LabelMessage->setAlignment(Qt::AlignCenter);
  CancelButton = new QPushButton("キャンセル", window_);
  CancelButton->setObjectName("CancelButton");
  // With window_ as context the connection ends with the widget, so the captured this isn't used
  // after the destructor deletes it.
  QObject::connect(CancelButton, &QPushButton::clicked, window_, [this] { CancelClicked(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CancelButton);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(24, 18, 24, 14);
  layout->addWidget(LabelMessage);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  window_->setMinimumWidth(300);
}

Morvane2::~Morvane2() { delete window_.data(); }

void Morvane2::ShowWindow(QWidget* owner) {
  if (!window_) return;
  QWidget* top = owner ? owner->window() : nullptr;
  window_->adjustSize();
  window_->winId();  // the native window, so that it can have an owner
  if (top && top->windowHandle()) window_->windowHandle()->setTransientParent(top->windowHandle());
  // Needs the size set by adjustSize above. An owner frame 1000 wide at x 100 has its centre at
  // 599, which puts a 300 wide window at x 450.
  if (top) {
    QRect frame = window_->frameGeometry();
    frame.moveCenter(top->frameGeometry().center());
    window_->move(frame.topLeft());
  }
  window_->show();
  window_->raise();
}

void Morvane2::CloseWindow() {
  if (window_) window_->hide();
}

std::unique_ptr<WaitWindow> NewWaitWindow() {
  if (Factory()) return Factory()();
  return std::make_unique<Morvane2>();
}

class WaitWindowRecorder::Fake : public WaitWindow {
 public:
  Fake(std::shared_ptr<std::vector<Fake*>> live, std::shared_ptr<Record> record)
      : live_(std::move(live)), record_(std::move(record)) {
    live_->push_back(this);
  }
  ~Fake() override {
    record_->released = true;
    live_->erase(std::remove(live_->begin(), live_->end(), this), live_->end());
  }
  bool Open() const { return record_->shows > record_->closes; }
  void Press() { CancelClicked(); }

 protected:
  void ShowWindow(QWidget* owner) override {
    record_->owner = owner;
    record_->ownerGiven = owner != nullptr;
    ++record_->shows;
  }
  void CloseWindow() override { ++record_->closes; }

 private:
  std::shared_ptr<std::vector<Fake*>> live_;  // outlives the recorder when a window does
  std::shared_ptr<Record> record_;
};

WaitWindowRecorder::WaitWindowRecorder() : live_(std::make_shared<std::vector<Fake*>>()) {
  // The lambda holds this, so the destructor must clear the factory. Record ownership is shared
  // with the fake, which keeps the counts readable after the window is gone.
  Factory() = [this]() -> std::unique_ptr<WaitWindow> {
    windows.push_back(std::make_shared<Record>());
    return std::make_unique<Fake>(live_, windows.back());
  };
}

WaitWindowRecorder::~WaitWindowRecorder() {
  Factory() = nullptr;
  // A window still alive no longer reports here.
  for (Fake* fake : *live_) fake->OnCancelButtonClicked = nullptr;
}

bool WaitWindowRecorder::AnyOpen() const {
  return std::any_of(live_->begin(), live_->end(), [](const Fake* f) { return f->Open(); });
}

bool WaitWindowRecorder::PressCancel() {
  // Runs backwards to reach the newest window first, and returns right after Press because the
  // handler may destroy the window and so invalidate the iterator.
  for (auto it = live_->rbegin(); it != live_->rend(); ++it) {
    if ((*it)->Open()) {
      (*it)->Press();
      return true;
    }
  }
  return false;
}

}  // namespace shell
