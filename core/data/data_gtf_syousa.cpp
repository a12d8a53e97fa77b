#include "core/data/data_gtf_syousa.h"

void CDataGTFSyousa::InitData() {
  Pud = kNoValue;
  f = kNoValue;
  Zeta = kNoValue;
  Zeta1 = kNoValue;
  Zeta2 = kNoValue;
  AnzenSyousa = kNoValue;
  Hantei = kFalse;
}

void CDataGTFSyousa::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) {
  io.Real(isLoad, Pud);
  io.Real(isLoad, f);
  io.Real(isLoad, Zeta);
  io.Real(isLoad, Zeta1);
  io.Real(isLoad, Zeta2);
  io.Real(isLoad, AnzenSyousa);
  io.Int16(isLoad, Hantei);
}
