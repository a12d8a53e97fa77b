// Design case 1. Frame only: circular-arc collapse in the middle of the slope.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriEnko : public CStepCase {
 public:
  CNoriEnko();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
