/*
 * Keeps the chosen collapse shape beside both slide descriptions and tells whether the inputs of a
 * shape are ready. An edit to the description not in use still counts as a change.
 */
#include "core/data/data_gtf_tikei.h"

void CDataGTFTikei::InitData() {
  KeijyouType = 0;
  NorikataHoukai.InitData();
  EnkoHoukai.InitData();
}

void CDataGTFTikei::Copy(const CDataGTFTikei& vData) {
  KeijyouType = vData.KeijyouType;
  NorikataHoukai.Copy(vData.NorikataHoukai);
  EnkoHoukai.Copy(vData.EnkoHoukai);
}

bool CDataGTFTikei::CheckModify(const CDataGTFTikei& vData) const {
  if (NorikataHoukai.CheckModify(vData.NorikataHoukai)) return true;
  if (EnkoHoukai.CheckModify(vData.EnkoHoukai)) return true;
  return KeijyouType != vData.KeijyouType;
}

void CDataGTFTikei::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataGTFTikei");
  io.Int16(isLoad, KeijyouType, "KeijyouType");
  io.BeginObject("NorikataHoukai");
  NorikataHoukai.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("EnkoHoukai");
  EnkoHoukai.Serialize(io, isLoad, docver);
  io.EndObject();
  io.EndObject();
}

int16_t CDataGTFTikei::IsCalcData(int16_t keijyouType) const {
  // The argument decides, not KeijyouType, so either shape can be asked about.
  if (keijyouType == 0) {
    const CDataGTFHoukaiInf& h = NorikataHoukai;
    if (h.SuberiL.IsNull() || h.SuberiD.IsNull() || h.SuberiAlpha() == kNoValue || h.SuberiLx.IsNull() ||
        h.NoriShita == kNoValue || h.NoriKoubaiHi == kNoValue)
      return kFalse;
    // The surcharge is needed only when it is switched on, and only for this shape.
    if (h.IsJyousai == kTrue && h.JyousaiKajyuu == kNoValue) return kFalse;
    return kTrue;
  }
  if (keijyouType == 1) {
    const CDataGTFHoukaiInf& h = EnkoHoukai;
    if (h.SuberiL.IsNull() || h.SuberiD.IsNull() || IsCalcDataEnko() != kTrue || h.SuberiLx.IsNull() ||
        h.NoriShita == kNoValue || h.NoriKoubaiHi == kNoValue)
      return kFalse;
    return kTrue;
  }
  return kTrue;
}

int16_t CDataGTFTikei::IsCalcDataEnko() const {
  // Missing lengths pass here because this judges the arc's geometry alone; IsCalcData tests them
  // itself.
  if (EnkoHoukai.SuberiL.IsNull() || EnkoHoukai.SuberiD.IsNull()) return kTrue;
  // With L = 10 m, a depth of 4 m passes (8 < 10) and 5 m fails.
  return ToFlag(!(2.0 * EnkoHoukai.SuberiD.M() >= EnkoHoukai.SuberiL.M()));
}
