// The step captions of the case families that caption their steps
// themselves (the frame-only and rock-bolt families use the shared trees of
// core/step_tree.h). Each returns the index of the last step.
#pragma once

#include <cstdint>

namespace StepCaptions {

int16_t AnchorSteps(int16_t syousaType);      // cases 5, 7, 9, 12, 14, 18
int16_t AnchorFreeSteps(int16_t syousaType);  // case 16
int16_t RockFreeSteps(int16_t syousaType);    // case 15
int16_t RyokukaSteps(int16_t syousaType);     // case 0
int16_t GTFrameSteps();                       // cases 20, 21
int16_t SankouKentouSteps();                  // case 17

}  // namespace StepCaptions
