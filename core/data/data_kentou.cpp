#include "core/data/data_kentou.h"

#include "core/shared_state.h"

void CDataKentou::InitData() {}

void CDataKentou::Copy(const CDataKentou&) {}

bool CDataKentou::CheckModify(const CDataKentou& vData) {
  (void)vData;
  bool modified = false;
  if (modified) MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  return modified;
}

void CDataKentou::Serialize(RecordIO&, bool, int16_t) {}
