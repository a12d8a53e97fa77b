/*
 * Remembers the window only if it was enabled, and holds window and page in QPointers, so the
 * destructor skips whichever was deleted during the run instead of touching a dangling pointer.
 */
#include "results/disabled_while.h"

#include <utility>

namespace results {

DisabledWhile::DisabledWhile(QWidget* window) : window_(window && window->isEnabled() ? window : nullptr) {
  if (window_) window_->setEnabled(false);
}

DisabledWhile::DisabledWhile(QWidget& page, std::function<void(bool enabled)> buttons)
    : DisabledWhile(page.window() != &page ? page.window() : nullptr) {
  page_ = &page;
  buttons_ = std::move(buttons);
  if (buttons_) buttons_(false);
}

DisabledWhile::~DisabledWhile() {
  if (window_) window_->setEnabled(true);
  if (page_ && buttons_) buttons_(true);
}

}  // namespace results
