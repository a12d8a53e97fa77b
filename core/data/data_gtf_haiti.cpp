#include "core/data/data_gtf_haiti.h"

void CDataGTFHaiti::InitData() {
  NxType = 0;
  NyType = 1;
}

void CDataGTFHaiti::Copy(const CDataGTFHaiti& vData) {
  NxType = vData.NxType;
  NyType = vData.NyType;
}

bool CDataGTFHaiti::CheckModify(const CDataGTFHaiti& vData) {
  bool modified = false;
  modified |= NxType != vData.NxType;
  modified |= NyType != vData.NyType;
  return modified;
}

void CDataGTFHaiti::Serialize(RecordIO&, bool, int16_t) {}
