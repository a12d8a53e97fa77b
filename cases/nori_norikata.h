// Design case 3. Frame only: straight collapse at the slope shoulder.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriNorikata : public CStepCase {
 public:
  CNoriNorikata();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
