/*
 * Supplies design case 14, ground anchors with two-stage collapse B, with both stirrup flags on
 * and the shared anchor steps.
 */
#include "cases/nori_anchor_kusabi2.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorKusabi2::CNoriAnchorKusabi2() : CStepCase(14) { SetNoriName("グラウンドアンカー工併用 [ ２段Ｂ ]"); }

void CNoriAnchorKusabi2::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

void CNoriAnchorKusabi2::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Follows the base call so that loaded values are in place first.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorKusabi2::SetTree(int16_t syousaType) { return StepCaptions::AnchorSteps(syousaType); }
