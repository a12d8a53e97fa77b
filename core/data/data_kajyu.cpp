#include "core/data/data_kajyu.h"

#include "core/shared_state.h"

void CDataKajyu::InitData() {
  deltaFs = kNoValue;
  senTateNaga = 0;
  senYokoNaga = 0;
  senToubunpu = 1;
  IsRockNonHaridashi = kFalse;
}

void CDataKajyu::Copy(const CDataKajyu& vData) {
  deltaFs = vData.deltaFs;
  senTateNaga = vData.senTateNaga;
  senYokoNaga = vData.senYokoNaga;
  senToubunpu = vData.senToubunpu;
  IsRockNonHaridashi = vData.IsRockNonHaridashi;
}

bool CDataKajyu::CheckModify(const CDataKajyu& vData) {
  bool modified = false;
  modified |= deltaFs != vData.deltaFs;
  modified |= senTateNaga != vData.senTateNaga;
  modified |= senYokoNaga != vData.senYokoNaga;
  modified |= senToubunpu != vData.senToubunpu;
  modified |= IsRockNonHaridashi != vData.IsRockNonHaridashi;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataKajyu::Serialize(RecordIO&, bool, int16_t) {}
