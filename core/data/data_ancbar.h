// The main anchor bar of the frame-only cases, a steel bar that holds the
// top of the frame against the horizontal force, and its shear check.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataKajyu;

class CDataAncBar {
 public:
  CDataAncBar() { InitData(); }

  void InitData();
  // Every field, Sendan too.
  void Copy(const CDataAncBar& vData);
  // The five inputs; a change raises the anchor-bar flag of the current case.
  bool CheckModify(const CDataAncBar& vData);
  // IsAncBar is read from version 400 on; an older file leaves it as it was.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // A steel name and the three numbers.
  bool CheckDataInput() const;
  // The anchor-bar stage, gated by its flag: the shear stress from the
  // horizontal force of the loads, rounded up.
  void Cal_Sendan(const CDataKajyu& DataKajyu);
  // 1 Sendan within KyoyouSendan, 0 beyond, -1 when either has no value.
  int16_t Hantei_Sendan() const;

  std::string Kouzai;              // steel name
  double Menseki = kNoValue;       // steel cross-section, mm2
  double Anzen = kNoValue;         // design safety factor
  double KyoyouSendan = kNoValue;  // allowable shear stress of the steel, N/mm2
  int16_t IsAncBar = kFalse;       // -1: the main anchor bar is checked
  double Sendan = kNoValue;        // shear stress of the steel, N/mm2 (computed)
};
