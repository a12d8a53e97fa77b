/*
 * Supplies design case 5, ground anchors with a straight collapse, with both stirrup flags on and
 * the shared anchor steps.
 */
#include "cases/nori_anchor_line.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorLine::CNoriAnchorLine() : CStepCase(5) { SetNoriName("グラウンドアンカー工併用 [ 直線 ]"); }

// Sets these two flags only; other stirrup fields keep their values.
void CNoriAnchorLine::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

void CNoriAnchorLine::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorLine::SetTree(int16_t syousaType) { return StepCaptions::AnchorSteps(syousaType); }
