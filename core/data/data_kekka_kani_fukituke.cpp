/*
 * Clears what an earlier frame check left, so no old judgement outlives it.
 */
#include "core/data/data_kekka_kani_fukituke.h"

void CDataKekkaKaniFukituke::InitData() {
  Md = kNoValue;
  Mud = kNoValue;
  Mr = kNoValue;
  MSyousa = kNoValue;
  MHantei = kFalse;
  MTate = kNoValue;
  MTateHantei = kFalse;
  TotalHantei = kFalse;
}
