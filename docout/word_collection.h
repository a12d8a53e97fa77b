// The table data the table members take: a 1-based collection of items,
// each with texts `Values(j)` and their table columns `Colums(j)`, entries
// numbered from 0. A missing item or entry throws std::out_of_range.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace docout {

struct WordTableItem {
  std::vector<std::string> values;
  std::vector<int32_t> colums;

  const std::string& Values(int32_t j) const {
    if (j < 0 || j >= static_cast<int32_t>(values.size())) throw std::out_of_range("Values");
    return values[j];
  }
  int32_t Colums(int32_t j) const {
    if (j < 0 || j >= static_cast<int32_t>(colums.size())) throw std::out_of_range("Colums");
    return colums[j];
  }
};

class WordCollection {
 public:
  void Add(WordTableItem item) { items_.push_back(std::move(item)); }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  const WordTableItem& Item(int32_t index) const {
    if (index < 1 || index > Count()) throw std::out_of_range("Item");
    return items_[index - 1];
  }

 private:
  std::vector<WordTableItem> items_;
};

}  // namespace docout
