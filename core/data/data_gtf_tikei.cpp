#include "core/data/data_gtf_tikei.h"

void CDataGTFTikei::InitData() { KeijyouType = 0; }

void CDataGTFTikei::Copy(const CDataGTFTikei& vData) { KeijyouType = vData.KeijyouType; }

bool CDataGTFTikei::CheckModify(const CDataGTFTikei& vData) {
  bool modified = false;
  modified |= KeijyouType != vData.KeijyouType;
  return modified;
}

void CDataGTFTikei::Serialize(RecordIO&, bool, int16_t) {}
