// Design case 10. Frame only: straight shoulder collapse under an upper slope.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriJyobuSyamen : public CStepCase {
 public:
  CNoriJyobuSyamen();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
