/*
 * Converts lengths between the stored millimetres and a chosen unit, and supplies the display
 * pattern for that unit. The no-value is caught before any scaling, because dividing or
 * multiplying the sentinel would make it look like a real length.
 */
#include "core/common/mlength.h"

#include "core/records/record_io.h"

void MLength::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) { io.Real(isLoad, mm_, "mm"); }

double MLength::GetValue(int16_t type) {
  if (IsNull()) {
    mm_ = kNoValue;
    return kNoValue;
  }
  switch (type) {
    case kMLengthMm: return mm();
    case kMLengthCm: return cm();
    case kMLengthM: return M();
    default: return 0.0;
  }
}

void MLength::setValue(int16_t type, double vData) {
  if (vData == kNoValue) {
    mm_ = kNoValue;
    return;
  }
  switch (type) {
    case kMLengthM: SetM(vData); break;
    case kMLengthCm: Setcm(vData); break;
    case kMLengthMm: Setmm(vData); break;
    default: break;
  }
}

bool MLengthList::IsCalcData() const {
  if (Count() == 0) return false;
  for (int16_t i = 1; i <= Count(); ++i)
    if (Item(i).IsNull()) return false;
  return true;
}

std::string ProjectFormat::MLength(int16_t& type, int16_t keta) {
  if (type == kMLengthGlobal) type = CurMLengthType;
  switch (type) {
    // Only metres use keta, and 0 there means two decimals: keta 3 gives "#0.000".
    case kMLengthM: return keta == 0 ? "#0.00" : "#0." + std::string(static_cast<std::size_t>(keta > 0 ? keta : 0), '0');
    case kMLengthCm: return "###0.0";
    case kMLengthMm: return "####0";
    default: return "";
  }
}
