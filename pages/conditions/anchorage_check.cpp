/*
 * Hands the box to the shared leave check and marks the current case only on a Changed result.
 */
#include "pages/conditions/anchorage_check.h"

#include "core/shared_state.h"

namespace conditions {

bool LeaveAnchorage(ui::ImText& box, const page::BoxFacts& facts, double& stored) {
  if (page::CheckOnLeave(box, facts, stored) != page::Leave::Changed) return false;
  MainModule2::MarkTeityakuDirty(CurNoriNo);
  return true;
}

}  // namespace conditions
