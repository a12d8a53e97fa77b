/*
 * Drives arrays of option buttons and check boxes, and a tab strip, both from code and by
 * simulated user clicks, and records what their click handlers report. A change made by code is
 * expected to fire the same handler as a click, while setting the value already held fires
 * nothing. Each test works on one object throughout, so every expectation includes the effect of
 * the steps before it.
 */
#include "platform/ui/option_button.h"

#include <gtest/gtest.h>

#include "tests/platform/qt_test_util.h"

#include <QWidget>
#include <vector>

#include "platform/ui/tab_strip.h"

namespace {

// The expected click lists are cumulative. Setting button 0 adds a single entry, 0, so the button
// that loses the selection does not report. Clearing the selected button adds none and leaves
// Selected() at -1.
TEST(OptionArray, ClickFiresWhenCodeChangesTheSelection) {
  QWidget frame;
  ui::OptionArray options;
  options.Add(0, "崩壊の深さ L2", &frame);
  options.Add(1, "すべり面勾配 α", &frame);
  std::vector<int> clicks;
  options.onClick = [&](int index) { clicks.push_back(index); };

  struct Step {
    int index;
    bool value;
    std::vector<int> clicks;
    int selected;
  };
  const Step steps[] = {
      {1, true, {1}, 1},        // selecting fires
      {1, true, {1}, 1},        // already selected: nothing
      {0, true, {1, 0}, 0},     // the other one: it fires, and 1 is cleared
      {0, false, {1, 0}, -1},   // clearing the selected one leaves none
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.index);
    options.SetValue(s.index, s.value);
    EXPECT_EQ(clicks, s.clicks);
    EXPECT_EQ(options.Selected(), s.selected);
  }
  options[1].click();  // the user
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
  EXPECT_TRUE(options.Value(1));
  EXPECT_FALSE(options.Value(0));
  EXPECT_EQ(options.LBound(), 0);
  EXPECT_EQ(options.UBound(), 1);
  EXPECT_THROW(options.Button(2), std::out_of_range);
}

// Both arrays use index 0, and each keeps its own selection: choosing in b must not clear button 1
// of a.
TEST(OptionArray, ButtonsOfAnotherFrameAreApart) {
  QWidget frameA, frameB;
  ui::OptionArray a, b;
  a.Add(0, "Aタイプ", &frameA);
  a.Add(1, "Bタイプ", &frameA);
  b.Add(0, "x", &frameB);
  a.SetValue(1, true);
  b.SetValue(0, true);
  EXPECT_TRUE(a.Value(1));
  EXPECT_TRUE(b.Value(0));
}

// Index 3 is the box's key and not its position, as it is the sole box added. The count goes to 1
// for checked, 3 after grayed and unchecked, and 4 after the click.
TEST(CheckArray, ClickFiresOnEveryChangeOfValue) {
  QWidget frame;
  ui::CheckArray boxes;
  boxes.Add(3, "上載荷重を考慮する", &frame);
  int clicks = 0;
  boxes.onClick = [&](int index) {
    EXPECT_EQ(index, 3);
    ++clicks;
  };
  boxes.SetValue(3, ui::kChecked);
  boxes.SetValue(3, ui::kChecked);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(boxes.Value(3), ui::kChecked);
  boxes.SetValue(3, ui::kGrayed);
  boxes.SetValue(3, ui::kUnchecked);
  EXPECT_EQ(clicks, 3);
  boxes[3].click();
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(boxes.Value(3), ui::kChecked);
}

TEST(TabStrip, TabsCountFromOneAndClickFollowsTheSelection) {
  ui::TabStrip tabs;
  int clicks = 0;
  EXPECT_EQ(tabs.AddTab("縦方向"), 1);
  tabs.onClick = [&] { ++clicks; };
  EXPECT_EQ(tabs.AddTab("横方向"), 2);
  // The first tab is selected without being asked for, and adding a second does not move the
  // selection.
  EXPECT_EQ(tabs.SelectedIndex(), 1);
  tabs.SetSelectedIndex(2);
  tabs.SetSelectedIndex(2);
  EXPECT_EQ(tabs.SelectedIndex(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tabs.Caption(2), "横方向");
}

}  // namespace
