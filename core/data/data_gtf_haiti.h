// Layout of the GT-frame method: one given layout or trial ranges, and the
// rules that count the members.
#pragma once

#include <cstdint>

#include "core/common/mlength.h"
#include "core/common/no_value.h"
#include "core/data/data_gtf_trial_range.h"
#include "core/records/record_io.h"

class CDataGTFHaiti {
 public:
  CDataGTFHaiti() { InitData(); }
  // Deep: the span lists of a copy are its own.
  CDataGTFHaiti(const CDataGTFHaiti& other) { *this = other; }
  CDataGTFHaiti& operator=(const CDataGTFHaiti& other);

  void InitData();
  // The span counts are taken through their gets.
  void Copy(const CDataGTFHaiti& vData);
  // Raises no flag: the GT-frame trials compare their inputs themselves.
  // The span counts only follow the line counts and are not compared.
  bool CheckModify(const CDataGTFHaiti& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t IsCalcData() const;
  // Trial pattern: the number of span pairs the two ranges give, false
  // above 999 pairs or when a range cannot be stepped. One layout: 1 pair.
  bool IsTrialMaxCout(int32_t& count) const;

  // Spans between the frame lines: always the line count less one.
  int16_t TateSpanSuu() const { return TateDanSuu == kNoValueInt16 ? kNoValueInt16 : int16_t(TateDanSuu - 1); }
  void SetTateSpanSuu(int16_t v) { TateSpanSuu_ = v; }
  int16_t YokoSpanSuu() const { return YokoDanSuu == kNoValueInt16 ? kNoValueInt16 : int16_t(YokoDanSuu - 1); }
  void SetYokoSpanSuu(int16_t v) { YokoSpanSuu_ = v; }

  int16_t CalcPaternType = 0;        // 0 one given layout, 1 trial of span pairs
  int16_t NxType = 0;                // horizontal members on an arc slide: 1 round the ratio up
  int16_t TateDanSuu = kNoValueInt16;  // vertical frame lines
  MLengthList TateSpanList;          // individual vertical spans, kept only
  MLength TateSpan;                  // vertical span of the given layout
  int16_t YokoSpanType = 0;          // 0 one horizontal span, else individual spans
  int16_t NyType = 1;                // vertical members: 1 round the ratio up
  int16_t YokoDanSuu = kNoValueInt16;  // horizontal frame lines
  MLengthList YokoSpanList;          // individual horizontal spans, top down
  MLength YokoSpan;                  // horizontal span of the given layout
  CDataGTFTrialRange TrialRangeTate;
  CDataGTFTrialRange TrialRangeYoko;

 private:
  // The stored counts, written to the record as they stand.
  int16_t TateSpanSuu_ = kNoValueInt16;
  int16_t YokoSpanSuu_ = kNoValueInt16;
};
