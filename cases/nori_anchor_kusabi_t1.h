// Design case 7. Ground anchors with the frame: wedge A.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriAnchorKusabiT1 : public CStepCase {
 public:
  CNoriAnchorKusabiT1();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
