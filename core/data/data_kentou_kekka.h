// One standard frame of the reference study: its section, bars and
// spacing, and the largest collapse it restrains for each studied depth.
#pragma once

#include <array>
#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKentouKekka {
 public:
  CDataKentouKekka() { InitData(); }

  // Every value unset; the study sets the standard frames afterwards.
  void InitData();
  void Copy(const CDataKentouKekka& vData) { *this = vData; }
  // The inputs only: the results are recomputed whenever they are shown.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  bool CheckDataInputWaku() const;
  bool CheckDataInput(int16_t senTume) const;
  // The chosen bars do not fit in the width.
  bool MaxHonsuuOver() const { return MaxHonsuu < TekkinHonsuu; }

  double ly = kNoValue;      // spacing of the horizontal members along the slope, m
  double lx = kNoValue;      // spacing of the vertical members, the width one carries, m
  double lc = kNoValue;      // second horizontal member below the top one, m
  double bb = kNoValue;      // member width b, mm
  double hh = kNoValue;      // member height h, mm
  double dd = kNoValue;      // effective depth d, mm
  double TumeH = kNoValue;   // thickness of the filling, mm
  int16_t TekkinNo = kNoValueInt16;      // row of the bar table
  int16_t TekkinHonsuu = kNoValueInt16;  // tension bars

  int16_t MaxHonsuu = kNoValueInt16;  // most bars that fit in the width
  // Per studied depth: height (shoulder shape only) and length along the
  // slope of the largest collapse restrained; L1 10000 stands for 100 m or
  // more, 0 for a frame that restrains no collapse of that depth.
  std::array<double, 4> H1{kNoValue, kNoValue, kNoValue, kNoValue};
  std::array<double, 4> L1{kNoValue, kNoValue, kNoValue, kNoValue};
  double TekkinRyo = kNoValue;  // bar area As, mm2
  double p = kNoValue;          // reinforcement ratio
  double k = kNoValue;          // neutral-axis ratio
  double j = kNoValue;          // lever-arm ratio
  double MmaxBase = kNoValue;   // resisting moment of the section, kN·m
};
