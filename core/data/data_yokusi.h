// Stability and restraint force: the inputs of the stability page and the
// results of the restraint-force calculation.
#pragma once

#include <cstdint>

#include "core/records/record_io.h"

class CDataYokusi {
 public:
  CDataYokusi() { InitData(); }

  void InitData();
  void Copy(const CDataYokusi& vData);
  // Compares the inputs; a change raises every flag of the current case.
  bool CheckModify(const CDataYokusi& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  int16_t senYokusi = 2;  // bolt effect: 0 restraining, 1 tightening, 2 both
  int16_t senAnzen = 0;   // 1: planned safety factor applied to the restraining term
};
