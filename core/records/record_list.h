// An ordered, 1-based list of owned items whose record is the 32-bit count
// followed by each item's record. The document's list classes derive from
// it and name what sets them apart in their rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/record_io.h"

// The common case; a list's rules derive from this and restate what differs.
struct RecordListRules {
  // The type Count returns.
  using CountType = int16_t;
  // More items than this and Count could not hold them: the bytes are no list.
  static constexpr int32_t kMaxRecordCount = 32767;
  // The fewest bytes one item's record takes, so that a count the rest of
  // the file cannot hold fails before anything is allocated.
  static constexpr std::size_t kMinItemBytes = 1;
  // Reading appends to the list as it stands instead of replacing it.
  static constexpr bool kLoadAppends = false;
  // Whether two items at the same position differ.
  template <typename T>
  static bool Differ(const T& a, const T& b) {
    return a.CheckModify(b) != 0;
  }
};

template <typename T, typename Rules>
class RecordList {
 public:
  static constexpr int32_t kMaxRecordCount = Rules::kMaxRecordCount;

  RecordList() = default;
  // Copies are deep, as Copy makes them.
  RecordList(const RecordList& vData) { Copy(vData); }
  RecordList& operator=(const RecordList& vData) {
    Copy(vData);
    return *this;
  }
  RecordList(RecordList&&) noexcept = default;
  RecordList& operator=(RecordList&&) noexcept = default;

  // A fresh item appended at the end.
  T& AddNew() {
    items_.push_back(std::make_unique<T>());
    return *items_.back();
  }
  // Removes every item, last first.
  void Clear() {
    while (!items_.empty()) items_.pop_back();
  }
  typename Rules::CountType Count() const { return static_cast<typename Rules::CountType>(items_.size()); }
  // The stored item itself; std::out_of_range outside 1 to Count.
  T& Item(int16_t index) const {
    if (index < 1 || static_cast<std::size_t>(index) > items_.size())
      throw std::out_of_range(std::string(Rules::kName) + " has no item " + std::to_string(index) + " (1 to " +
                              std::to_string(items_.size()) + ")");
    return *items_[static_cast<std::size_t>(index - 1)];
  }

  // A deep copy: afterwards the two lists share no items.
  void Copy(const RecordList& vData) {
    if (&vData == this) return;
    Clear();
    for (const auto& source : vData.items_) AddNew().Copy(*source);
  }
  // True when the counts differ or a pair of items differs, in order.
  bool CheckModify(const RecordList& vData) const {
    if (items_.size() != vData.items_.size()) return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (Rules::Differ(*items_[i], *vData.items_[i])) return true;
    return false;
  }

  // The 32-bit count, then each item's record. An item joins the list only
  // once its record has been read whole.
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) {
    if (!isLoad) {
      int32_t count = static_cast<int32_t>(items_.size());
      io.Int32(false, count, "Count");
      for (auto& item : items_) item->Serialize(io, false, docver);
      return;
    }
    if (!Rules::kLoadAppends) Clear();
    int32_t count = 0;
    io.Int32(true, count, "Count");
    const std::size_t rest = io.Bytes().size() - io.Position();
    if (count < 0 || count > Rules::kMaxRecordCount - static_cast<int32_t>(items_.size()) ||
        static_cast<std::size_t>(count) > rest / Rules::kMinItemBytes)
      throw RecordError(std::string(Rules::kName) + " count " + std::to_string(count) + " does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
      auto item = std::make_unique<T>();
      item->Serialize(io, true, docver);
      items_.push_back(std::move(item));
    }
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
};
