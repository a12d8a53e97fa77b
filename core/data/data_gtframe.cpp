#include "core/data/data_gtframe.h"

void CDataGTFrame::InitData() {
  DataTikei_.InitData();
  DataHaiti_.InitData();
}

void CDataGTFrame::Copy(const CDataGTFrame& vData) {
  DataTikei_.Copy(vData.DataTikei_);
  DataHaiti_.Copy(vData.DataHaiti_);
}

bool CDataGTFrame::CheckModify(const CDataGTFrame& vData) {
  return DataTikei_.CheckModify(vData.DataTikei_) || DataHaiti_.CheckModify(vData.DataHaiti_);
}

void CDataGTFrame::Serialize(RecordIO&, bool, int16_t) {}
