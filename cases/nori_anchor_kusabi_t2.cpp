/*
 * Supplies design case 12, ground anchors with two-stage collapse A, with both stirrup flags on
 * and the shared anchor steps.
 */
#include "cases/nori_anchor_kusabi_t2.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorKusabiT2::CNoriAnchorKusabiT2() : CStepCase(12) { SetNoriName("グラウンドアンカー工併用 [ ２段Ａ ]"); }

void CNoriAnchorKusabiT2::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

void CNoriAnchorKusabiT2::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Needs the base record handled first; it may then adjust the stirrup data.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorKusabiT2::SetTree(int16_t syousaType) { return StepCaptions::AnchorSteps(syousaType); }
