/*
 * Supplies design case 22, the wedge counterpart of case 3, with both stirrup flags off and the
 * basic step tree.
 */
#include "cases/nori_norikata_t.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriNorikataT::CNoriNorikataT() : CStepCase(22) { SetNoriName("のり肩崩壊 [ くさび ]"); }

void CNoriNorikataT::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriNorikataT::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Runs last, so the record is already read when it acts.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriNorikataT::SetTree(int16_t syousaType) { return MainModule2::SetBasicStepTree(syousaType); }
