#include "cases/nori_sankou_kentou.h"
#include "cases/step_captions.h"

CNoriSankouKentou::CNoriSankouKentou() : CStepCase(17) { SetNoriName("抑止可能な崩壊規模の算出"); }

// The study uses the stirrups as the user left them.
void CNoriSankouKentou::InitDataStarrap() {}

// No stirrup defaults of its own after a record older than version 400.
void CNoriSankouKentou::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
}

int16_t CNoriSankouKentou::SetTree(int16_t /*syousaType*/) { return StepCaptions::SankouKentouSteps(); }
