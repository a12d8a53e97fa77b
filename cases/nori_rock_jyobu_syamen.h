// Design case 19. Rock bolts with the frame: straight collapse of the upper slope.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriRockJyobuSyamen : public CStepCase {
 public:
  CNoriRockJyobuSyamen();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
