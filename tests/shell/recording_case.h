// A case controller that records what the main window asks of it.
#pragma once

#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "core/step_tree.h"

// Calls are kept as plain strings in order of arrival, so a test can compare a whole sequence at
// once.
class RecordingCase : public CNoriBase {
 public:
  // The answer is checkResult whatever the arguments are; set it beforehand to make a step refuse.
  int16_t CheckFormData(int16_t num, int16_t syousaType) override {
    calls.push_back("Check " + std::to_string(num) + " " + std::to_string(syousaType));
    return checkResult;
  }
  void ShowForm(int16_t oldNum, int16_t newNum, int16_t oldSyousa, int16_t newSyousa, int16_t getFlag) override {
    calls.push_back("Show " + std::to_string(oldNum) + " " + std::to_string(newNum) + " " + std::to_string(oldSyousa) +
                    " " + std::to_string(newSyousa) + " " + std::to_string(getFlag));
    // Moves the current step, as later calls may read it; a negative number leaves it unchanged.
    if (newNum >= 0) CurStepNo = newNum;
  }
  int16_t SetTree(int16_t syousaType) override { return MainModule2::SetBasicStepTree(syousaType); }

  std::vector<std::string> calls;
  int16_t checkResult = -1;
};
