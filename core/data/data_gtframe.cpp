/*
 * Passes each whole-object operation on to the parts of one GT-frame case, and picks out the
 * collapse shape and the candidate that are currently chosen.
 */
#include "core/data/data_gtframe.h"

void CDataGTFrame::InitData() {
  DataTikei_.InitData();
  DataWakuInf_.InitData();
  DataKeisuu_.InitData();
  DataHaiti_.InitData();
  DataKekkaList_.InitData();
}

void CDataGTFrame::Copy(const CDataGTFrame& vData) {
  DataTikei_.Copy(vData.DataTikei_);
  DataWakuInf_.Copy(vData.DataWakuInf_);
  DataKeisuu_.Copy(vData.DataKeisuu_);
  DataHaiti_.Copy(vData.DataHaiti_);
  DataKekkaList_.Copy(vData.DataKekkaList_);
}

bool CDataGTFrame::CheckModify(const CDataGTFrame& vData) const {
  return DataTikei_.CheckModify(vData.DataTikei_) || DataWakuInf_.CheckModify(vData.DataWakuInf_) ||
         DataKeisuu_.CheckModify(vData.DataKeisuu_) || DataHaiti_.CheckModify(vData.DataHaiti_);
}

// The record exists from document version 500 on; the case record decides.
void CDataGTFrame::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataGTFrame");
  DataTikei_.Serialize(io, isLoad, docver);
  DataWakuInf_.Serialize(io, isLoad, docver);
  DataKeisuu_.Serialize(io, isLoad, docver);
  DataHaiti_.Serialize(io, isLoad, docver);
  DataKekkaList_.Serialize(io, isLoad, docver);
  io.EndObject();
}

CDataGTFHoukaiInf* CDataGTFrame::GETHoukaiTikei() {
  switch (DataTikei_.KeijyouType) {
    // The pointer leads into this object, so changes made through it change the case, and it does
    // not follow a later change of KeijyouType.
    case 0: return &DataTikei_.NorikataHoukai;
    case 1: return &DataTikei_.EnkoHoukai;
    default: return nullptr;
  }
}

const CDataGTFHoukaiInf* CDataGTFrame::GETHoukaiTikei() const {
  // The cast only reuses the switch above, which takes an address and writes nothing.
  return const_cast<CDataGTFrame*>(this)->GETHoukaiTikei();
}

CDataGTFKekkaItem* CDataGTFrame::GETKekkaItem() const {
  const int16_t no = DataKekkaList_.selectNo;
  // selectNo counts from 1: with 3 candidates 1 to 3 pass, while 0 and 4 give nullptr before Item
  // is reached.
  if (no < 1 || no > DataKekkaList_.Count()) return nullptr;
  return &DataKekkaList_.Item(no);
}
