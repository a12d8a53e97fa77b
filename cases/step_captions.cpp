#include "cases/step_captions.h"

#include "core/shared_state.h"
#include "core/step_tree.h"

namespace StepCaptions {

namespace {

std::string StrengthStep(int16_t syousaType) { return syousaType != 0 ? "設計基準強度" : "性能照査の条件"; }
const std::string kBearingAndPlate = "支圧応力度の照査\r\nプレートの検討";

}  // namespace

int16_t Caption(std::initializer_list<std::string> captions) {
  int16_t index = 0;
  for (const std::string& caption : captions) MainModule2::SetStepItem(index++, caption, -1);
  const int16_t last = static_cast<int16_t>(index - 1);
  for (; index < kStepCount; ++index) MainModule2::SetStepItem(index, "", -1);
  return last;
}

int16_t AnchorSteps(int16_t syousaType) {
  return Caption({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "アンカーの配置計画",
                  "安定計算と設計荷重", "アンカー材の選定", "作用荷重", "応力度の照査条件", StrengthStep(syousaType),
                  kBearingAndPlate, "計算結果"});
}

int16_t AnchorFreeSteps(int16_t syousaType) {
  return Caption({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "アンカーの配置計画",
                  "アンカー材の選定", "作用荷重", "応力度の照査条件", StrengthStep(syousaType), kBearingAndPlate,
                  "計算結果"});
}

int16_t RockFreeSteps(int16_t syousaType) {
  switch (KouhouType) {
    case kKouhouFukituke:
    case kKouhouDaikei:
      return Caption({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "ロックボルトの配置計画",
                      "ロックボルト材の選定", "作用荷重", "応力度の照査条件", StrengthStep(syousaType),
                      kBearingAndPlate, "計算結果"});
    case kKouhouSoilCrete:
      return Caption({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重と係数の設定", "設計荷重の設定",
                      "ロックボルト材の選定", "作用荷重", "計算結果"});
    default:
      return 0;
  }
}

int16_t RyokukaSteps(int16_t syousaType) {
  if (KouhouType != kKouhouFukituke && KouhouType != kKouhouDaikei) return 0;
  return Caption({"現場の設定", "のり勾配と形状", "のり枠の設定", "荷重の条件", "応力度の照査条件\r\n(横枠のみ検討)",
                  StrengthStep(syousaType), "主アンカーの検討", "計算結果"});
}

int16_t GTFrameSteps() {
  return Caption({"現場の設定", "のり勾配と崩壊規模", "枠の設定", "係数の設定", "枠の配置条件", "計算結果"});
}

int16_t SankouKentouSteps() { return Caption({"条件設定", "計算結果"}); }

}  // namespace StepCaptions
