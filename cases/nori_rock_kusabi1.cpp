/*
 * Supplies design case 8, which keeps both stirrup flags off and uses the rock-bolt step tree.
 */
#include "cases/nori_rock_kusabi1.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriRockKusabi1::CNoriRockKusabi1() : CStepCase(8) { SetNoriName("ロックボルト工併用 [ くさびＢ ]"); }

void CNoriRockKusabi1::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockKusabi1::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // The helper receives the case itself and the document version, after the base record has been
  // handled.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockKusabi1::SetTree(int16_t syousaType) { return MainModule2::SetRockStepTree(syousaType); }
