// Runs the calculation stages that a page needs, on the case's own objects
// in the argument order of each stage. No Qt: tv5calc runs the result
// step's chain through it, tests put a recording runner in its place.
#pragma once

#include <cstdint>

#include "cases/step_table.h"

class CNoriBase;

class StageRunner {
 public:
  virtual ~StageRunner() = default;
  // syousaType: the design method the new page is entered under.
  virtual void Run(Stage stage, CNoriBase& nori, int16_t syousaType) = 0;
};

// The calculations themselves.
class CalcStageRunner : public StageRunner {
 public:
  void Run(Stage stage, CNoriBase& nori, int16_t syousaType) override;
};

// The runner the controllers use: the calculations unless one was set.
StageRunner& CurrentStageRunner();
// nullptr: back to the calculations.
void SetStageRunner(StageRunner* runner);
