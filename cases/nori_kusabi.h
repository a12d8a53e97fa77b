// Design case 2. Frame only: wedge collapse in the middle of the slope.
#pragma once

#include <cstdint>

#include "core/design_case.h"
#include "core/records/record_io.h"

class CNoriKusabi : public CNoriBase {
 public:
  CNoriKusabi();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
