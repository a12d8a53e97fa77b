/*
 * Keeps a set of free texts, including an array of memo lines, and reads or writes them as one
 * record. CheckModify only reports a difference and raises no recalculation flag.
 */
#include "core/data/data_genba.h"

#include "core/common/field_names.h"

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
  io.BeginObject("CDataGenba");
  io.Text(isLoad, Tikumei, "Tikumei");
  io.Text(isLoad, Sokusen, "Sokusen");
  io.Text(isLoad, Bikou, "Bikou");
  // Supplies five names, Memo(0) to Memo(4). The loop runs to Memo.size(), so a longer array needs
  // a longer name table.
  static constexpr const char* kMemo[] = TARVO_NAMES_0_4("Memo");
  for (std::size_t i = 0; i < Memo.size(); ++i) io.Text(isLoad, Memo[i], kMemo[i]);
  io.EndObject();
}
