#include "core/data/data_gtf_kekka_list.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kItemRecordSize = 248;

}  // namespace

CDataGTFKekkaList& CDataGTFKekkaList::operator=(const CDataGTFKekkaList& other) {
  if (this != &other) Copy(other);
  return *this;
}

void CDataGTFKekkaList::InitData() {
  items_.clear();
  selectNo = kNoValueInt16;
}

void CDataGTFKekkaList::Copy(const CDataGTFKekkaList& vData) {
  if (this == &vData) return;
  InitData();
  for (const auto& item : vData.items_) AddNew().Copy(*item);
  selectNo = vData.selectNo;
}

CDataGTFKekkaItem& CDataGTFKekkaList::AddNew() {
  items_.push_back(std::make_shared<CDataGTFKekkaItem>());
  return *items_.back();
}

CDataGTFKekkaItem& CDataGTFKekkaList::Item(int16_t index) const {
  if (index < 1 || index > Count()) throw std::out_of_range("candidate list has no item " + std::to_string(index));
  return *items_[static_cast<std::size_t>(index - 1)];
}

// Loading appends to the list as it stands; the document reader starts
// every case from InitData.
void CDataGTFKekkaList::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  if (!isLoad) {
    io.PutInt32(static_cast<int32_t>(items_.size()));
    for (const auto& item : items_) item->Serialize(io, false, docver);
    io.PutInt16(selectNo);
    return;
  }
  const int32_t count = io.GetInt32();
  // A count the rest of the file cannot hold is a damaged record, not a
  // reason to allocate.
  if (count < 0 || static_cast<std::size_t>(count) > (io.Bytes().size() - io.Position()) / kItemRecordSize)
    throw RecordError("candidate count " + std::to_string(count) + " does not fit the file");
  for (int32_t i = 0; i < count; ++i) AddNew().Serialize(io, true, docver);
  io.Int16(true, selectNo);
}
