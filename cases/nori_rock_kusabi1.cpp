#include "cases/nori_rock_kusabi1.h"

#include "core/common/no_value.h"

CNoriRockKusabi1::CNoriRockKusabi1() { SetNoriName("ロックボルト工併用 [ くさびＢ ]"); }

void CNoriRockKusabi1::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriRockKusabi1::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}
