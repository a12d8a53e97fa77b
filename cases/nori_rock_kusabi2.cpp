/*
 * Supplies design case 13, which keeps both stirrup flags off and uses the rock-bolt step tree.
 */
#include "cases/nori_rock_kusabi2.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriRockKusabi2::CNoriRockKusabi2() : CStepCase(13) { SetNoriName("ロックボルト工併用 [ ２段Ｂ ]"); }

// Both flags are off here but on in the anchor twin, case 14.
void CNoriRockKusabi2::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockKusabi2::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockKusabi2::SetTree(int16_t syousaType) { return MainModule2::SetRockStepTree(syousaType); }
