#include "core/data/data_noriwaku.h"

#include "core/shared_state.h"

void CDataNoriwaku::InitData() {
  la = kNoValue;
  lb = kNoValue;
  lc = kNoValue;
  ld = kNoValue;
  La2 = kNoValue;
  lb2 = kNoValue;
  lc2 = kNoValue;
  ld2 = kNoValue;
  senDanmen = 0;
  KaniFrameIDKikakuNo = 0;
  KaniFrameKikakuListIndex = 0;
}

void CDataNoriwaku::Copy(const CDataNoriwaku& vData) {
  la = vData.la;
  lb = vData.lb;
  lc = vData.lc;
  ld = vData.ld;
  La2 = vData.La2;
  lb2 = vData.lb2;
  lc2 = vData.lc2;
  ld2 = vData.ld2;
  senDanmen = vData.senDanmen;
  KaniFrameIDKikakuNo = vData.KaniFrameIDKikakuNo;
  KaniFrameKikakuListIndex = vData.KaniFrameKikakuListIndex;
}

bool CDataNoriwaku::CheckModify(const CDataNoriwaku& vData) {
  bool modified = false;
  modified |= la != vData.la;
  modified |= lb != vData.lb;
  modified |= lc != vData.lc;
  modified |= ld != vData.ld;
  modified |= La2 != vData.La2;
  modified |= lb2 != vData.lb2;
  modified |= lc2 != vData.lc2;
  modified |= ld2 != vData.ld2;
  modified |= senDanmen != vData.senDanmen;
  modified |= KaniFrameIDKikakuNo != vData.KaniFrameIDKikakuNo;
  modified |= KaniFrameKikakuListIndex != vData.KaniFrameKikakuListIndex;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataNoriwaku::Serialize(RecordIO&, bool, int16_t) {}
