#include "core/data/data_haiti.h"

#include "core/shared_state.h"

void CDataHaiti::InitData() {}

void CDataHaiti::Copy(const CDataHaiti&) {}

bool CDataHaiti::CheckModify(const CDataHaiti& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataHaiti::Serialize(RecordIO&, bool, int16_t) {}
