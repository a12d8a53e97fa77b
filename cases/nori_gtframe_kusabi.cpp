/*
 * Supplies design case 21, the GT frame with a wedge collapse at the shoulder, with both stirrup
 * flags off.
 */
#include "cases/nori_gtframe_kusabi.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriGTFrameKusabi::CNoriGTFrameKusabi() : CStepCase(21) { SetNoriName("のり肩崩壊 [くさび]"); }

void CNoriGTFrameKusabi::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriGTFrameKusabi::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

// The step list is the same whatever check type is passed in.
int16_t CNoriGTFrameKusabi::SetTree(int16_t /*syousaType*/) { return StepCaptions::GTFrameSteps(); }
