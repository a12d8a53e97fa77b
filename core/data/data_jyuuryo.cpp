/*
 * Keeps the unit weights and the switches that say which loads count, and tells the load
 * calculation whether enough has been entered. The switches steer the completeness checks: a load
 * that is not counted may stay without values. Serialize reads older records too and fills in the
 * fields they do not have.
 */
#include "core/data/data_jyuuryo.h"

#include "core/common/no_value_math.h"
#include "core/shared_state.h"

namespace {

constexpr const char* kDefaultWakuzai = "モルタル";

using NoValueMath::Has;

}  // namespace

void CDataJyuuryo::InitData() {
  // Frame and fill count from the start, so a fresh record is incomplete until WakuW, TumeW and
  // TumeH are entered. Snow starts switched off and asks for nothing.
  senWaku = 1;
  senTume = 1;
  senYuki = 0;
  DokaiName.clear();
  WakuName.clear();
  TumeName.clear();
  YukiName.clear();
  DokaiW = kNoValue;
  WakuW = kNoValue;
  TumeW = kNoValue;
  YukiW = kNoValue;
  TumeH = kNoValue;
  YukiH = kNoValue;
  senYukiWakuHoukou = 0;
  Wakuzai = kDefaultWakuzai;
}

void CDataJyuuryo::Copy(const CDataJyuuryo& vData) {
  senWaku = vData.senWaku;
  senTume = vData.senTume;
  senYuki = vData.senYuki;
  DokaiName = vData.DokaiName;
  WakuName = vData.WakuName;
  TumeName = vData.TumeName;
  YukiName = vData.YukiName;
  DokaiW = vData.DokaiW;
  WakuW = vData.WakuW;
  TumeW = vData.TumeW;
  YukiW = vData.YukiW;
  TumeH = vData.TumeH;
  YukiH = vData.YukiH;
  senYukiWakuHoukou = vData.senYukiWakuHoukou;
  Wakuzai = vData.Wakuzai;
}

bool CDataJyuuryo::CheckModify(const CDataJyuuryo& vData) {
  // The flags are raised once, after all comparisons, and for the case named by CurNoriNo, which
  // must be the one this record belongs to.
  bool modified = false;
  modified |= senWaku != vData.senWaku;
  modified |= senTume != vData.senTume;
  modified |= senYuki != vData.senYuki;
  modified |= DokaiName != vData.DokaiName;
  modified |= WakuName != vData.WakuName;
  modified |= TumeName != vData.TumeName;
  modified |= YukiName != vData.YukiName;
  modified |= DokaiW != vData.DokaiW;
  modified |= WakuW != vData.WakuW;
  modified |= TumeW != vData.TumeW;
  modified |= YukiW != vData.YukiW;
  modified |= TumeH != vData.TumeH;
  modified |= YukiH != vData.YukiH;
  modified |= senYukiWakuHoukou != vData.senYukiWakuHoukou;
  modified |= Wakuzai != vData.Wakuzai;
  if (modified) MainModule2::MarkCaseDirty(CurNoriNo);
  return modified;
}

void CDataJyuuryo::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  io.BeginObject("CDataJyuuryo");
  io.Int16(isLoad, senWaku, "senWaku");
  io.Int16(isLoad, senTume, "senTume");
  io.Int16(isLoad, senYuki, "senYuki");
  io.Text(isLoad, DokaiName, "DokaiName");
  io.Text(isLoad, WakuName, "WakuName");
  io.Text(isLoad, TumeName, "TumeName");
  io.Text(isLoad, YukiName, "YukiName");
  io.Real(isLoad, DokaiW, "DokaiW");
  io.Real(isLoad, WakuW, "WakuW");
  io.Real(isLoad, TumeW, "TumeW");
  io.Real(isLoad, YukiW, "YukiW");
  io.Real(isLoad, TumeH, "TumeH");
  io.Real(isLoad, YukiH, "YukiH");
  // A record of version 300 or lower has no such field, so it must not be read there. The
  // replacement value depends on senYuki, which therefore has to be loaded before this point.
  if (!isLoad || docver > 300) {
    io.Int16(isLoad, senYukiWakuHoukou, "senYukiWakuHoukou");
  } else {
    // Snow used to act on both member directions.
    senYukiWakuHoukou = senYuki == 1 ? 1 : 0;
  }
  // Records up to version 399 do not hold this text, so they get the same default as a new record.
  if (!isLoad || docver > 399) {
    io.Text(isLoad, Wakuzai, "Wakuzai");
  } else {
    Wakuzai = kDefaultWakuzai;
  }
  io.EndObject();
}

namespace {

// A switch counts only when it is exactly 1. With senYuki 0, for example, unset snow values do not
// make the record incomplete.
bool CountedLoadsComplete(const CDataJyuuryo& d) {
  if (d.senWaku == 1 && !Has(d.WakuW)) return false;
  if (d.senTume == 1 && (!Has(d.TumeW) || !Has(d.TumeH))) return false;
  if (d.senYuki == 1 && (!Has(d.YukiW) || !Has(d.YukiH))) return false;
  return true;
}

}  // namespace

bool CDataJyuuryo::CheckDataInputTate() const { return Has(DokaiW) && CountedLoadsComplete(*this); }

bool CDataJyuuryo::CheckDataInputYoko() const { return CountedLoadsComplete(*this); }
