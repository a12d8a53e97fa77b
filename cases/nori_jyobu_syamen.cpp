/*
 * Supplies design case 10, which keeps both stirrup flags off and builds its steps from the basic
 * tree for the given check type.
 */
#include "cases/nori_jyobu_syamen.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriJyobuSyamen::CNoriJyobuSyamen() : CStepCase(10) { SetNoriName("のり肩崩壊＋上部斜面[ 直線 ]"); }

void CNoriJyobuSyamen::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriJyobuSyamen::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Placed after the base record so its settings survive a load.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriJyobuSyamen::SetTree(int16_t syousaType) { return MainModule2::SetBasicStepTree(syousaType); }
