/*
 * Supplies design case 19, a rock-bolt case with both stirrup flags off, whose record is absent
 * from older documents.
 */
#include "cases/nori_rock_jyobu_syamen.h"

#include "core/common/no_value.h"
#include "core/step_tree.h"

CNoriRockJyobuSyamen::CNoriRockJyobuSyamen() : CStepCase(19) { SetNoriName("ロックボルト工併用 ( 上部斜面 )[ 直線 ]"); }

void CNoriRockJyobuSyamen::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

// Documents before version 201 have no record of this case.
void CNoriRockJyobuSyamen::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // Only loads are tested; saves always write the record. Skipping io here keeps the following
  // record aligned.
  if (isLoad && docver < 201) {
    CNoriBase::InitData();
    return;
  }
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}

int16_t CNoriRockJyobuSyamen::SetTree(int16_t syousaType) { return MainModule2::SetRockStepTree(syousaType); }
