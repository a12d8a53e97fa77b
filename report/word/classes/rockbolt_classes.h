// The Word reports of the rock-bolt cases: the single-stage cases 4, 6, 8
// and 19, the two-stage cases 11 and 13 and the free-shape case 15: each
// chapter of their rows written by its Word sequencer.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/rockbolt_chapters.h"
#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

// The rock-bolt classes walk their family's chapter rows
// (report/chapters/rockbolt_chapters.h), as the printed scripts do.
class CPrnWrdRockboltBase : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  virtual std::span<const rockbolt_chapters::Row> Chapters() const = 0;
  // The stage type the two-stage rows pass: 1 type A, 2 type B.
  virtual int16_t StageType() const { return 0; }
  // The RT frame's restraint-force calculation follows its result without
  // a break (the straight-line collapse).
  virtual bool CalcJoinsResultInRTFrame() const { return false; }
};

// Cases 4, 6, 8 and 19: the collapse figure and the restraint-force pages
// follow the case.
class CPrnWrdRockboltSingle : public CPrnWrdRockboltBase {
 protected:
  std::span<const rockbolt_chapters::Row> Chapters() const override { return rockbolt_chapters::SingleStage(); }
};

class CPrnWrdRockboltS final : public CPrnWrdRockboltSingle {
 protected:
  bool CalcJoinsResultInRTFrame() const override { return true; }
};
class CPrnWrdRockboltA final : public CPrnWrdRockboltSingle {};
class CPrnWrdRockboltB final : public CPrnWrdRockboltSingle {};
class CPrnWrdRockboltJyobu final : public CPrnWrdRockboltSingle {};

// Cases 11 and 13, by their two-stage type.
class CPrnWrdRockboltTwoStage : public CPrnWrdRockboltBase {
 protected:
  std::span<const rockbolt_chapters::Row> Chapters() const override { return rockbolt_chapters::TwoStage(); }
};

class CPrnWrdRockbolt2A final : public CPrnWrdRockboltTwoStage {
 protected:
  int16_t StageType() const override { return 1; }
};

class CPrnWrdRockbolt2B final : public CPrnWrdRockboltTwoStage {
 protected:
  int16_t StageType() const override { return 2; }
};

// Case 15.
class CPrnWrdRockbolt final : public CPrnWrdRockboltBase {
 protected:
  std::span<const rockbolt_chapters::Row> Chapters() const override { return rockbolt_chapters::FreeShape(); }
};
