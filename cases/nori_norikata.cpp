#include "cases/nori_norikata.h"

#include "core/common/no_value.h"

CNoriNorikata::CNoriNorikata() { SetNoriName("のり肩崩壊 [ 直線 ]"); }

void CNoriNorikata::InitDataStarrap() {
  DataStarrap().IsStarrap = kFalse;
  DataStarrap().IsMaxd = kFalse;
}

void CNoriNorikata::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  CNoriBase::Serialize(io, isLoad, docver);
  InitDataStarrapOnLoad(*this, isLoad, docver);
}
