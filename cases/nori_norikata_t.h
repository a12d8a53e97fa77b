// Design case 22. Frame only: wedge collapse at the slope shoulder.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriNorikataT : public CStepCase {
 public:
  CNoriNorikataT();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
