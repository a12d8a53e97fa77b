/*
 * Supplies design case 20, the GT frame with a circular-arc collapse, with both stirrup flags off.
 */
#include "cases/nori_gtframe_enko.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriGTFrameEnko::CNoriGTFrameEnko() : CStepCase(20) { SetNoriName("のり中間崩壊 [円弧]"); }

void CNoriGTFrameEnko::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriGTFrameEnko::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

// The check type is ignored: this case has one step list for every value.
int16_t CNoriGTFrameEnko::SetTree(int16_t /*syousaType*/) { return StepCaptions::GTFrameSteps(); }
