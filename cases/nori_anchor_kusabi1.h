// Design case 9. Ground anchors with the frame: wedge B.
#pragma once

#include <cstdint>

#include "core/design_case.h"
#include "core/records/record_io.h"

class CNoriAnchorKusabi1 : public CNoriBase {
 public:
  CNoriAnchorKusabi1();

  void InitDataStarrap() override;
  void Serialize(RecordIO& io, bool isLoad, int16_t docver) override;
  int16_t SetTree(int16_t syousaType) override;
};
