// A row of tabs numbered from 1, as the member-result screens address their
// direction tabs. Click fires whenever the selected tab changes, also when
// code selects one.
#pragma once

#include <QTabBar>
#include <functional>

namespace ui {

class TabStrip : public QTabBar {
 public:
  explicit TabStrip(QWidget* parent = nullptr);

  // Appends a tab and returns its 1-based index.
  int AddTab(const QString& caption);
  int TabCount() const { return count(); }
  QString Caption(int index) const { return tabText(index - 1); }
  void SetCaption(int index, const QString& caption) { setTabText(index - 1, caption); }

  // 1-based; 0 when there is no tab.
  int SelectedIndex() const { return currentIndex() + 1; }
  void SetSelectedIndex(int index) { setCurrentIndex(index - 1); }

  // Hides or shows tab `index` (1-based); the indices of the others stay.
  // Hiding the selected tab selects the nearest visible one (Click fires).
  void SetTabVisible(int index, bool visible);
  bool TabVisible(int index) const { return isTabVisible(index - 1); }

  std::function<void()> onClick;
};

}  // namespace ui
