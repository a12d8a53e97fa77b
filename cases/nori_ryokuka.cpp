/*
 * Supplies design case 0, which keeps both stirrup flags off and has a step list of its own.
 */
#include "cases/nori_ryokuka.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriRyokuka::CNoriRyokuka() : CStepCase(0) { SetNoriName("緑化基礎工"); }

void CNoriRyokuka::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRyokuka::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  // Comes after the base record, so a load cannot undo it.
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRyokuka::SetTree(int16_t syousaType) { return StepCaptions::RyokukaSteps(syousaType); }
