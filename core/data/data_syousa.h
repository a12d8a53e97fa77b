// Where along a member its shear is verified, and which formulas give the
// member forces.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataNoriwaku;

class CDataSyousa {
 public:
  CDataSyousa() { InitData(); }

  void InitData();
  // Every field, the computed positions too.
  void Copy(const CDataSyousa& vData);
  // The three inputs; a change raises the member-force and both
  // member-design flags of the current case.
  bool CheckModify(const CDataSyousa& vData);
  // The same layout at every version; the positions are not stored.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // The verified position can be found (true from the start: SyousaX is 0).
  bool CheckDataInputYoko() const { return senSyousaIti != 0 || SyousaX != kNoValue; }

  // Verified positions, m from the support: the entered distance, half the
  // supporting member's width, or that plus half the member's height.
  void Cal_SyousaItiTate(const CDataNoriwaku& DataNoriwaku);
  void Cal_SyousaItiYoko(const CDataNoriwaku& DataNoriwaku);

  int16_t senSyousaIti = 0;  // 0 entered, 1 x = b/2, 2 x = b/2 + h/2
  int16_t senMmtSdr = 2;     // source of the moment and shear coefficients (set 0 to 2)
  double SyousaX = 0;        // entered distance, m
  double TateX = kNoValue;   // verified position of the vertical members (computed)
  double YokoX = kNoValue;   // and of the horizontal members
};
