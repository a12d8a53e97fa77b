/*
 * Keeps the inputs of an anchor bar and derives its shear stress from the horizontal load.
 * CheckModify raises a flag when an input differs, and Cal_Sendan recomputes only when that flag
 * is up. Hantei_Sendan judges the stored stress, so Cal_Sendan has to run first after a change.
 */
#include "core/data/data_ancbar.h"

#include "core/common/loads_math.h"
#include "core/data/data_kajyu.h"
#include "core/shared_state.h"

void CDataAncBar::InitData() {
  Kouzai.clear();
  Menseki = kNoValue;
  Anzen = kNoValue;
  KyoyouSendan = kNoValue;
  IsAncBar = kFalse;
  Sendan = kNoValue;
}

void CDataAncBar::Copy(const CDataAncBar& vData) {
  Kouzai = vData.Kouzai;
  Menseki = vData.Menseki;
  Anzen = vData.Anzen;
  KyoyouSendan = vData.KyoyouSendan;
  IsAncBar = vData.IsAncBar;
  Sendan = vData.Sendan;
}

// Sendan is not compared, since it is derived from the inputs.
bool CDataAncBar::CheckModify(const CDataAncBar& vData) {
  bool modified = false;
  modified |= Kouzai != vData.Kouzai;
  modified |= Menseki != vData.Menseki;
  modified |= Anzen != vData.Anzen;
  modified |= KyoyouSendan != vData.KyoyouSendan;
  modified |= IsAncBar != vData.IsAncBar;
  if (modified) MainModule2::MarkAncBarDirty(CurNoriNo);
  return modified;
}

void CDataAncBar::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataAncBar");
  io.Text(isLoad, Kouzai, "Kouzai");
  io.Real(isLoad, Menseki, "Menseki");
  io.Real(isLoad, Anzen, "Anzen");
  io.Real(isLoad, KyoyouSendan, "KyoyouSendan");
  // Older files leave the tick to the document reader.
  if (!isLoad || docver > 399) io.Int16(isLoad, IsAncBar, "IsAncBar");
  io.EndObject();
}

bool CDataAncBar::CheckDataInput() const {
  return !Kouzai.empty() && Menseki != kNoValue && Anzen != kNoValue && KyoyouSendan != kNoValue;
}

void CDataAncBar::Cal_Sendan(const CDataKajyu& DataKajyu) {
  if (!TakeDirtyFlag(kDirtyAncBar)) return;
  // Cleared before the input checks, so incomplete data cannot leave an earlier stress standing.
  Sendan = kNoValue;
  if (!DataKajyu.CheckDataKekkaYoko() || !CheckDataInput()) return;
  const double Q = DataKajyu.YokoQ;
  // The factor 1000 turns kN into N: 100 kN on 900 mm2 with a factor of 1.2 gives 133.33, stored
  // as 133.4. A zero area gives the no-value.
  const double tau = loads::Calc({Q, Menseki, Anzen}, [&] { return Q * 1000 / Menseki * Anzen; });
  Sendan = NoValueMath::Up(tau, 1);
}

int16_t CDataAncBar::Hantei_Sendan() const {
  if (Sendan == kNoValue || KyoyouSendan == kNoValue) return -1;
  return Sendan <= KyoyouSendan ? 1 : 0;
}
