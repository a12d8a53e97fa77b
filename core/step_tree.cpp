/*
 * Describes the step buttons for the current construction method. SetRockStepTree and
 * SetBasicStepTree choose a caption list by KouhouType, CaptionSteps numbers it from 0 and hides
 * what is left, and SetStepItem stores each entry in StepItems and notifies OnStepItemChanged. A
 * method without a list returns 0 before any of this, so the previous captions stay in place.
 */
#include "core/step_tree.h"

#include "core/shared_state.h"

namespace MainModule2 {

// The result is the caption count less one: eight captions give 7 and hide steps 8 to 11. An empty
// caption inside the list hides its step but still uses up the index. Pass at most twelve, as
// SetStepItem drops the excess while the result still counts it.
int16_t CaptionSteps(std::initializer_list<std::string> captions) {
  int16_t index = 0;
  for (const std::string& caption : captions) SetStepItem(index++, caption, -1);
  const int16_t last = static_cast<int16_t>(index - 1);
  for (; index < kStepCount; ++index) SetStepItem(index, "", -1);
  return last;
}

std::string StrengthStep(int16_t syousaType) { return syousaType != 0 ? "設計基準強度" : "性能照査の条件"; }

void SetStepItem(int16_t index, const std::string& caption, int16_t enabled) {
  if (index < 0 || index >= kStepCount) return;
  StepItem& item = StepItems[static_cast<std::size_t>(index)];
  if (!caption.empty()) item.caption = caption;
  item.visible = !caption.empty();
  item.enabled = enabled;
  // Called after all three fields are stored, so the listener reads a finished item; it fires even
  // when nothing differs.
  if (OnStepItemChanged) OnStepItemChanged(index);
}

int16_t SetRockStepTree(int16_t syousaType) {
  switch (KouhouType) {
    case kKouhouFukituke:
    case kKouhouDaikei:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "ロックボルトの配置計画",
                      "安定計算と設計荷重", "ロックボルト材の選定", "作用荷重", "応力度の照査条件",
                      StrengthStep(syousaType), kBearingAndPlateStep, "計算結果"});
    case kKouhouSoilCrete:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重と係数の設定", "安定計算と設計荷重",
                      "ロックボルト材の選定", "作用荷重", "計算結果"});
    case kKouhouRTFrame:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "安定計算と設計荷重",
                      "ロックボルト材の選定", "作用荷重", "応力度の照査条件", "性能照査の条件", kBearingAndPlateStep,
                      "計算結果"});
    // Easy-shelf has a list among the frame-only cases but none here; the GT frame has none in
    // either function.
    default:
      return 0;
  }
}

int16_t SetBasicStepTree(int16_t syousaType) {
  switch (KouhouType) {
    case kKouhouFukituke:
    case kKouhouDaikei:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "応力度の照査条件",
                      StrengthStep(syousaType), "主アンカーの検討", "計算結果"});
    case kKouhouSoilCrete:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重と係数の設定", "計算結果"});
    case kKouhouEasyShelf:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "主アンカーの検討", "計算結果"});
    case kKouhouRTFrame:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "性能照査の条件",
                      "主アンカーの検討", "計算結果"});
    default:
      return 0;
  }
}

}  // namespace MainModule2
