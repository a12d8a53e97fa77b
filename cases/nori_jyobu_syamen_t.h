// Design case 23. Frame only: wedge shoulder collapse under an upper slope.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriJyobuSyamenT : public CStepCase {
 public:
  CNoriJyobuSyamenT();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
