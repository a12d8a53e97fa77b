#include "core/data/data_yokusi.h"

#include "core/shared_state.h"

void CDataYokusi::InitData() {
  senYokusi = 2;
  senAnzen = 0;
}

void CDataYokusi::Copy(const CDataYokusi& vData) {
  senYokusi = vData.senYokusi;
  senAnzen = vData.senAnzen;
}

bool CDataYokusi::CheckModify(const CDataYokusi& vData) {
  bool modified = false;
  modified |= senYokusi != vData.senYokusi;
  modified |= senAnzen != vData.senAnzen;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataYokusi::Serialize(RecordIO&, bool, int16_t) {}
