// A read-only view of one design case for the limit-state report chapters
// and the drafting export: section sizes, chosen member lines, design
// actions and factors of a member direction, without branching on the
// direction at every call.
//
// aWakuSideType: 0 vertical members, 1 horizontal members, 2 both.
// atype: 1 ultimate, 2 serviceability limit state.
#pragma once

#include <cstdint>

#include "core/data/data_kekka_line.h"
#include "core/data/data_kekka_line_seinou.h"

class CNoriBase;

class CDataSmartReader {
 public:
  // Binds the reader to a case it does not own.
  void Init(CNoriBase& anori) { nori_ = &anori; }
  // The bound case; reading before Init is the caller's error (logic_error).
  CNoriBase& Nori() const;

  // Section sizes, mm: the horizontal members' for 1, else the vertical ones'.
  double b(int32_t aWakuSideType) const;
  double b_RTF() const;
  double h(int32_t aWakuSideType) const;
  double d(int32_t aWakuSideType) const;

  // The chosen lines and design actions: the vertical members' unless the
  // current case is case 0 or the horizontal members are asked for.
  CDataKekkaLineSeinou& KekkaLineSeinou(int32_t aWakuSideType) const;
  CDataKekkaLine& KekkaLine(int32_t aWakuSideType) const;
  double Md(int32_t aWakuSideType, int32_t atype) const;
  double MDash(int32_t aWakuSideType, int32_t atype) const;
  double Vpd(int32_t aWakuSideType, int32_t atype) const;
  double VDash(int32_t aWakuSideType, int32_t atype) const;
  // Values of the line KekkaLineSeinou returns.
  double Fcd(int32_t aWakuSideType, int32_t atype) const;
  double Fvcd(int32_t aWakuSideType, int32_t atype) const;
  double FvcdCalc(int32_t aWakuSideType, int32_t atype) const;
  double Vcd(int32_t aWakuSideType, int32_t atype) const;

  // Factors of the limit state atype.
  double GammaI(int32_t atype) const;
  double GammaB(int32_t atype) const;  // bending for 1, serviceability otherwise
  double GammaF(int32_t atype) const;
  double GammaC(int32_t atype) const;
  double GammaB1() const;  // shear carried by the concrete
  double GammaB2() const;  // shear carried by the stirrups
  double GammaB3() const;  // diagonal compression of the web
  double Gammaa(int32_t atype) const;

 private:
  // The direction choice reads the current case number, not the bound case.
  static bool IsTate(int32_t aWakuSideType);

  CNoriBase* nori_ = nullptr;
};
