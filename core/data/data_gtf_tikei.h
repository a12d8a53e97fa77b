// Collapse shape of the GT-frame method with both slide descriptions; both
// are kept whichever shape is chosen, so switching back restores the other.
#pragma once

#include <cstdint>

#include "core/data/data_gtf_houkai_inf.h"
#include "core/records/record_io.h"

class CDataGTFTikei {
 public:
  CDataGTFTikei() { InitData(); }

  void InitData();
  void Copy(const CDataGTFTikei& vData);
  // Raises no flag: the GT-frame trials compare their inputs themselves.
  bool CheckModify(const CDataGTFTikei& vData) const;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver);

  // -1 when the description of `keijyouType` is complete; any shape other
  // than 0 and 1 needs nothing.
  int16_t IsCalcData(int16_t keijyouType) const;
  // 0 only when the arc's L and D are both set and 2·D ≥ L (an arc of at
  // least a half circle).
  int16_t IsCalcDataEnko() const;

  int16_t KeijyouType = 0;  // 0 slide at the slope shoulder, 1 circular arc mid-slope
  CDataGTFHoukaiInf NorikataHoukai;  // description of shape 0
  CDataGTFHoukaiInf EnkoHoukai;      // description of shape 1
};
