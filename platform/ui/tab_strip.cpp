#include "platform/ui/tab_strip.h"

namespace ui {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent) {
  setExpanding(false);
  setDrawBase(true);
  connect(this, &QTabBar::currentChanged, this, [this](int) {
    if (onClick) onClick();
  });
}

int TabStrip::AddTab(const QString& caption) { return addTab(caption) + 1; }

}  // namespace ui
