// One surface-slide description of the GT-frame method: length, depth and
// width of the slide, the slope and an optional surcharge. The sliding
// angle and the slide height follow L, D and the slope angle.
#pragma once

#include <cstdint>

#include "core/common/mlength.h"
#include "core/common/no_value.h"
#include "core/records/record_io.h"

class CDataGTFHoukaiInf {
 public:
  CDataGTFHoukaiInf() { InitData(); }

  void InitData();
  // Everything but the slide height; the angle through its computing get.
  void Copy(const CDataGTFHoukaiInf& vData);
  // Our stored angle against the other's computed one; raises no flag.
  bool CheckModify(const CDataGTFHoukaiInf& vData) const;
  // The record holds the angle of the current L, D and θ (see .cpp).
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // Sliding-surface angle α in degrees, recomputed and kept on every read.
  double SuberiAlpha() const;
  void SetSuberiAlpha(double v) { SuberiAlpha_ = v; }
  // The angle as last read or loaded, without recomputing.
  double StoredSuberiAlpha() const { return SuberiAlpha_; }
  // Height of the slide, recomputed on every read; the object itself is
  // handed out, so a holder sees later recomputations.
  const MLength& HoukaiH() const;

  MLength SuberiL;                   // length along the slope L
  int16_t IsSameL = kTrue;           // -1: the width is entered as equal to L
  MLength SuberiD;                   // depth D
  MLength SuberiLx;                  // width across the slope Lx
  MLength SuberiTop;                 // kept with the description only
  double NoriShita = kNoValue;       // slope angle θ, degrees
  double NoriKoubaiHi = kNoValue;    // gradient n of 1 : n
  int16_t IsJyousai = kFalse;        // -1: a surcharge acts on the slide
  double JyousaiKajyuu = kNoValue;   // surcharge q, kN/m2

 private:
  // Derived on read; mutable so that reading a const description keeps
  // the last value as the stored one.
  mutable double SuberiAlpha_ = kNoValue;
  mutable MLength HoukaiH_;
};
