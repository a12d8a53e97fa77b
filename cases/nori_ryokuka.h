// Design case 0. Greening foundation: the frame carries its own weight, the fill and the snow.
#pragma once

#include <cstdint>

#include "core/design_case.h"
#include "core/records/record_io.h"

class CNoriRyokuka : public CNoriBase {
 public:
  CNoriRyokuka();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
