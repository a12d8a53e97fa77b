// The report scripts of the reference study's one page: the conditions at
// the origin, the results 4500 template twips below it and the collapse
// shape at 9800, the arc (collapse from the middle of the slope) or the
// wedge (from the shoulder). The page is always drawn whole: InsFlg and the
// page asked for are not read.
#pragma once

#include <cstdint>

#include "report/print/engine/prn_script.h"

class CPrnSankouBase : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) final;

 protected:
  virtual bool Arc() const = 0;
};

class CPrnSankouArc final : public CPrnSankouBase {
 protected:
  bool Arc() const override { return true; }
};

class CPrnSankouWedge final : public CPrnSankouBase {
 protected:
  bool Arc() const override { return false; }
};
