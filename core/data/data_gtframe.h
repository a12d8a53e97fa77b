// Inputs and results of the GT-frame method (cases 20 and 21), kept in
// parts: collapse shape, layout.
#pragma once

#include <cstdint>

#include "core/data/data_gtf_haiti.h"
#include "core/data/data_gtf_tikei.h"
#include "core/records/record_io.h"

class CDataGTFrame {
 public:
  CDataGTFrame() { InitData(); }

  void InitData();
  void Copy(const CDataGTFrame& vData);
  // True when an input part differs; raises no flag.
  bool CheckModify(const CDataGTFrame& vData);
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  CDataGTFTikei& DataTikei() { return DataTikei_; }
  const CDataGTFTikei& DataTikei() const { return DataTikei_; }
  CDataGTFHaiti& DataHaiti() { return DataHaiti_; }
  const CDataGTFHaiti& DataHaiti() const { return DataHaiti_; }

 private:
  CDataGTFTikei DataTikei_;
  CDataGTFHaiti DataHaiti_;
};
