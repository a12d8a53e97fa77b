/*
 * Adds the chosen candidate's number to the base record list, which handles the candidates
 * themselves.
 */
#include "core/data/data_gtf_kekka_list.h"

CDataGTFKekkaList& CDataGTFKekkaList::operator=(const CDataGTFKekkaList& other) {
  if (this != &other) Copy(other);
  return *this;
}

void CDataGTFKekkaList::InitData() {
  Clear();
  // Clear leaves the choice standing, so a full reset drops it here.
  selectNo = kNoValueInt16;
}

void CDataGTFKekkaList::Copy(const CDataGTFKekkaList& vData) {
  if (this == &vData) return;
  RecordList::Copy(vData);
  selectNo = vData.selectNo;
}

void CDataGTFKekkaList::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  RecordList::Serialize(io, isLoad, docver);
  io.Int16(isLoad, selectNo, "selectNo");
}
