// The base of the scripts whose report is one document of the case's
// chapters: the page number and heading counters reset, the document
// started, the chapters composed, the document ended.
#pragma once

#include <cstdint>

#include "report/print/engine/prn_script.h"

struct SeqArgs;

class CPrnCaseScript : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) final;

 protected:
  // The case's chapters; full for the full report (any InsFlg but 0).
  virtual void Compose(SeqArgs& a, bool full) = 0;
};
