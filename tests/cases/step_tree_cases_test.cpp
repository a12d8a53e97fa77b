/*
 * Drives a table of design cases through SetTree and checks the last step number it returns, one
 * caption and which steps are visible. The method goes in through the global KouhouType and the
 * steps come back in the global StepItems, so both are set afresh for each row before the case is
 * created.
 */
#include <gtest/gtest.h>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/step_tree.h"

namespace {

TEST(CaseSteps, EachCaseCaptionsItsStepsPerMethod) {
  struct Case {
    int16_t caseNo;
    int16_t method;
    int16_t syousaType;
    int16_t last;
    int16_t checkStep;
    const char* caption;
  };
  const Case cases[] = {
      {0, 0, 1, 7, 4, "応力度の照査条件\r\n(横枠のみ検討)"},
      {0, 1, 1, 0, -1, ""},
      {3, 0, 1, 7, 5, "設計基準強度"},
      {3, 0, 0, 7, 5, "性能照査の条件"},
      {3, 2, 1, 5, 4, "主アンカーの検討"},
      {4, 0, 1, 11, 4, "ロックボルトの配置計画"},
      {4, 1, 1, 7, 7, "計算結果"},
      {5, 0, 0, 11, 9, "性能照査の条件"},
      {15, 0, 1, 10, 9, "支圧応力度の照査\r\nプレートの検討"},
      {15, 1, 1, 7, 4, "設計荷重の設定"},
      {16, 0, 1, 10, 8, "設計基準強度"},
      {17, 0, 1, 1, 0, "条件設定"},
      {18, 0, 1, 11, 4, "アンカーの配置計画"},
      {19, 4, 1, 11, 11, "計算結果"},
      {20, 3, 1, 5, 2, "枠の設定"},
      {21, 3, 0, 5, 4, "枠の配置条件"},
      {22, 5, 0, 6, 4, "性能照査の条件"},
      {23, 1, 1, 4, 4, "計算結果"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " method " << c.method);
    ResetSharedState();
    KouhouType = c.method;
    StepItems = {};
    auto nori = CreateDesignCase(c.caseNo);
    EXPECT_EQ(nori->SetTree(c.syousaType), c.last);
    // A checkStep of -1 means the row has no step to look at; testing it first keeps a negative
    // number out of the cast to size_t.
    if (c.checkStep >= 0) {
      EXPECT_EQ(StepItems[static_cast<std::size_t>(c.checkStep)].caption, c.caption);
      EXPECT_TRUE(StepItems[static_cast<std::size_t>(c.checkStep)].visible);
    }
    // With last 7, the steps from 8 on must be hidden. A last of 0 skips the loop.
    for (int i = c.last + 1; c.last > 0 && i < kStepCount; ++i) EXPECT_FALSE(StepItems[static_cast<std::size_t>(i)].visible) << i;
  }
  ResetSharedState();
}

}  // namespace
