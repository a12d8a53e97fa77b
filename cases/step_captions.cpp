/*
 * Builds the caption list of a case family and passes it to CaptionSteps, whose result each
 * function returns. A caption's position is its step number, so the lists must keep the order and
 * length of the rows in the page tables.
 */
#include "cases/step_captions.h"

#include "core/shared_state.h"
#include "core/step_tree.h"

namespace StepCaptions {

using MainModule2::CaptionSteps;
using MainModule2::StrengthStep;
using MainModule2::kBearingAndPlateStep;

// Twelve captions give steps 0 to 11; StrengthStep supplies step 9, whose form also depends on the
// design method.
int16_t AnchorSteps(int16_t syousaType) {
  return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "アンカーの配置計画",
                  "安定計算と設計荷重", "アンカー材の選定", "作用荷重", "応力度の照査条件", StrengthStep(syousaType),
                  kBearingAndPlateStep, "計算結果"});
}

// Without the stability step, later steps move down by one: the anchor material is step 5 and the
// result step 10.
int16_t AnchorFreeSteps(int16_t syousaType) {
  return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "アンカーの配置計画",
                  "アンカー材の選定", "作用荷重", "応力度の照査条件", StrengthStep(syousaType), kBearingAndPlateStep,
                  "計算結果"});
}

int16_t RockFreeSteps(int16_t syousaType) {
  switch (KouhouType) {
    case kKouhouFukituke:
    case kKouhouDaikei:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重の条件", "ロックボルトの配置計画",
                      "ロックボルト材の選定", "作用荷重", "応力度の照査条件", StrengthStep(syousaType),
                      kBearingAndPlateStep, "計算結果"});
    case kKouhouSoilCrete:
      return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "のり枠の設定", "荷重と係数の設定", "設計荷重の設定",
                      "ロックボルト材の選定", "作用荷重", "計算結果"});
    // Under other methods no captions are set.
    default:
      return 0;
  }
}

int16_t RyokukaSteps(int16_t syousaType) {
  if (KouhouType != kKouhouFukituke && KouhouType != kKouhouDaikei) return 0;
  // Eight captions, so the result is step 7; the line break splits the step 4 caption in two.
  return CaptionSteps({"現場の設定", "のり勾配と形状", "のり枠の設定", "荷重の条件", "応力度の照査条件\r\n(横枠のみ検討)",
                  StrengthStep(syousaType), "主アンカーの検討", "計算結果"});
}

int16_t GTFrameSteps() {
  return CaptionSteps({"現場の設定", "のり勾配と崩壊規模", "枠の設定", "係数の設定", "枠の配置条件", "計算結果"});
}

int16_t SankouKentouSteps() { return CaptionSteps({"条件設定", "計算結果"}); }

}  // namespace StepCaptions
