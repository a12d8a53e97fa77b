/*
 * Supplies design case 2's title, stirrup defaults (both flags off), record handling and basic
 * step tree.
 */
#include "cases/nori_kusabi.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriKusabi::CNoriKusabi() : CStepCase(2) { SetNoriName("のり中間崩壊 [ くさび ]"); }

void CNoriKusabi::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriKusabi::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Follows the base record, so loaded values do not replace its settings.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriKusabi::SetTree(int16_t syousaType) { return MainModule2::SetBasicStepTree(syousaType); }
