// Design case 9. Ground anchors with the frame: wedge B.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriAnchorKusabi1 : public CStepCase {
 public:
  CNoriAnchorKusabi1();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
