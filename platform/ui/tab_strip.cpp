/*
 * Wraps QTabBar with tab numbers that start at 1, and turns a change of the current tab into a
 * call of onClick.
 */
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

void TabStrip::SetTabVisible(int index, bool visible) {
  if (index < 1 || index > count()) return;
  const int i = index - 1;
  if (isTabVisible(i) == visible) return;
  setTabVisible(i, visible);
  if (visible || currentIndex() != i) return;
  // QTabBar keeps a hidden tab current; move to the nearest visible one.
  for (int step = 1; step < count(); ++step) {
    // Right before left: if tab 2 of 3 is hidden, i is 1 and j tries 2 before 0, so tab 3 wins the
    // tie.
    for (const int j : {i + step, i - step}) {
      if (j >= 0 && j < count() && isTabVisible(j)) {
        setCurrentIndex(j);
        return;
      }
    }
  }
}

}  // namespace ui
