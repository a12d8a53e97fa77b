#include "core/data/data_kyodo.h"

#include "core/shared_state.h"

void CDataKyodo::InitData() {}

void CDataKyodo::Copy(const CDataKyodo&) {}

bool CDataKyodo::CheckModify(const CDataKyodo& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  return modified;
}

void CDataKyodo::Serialize(RecordIO&, bool, int16_t) {}
