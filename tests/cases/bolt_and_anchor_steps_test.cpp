// What the rock-bolt cases (4, 6, 8, 11, 13, 15, 19) and their ground-anchor
// twins (5, 7, 9, 12, 14, 16, 18) do alike, each family with its own flags:
// the pages they hand their objects, and the wedge A cases' θ preset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/step_table.h"
#include "core/common/no_value.h"
#include "tests/cases/step_fixture.h"

namespace {

using steptest::Log;

std::string Named(Stage stage, int16_t) { return StageName(stage); }

class BoltAndAnchorSteps : public steptest::StepFixture {
 protected:
  steptest::RecordingStages stages_{log_, &Named};
};

bool IsAnchorCase(int16_t caseNo) {
  for (int16_t c : {5, 7, 9, 12, 14, 16, 18})
    if (c == caseNo) return true;
  return false;
}

// What differs between the members of a family: the terrain page, its twin
// (the very terrain object of the twin case), the collapse code and the
// layout page. The family flag every page gets is 0 for the rock bolts and
// 1 for the ground anchors (the performance page's 1 and 2); the anchor
// cases keep their frame and layout pages under every method and walk both
// design methods.
TEST_F(BoltAndAnchorSteps, EachCaseHandsItsPagesItsTwinCollapseCodeAndFlags) {
  struct Case {
    int16_t caseNo;
    const char* terrain;
    int houkai;
    const char* layout;
  };
  const Case cases[] = {
      {4, "frmTikeiLine", 0, "frmHaiti2"},      {5, "frmTikeiLine", 0, "frmHaiti2"},
      {6, "frmTikeiKusabiT1", 2, "frmHaiti2"},  {7, "frmTikeiKusabiT1", 2, "frmHaiti2"},
      {8, "frmTikeiKusabi1", 1, "frmHaiti2"},   {9, "frmTikeiKusabi1", 1, "frmHaiti2"},
      {11, "frmTikeiKusabiT2", 4, "frmHaiti3"}, {12, "frmTikeiKusabiT2", 4, "frmHaiti3"},
      {13, "frmTikeiKusabi2", 3, "frmHaiti3"},  {14, "frmTikeiKusabi2", 3, "frmHaiti3"},
      {19, "frmTikeiHeiyouJyobuSyamen", 0, "frmHaiti2"}, {18, "frmTikeiHeiyouJyobuSyamen", 0, "frmHaiti2"},
      {15, "frmTikeiFree", -1, "frmHaiti"},     {16, "frmTikeiFree", -1, "frmHaiti"},
  };
  for (const Case& c : cases) {
    const bool anchor = IsAnchorCase(c.caseNo);
    const int flag = anchor ? 1 : 0;
    for (int16_t method : {0, 4, 1}) {
      for (int16_t st : anchor ? std::vector<int16_t>{0, 1} : std::vector<int16_t>{0}) {
        SCOPED_TRACE("case " + std::to_string(c.caseNo) + " method " + std::to_string(method) + " design " +
                     std::to_string(st));
        CNoriBase& nori = Use(c.caseNo, method);
        const int16_t last = nori.SetTree(st);
        if (anchor) {
          EXPECT_EQ(last, c.caseNo == 16 ? 10 : 11);
        }
        for (int16_t step = 0; step <= last; ++step)
          nori.ShowForm(step == 0 ? -1 : static_cast<int16_t>(step - 1), step, st, st, -1);

        const shell::PageCall* terrain = SetDataOf(c.terrain);
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(terrain->flags, (std::vector<int>{flag}));
        ASSERT_EQ(terrain->objects.size(), 2u);
        EXPECT_EQ(terrain->objects[0], &nori.DataTikei());
        EXPECT_EQ(terrain->objects[1], &NoriArray[static_cast<std::size_t>(steptest::TwinOf(c.caseNo))]->DataTikei());

        const shell::PageCall* stability = SetDataOf("frmAnteiKeisan");
        if (c.houkai < 0) {
          EXPECT_EQ(stability, nullptr);
        } else {
          ASSERT_NE(stability, nullptr);
          EXPECT_EQ(stability->flags, (std::vector<int>{flag, c.houkai}));
        }
        // The soil-crete method lays the rock bolts out on its frame page,
        // but for the free shape.
        const bool layoutPage = anchor || method != 1 || c.caseNo == 15;
        const shell::PageCall* layout = SetDataOf(c.layout);
        EXPECT_EQ(layout != nullptr, layoutPage);
        if (layout) {
          EXPECT_EQ(layout->flags, (std::vector<int>{flag}));
        }
        ASSERT_NE(SetDataOf("frmKajyu"), nullptr);
        EXPECT_EQ(SetDataOf("frmKajyu")->flags, (std::vector<int>{flag}));
        if (anchor || method == 0) {
          ASSERT_NE(SetDataOf("frmJouken"), nullptr);
          EXPECT_EQ(SetDataOf("frmJouken")->flags, (std::vector<int>{flag}));
        }
        if (st == 0 && (anchor || method != 1)) {
          ASSERT_NE(SetDataOf("frmSeinouKeisuu"), nullptr);
          EXPECT_EQ(SetDataOf("frmSeinouKeisuu")->flags, (std::vector<int>{anchor ? 2 : 1}));
        }
        if (anchor) {
          for (const char* other : {"frmHaiti2", "frmHaiti3", "frmHaiti", "frmRockbolt", "frmShiatu", "frmNoriwakuDaikei"})
            if (std::string(other) != c.layout) {
              EXPECT_EQ(SetDataOf(other), nullptr) << other;
            }
        }
        nori.ShowForm(last, -1, st, st, 0);
        MainModule2::UnloadSubForms();
      }
    }
  }
}

// The wedge A cases (6 and 7) preset θ from the first slip-surface angle of
// their terrain, but only when the terrain read back changed or θ has none:
// a θ picked on the stability page survives an unchanged terrain, and a new
// θ raises the flags of the loads and everything after. The wedge B cases
// (8 and 9) never write θ.
TEST_F(BoltAndAnchorSteps, WedgeACaseTakesThetaFromAChangedTerrain) {
  struct Case {
    const char* what;
    int16_t caseNo;
    double thitaBefore;
    bool changeTerrain;
    int16_t getFlag;
    double thitaAfter;
    bool raised;
  };
  const Case cases[] = {
      {"changed terrain", 6, 33, true, -1, 31, true},
      {"no theta yet", 6, kNoValue, false, -1, 30, true},
      {"unchanged terrain keeps the picked theta", 6, 33, false, -1, 33, false},
      {"changed terrain, same angle", 6, 31, true, -1, 31, false},
      {"edits dropped", 6, 33, true, 0, 33, false},
      {"wedge B never writes theta", 8, 33, true, -1, 33, false},
      {"wedge B, no theta", 8, kNoValue, false, -1, kNoValue, false},
      {"changed terrain", 7, 33, true, -1, 31, true},
      {"no theta yet", 7, kNoValue, false, -1, 30, true},
      {"unchanged terrain keeps the picked theta", 7, 33, false, -1, 33, false},
      {"edits dropped", 7, 33, true, 0, 33, false},
      {"wedge B never writes theta", 9, 33, true, -1, 33, false},
  };
  for (const Case& c : cases) {
    for (bool commit : {false, true}) {
      SCOPED_TRACE("case " + std::to_string(c.caseNo) + ": " + c.what + (commit ? ", committed in place" : ""));
      CNoriBase& nori = Use(c.caseNo, 0);
      nori.DataTikei().HeiyouAlpha = {30, 35, 25};
      nori.DataYokusi().Thita = c.thitaBefore;
      OpenStep(nori, 1);
      // The page writes its terrain back as a page does: a change marks the case.
      pages_.listener = [&](const shell::PageCall& call) {
        if (call.op != "GetData" || !c.changeTerrain) return;
        nori.DataTikei().HeiyouAlpha[0] = 31;
        nori.DataTikei().CheckModify(CDataTikei{});
      };
      MainModule2::ClearCaseDirty(c.caseNo);
      const int16_t to = commit ? 1 : 2;
      nori.ShowForm(1, to, 0, 0, c.getFlag);
      if (c.thitaAfter == kNoValue)
        EXPECT_EQ(nori.DataYokusi().Thita, kNoValue);
      else
        EXPECT_DOUBLE_EQ(nori.DataYokusi().Thita, c.thitaAfter);
      for (int flag = 1; flag <= 9; ++flag) {
        const int16_t raised = CalcDirtyFlags[static_cast<std::size_t>(c.caseNo)][static_cast<std::size_t>(flag)];
        if (c.raised) {
          EXPECT_EQ(raised, kTrue) << flag;
        } else if (!c.changeTerrain || c.getFlag == 0) {
          EXPECT_EQ(raised, kFalse) << flag;
        }
      }
      pages_.listener = [this](const shell::PageCall& call) { Record(call); };
      nori.ShowForm(to, -1, 0, 0, 0);
      MainModule2::UnloadSubForms();
    }
  }
}

}  // namespace
