// The page leading of every design case, driven by its table
// (cases/step_table.h): ShowForm leaves the old page (GetData, then unload
// or hide) before it enters the new one (stages, SetData, show), a step to
// itself commits and refills the open page, -1 closes every page;
// CheckFormData asks the check of the page shown.
#pragma once

#include <cstdint>

#include "core/design_case.h"

namespace StepEngine {

void ShowForm(CNoriBase& nori, int16_t caseNo, int16_t oldNum, int16_t newNum, int16_t oldSyousaType,
              int16_t newSyousaType, int16_t getFlag);
int16_t CheckFormData(int16_t caseNo, int16_t num, int16_t syousaType);

}  // namespace StepEngine

// The base of the 24 design-case classes: their page leading is the step
// engine's on the table of their case number.
class CStepCase : public CNoriBase {
 public:
  explicit CStepCase(int16_t caseNo) : caseNo_(caseNo) {}

  void ShowForm(int16_t oldNum, int16_t newNum, int16_t oldSyousaType, int16_t newSyousaType,
                int16_t getFlag) override {
    StepEngine::ShowForm(*this, caseNo_, oldNum, newNum, oldSyousaType, newSyousaType, getFlag);
  }
  int16_t CheckFormData(int16_t num, int16_t syousaType) override {
    return StepEngine::CheckFormData(caseNo_, num, syousaType);
  }
  int16_t CaseNo() const { return caseNo_; }

 private:
  int16_t caseNo_;
};
