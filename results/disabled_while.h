// A window switched off while a report or drafting run lasts and back on at
// every way out, with the page's report buttons when it has any. Those runs
// handle events as they go: with the window that hosts the page disabled, no
// step click can unload the page meanwhile. A window already off stays as it
// was, so that guards nest.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace results {

class DisabledWhile {
 public:
  explicit DisabledWhile(QWidget* window);
  // The window hosting the page (none while the page is its own window) and
  // the page's buttons through their switch.
  DisabledWhile(QWidget& page, std::function<void(bool enabled)> buttons);
  ~DisabledWhile();
  DisabledWhile(const DisabledWhile&) = delete;
  DisabledWhile& operator=(const DisabledWhile&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> page_;
  std::function<void(bool enabled)> buttons_;
};

}  // namespace results
