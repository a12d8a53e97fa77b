/*
 * Supplies design case 3, which keeps both stirrup flags off and uses the basic step tree.
 */
#include "cases/nori_norikata.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriNorikata::CNoriNorikata() : CStepCase(3) { SetNoriName("のり肩崩壊 [ 直線 ]"); }

// Writes only these two flags and leaves other stirrup data as it is.
void CNoriNorikata::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriNorikata::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriNorikata::SetTree(int16_t syousaType) { return MainModule2::SetBasicStepTree(syousaType); }
