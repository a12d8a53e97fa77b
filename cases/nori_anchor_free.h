// Design case 16. Ground anchors with the frame: restraint force entered by hand.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriAnchorFree : public CStepCase {
 public:
  CNoriAnchorFree();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
