/*
 * Reads the switches and weights of whichever case CurNori() gives at the moment of the call;
 * nothing is kept between calls, so an answer holds until the current case changes.
 */
#include "report/stability/combined_report_choices.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/bearing_texts.h"

namespace combined_report {

bool WeightSelected() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  return j.senWaku == 1 || j.senYuki == 1 || j.senTume == 1;
}

bool DrawsPlannedSlope() { return CurNori().DataYokusi().senFs == 1; }

bool LoadGiven() { return CurNori().DataKajyu().senPt != 0; }

member::FreeShapeSwitches FreeShapeSwitchesOfCase(Rendering rendering) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  member::FreeShapeSwitches s;
  s.senPt = CurNori().DataKajyu().senPt;
  s.senWaku = j.senWaku;
  s.senTume = j.senTume;
  s.senYuki = j.senYuki;
  s.hx = w.hx;
  s.hy = w.hy;
  s.getHx = w.Get_hx();
  s.getHy = w.Get_hy();
  // Word gets the two effective heights after a trip through their text, so they can differ
  // slightly from the printed ones; hx and hy go in as stored for both.
  if (rendering == Rendering::Word) {
    s.getHx = member::ThroughText(s.getHx);
    s.getHy = member::ThroughText(s.getHy);
  }
  s.senDanmen = w.senDanmen;
  s.yukiRitu1 = CurNori().DataKajyu().YukiRitu1;
  return s;
}

}  // namespace combined_report
