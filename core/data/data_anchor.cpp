#include "core/data/data_anchor.h"

#include "core/shared_state.h"

void CDataAnchor::InitData() {}

void CDataAnchor::Copy(const CDataAnchor&) {}

bool CDataAnchor::CheckModify(const CDataAnchor& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkAnchorKyoyouDirty(CurNoriNo);
  return modified;
}

void CDataAnchor::Serialize(RecordIO&, bool, int16_t) {}
