// The printed reports of the rock-bolt cases: the single-stage cases 4
// (straight-line collapse), 6 (wedge A), 8 (wedge B) and 19 (below an
// upper slope), the two-stage cases 11 (A) and 13 (B) and the free-shape
// case 15: each chapter of their rows drawn by its printed sequencer. The
// trapezoid frame reports as the sprayed frame.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/rockbolt_chapters.h"
#include "report/print/scripts/case_script.h"

struct SeqArgs;

// The rock-bolt scripts walk their family's chapter rows
// (report/chapters/rockbolt_chapters.h), as the Word classes do.
class CPrnRockboltBase : public CPrnCaseScript {
 protected:
  void Compose(SeqArgs& a, bool full) final;
  virtual std::span<const rockbolt_chapters::Row> Chapters() const = 0;
  // The stage kind the two-stage rows pass: 1 two-stage A, 2 B.
  virtual int16_t StageKind() const { return 0; }
};

// Cases 4, 6, 8 and 19: the collapse shape of the page procedures follows
// the case.
class CPrnRockboltSingle : public CPrnRockboltBase {
 protected:
  std::span<const rockbolt_chapters::Row> Chapters() const override { return rockbolt_chapters::SingleStage(); }
};

class CPrnRockboltS final : public CPrnRockboltSingle {};
class CPrnRockboltA final : public CPrnRockboltSingle {};
class CPrnRockboltB final : public CPrnRockboltSingle {};
class CPrnRockboltJyobu final : public CPrnRockboltSingle {};

// Cases 11 and 13, by their stage kind.
class CPrnRockboltTwoStage : public CPrnRockboltBase {
 protected:
  std::span<const rockbolt_chapters::Row> Chapters() const override { return rockbolt_chapters::TwoStage(); }
};

class CPrnRockbolt2A final : public CPrnRockboltTwoStage {
 protected:
  int16_t StageKind() const override { return 1; }
};

class CPrnRockbolt2B final : public CPrnRockboltTwoStage {
 protected:
  int16_t StageKind() const override { return 2; }
};

// Case 15.
class CPrnRockbolt final : public CPrnRockboltBase {
 protected:
  std::span<const rockbolt_chapters::Row> Chapters() const override { return rockbolt_chapters::FreeShape(); }
};
