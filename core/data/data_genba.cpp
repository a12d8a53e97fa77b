#include "core/data/data_genba.h"

void CDataGenba::InitData() {
  Tikumei.clear();
  Sokusen.clear();
  Bikou.clear();
  for (auto& line : Memo) line.clear();
}

void CDataGenba::Copy(const CDataGenba& vData) {
  Tikumei = vData.Tikumei;
  Sokusen = vData.Sokusen;
  Bikou = vData.Bikou;
  Memo = vData.Memo;
}

bool CDataGenba::CheckModify(const CDataGenba& vData) {
  bool modified = false;
  modified |= Tikumei != vData.Tikumei;
  modified |= Sokusen != vData.Sokusen;
  modified |= Bikou != vData.Bikou;
  modified |= Memo != vData.Memo;
  return modified;
}

void CDataGenba::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;  // the same layout in every version
  io.Text(isLoad, Tikumei);
  io.Text(isLoad, Sokusen);
  io.Text(isLoad, Bikou);
  for (auto& line : Memo) io.Text(isLoad, line);
}
