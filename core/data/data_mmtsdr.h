// Bending moments and shear forces of the frame members (kN m, kN).
// Computed from the loads every time, so never stored and never compared.
#pragma once

#include "core/common/no_value.h"

class CDataMmtSdr {
 public:
  CDataMmtSdr() { InitData(); }

  // Every force no value.
  void InitData();
  void Copy(const CDataMmtSdr& vData);
  bool operator==(const CDataMmtSdr&) const = default;

  // True when the governing moment and shear of the direction are set.
  bool CheckDataInputTate() const { return TateMmax != kNoValue && TateSmax != kNoValue; }
  bool CheckDataInputYoko() const { return YokoMmax != kNoValue && YokoSmax != kNoValue; }

  // Vertical members: as a beam over the supports (signed), as a cantilever
  // over the end length, and the larger absolute values.
  double TateM1 = kNoValue;
  double TateS1 = kNoValue;
  double TateM2 = kNoValue;
  double TateS2 = kNoValue;
  double TateMmax = kNoValue;
  double TateSmax = kNoValue;
  // The same for the horizontal members.
  double YokoM1 = kNoValue;
  double YokoS1 = kNoValue;
  double YokoM2 = kNoValue;
  double YokoS2 = kNoValue;
  double YokoMmax = kNoValue;
  double YokoSmax = kNoValue;
  // Governing values of both directions (one common section).
  double Mmax = kNoValue;
  double Smax = kNoValue;
  // Beam and cantilever forces of the second layout (two-stage slopes).
  double TateM1_2 = kNoValue;
  double TateS1_2 = kNoValue;
  double TateM2_2 = kNoValue;
  double TateS2_2 = kNoValue;
  double YokoM1_2 = kNoValue;
  double YokoS1_2 = kNoValue;
  double YokoM2_2 = kNoValue;
  double YokoS2_2 = kNoValue;
};
