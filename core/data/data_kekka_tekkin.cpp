/*
 * Holds one bar choice, used for main bars and for stirrups alike, and looks up its diameter, name
 * and total area in the bar table. The lookups share one range-checked row search. TekkinRyo
 * computes the area from the current row and count at each call, and Copy keeps that result in the
 * stored field.
 */
#include "core/data/data_kekka_tekkin.h"

#include <cstddef>

#include "core/reference/reference_tables.h"
#include "platform/text/vb_number.h"

namespace {

// The table row of a bar, or none (no bar, -1, or outside the table).
const TekkinKikaku* Row(int16_t tekkinNo) {
  // Tested while still signed: cast to size_t, a negative number would become a huge index.
  if (tekkinNo < 0 || tekkinNo >= kTekkinCount) return nullptr;
  return &KikakuTekkin[static_cast<std::size_t>(tekkinNo)];
}

}  // namespace

void CDataKekkaTekkin::InitData() {
  TekkinNo = kNoValueInt16;
  Honsuu = kNoValueInt16;
  MaxHonsuu = kNoValueInt16;
  KankakuCalc = kNoValue;
  Kankaku = kNoValue;
  storedTekkinRyo_ = kNoValue;
}

void CDataKekkaTekkin::Copy(const CDataKekkaTekkin& vData) {
  TekkinNo = vData.TekkinNo;
  Honsuu = vData.Honsuu;
  MaxHonsuu = vData.MaxHonsuu;
  KankakuCalc = vData.KankakuCalc;
  Kankaku = vData.Kankaku;
  // Takes the computed area, not the source's stored one, which may belong to an earlier choice.
  storedTekkinRyo_ = vData.TekkinRyo();
}

void CDataKekkaTekkin::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataKekkaTekkin");
  io.Int16(isLoad, TekkinNo, "TekkinNo");
  io.Int16(isLoad, Honsuu, "Honsuu");
  io.Int16(isLoad, MaxHonsuu, "MaxHonsuu");
  io.Real(isLoad, KankakuCalc, "KankakuCalc");
  io.Real(isLoad, Kankaku, "Kankaku");
  // Loading this value does not affect TekkinRyo(), which never reads it.
  io.Real(isLoad, storedTekkinRyo_, "storedTekkinRyo");
  io.EndObject();
}

double CDataKekkaTekkin::TekkinRyo() const {
  const TekkinKikaku* row = Row(TekkinNo);
  // A count of 0 and the no-value count both fall below 1.
  if (Honsuu < 1 || !row || row->Menseki == kNoValue) return kNoValue;
  // Rounds the total, not the single bar: a Menseki of 0.7133 and 2 bars give 142.66, so 142.7,
  // whereas rounding each bar first would give 142.6.
  return vb::RoundByPattern(row->Menseki * Honsuu * 100, "0.0");
}

double CDataKekkaTekkin::TekkinKei() const {
  const TekkinKikaku* row = Row(TekkinNo);
  return row ? row->Kei : kNoValue;
}

std::string CDataKekkaTekkin::Namae() const {
  const TekkinKikaku* row = Row(TekkinNo);
  return row ? row->Name : std::string();
}
