// The printed reports of the rock-bolt cases: the single-stage cases 4
// (straight-line collapse), 6 (wedge A), 8 (wedge B) and 19 (below an
// upper slope), the two-stage cases 11 (A) and 13 (B) and the free-shape
// case 15. Their chapters branch on the construction method: the sprayed
// frame (and the trapezoid frame, which reports as the sprayed frame), the
// soil-crete and the RT frame; another method composes no page. Case 15
// draws its first, slope, slope-and-check-table, weights and design-load
// pages itself.
#pragma once

#include <cstdint>

#include "report/print/scripts/case_script.h"

struct SeqArgs;

// The blocks every rock-bolt script shares.
class CPrnRockboltBase : public CPrnCaseScript {
 protected:
  // The member checks of the report's design method (the RT frame's are
  // always the limit-state checks), the bearing page and the lap joints.
  static void DrawClosingChapters(SeqArgs& a, int16_t method);
};

// Cases 4, 6, 8 and 19: the collapse shape of the page procedures follows
// the case.
class CPrnRockboltSingle : public CPrnRockboltBase {
 protected:
  void Compose(SeqArgs& a, bool full) override;
};

class CPrnRockboltS final : public CPrnRockboltSingle {};
class CPrnRockboltA final : public CPrnRockboltSingle {};
class CPrnRockboltB final : public CPrnRockboltSingle {};
class CPrnRockboltJyobu final : public CPrnRockboltSingle {};

// Cases 11 and 13, by their stage kind.
class CPrnRockboltTwoStage : public CPrnRockboltBase {
 protected:
  void Compose(SeqArgs& a, bool full) override;
  // 1 two-stage A, 2 two-stage B.
  virtual int16_t StageKind() const = 0;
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
  void Compose(SeqArgs& a, bool full) override;

 private:
  // The planned slope with the rock-bolt check table below it.
  static void DrawSlopeAndCheckTable(SeqArgs& a);
  // The weights page; with no weight at all the design loads stand on it.
  static void DrawWeights(SeqArgs& a, int16_t method);
  // From the weights to the uniform loads, with the load from the weights.
  static void DrawLoadsFromWeights(SeqArgs& a, int16_t method);
};
