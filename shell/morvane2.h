// The wait window of a Word report: "計算書を作成しています。" with a
// cancel button, modeless over the window that started the report, which
// stays usable as far as that window allows. One window per report; its
// cancel click arrives as OnCancelButtonClicked while the report runs
// (the report handles events as it goes).
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace shell {

inline constexpr const char* kWaitWindowText = "計算書を作成しています。";

// A wait window never stands over a message: any message box closes the
// open ones first.
class WaitWindow {
 public:
  WaitWindow() = default;
  virtual ~WaitWindow();
  WaitWindow(const WaitWindow&) = delete;
  WaitWindow& operator=(const WaitWindow&) = delete;

  // Shows the window over owner (its window); none: over nothing.
  void Show(QWidget* owner);
  // Closes an open window; a closed one stays as it is.
  void Close();
  bool IsOpen() const { return open_; }

  std::function<void()> OnCancelButtonClicked;

 protected:
  virtual void ShowWindow(QWidget* owner) = 0;
  virtual void CloseWindow() = 0;
  void CancelClicked() {
    if (OnCancelButtonClicked) OnCancelButtonClicked();
  }

 private:
  bool open_ = false;
};

// Closes every open wait window.
void CloseWaitWindows();

// The real window. A top window of its own rather than a Qt child of the
// owner: the owner is often disabled during the report, and a disabled
// parent would disable the cancel button with it.
class Morvane2 : public WaitWindow {
 public:
  Morvane2();
  ~Morvane2() override;

  // The window itself (snapshots, tests).
  QWidget* Window() const { return window_; }
  QLabel* LabelMessage;
  QPushButton* CancelButton;

 protected:
  void ShowWindow(QWidget* owner) override;
  void CloseWindow() override;

 private:
  QPointer<QWidget> window_;
};

// A new wait window: the real one unless a test put a fake in place.
std::unique_ptr<WaitWindow> NewWaitWindow();

// Tests: every wait window made while it lives is a fake that records its
// owner, its show and its close; PressCancel clicks the cancel button of
// the window that is open.
class WaitWindowRecorder {
 public:
  struct Record {
    QPointer<QWidget> owner;
    bool ownerGiven = false;  // shown with an owner
    int shows = 0;
    int closes = 0;
    bool released = false;  // the object was destroyed
  };

  WaitWindowRecorder();
  ~WaitWindowRecorder();
  WaitWindowRecorder(const WaitWindowRecorder&) = delete;
  WaitWindowRecorder& operator=(const WaitWindowRecorder&) = delete;

  // One per window made, in order.
  std::vector<std::shared_ptr<Record>> windows;
  // A window shown and neither closed nor released.
  bool AnyOpen() const;
  // Clicks cancel on the last open window; false when none is open.
  bool PressCancel();

 private:
  class Fake;
  std::shared_ptr<std::vector<Fake*>> live_;
};

}  // namespace shell
