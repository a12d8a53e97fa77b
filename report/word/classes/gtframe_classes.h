// The Word reports of the GT-frame cases 20 (circular collapse) and 21
// (shoulder collapse): the summary and the collapse shape, then, in the
// full report, the loads chapter and the tension and friction checks.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/gtframe_chapters.h"
#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

// Both classes walk their case's page rows
// (report/chapters/gtframe_chapters.h), as the printed scripts do.
class CPrnWrdGTFrameBase : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  virtual std::span<const gtframe_chapters::Row> Chapters() const = 0;
  // The circular collapse's sections, else the shoulder collapse's.
  virtual bool Arc() const = 0;
};

class CPrnWrdGTFrameEnko final : public CPrnWrdGTFrameBase {
 protected:
  std::span<const gtframe_chapters::Row> Chapters() const override { return gtframe_chapters::Enko(); }
  bool Arc() const override { return true; }
};

class CPrnWrdGTFrameKusabi final : public CPrnWrdGTFrameBase {
 protected:
  std::span<const gtframe_chapters::Row> Chapters() const override { return gtframe_chapters::Kusabi(); }
  bool Arc() const override { return false; }
};
