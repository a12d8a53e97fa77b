/*
 * Supplies design case 4, which keeps both stirrup flags off and uses the rock-bolt step tree.
 */
#include "cases/nori_rock_line.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriRockLine::CNoriRockLine() : CStepCase(4) { SetNoriName("ロックボルト工併用 [ 直線 ]"); }

void CNoriRockLine::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockLine::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Acts on the stirrup data only once the base record is done.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockLine::SetTree(int16_t syousaType) { return MainModule2::SetRockStepTree(syousaType); }
