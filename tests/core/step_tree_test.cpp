/*
 * Tests which steps each method shows and with which captions. The tree functions read KouhouType,
 * write StepItems and return the last step number, so a test sets the method first and then
 * inspects the items.
 */
#include "core/step_tree.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"

namespace {

class StepTree : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // The items are cleared separately because a hidden step keeps its old caption, which could
    // pass for a new one.
    StepItems = {};
  }
  void TearDown() override { ResetSharedState(); }

  static int VisibleCount() {
    int n = 0;
    for (const auto& item : StepItems) n += item.visible ? 1 : 0;
    return n;
  }
};

TEST_F(StepTree, LastStepPerMethod) {
  struct Case {
    int16_t method;
    int16_t rockLast;
    int16_t basicLast;
  };
  const Case cases[] = {{0, 11, 7}, {1, 7, 4}, {2, 0, 5}, {3, 0, 0}, {4, 11, 7}, {5, 10, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    KouhouType = c.method;
    StepItems = {};
    EXPECT_EQ(MainModule2::SetRockStepTree(1), c.rockLast);
    // Steps count from 0, so a last step of 11 means 12 visible items. A result of 0 means none at
    // all.
    EXPECT_EQ(VisibleCount(), c.rockLast == 0 ? 0 : c.rockLast + 1);
    StepItems = {};
    EXPECT_EQ(MainModule2::SetBasicStepTree(1), c.basicLast);
    EXPECT_EQ(VisibleCount(), c.basicLast == 0 ? 0 : c.basicLast + 1);
  }
}

TEST_F(StepTree, StrengthStepFollowsTheDesignMethod) {
  KouhouType = kKouhouFukituke;
  MainModule2::SetBasicStepTree(1);
  EXPECT_EQ(StepItems[5].caption, "設計基準強度");
  MainModule2::SetBasicStepTree(0);
  EXPECT_EQ(StepItems[5].caption, "性能照査の条件");
  MainModule2::SetRockStepTree(1);
  EXPECT_EQ(StepItems[9].caption, "設計基準強度");
  EXPECT_EQ(StepItems[10].caption, "支圧応力度の照査\r\nプレートの検討");
  MainModule2::SetRockStepTree(0);
  EXPECT_EQ(StepItems[9].caption, "性能照査の条件");
  EXPECT_EQ(StepItems[11].caption, "計算結果");
}

TEST_F(StepTree, EmptyCaptionHidesAndKeepsTheOldText) {
  KouhouType = kKouhouFukituke;
  MainModule2::SetRockStepTree(1);
  KouhouType = kKouhouSoilCrete;
  EXPECT_EQ(MainModule2::SetRockStepTree(1), 7);
  EXPECT_EQ(StepItems[7].caption, "計算結果");
  EXPECT_FALSE(StepItems[8].visible);
  EXPECT_EQ(StepItems[8].caption, "応力度の照査条件");
  EXPECT_EQ(StepItems[8].enabled, -1);

  int changes = 0;
  // Step 12 is out of range and must not notify, hence one change. The callback refers to a local
  // variable, so it is removed before the test ends.
  OnStepItemChanged = [&](int16_t) { ++changes; };
  MainModule2::SetStepItem(3, "x", 0);
  MainModule2::SetStepItem(12, "out of range", -1);
  OnStepItemChanged = nullptr;
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(StepItems[3].enabled, 0);
}

}  // namespace
