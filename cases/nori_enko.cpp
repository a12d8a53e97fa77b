/*
 * Supplies design case 1, which keeps both stirrup flags off and uses the basic step tree.
 */
#include "cases/nori_enko.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriEnko::CNoriEnko() : CStepCase(1) { SetNoriName("のり中間崩壊 [ 円弧 ]"); }

void CNoriEnko::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriEnko::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Comes after the base record, so a load cannot undo it.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriEnko::SetTree(int16_t syousaType) { return MainModule2::SetBasicStepTree(syousaType); }
