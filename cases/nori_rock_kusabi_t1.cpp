/*
 * Supplies design case 6, which keeps both stirrup flags off and uses the rock-bolt step tree.
 */
#include "cases/nori_rock_kusabi_t1.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriRockKusabiT1::CNoriRockKusabiT1() : CStepCase(6) { SetNoriName("ロックボルト工併用 [ くさびＡ ]"); }

void CNoriRockKusabiT1::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockKusabiT1::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Must stay behind the base call, or a load could overwrite its settings.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockKusabiT1::SetTree(int16_t syousaType) { return MainModule2::SetRockStepTree(syousaType); }
