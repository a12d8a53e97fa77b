// Design case 17. Reference study: the collapse size a given frame can restrain.
#pragma once

#include <cstdint>

#include "cases/step_engine.h"
#include "core/records/record_io.h"

class CNoriSankouKentou : public CStepCase {
 public:
  CNoriSankouKentou();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
