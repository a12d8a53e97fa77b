#include "core/common/mlength.h"

#include <stdexcept>

#include "core/records/record_io.h"

void MLength::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) { io.Real(isLoad, mm_); }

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

void MLengthList::Copy(const MLengthList& vData) {
  items_.clear();
  for (const auto& item : vData.items_) AddNew().Copy(*item);
}

bool MLengthList::CheckModify(const MLengthList& vData) const {
  if (items_.size() != vData.items_.size()) return true;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->M() != vData.items_[i]->M()) return true;
  return false;
}

bool MLengthList::IsCalcData() const {
  if (items_.empty()) return false;
  for (const auto& item : items_)
    if (item->IsNull()) return false;
  return true;
}

MLength& MLengthList::AddNew() {
  items_.push_back(std::make_shared<MLength>());
  return *items_.back();
}

MLength& MLengthList::Item(int16_t index) const {
  if (index < 1 || index > Count()) throw std::out_of_range("length list has no item " + std::to_string(index));
  return *items_[static_cast<std::size_t>(index - 1)];
}

void MLengthList::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  if (!isLoad) {
    io.PutInt32(static_cast<int32_t>(items_.size()));
    for (const auto& item : items_) item->Serialize(io, false, docver);
    return;
  }
  const int32_t count = io.GetInt32();
  // Each item takes eight bytes: a count the rest of the file cannot hold
  // is a damaged record, not a reason to allocate.
  if (count < 0 || static_cast<std::size_t>(count) > (io.Bytes().size() - io.Position()) / 8)
    throw RecordError("length list count " + std::to_string(count) + " does not fit the file");
  for (int32_t i = 0; i < count; ++i) AddNew().Serialize(io, true, docver);
}

std::string ProjectFormat::MLength(int16_t& type, int16_t keta) {
  if (type == kMLengthGlobal) type = CurMLengthType;
  switch (type) {
    case kMLengthM: return keta == 0 ? "#0.00" : "#0." + std::string(static_cast<std::size_t>(keta > 0 ? keta : 0), '0');
    case kMLengthCm: return "###0.0";
    case kMLengthMm: return "####0";
    default: return "";
  }
}
