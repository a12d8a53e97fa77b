// The member-check results of a soil-crete or easy-shelf catalogue frame.
// Not stored: the checks recompute them whenever the result page is shown.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"

class CDataKekkaKaniFukituke {
 public:
  // The member initializers are the state InitData gives.
  CDataKekkaKaniFukituke() = default;

  // Every check starts from here: values the no-value, judgements 0.
  void InitData();
  bool operator==(const CDataKekkaKaniFukituke&) const = default;

  double Md = kNoValue;         // design bending moment, kN m (soil-crete, limit state)
  double Mud = kNoValue;        // design bending capacity, kN m
  double Mr = kNoValue;         // resisting moment, kN m (soil-crete, allowable stress)
  double MSyousa = kNoValue;    // verification ratio gi Md / Mud
  int16_t MHantei = kFalse;     // moment judgement: -1 satisfied
  double MTate = kNoValue;      // moment capacity of the easy-shelf frame, kN m
  int16_t MTateHantei = kFalse; // -1: capacity at least the vertical members' maximum moment
  int16_t TotalHantei = kFalse; // overall judgement of the easy-shelf frame
};
