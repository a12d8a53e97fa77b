#include "core/data/data_plate.h"

#include "core/shared_state.h"

void CDataPlate::InitData() { Haba = kNoValue; }

void CDataPlate::Copy(const CDataPlate& vData) { Haba = vData.Haba; }

bool CDataPlate::CheckModify(const CDataPlate& vData) {
  bool plateChanged = false;
  plateChanged |= Haba != vData.Haba;
  const bool modified = plateChanged;
  if (plateChanged) MainModule2::MarkPlateDirty(CurNoriNo);
  return modified;
}

void CDataPlate::Serialize(RecordIO&, bool, int16_t) {}
