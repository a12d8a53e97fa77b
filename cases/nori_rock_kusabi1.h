// Design case 8. Rock bolts with the frame: wedge B.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriRockKusabi1 : public CStepCase {
 public:
  CNoriRockKusabi1();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
