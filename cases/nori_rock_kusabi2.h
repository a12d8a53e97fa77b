// Design case 13. Rock bolts with the frame: two-stage collapse B.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriRockKusabi2 : public CStepCase {
 public:
  CNoriRockKusabi2();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
