#include "core/data/data_tikei.h"

#include "core/shared_state.h"

void CDataTikei::InitData() {}

void CDataTikei::Copy(const CDataTikei&) {}

bool CDataTikei::CheckModify(const CDataTikei& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataTikei::Serialize(RecordIO&, bool, int16_t) {}
