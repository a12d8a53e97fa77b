#include "core/data/data_tugite.h"

void CDataTugite::InitData() {
  A = kNoValue;
  fbodCalc = kNoValue;
  fbod = kNoValue;
  C = kNoValue;
  kc = kNoValue;
  Alpha = kNoValue;
  ld = kNoValue;
}

void CDataTugite::Copy(const CDataTugite& vData) {
  A = vData.A;
  fbodCalc = vData.fbodCalc;
  fbod = vData.fbod;
  C = vData.C;
  kc = vData.kc;
  Alpha = vData.Alpha;
  ld = vData.ld;
}

void CDataTugite::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataTugite");
  io.Real(isLoad, A, "A");
  io.Real(isLoad, fbodCalc, "fbodCalc");
  io.Real(isLoad, fbod, "fbod");
  io.Real(isLoad, C, "C");
  io.Real(isLoad, kc, "kc");
  io.Real(isLoad, Alpha, "Alpha");
  io.Real(isLoad, ld, "ld");
  io.EndObject();
}
