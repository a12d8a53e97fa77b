/*
 * Keeps the stirrup inputs, reports which one is still missing and looks up the chosen bar in the
 * KikakuTekkin table. IsStarrap governs the input checks: while it is not kTrue, blank fields are
 * no obstacle. MissingInputMessage builds on MissingInput, and the bar lookups use the same row
 * limits as that method.
 */
#include "core/data/data_starrap.h"

#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

void CDataStarrap::InitData() {
  IsStarrap = kFalse;
  // Row 0 is a valid bar, so "none" needs a negative number.
  StarrapNo = -1;
  Honsuu = kNoValueInt16;
  KankakuMin = kNoValueInt16;
  KankakuMax = kNoValueInt16;
  IsMaxd = kFalse;
  Marume = kNoValue;
}

void CDataStarrap::Copy(const CDataStarrap& vData) {
  IsStarrap = vData.IsStarrap;
  StarrapNo = vData.StarrapNo;
  Honsuu = vData.Honsuu;
  KankakuMin = vData.KankakuMin;
  KankakuMax = vData.KankakuMax;
  IsMaxd = vData.IsMaxd;
  Marume = vData.Marume;
}

// A difference in any field raises both flags, even in one that has no effect while IsStarrap is
// off.
bool CDataStarrap::CheckModify(const CDataStarrap& vData) {
  bool modified = false;
  modified |= IsStarrap != vData.IsStarrap;
  modified |= StarrapNo != vData.StarrapNo;
  modified |= Honsuu != vData.Honsuu;
  modified |= KankakuMin != vData.KankakuMin;
  modified |= KankakuMax != vData.KankakuMax;
  modified |= IsMaxd != vData.IsMaxd;
  modified |= Marume != vData.Marume;
  if (modified) {
    MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
    MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  }
  return modified;
}

// Older documents have no stirrup record at all; CNoriBase decides that.
void CDataStarrap::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataStarrap");
  io.Int16(isLoad, IsStarrap, "IsStarrap");
  io.Int16(isLoad, StarrapNo, "StarrapNo");
  io.Int16(isLoad, Honsuu, "Honsuu");
  io.Int16(isLoad, KankakuMin, "KankakuMin");
  io.Int16(isLoad, KankakuMax, "KankakuMax");
  io.Int16(isLoad, IsMaxd, "IsMaxd");
  io.Real(isLoad, Marume, "Marume");
  io.EndObject();
}

bool CDataStarrap::CheckDataInput() const {
  if (IsStarrap != kTrue) return true;
  return Honsuu != kNoValueInt16 && KankakuMin != kNoValueInt16 && KankakuMax != kNoValueInt16 &&
         Marume != kNoValue;
}

// The order of the tests decides the answer: with both the bar and the leg count missing, the bar
// is named, and the count only once a bar is chosen.
std::string CDataStarrap::MissingInput() const {
  if (IsStarrap != kTrue) return {};
  if (StarrapNo < 0 || StarrapNo >= kTekkinCount) return "スターラップの呼び径";
  if (Honsuu == kNoValueInt16) return "スターラップの本数";
  if (KankakuMin == kNoValueInt16) return "スターラップの最小間隔";
  if (KankakuMax == kNoValueInt16) return "スターラップの最大間隔";
  if (Marume == kNoValue) return "スターラップの丸め";
  return {};
}

std::string CDataStarrap::MissingInputMessage() const {
  const std::string missing = MissingInput();
  // Without this return, complete input would still produce a message, with nothing between its
  // brackets.
  if (missing.empty()) return {};
  return "［" + missing + "］が未入力のため、部材の設計結果が算出されていません。";
}

// A row outside the bar table is treated as no bar.
std::string CDataStarrap::GetTekkinName() const {
  if (StarrapNo < 0 || StarrapNo >= kTekkinCount) return {};
  return KikakuTekkin[static_cast<std::size_t>(StarrapNo)].Name;
}

// No bar gives 0 rather than kNoValue, so callers must test for 0.
double CDataStarrap::GetTekkinKei() const {
  if (StarrapNo < 0 || StarrapNo >= kTekkinCount) return 0;
  return KikakuTekkin[static_cast<std::size_t>(StarrapNo)].Kei;
}
