#include "core/data/data_ancbar.h"

#include "core/shared_state.h"

void CDataAncBar::InitData() {
  Kouzai.clear();
  Menseki = kNoValue;
}

void CDataAncBar::Copy(const CDataAncBar& vData) {
  Kouzai = vData.Kouzai;
  Menseki = vData.Menseki;
}

bool CDataAncBar::CheckModify(const CDataAncBar& vData) {
  bool modified = false;
  modified |= Kouzai != vData.Kouzai;
  modified |= Menseki != vData.Menseki;
  if (modified) MainModule2::MarkAncBarDirty(CurNoriNo);
  return modified;
}

void CDataAncBar::Serialize(RecordIO&, bool, int16_t) {}
