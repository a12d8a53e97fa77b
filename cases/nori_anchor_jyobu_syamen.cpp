/*
 * Supplies design case 18, an anchor case with both stirrup flags on, whose record is absent from
 * older documents.
 */
#include "cases/nori_anchor_jyobu_syamen.h"

#include "core/common/no_value.h"
#include "cases/step_captions.h"

CNoriAnchorJyobuSyamen::CNoriAnchorJyobuSyamen() : CStepCase(18) {
  SetNoriName("グラウンドアンカー工併用 ( 上部斜面 )[ 直線 ]");
}

void CNoriAnchorJyobuSyamen::InitDataStarrap() {
  DataStarrap().IsStarrap = kTrue;
  DataStarrap().IsMaxd = kTrue;
}

// Documents before version 201 have no record of this case.
void CNoriAnchorJyobuSyamen::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Returns without touching io, so the next record is read from the right place: version 200
  // takes defaults, 201 reads.
  if (isLoad && docver < 201) {
    CNoriBase::InitData();
    return;
  }
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriAnchorJyobuSyamen::SetTree(int16_t syousaType) { return StepCaptions::AnchorSteps(syousaType); }
