/*
 * Keeps the tendon data of an anchor and derives two allowable tensile forces from it. CheckModify
 * raises the flag that lets Cal_Kyoyou run, and Cal_Kyoyou scales Tus and Tys by the table row
 * that senTeigen selects. The Hantei methods compare the stored results with a force, so they
 * depend on that stage having run.
 */
#include "core/data/data_anchor.h"

#include <cstddef>

#include "core/common/design_rounding.h"
#include "core/data/data_kajyu.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

using namespace DesignRounding;

void CDataAnchor::InitData() {
  Kouzai.clear();
  Kikaku.clear();
  Tus = kNoValue;
  Tys = kNoValue;
  senTeigen = 1;
  Tas1 = kNoValue;
  Tas2 = kNoValue;
}

void CDataAnchor::Copy(const CDataAnchor& vData) {
  Kouzai = vData.Kouzai;
  Kikaku = vData.Kikaku;
  Tus = vData.Tus;
  Tys = vData.Tys;
  senTeigen = vData.senTeigen;
  Tas1 = vData.Tas1;
  Tas2 = vData.Tas2;
}

// Tas1 and Tas2 are left out, unlike in operator==, because Cal_Kyoyou derives them.
bool CDataAnchor::CheckModify(const CDataAnchor& vData) {
  bool modified = false;
  modified |= Kouzai != vData.Kouzai;
  modified |= Kikaku != vData.Kikaku;
  modified |= Tus != vData.Tus;
  modified |= Tys != vData.Tys;
  modified |= senTeigen != vData.senTeigen;
  if (modified) MainModule2::MarkAnchorKyoyouDirty(CurNoriNo);
  return modified;
}

void CDataAnchor::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataAnchor");
  io.Text(isLoad, Kouzai, "Kouzai");
  io.Text(isLoad, Kikaku, "Kikaku");
  io.Real(isLoad, Tus, "Tus");
  io.Real(isLoad, Tys, "Tys");
  io.Int16(isLoad, senTeigen, "senTeigen");
  io.EndObject();
}

void CDataAnchor::Cal_Kyoyou(const CDataKajyu& DataKajyu) {
  if (!TakeDirtyFlag(kDirtyAnchorKyoyou)) return;
  Tas1 = kNoValue;
  Tas2 = kNoValue;
  // The results are already cleared here, so missing loads or inputs, or a senPt of 1, leave both
  // forces without a value.
  if (!DataKajyu.CheckDataKekkaHeiyou() || !CheckDataInput() || DataKajyu.senPt == 1) return;
  // A kind outside the table has no reduction factors.
  if (senTeigen < 0 || senTeigen >= kHippariTeigenCount) return;
  const HippariTeigenRow& row = HippariTeigen[static_cast<std::size_t>(senTeigen)];
  // Rounded to two decimals: a factor of 0.6, say, on a Tus of 183.27 gives 109.962, stored as
  // 109.96.
  Tas1 = R(Q({row.KeisuuTus, Tus}, [&] { return row.KeisuuTus * Tus; }), 2);
  Tas2 = R(Q({row.KeisuuTys, Tys}, [&] { return row.KeisuuTys * Tys; }), 2);
}

namespace {

int16_t Reaches(double allowable, double Pt) {
  if (!Has(allowable) || !Has(Pt)) return -1;
  return allowable >= Pt ? 1 : 0;
}

}  // namespace

int16_t CDataAnchor::Hantei_Tas1(double Pt) const { return Reaches(Tas1, Pt); }

int16_t CDataAnchor::Hantei_Tas2(double Pt) const { return Reaches(Tas2, Pt); }
