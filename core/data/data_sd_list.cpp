/*
 * Keeps the ordered list of steel grades, each with a number, a name and a value. The list owns
 * its entries through pointers, so references to them survive later additions but not a clear,
 * copy or load. Copying and loading both empty the list, then append blank entries with AddNew and
 * fill them in order.
 */
#include "core/data/data_sd_list.h"

#include <stdexcept>
#include <string>

void CDataSDItem::InitData() {
  SDNo = kNoValueInt16;
  SDName.clear();
  SDValue = kNoValue;
}

void CDataSDItem::Copy(const CDataSDItem& vData) {
  SDNo = vData.SDNo;
  SDName = vData.SDName;
  SDValue = vData.SDValue;
}

int16_t CDataSDItem::CheckModify(const CDataSDItem& vData) const {
  bool modified = false;
  modified |= SDNo != vData.SDNo;
  modified |= SDName != vData.SDName;
  modified |= SDValue != vData.SDValue;
  return ToFlag(modified);
}

// The record is the same at every version, in this fixed order.
void CDataSDItem::Serialize(RecordIO& io, bool isLoad, int16_t /*docver*/) {
  io.Int16(isLoad, SDNo);
  io.Text(isLoad, SDName);
  io.Real(isLoad, SDValue);
}

void CDataSDList::InitData() { items_.clear(); }

void CDataSDList::Copy(const CDataSDList& vData) {
  // A self-copy would otherwise clear its own source.
  if (&vData == this) return;
  InitData();
  for (const auto& source : vData.items_) AddNew().Copy(*source);
}

bool CDataSDList::CheckModify(const CDataSDList& vData) const {
  // Guards the paired indexing below.
  if (Count() != vData.Count()) return true;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->CheckModify(*vData.items_[i]) != kFalse) return true;
  return false;
}

void CDataSDList::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  if (!isLoad) {
    int32_t count = Count();
    io.Int32(isLoad, count);
    for (auto& item : items_) item->Serialize(io, isLoad, docver);
    return;
  }
  int32_t count = 0;
  io.Int32(isLoad, count);
  // Cleared before the check, so a bad count throws with the list already empty.
  Clear();
  if (count < 0 || count > kMaxRecordCount)
    throw RecordError("steel-grade list count " + std::to_string(count) + " is not a list");
  for (int32_t i = 0; i < count; ++i) AddNew().Serialize(io, isLoad, docver);
}

CDataSDItem& CDataSDList::AddNew() {
  items_.push_back(std::make_unique<CDataSDItem>());
  return *items_.back();
}

void CDataSDList::Clear() {
  while (!items_.empty()) items_.pop_back();
}

CDataSDItem& CDataSDList::Item(int16_t index) const {
  // Valid positions run from 1 to Count(), so 0 is refused.
  if (index < 1 || index > Count())
    throw std::out_of_range("steel-grade list has no entry " + std::to_string(index) + " (1 to " +
                            std::to_string(Count()) + ")");
  return *items_[static_cast<std::size_t>(index - 1)];
}
