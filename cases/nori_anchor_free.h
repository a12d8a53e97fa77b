// Design case 16. Ground anchors with the frame: restraint force entered by hand.
#pragma once

#include <cstdint>

#include "core/design_case.h"
#include "core/records/record_io.h"

class CNoriAnchorFree : public CNoriBase {
 public:
  CNoriAnchorFree();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
