/*
 * Supplies design case 9, which turns both stirrup flags on and shares its step list with the
 * other non-free anchor cases.
 */
#include "cases/nori_anchor_kusabi1.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorKusabi1::CNoriAnchorKusabi1() : CStepCase(9) { SetNoriName("グラウンドアンカー工併用 [ くさびＢ ]"); }

void CNoriAnchorKusabi1::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

void CNoriAnchorKusabi1::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Also called on saves; isLoad tells the helper which direction is running.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorKusabi1::SetTree(int16_t syousaType) { return StepCaptions::AnchorSteps(syousaType); }
