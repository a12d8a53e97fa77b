/*
 * Supplies design case 16's title, stirrup defaults (both flags on), record handling and step
 * list, which comes from the hand-entered anchor variant.
 */
#include "cases/nori_anchor_free.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorFree::CNoriAnchorFree() : CStepCase(16) { SetNoriName("グラウンドアンカー工併用 [ フリー ]"); }

void CNoriAnchorFree::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

void CNoriAnchorFree::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Runs after the base record, so a load cannot overwrite what it sets.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorFree::SetTree(int16_t syousaType) { return StepCaptions::AnchorFreeSteps(syousaType); }
