/*
 * Holds the stresses that the member design works with, and ties edits to recalculation:
 * CheckModify compares an edited set with this one and marks the current case when they differ,
 * while Copy takes the values over without marking anything.
 */
#include "core/data/data_kyodo.h"

#include "core/shared_state.h"

void CDataKyodo::InitData() {
  Kyodo = kNoValue;
  Assyuku = kNoValue;
  Sendan = kNoValue;
  futyaku = kNoValue;
  Hippari = kNoValue;
  senSendanOuryoku = 0;
  senSendanStarrap = 0;
}

void CDataKyodo::Copy(const CDataKyodo& vData) {
  Kyodo = vData.Kyodo;
  Assyuku = vData.Assyuku;
  Sendan = vData.Sendan;
  futyaku = vData.futyaku;
  Hippari = vData.Hippari;
  senSendanOuryoku = vData.senSendanOuryoku;
  senSendanStarrap = vData.senSendanStarrap;
}

// Needs CurNoriNo to be the case that these values belong to. It has to run before Copy, since
// afterwards both sides are equal and no change would show.
bool CDataKyodo::CheckModify(const CDataKyodo& vData) {
  bool modified = false;
  modified |= Kyodo != vData.Kyodo;
  modified |= Assyuku != vData.Assyuku;
  modified |= Sendan != vData.Sendan;
  modified |= futyaku != vData.futyaku;
  modified |= Hippari != vData.Hippari;
  modified |= senSendanOuryoku != vData.senSendanOuryoku;
  modified |= senSendanStarrap != vData.senSendanStarrap;
  if (modified) MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  return modified;
}

void CDataKyodo::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  (void)docver;
  // Reading and writing share this call order, so moving a field changes the record layout.
  io.BeginObject("CDataKyodo");
  io.Real(isLoad, Kyodo, "Kyodo");
  io.Real(isLoad, Assyuku, "Assyuku");
  io.Real(isLoad, Sendan, "Sendan");
  io.Real(isLoad, futyaku, "futyaku");
  io.Real(isLoad, Hippari, "Hippari");
  io.Int16(isLoad, senSendanOuryoku, "senSendanOuryoku");
  io.Int16(isLoad, senSendanStarrap, "senSendanStarrap");
  io.EndObject();
}

bool CDataKyodo::CheckDataInput() const {
  return Assyuku != kNoValue && Sendan != kNoValue && futyaku != kNoValue && Hippari != kNoValue;
}
