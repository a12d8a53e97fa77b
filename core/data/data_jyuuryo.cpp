#include "core/data/data_jyuuryo.h"

#include "core/shared_state.h"

void CDataJyuuryo::InitData() {
  WakuName.clear();
  WakuW = kNoValue;
  senYukiWakuHoukou = 0;
}

void CDataJyuuryo::Copy(const CDataJyuuryo& vData) {
  WakuName = vData.WakuName;
  WakuW = vData.WakuW;
  senYukiWakuHoukou = vData.senYukiWakuHoukou;
}

bool CDataJyuuryo::CheckModify(const CDataJyuuryo& vData) {
  bool modified = false;
  modified |= WakuName != vData.WakuName;
  modified |= WakuW != vData.WakuW;
  modified |= senYukiWakuHoukou != vData.senYukiWakuHoukou;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataJyuuryo::Serialize(RecordIO&, bool, int16_t) {}
