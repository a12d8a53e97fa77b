// Stand-in reports for the tests and tools: a printed script of pages with
// the case caption as chapter title and a rule across the body, and a Word
// class writing the case caption as its first chapter. A test puts them in
// place of the cases' own (OverrideReportScript, OverrideWordReport) to
// drive the report drivers alone.
#pragma once

#include <cstdint>

#include "report/print/engine/prn_script.h"
#include "report/word/cword_prn.h"

class CPrnStandIn : public CPrnScript {
 public:
  // The form every stand-in page draws.
  static constexpr const char* kFormName = "InsStandIn";

  explicit CPrnStandIn(int16_t pages = 1);

  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) override;

 private:
  int16_t pages_;
};

class CPrnWrdStandIn : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;
};
