/*
 * Supplies design case 11, which keeps both stirrup flags off and uses the rock-bolt step tree.
 */
#include "cases/nori_rock_kusabi_t2.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriRockKusabiT2::CNoriRockKusabiT2() : CStepCase(11) { SetNoriName("ロックボルト工併用 [ ２段Ａ ]"); }

// Both flags are off here but on in the anchor twin, case 12.
void CNoriRockKusabiT2::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockKusabiT2::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockKusabiT2::SetTree(int16_t syousaType) { return MainModule2::SetRockStepTree(syousaType); }
