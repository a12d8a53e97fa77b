#include "core/data/data_kentou_kekka.h"

void CDataKentouKekka::InitData() {
  ly = kNoValue;
  lx = kNoValue;
  lc = kNoValue;
  bb = kNoValue;
  hh = kNoValue;
  dd = kNoValue;
  TumeH = kNoValue;
  TekkinNo = kNoValueInt16;
  TekkinHonsuu = kNoValueInt16;
  MaxHonsuu = kNoValueInt16;
  H1.fill(kNoValue);
  L1.fill(kNoValue);
  TekkinRyo = kNoValue;
  p = kNoValue;
  k = kNoValue;
  j = kNoValue;
  MmaxBase = kNoValue;
}

void CDataKentouKekka::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) {
  io.Real(isLoad, lx);
  io.Real(isLoad, ly);
  io.Real(isLoad, lc);
  io.Real(isLoad, bb);
  io.Real(isLoad, hh);
  io.Real(isLoad, dd);
  io.Real(isLoad, TumeH);
  io.Int16(isLoad, TekkinNo);
  io.Int16(isLoad, TekkinHonsuu);
}

bool CDataKentouKekka::CheckDataInputWaku() const {
  return bb != kNoValue && hh != kNoValue && dd != kNoValue && TekkinNo != kNoValueInt16 &&
         TekkinHonsuu != kNoValueInt16;
}

bool CDataKentouKekka::CheckDataInput(int16_t senTume) const {
  if (lx == kNoValue || ly == kNoValue || lc == kNoValue) return false;
  return senTume != 1 || TumeH != kNoValue;
}
