/*
 * Keeps the frame layout of a case, either one pair of spans or two ranges to step through, and
 * tells whether it is complete and how many span pairs it gives. Copy, CheckModify and Serialize
 * work on the whole layout, whichever pattern is chosen. The span counts exist twice: the gets
 * derive them from the line counts, while the stored members are what the record carries and may
 * lag behind. IsCalcData and IsTrialMaxCout branch on CalcPaternType and leave the trial case to
 * the two ranges.
 */
#include "core/data/data_gtf_haiti.h"

CDataGTFHaiti& CDataGTFHaiti::operator=(const CDataGTFHaiti& other) {
  if (this != &other) {
    Copy(other);
    // Copy has just put the derived counts here. Assignment replaces them with the stored ones, so
    // an assigned object writes the same counts to the record as its source.
    TateSpanSuu_ = other.TateSpanSuu_;
    YokoSpanSuu_ = other.YokoSpanSuu_;
  }
  return *this;
}

void CDataGTFHaiti::InitData() {
  CalcPaternType = 0;
  NxType = 0;
  TateSpanSuu_ = kNoValueInt16;
  TateDanSuu = kNoValueInt16;
  TateSpanList.InitData();
  TateSpan.InitData();
  YokoSpanType = 0;
  NyType = 1;
  YokoSpanSuu_ = kNoValueInt16;
  YokoDanSuu = kNoValueInt16;
  YokoSpanList.InitData();
  YokoSpan.InitData();
  TrialRangeTate.InitData();
  TrialRangeYoko.InitData();
}

void CDataGTFHaiti::Copy(const CDataGTFHaiti& vData) {
  CalcPaternType = vData.CalcPaternType;
  NxType = vData.NxType;
  // Derived from the source's line count: 5 lines give 4 spans even if 3 is stored, and an unset
  // line count gives an unset span count.
  TateSpanSuu_ = vData.TateSpanSuu();
  TateDanSuu = vData.TateDanSuu;
  TateSpanList.Copy(vData.TateSpanList);
  TateSpan.Copy(vData.TateSpan);
  YokoSpanType = vData.YokoSpanType;
  NyType = vData.NyType;
  YokoSpanSuu_ = vData.YokoSpanSuu();
  YokoDanSuu = vData.YokoDanSuu;
  YokoSpanList.Copy(vData.YokoSpanList);
  YokoSpan.Copy(vData.YokoSpan);
  TrialRangeTate.Copy(vData.TrialRangeTate);
  TrialRangeYoko.Copy(vData.TrialRangeYoko);
}

bool CDataGTFHaiti::CheckModify(const CDataGTFHaiti& vData) const {
  return CalcPaternType != vData.CalcPaternType || NxType != vData.NxType || TateDanSuu != vData.TateDanSuu ||
         YokoSpanType != vData.YokoSpanType || NyType != vData.NyType || YokoDanSuu != vData.YokoDanSuu ||
         TateSpanList.CheckModify(vData.TateSpanList) || YokoSpanList.CheckModify(vData.YokoSpanList) ||
         TateSpan.CheckModify(vData.TateSpan) || YokoSpan.CheckModify(vData.YokoSpan) ||
         TrialRangeTate.CheckModify(vData.TrialRangeTate) || TrialRangeYoko.CheckModify(vData.TrialRangeYoko);
}

// The span lists load by appending; the document reader starts every case
// from InitData, so they start empty.
void CDataGTFHaiti::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataGTFHaiti");
  io.Int16(isLoad, CalcPaternType, "CalcPaternType");
  io.Int16(isLoad, NxType, "NxType");
  io.Int16(isLoad, TateSpanSuu_, "TateSpanSuu");
  io.Int16(isLoad, TateDanSuu, "TateDanSuu");
  io.Int16(isLoad, YokoSpanType, "YokoSpanType");
  io.Int16(isLoad, NyType, "NyType");
  io.Int16(isLoad, YokoSpanSuu_, "YokoSpanSuu");
  io.Int16(isLoad, YokoDanSuu, "YokoDanSuu");
  io.BeginObject("TateSpan");
  TateSpan.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("YokoSpan");
  YokoSpan.Serialize(io, isLoad, docver);
  io.EndObject();
  // The ranges have no Serialize of their own, so a length added to them must be added here as
  // well.
  io.BeginObject("TrialRangeTate.StartValue");
  TrialRangeTate.StartValue.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("TrialRangeTate.EndValue");
  TrialRangeTate.EndValue.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("TrialRangeTate.Pich");
  TrialRangeTate.Pich.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("TrialRangeYoko.StartValue");
  TrialRangeYoko.StartValue.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("TrialRangeYoko.EndValue");
  TrialRangeYoko.EndValue.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("TrialRangeYoko.Pich");
  TrialRangeYoko.Pich.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("TateSpanList");
  TateSpanList.Serialize(io, isLoad, docver);
  io.EndObject();
  io.BeginObject("YokoSpanList");
  YokoSpanList.Serialize(io, isLoad, docver);
  io.EndObject();
  io.EndObject();
}

int16_t CDataGTFHaiti::IsCalcData() const {
  // This asks only that the lengths are set. A zero pitch passes here and is turned down by
  // IsTrialMaxCout.
  if (CalcPaternType == 1) return ToFlag(TrialRangeTate.IsCalcData() == kTrue && TrialRangeYoko.IsCalcData() == kTrue);
  if (CalcPaternType != 0) return kTrue;
  if (TateSpan.IsNull()) return kFalse;
  if (YokoSpanType == 0) return ToFlag(!YokoSpan.IsNull());
  return ToFlag(YokoDanSuu != kNoValueInt16 && YokoSpanList.IsCalcData());
}

bool CDataGTFHaiti::IsTrialMaxCout(int32_t& count) const {
  if (CalcPaternType == 0) {
    count = 1;
    return true;
  }
  const auto nTate = TrialRangeTate.TrialCount();
  const auto nYoko = TrialRangeYoko.TrialCount();
  // A range without a count fails, whereas a count below 1 is a valid answer of no pairs and
  // returns true.
  if (!nTate || !nYoko) {
    count = 0;
    return false;
  }
  // Testing each count first keeps two negative ones from multiplying to a positive number. The
  // product is formed in 32 bits: 40 x 25 gives 1000, which is returned in count although the
  // result is false.
  count = *nTate < 1 || *nYoko < 1 ? 0 : int32_t{*nTate} * *nYoko;
  return count <= 999;
}
