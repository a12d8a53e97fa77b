// The tests the whole reports of the rock-bolt and the ground-anchor cases
// share: their printed scripts and Word classes ask here, so both families
// and both renderings branch alike. Each reads the current case.
#pragma once

#include "report/member/member_choices.h"
#include "report/member/member_texts.h"

namespace combined_report {

using member::Rendering;

// A weight is selected: senWaku, senYuki or senTume exactly 1.
bool WeightSelected();

// The planned slope's stability is reported: the safety factor is assumed
// and the strengths back-calculated (senFs 1).
bool DrawsPlannedSlope();

// The design load per bolt or anchor is given directly (senPt not 0).
bool LoadGiven();

// What the free-shape weight pages read, from the current case; the
// effective heights through their decimal texts in Word.
member::FreeShapeSwitches FreeShapeSwitchesOfCase(Rendering rendering);

}  // namespace combined_report
