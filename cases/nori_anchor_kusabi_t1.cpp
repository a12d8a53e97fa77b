/*
 * Supplies design case 7, whose stirrup flags both start on, unlike those of its rock-bolt twin,
 * case 6.
 */
#include "cases/nori_anchor_kusabi_t1.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorKusabiT1::CNoriAnchorKusabiT1() : CStepCase(7) { SetNoriName("グラウンドアンカー工併用 [ くさびＡ ]"); }

void CNoriAnchorKusabiT1::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

void CNoriAnchorKusabiT1::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Kept after the base call, so the record cannot overwrite what the helper sets.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorKusabiT1::SetTree(int16_t syousaType) { return StepCaptions::AnchorSteps(syousaType); }
