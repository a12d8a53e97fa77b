// The Word reports of the GT-frame cases 20 (circular collapse) and 21
// (shoulder collapse), in the chapter order of their printed reports: the
// summary and the collapse shape, then, in the full report, the loads
// chapter and the tension and friction checks.
#pragma once

#include <cstdint>

#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

class CPrnWrdGTFrameEnko final : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;
};

class CPrnWrdGTFrameKusabi final : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;
};
