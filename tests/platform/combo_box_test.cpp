/*
 * Drives a ui::ComboBox by code and by key, checking which entry is chosen, when onClick fires and
 * which number each entry carries. The steps of the first test share one box and one counter, so
 * each starts from the state the last one left. An index of -1 means that no entry is chosen.
 */
#include "platform/ui/combo_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/platform/qt_test_util.h"

namespace {

TEST(ComboBox, ClickFiresOnEveryIndexChangeByCodeOrUser) {
  ui::ComboBox box;
  int clicks = 0;
  box.onClick = [&] { ++clicks; };

  struct Step {
    const char* what;
    std::function<void()> act;
    int index;
    // This is a running total, not a count per step: index 7 in a list of three drops the choice
    // and still fires, taking it from 2 to 3.
    int clicks;
  };
  const Step steps[] = {
      {"filling an empty list chooses none", [&] { box.AddItem("文献1"); box.AddItem("文献2"); box.AddItem("文献3"); }, -1, 0},
      {"choosing fires", [&] { box.SetListIndex(0); }, 0, 1},
      {"the same index again: nothing", [&] { box.SetListIndex(0); }, 0, 1},
      {"another index", [&] { box.SetListIndex(2); }, 2, 2},
      {"an index past the list chooses none", [&] { box.SetListIndex(7); }, -1, 3},
      {"back to an entry", [&] { box.SetListIndex(1); }, 1, 4},
      {"adding to a list with a choice keeps it", [&] { box.AddItem("文献4"); }, 1, 4},
      {"the user steps down", [&] { qt_test::PressKey(box, Qt::Key_Down); }, 2, 5},
      {"emptying is silent", [&] { box.Clear(); }, -1, 5},
      {"refilled: none chosen until code chooses", [&] { box.AddItem("a"); box.AddItem("b"); }, -1, 5},
      {"the entry chosen before is chosen again", [&] { box.SetListIndex(1); }, 1, 6},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(box.ListIndex(), s.index);
    EXPECT_EQ(clicks, s.clicks);
  }
  EXPECT_EQ(box.ListCount(), 2);
  EXPECT_EQ(box.List(0), "a");
  EXPECT_EQ(box.Text(), "b");
}

}  // namespace

namespace {

TEST(ComboBox, EntriesCarryItemValues) {
  ui::ComboBox box;
  std::vector<int32_t> chosen;
  // The handler reads ListIndex itself, so the new index must be in place before onClick fires.
  box.onClick = [&] { chosen.push_back(box.ItemData(box.ListIndex())); };
  box.AddItem("D10", 10);
  box.AddItem("D13", 13);
  box.AddItem("なし");
  struct Case {
    int index;
    int32_t value;
  };
  // Entry 2 was added without a number and gives 0, as do the indexes -1 and 3 outside the list,
  // so 0 alone does not tell these apart.
  for (const Case c : {Case{0, 10}, Case{1, 13}, Case{2, 0}, Case{-1, 0}, Case{3, 0}}) {
    EXPECT_EQ(box.ItemData(c.index), c.value) << c.index;
  }
  box.SetItemData(2, -1);
  box.SetItemData(9, 5);  // outside: nothing
  EXPECT_EQ(box.ItemData(2), -1);
  EXPECT_EQ(box.FindItemData(13), 1);
  EXPECT_EQ(box.FindItemData(99), -1);
  box.SetListIndex(box.FindItemData(13));
  box.SetListIndex(0);
  EXPECT_EQ(chosen, (std::vector<int32_t>{13, 10}));
}

}  // namespace
