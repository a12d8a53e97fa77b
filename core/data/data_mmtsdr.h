// Bending moments and shear forces of the frame members. Computed from the
// loads every time, so never stored and never compared.
#pragma once

class CDataMmtSdr {
 public:
  CDataMmtSdr() { InitData(); }

  void InitData();
  void Copy(const CDataMmtSdr& vData);
};
