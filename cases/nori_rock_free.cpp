/*
 * Supplies design case 15, which keeps both stirrup flags off and takes the hand-entered rock-bolt
 * steps.
 */
#include "cases/nori_rock_free.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriRockFree::CNoriRockFree() : CStepCase(15) { SetNoriName("ロックボルト工併用 [ フリー ]"); }

// The anchor twin, case 16, turns these same two flags on instead.
void CNoriRockFree::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockFree::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockFree::SetTree(int16_t syousaType) { return StepCaptions::RockFreeSteps(syousaType); }
