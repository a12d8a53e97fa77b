/*
 * Joins the bar names in row order, so an item's position is its bar index.
 */
#include "core/reference/reference_tables.h"

namespace MainModule2 {

std::string GetTekkinNameList() {
  std::string list;
  for (int i = 0; i < kTekkinCount; ++i) {
    if (i > 0) list += '\t';
    list += KikakuTekkin[static_cast<std::size_t>(i)].Name;
  }
  return list;
}

}  // namespace MainModule2
