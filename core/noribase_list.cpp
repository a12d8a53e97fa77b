#include "core/noribase_list.h"

#include <stdexcept>
#include <string>

#include "core/shared_state.h"

void CNoriBaseList::InitData() {
  Clear();
  for (int i = 0; i < kCaseCount; ++i) items_.push_back(std::make_unique<CNoriBase>());
}

void CNoriBaseList::Clear() {
  while (!items_.empty()) items_.pop_back();
}

CNoriBase& CNoriBaseList::Item(int16_t index) const {
  if (index < 1 || index > Count())
    throw std::out_of_range("case list has no item " + std::to_string(index) + " (1 to " +
                            std::to_string(Count()) + ")");
  return *items_[static_cast<std::size_t>(index - 1)];
}

void CNoriBaseList::Serialize(RecordIO& io, bool isLoad, int16_t docver) {
  if (!isLoad) {
    int32_t count = Count();
    io.Int32(isLoad, count);
    for (auto& item : items_) item->Serialize(io, isLoad, docver);
    return;
  }
  Clear();
  int32_t count = 0;
  io.Int32(isLoad, count);
  if (count < 0 || count > kMaxRecordCount)
    throw RecordError("case list count " + std::to_string(count) + " is not a list of cases");
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<CNoriBase>();
    item->Serialize(io, isLoad, docver);
    items_.push_back(std::move(item));
  }
}
