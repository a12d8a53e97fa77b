#include "core/data/data_rockbolt.h"

#include "core/shared_state.h"

void CDataRockbolt::InitData() {}

void CDataRockbolt::Copy(const CDataRockbolt&) {}

bool CDataRockbolt::CheckModify(const CDataRockbolt& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkRockboltKyoyouDirty(CurNoriNo);
  return modified;
}

void CDataRockbolt::Serialize(RecordIO&, bool, int16_t) {}
