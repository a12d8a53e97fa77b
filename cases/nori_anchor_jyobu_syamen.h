// Design case 18. Ground anchors with the frame: straight collapse of the upper slope.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriAnchorJyobuSyamen : public CStepCase {
 public:
  CNoriAnchorJyobuSyamen();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
