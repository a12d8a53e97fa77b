// Design case 11. Rock bolts with the frame: two-stage collapse A.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriRockKusabiT2 : public CStepCase {
 public:
  CNoriRockKusabiT2();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
