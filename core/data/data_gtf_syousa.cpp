/*
 * Resets and stores one tension check as six reals and a flag, 50 bytes that count twice in the
 * fixed size of a candidate's record.
 */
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
  io.BeginObject("CDataGTFSyousa");
  io.Real(isLoad, Pud, "Pud");
  io.Real(isLoad, f, "f");
  io.Real(isLoad, Zeta, "Zeta");
  io.Real(isLoad, Zeta1, "Zeta1");
  io.Real(isLoad, Zeta2, "Zeta2");
  io.Real(isLoad, AnzenSyousa, "AnzenSyousa");
  io.Int16(isLoad, Hantei, "Hantei");
  io.EndObject();
}
