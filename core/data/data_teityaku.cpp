#include "core/data/data_teityaku.h"

#include "core/shared_state.h"

void CDataTeityaku::InitData() {}

void CDataTeityaku::Copy(const CDataTeityaku&) {}

bool CDataTeityaku::CheckModify(const CDataTeityaku& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkTeityakuDirty(CurNoriNo);
  return modified;
}

void CDataTeityaku::Serialize(RecordIO&, bool, int16_t) {}
