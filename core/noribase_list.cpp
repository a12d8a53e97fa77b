/*
 * Empties the list before refilling it, because AddNew only appends.
 */
#include "core/noribase_list.h"

#include "core/shared_state.h"

void CNoriBaseList::InitData() {
  Clear();
  for (int i = 0; i < kCaseCount; ++i) AddNew();
}
