/*
 * Resets, copies and stores one allowable-stress trial line as two groups: the bar and stirrup
 * choice, and the results derived from it. InitData clears both groups and InitData2 only the
 * results. Serialize carries only the choice, so the results must be computed again after a load.
 */
#include "core/data/data_kekka_line.h"

#include <cstddef>

#include "core/reference/reference_tables.h"

void CDataKekkaLine::InitData() {
  TekkinNo = kNoValueInt16;
  TekkinHonsuu = kNoValueInt16;
  MaxHonsuu = kNoValueInt16;
  StarrapNo = kNoValueInt16;
  StarrapHonsuu = kNoValueInt16;
  InitData2();
}

void CDataKekkaLine::InitData2() {
  // MaxHonsuu counts as a result, not as part of the choice, so it does not survive this reset.
  MaxHonsuu = kNoValueInt16;
  TekkinRyo = p = k = j = M = Hippari = Assyuku = Sendan = futyaku = KankakuPure = Kankaku = Sc = Sv = StarrapTekkinRyo =
      ld = kNoValue;
}

void CDataKekkaLine::Copy(const CDataKekkaLine& vData) {
  TekkinNo = vData.TekkinNo;
  TekkinHonsuu = vData.TekkinHonsuu;
  MaxHonsuu = vData.MaxHonsuu;
  TekkinRyo = vData.TekkinRyo;
  p = vData.p;
  k = vData.k;
  j = vData.j;
  M = vData.M;
  Hippari = vData.Hippari;
  Assyuku = vData.Assyuku;
  Sendan = vData.Sendan;
  futyaku = vData.futyaku;
  StarrapNo = vData.StarrapNo;
  StarrapHonsuu = vData.StarrapHonsuu;
  KankakuPure = vData.KankakuPure;
  Kankaku = vData.Kankaku;
  Sc = vData.Sc;
  Sv = vData.Sv;
  StarrapTekkinRyo = vData.StarrapTekkinRyo;
  ld = vData.ld;
}

// Loading leaves every result field as it was, including those of a choice held before.
void CDataKekkaLine::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  io.BeginObject("CDataKekkaLine");
  io.Int16(isLoad, TekkinNo, "TekkinNo");
  io.Int16(isLoad, TekkinHonsuu, "TekkinHonsuu");
  io.Int16(isLoad, StarrapNo, "StarrapNo");
  io.Int16(isLoad, StarrapHonsuu, "StarrapHonsuu");
  io.EndObject();
}

double CDataKekkaLine::TekkinKei() const {
  // The no-choice value -32768 is negative, so this range test catches it before the table is
  // indexed.
  if (TekkinNo < 0 || TekkinNo >= kTekkinCount) return kNoValue;
  return KikakuTekkin[static_cast<std::size_t>(TekkinNo)].Kei;
}
