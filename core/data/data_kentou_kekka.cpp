/*
 * Clears, stores and checks the data of one standard frame. The two checks split the inputs: the
 * section and bars suffice for counting the bars that fit, while the moment study also needs the
 * spacings.
 */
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

// The call order is the record layout, with lx ahead of ly. Loading leaves the result fields
// untouched.
void CDataKentouKekka::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) {
  io.BeginObject("CDataKentouKekka");
  io.Real(isLoad, lx, "lx");
  io.Real(isLoad, ly, "ly");
  io.Real(isLoad, lc, "lc");
  io.Real(isLoad, bb, "bb");
  io.Real(isLoad, hh, "hh");
  io.Real(isLoad, dd, "dd");
  io.Real(isLoad, TumeH, "TumeH");
  io.Int16(isLoad, TekkinNo, "TekkinNo");
  io.Int16(isLoad, TekkinHonsuu, "TekkinHonsuu");
  io.EndObject();
}

bool CDataKentouKekka::CheckDataInputWaku() const {
  return bb != kNoValue && hh != kNoValue && dd != kNoValue && TekkinNo != kNoValueInt16 &&
         TekkinHonsuu != kNoValueInt16;
}

// Does not repeat the section check, so the study has to pass both.
bool CDataKentouKekka::CheckDataInput(int16_t senTume) const {
  if (lx == kNoValue || ly == kNoValue || lc == kNoValue) return false;
  return senTume != 1 || TumeH != kNoValue;
}
