/*
 * Clears, copies, compares and records one steel grade; the record is the same for every document
 * version, so a new field would need a version check when loading.
 */
#include "core/catalogue/data_sd_list.h"

void CDataSDItem::InitData() {
  SDNo = kNoValueInt16;
  SDName.clear();
  SDValue = kNoValue;
}

void CDataSDItem::Copy(const CDataSDItem& vData) {
  SDNo = vData.SDNo;
  SDName = vData.SDName;
  SDValue = vData.SDValue;
}

int16_t CDataSDItem::CheckModify(const CDataSDItem& vData) const {
  bool modified = false;
  modified |= SDNo != vData.SDNo;
  modified |= SDName != vData.SDName;
  modified |= SDValue != vData.SDValue;
  return ToFlag(modified);
}

void CDataSDItem::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) {
  io.Int16(isLoad, SDNo);
  io.Text(isLoad, SDName);
  io.Real(isLoad, SDValue);
}
