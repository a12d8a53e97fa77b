// Unit weights of the soil, the frame, the fill and the snow, and which of
// them are counted.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataJyuuryo {
 public:
  CDataJyuuryo() { InitData(); }

  void InitData();
  void Copy(const CDataJyuuryo& vData);
  // A change raises every flag of the current case.
  bool CheckModify(const CDataJyuuryo& vData);
  // Writing always writes the whole current record.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // The loads of the vertical members can be computed (the soil weight is
  // needed); the horizontal-member and design loads need the rest only.
  bool CheckDataInputTate() const;
  bool CheckDataInputYoko() const;

  int16_t senWaku = 1;            // 1: the frame's own weight is counted
  int16_t senTume = 1;            // 1: the fill inside the frame is counted
  int16_t senYuki = 0;            // 1: snow is counted
  std::string DokaiName;          // shown name of the soil
  std::string WakuName;           // shown name of the frame material
  std::string TumeName;           // shown name of the fill
  std::string YukiName;           // shown name of the snow row
  double DokaiW = kNoValue;       // unit weights, kN/m3
  double WakuW = kNoValue;
  double TumeW = kNoValue;
  double YukiW = kNoValue;
  double TumeH = kNoValue;        // fill thickness, mm
  double YukiH = kNoValue;        // design snow depth, m
  int16_t senYukiWakuHoukou = 0;  // snow on: 0 horizontal members only, 1 both directions
  std::string Wakuzai = "モルタル";  // frame material text of the drafting export
};
