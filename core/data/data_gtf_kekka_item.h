// One candidate of the GT-frame calculation: the spans and member counts
// tried, every intermediate quantity of the check and the judgements.
#pragma once

#include <cstdint>

#include "core/common/mlength.h"
#include "core/common/no_value.h"
#include "core/data/data_gtf_syousa.h"
#include "core/records/record_io.h"

// Overall results of a candidate.
inline constexpr int16_t kGTFHanteiOK = 1;
inline constexpr int16_t kGTFHanteiNG = 2;
inline constexpr int16_t kGTFHanteiIncalculable = 3;

class CDataGTFKekkaItem {
 public:
  CDataGTFKekkaItem() { InitData(); }

  void InitData();
  void Copy(const CDataGTFKekkaItem& vData);
  // 248 bytes.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  MLength TateSpan;          // vertical span tried
  MLength YokoSpan;          // horizontal span tried; null with individual spans
  int16_t nx = kNoValueInt16;  // horizontal members crossing the slide
  int16_t ny = kNoValueInt16;  // vertical members crossing the slide
  double R = kNoValue;       // radius of the sliding circle, m (arc)
  double Alpha = kNoValue;   // central angle of the sliding circle, ° (arc)
  double W1 = kNoValue;      // sliding soil, kN
  double W2 = kNoValue;      // frames on the slide, kN
  double W3 = kNoValue;      // sprayed vegetation base, kN
  double W = kNoValue;       // W1 + W2 + W3, kN
  double p = kNoValue;       // sliding force to be restrained, kN
  double Pd = kNoValue;      // design sliding force γf·p, kN
  double Pr = kNoValue;      // part of Pd the frame weight must resist, kN
  double Pw = kNoValue;      // resistance of the frames and vegetation base, kN
  MLength lw;                // frame length whose weight balances the rest of Pr
  int16_t P_Hantei = kFalse;   // -1 when Pr ≤ Pw
  double Pxd = kNoValue;     // design force per horizontal member, kN
  double Pyd = kNoValue;     // design force per vertical member, kN (arc)
  double Tud = kNoValue;     // design tensile strength of one geogrid member, kN
  CDataGTFSyousa HippariTate;  // tension of the vertical members
  CDataGTFSyousa HippariYoko;  // tension of the horizontal members
  MLength Le;                // required anchorage length
  int16_t Le_Hantei = kFalse;  // -1 when Le ≤ 2.0 m
  int16_t Lw_Hantei = kFalse;  // -1 when lw ≤ Le (reported only)
  int16_t Hantei = kNoValueInt16;  // 1 satisfied, 2 not, 3 not computable
};
