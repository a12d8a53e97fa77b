/*
 * Keeps an ordered list of RT-frame sections, each in its own heap object owned by the list.
 * Because the vector holds pointers, a reference from AddNew or Item stays good while further
 * entries are added, and ends when the list is cleared, copied into or loaded. Comparing, copying
 * and storing go entry by entry through the item's own methods, so a new section field has to be
 * added to each of those.
 */
#include "core/data/data_rtframe_list.h"

#include <stdexcept>
#include <string>

void CDataRTFrameItem::InitData() {
  KikakuNo = kNoValueInt16;
  KikakuName.clear();
  KikakuType = kNoValueInt16;
  b1 = kNoValue;
  b2 = kNoValue;
  h = kNoValue;
  b = kNoValue;
  d = kNoValue;
  kaburi = kNoValueInt16;
  SyuTekkin = kNoValueInt16;
  SyuSDtype = kNoValueInt16;
  SyuHonsuu = kNoValueInt16;
  IsStarwrap = kFalse;
  StarTekkin = kNoValueInt16;
  StarSDtype = kNoValueInt16;
  StarHonsuu = kNoValueInt16;
  StarPich = kNoValue;
}

// Copies the catalogue number too, so a section copied to another position needs its KikakuNo set
// again by the caller.
void CDataRTFrameItem::Copy(const CDataRTFrameItem& vData) {
  KikakuNo = vData.KikakuNo;
  KikakuName = vData.KikakuName;
  KikakuType = vData.KikakuType;
  b1 = vData.b1;
  b2 = vData.b2;
  h = vData.h;
  b = vData.b;
  d = vData.d;
  kaburi = vData.kaburi;
  SyuTekkin = vData.SyuTekkin;
  SyuSDtype = vData.SyuSDtype;
  SyuHonsuu = vData.SyuHonsuu;
  IsStarwrap = vData.IsStarwrap;
  StarTekkin = vData.StarTekkin;
  StarSDtype = vData.StarSDtype;
  StarHonsuu = vData.StarHonsuu;
  StarPich = vData.StarPich;
}

int16_t CDataRTFrameItem::CheckModify(const CDataRTFrameItem& vData) const {
  bool modified = false;
  modified |= KikakuNo != vData.KikakuNo;
  modified |= KikakuName != vData.KikakuName;
  modified |= KikakuType != vData.KikakuType;
  modified |= b1 != vData.b1;
  modified |= b2 != vData.b2;
  modified |= h != vData.h;
  modified |= b != vData.b;
  modified |= d != vData.d;
  modified |= kaburi != vData.kaburi;
  modified |= SyuTekkin != vData.SyuTekkin;
  modified |= SyuSDtype != vData.SyuSDtype;
  modified |= SyuHonsuu != vData.SyuHonsuu;
  modified |= IsStarwrap != vData.IsStarwrap;
  modified |= StarTekkin != vData.StarTekkin;
  modified |= StarSDtype != vData.StarSDtype;
  modified |= StarHonsuu != vData.StarHonsuu;
  modified |= StarPich != vData.StarPich;
  return ToFlag(modified);
}

void CDataRTFrameItem::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  // The fields carry no names here, so reading depends on the same order as writing.
  io.Int16(isLoad, KikakuNo);
  io.Text(isLoad, KikakuName);
  // Older records go straight from the name to b1. Reading a kind from them would shift every
  // later field.
  if (!isLoad || docver >= kKikakuTypeDocVersion)
    io.Int16(isLoad, KikakuType);
  else
    KikakuType = kNoValueInt16;
  io.Real(isLoad, b1);
  io.Real(isLoad, b2);
  io.Real(isLoad, h);
  io.Real(isLoad, b);
  io.Real(isLoad, d);
  io.Int16(isLoad, kaburi);
  io.Int16(isLoad, SyuTekkin);
  io.Int16(isLoad, SyuSDtype);
  io.Int16(isLoad, SyuHonsuu);
  io.Int16(isLoad, IsStarwrap);
  io.Int16(isLoad, StarTekkin);
  io.Int16(isLoad, StarSDtype);
  io.Int16(isLoad, StarHonsuu);
  io.Real(isLoad, StarPich);
}

void CDataRTFrameList::InitData() { items_.clear(); }

void CDataRTFrameList::Copy(const CDataRTFrameList& vData) {
  // Without this test, copying a list onto itself would empty the source before the loop.
  if (&vData == this) return;
  InitData();
  for (const auto& source : vData.items_) AddNew().Copy(*source);
}

bool CDataRTFrameList::CheckModify(const CDataRTFrameList& vData) const {
  // Equal counts are what make the index into the other list valid below. The same sections in
  // another order count as a change.
  if (Count() != vData.Count()) return true;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->CheckModify(*vData.items_[i]) != kFalse) return true;
  return false;
}

void CDataRTFrameList::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  if (!isLoad) {
    // A named 32-bit variable, since the stored count is wider than the 16-bit Count().
    int32_t count = Count();
    io.Int32(isLoad, count);
    for (auto& item : items_) item->Serialize(io, isLoad, docver);
    return;
  }
  int32_t count = 0;
  io.Int32(isLoad, count);
  // The old entries go before the count is checked, so a rejected count leaves an empty list
  // behind.
  Clear();
  // Count() narrows to 16 bits, so 32768 entries would be reported as -32768.
  if (count < 0 || count > kMaxRecordCount)
    throw RecordError("RT-frame list count " + std::to_string(count) + " is not a list");
  for (int32_t i = 0; i < count; ++i) AddNew().Serialize(io, isLoad, docver);
}

// The new entry is blank, KikakuNo included; the caller fills it.
CDataRTFrameItem& CDataRTFrameList::AddNew() {
  items_.push_back(std::make_unique<CDataRTFrameItem>());
  return *items_.back();
}

void CDataRTFrameList::Clear() {
  while (!items_.empty()) items_.pop_back();
}

CDataRTFrameItem& CDataRTFrameList::Item(int16_t index) const {
  // On an empty list Count() is 0, so every index is refused.
  if (index < 1 || index > Count())
    throw std::out_of_range("RT-frame list has no entry " + std::to_string(index) + " (1 to " +
                            std::to_string(Count()) + ")");
  // Positions start at 1, so Item(1) is items_[0]. The entry can be changed even through a const
  // list.
  return *items_[static_cast<std::size_t>(index - 1)];
}
