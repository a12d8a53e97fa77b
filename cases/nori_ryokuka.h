// Design case 0. Greening foundation: the frame carries its own weight, the fill and the snow.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriRyokuka : public CStepCase {
 public:
  CNoriRyokuka();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
