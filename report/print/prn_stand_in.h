// The report script of a case whose own script is still to come: pages
// with the case caption as chapter title and a rule across the body.
#pragma once

#include <cstdint>

#include "report/print/engine/prn_script.h"

class CPrnStandIn : public CPrnScript {
 public:
  // The form every stand-in page draws.
  static constexpr const char* kFormName = "InsStandIn";

  explicit CPrnStandIn(int16_t pages = 1);

  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) override;

 private:
  int16_t pages_;
};
