/*
 * Supplies design case 23, the wedge counterpart of case 10, with the same stirrup defaults and
 * basic step tree.
 */
#include "cases/nori_jyobu_syamen_t.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriJyobuSyamenT::CNoriJyobuSyamenT() : CStepCase(23) { SetNoriName("のり肩崩壊＋上部斜面[ くさび ]"); }

void CNoriJyobuSyamenT::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriJyobuSyamenT::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Called for loads and saves alike; the helper is told which by isLoad.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriJyobuSyamenT::SetTree(int16_t syousaType) { return MainModule2::SetBasicStepTree(syousaType); }
