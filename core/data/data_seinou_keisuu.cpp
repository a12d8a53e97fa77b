#include "core/data/data_seinou_keisuu.h"

#include "core/shared_state.h"

void CDataSeinouKeisuu::InitData() {
  Ganmaf.fill(kNoValue);
  Ganmai.fill(kNoValue);
  GanmaC.fill(kNoValue);
  Ganmaa.fill(kNoValue);
  Ganmab.fill(kNoValue);
  GanmaS = kNoValue;
  fck = kNoValue;
  Es = kNoValue;
}

void CDataSeinouKeisuu::Copy(const CDataSeinouKeisuu& vData) {
  Ganmaf = vData.Ganmaf;
  Ganmai = vData.Ganmai;
  GanmaC = vData.GanmaC;
  Ganmaa = vData.Ganmaa;
  Ganmab = vData.Ganmab;
  GanmaS = vData.GanmaS;
  fck = vData.fck;
  Es = vData.Es;
}

bool CDataSeinouKeisuu::CheckModify(const CDataSeinouKeisuu& vData) {
  bool modified = false;
  modified |= Ganmaf != vData.Ganmaf;
  modified |= Ganmai != vData.Ganmai;
  modified |= GanmaC != vData.GanmaC;
  modified |= Ganmaa != vData.Ganmaa;
  modified |= Ganmab != vData.Ganmab;
  modified |= GanmaS != vData.GanmaS;
  modified |= fck != vData.fck;
  modified |= Es != vData.Es;
  if (modified) MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  return modified;
}

void CDataSeinouKeisuu::Serialize(RecordIO&, bool, int16_t) {}
