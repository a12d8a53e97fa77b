#include "core/data/data_syousa.h"

#include "core/shared_state.h"

void CDataSyousa::InitData() {}

void CDataSyousa::Copy(const CDataSyousa&) {}

bool CDataSyousa::CheckModify(const CDataSyousa& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkMmtSdrDirty(CurNoriNo);
  return modified;
}

void CDataSyousa::Serialize(RecordIO&, bool, int16_t) {}
