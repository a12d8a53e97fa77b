// The printed reports of the ground-anchor cases: the single-stage cases 5
// (straight-line collapse), 7 (wedge A), 9 (wedge B) and 18 (below an
// upper slope), the two-stage cases 12 (A) and 14 (B) and the free-shape
// case 16. The order of their chapters is the same in every construction
// method; the chapter sequencers branch on the method where their pages
// differ. Case 16 draws its first, slope-and-anchor, weights and
// design-load pages itself.
#pragma once

#include <cstdint>

#include "report/print/scripts/case_script.h"

struct SeqArgs;

// The blocks every ground-anchor script shares.
class CPrnAnchorBase : public CPrnCaseScript {
 protected:
  // The member checks of the report's design method (the limit-state
  // chapter ends with the bearing page), the plate and the lap joints.
  static void DrawClosingChapters(SeqArgs& a);
};

// Cases 5, 7, 9 and 18: the collapse shape of the page procedures follows
// the case.
class CPrnAnchorSingle : public CPrnAnchorBase {
 protected:
  void Compose(SeqArgs& a, bool full) override;
};

class CPrnAnchorS final : public CPrnAnchorSingle {};
class CPrnAnchorA final : public CPrnAnchorSingle {};
class CPrnAnchorB final : public CPrnAnchorSingle {};
class CPrnAnchorJyobu final : public CPrnAnchorSingle {};

// Cases 12 and 14, by their stage kind.
class CPrnAnchorTwoStage : public CPrnAnchorBase {
 protected:
  void Compose(SeqArgs& a, bool full) override;
  // 1 two-stage A, 2 two-stage B.
  virtual int16_t StageKind() const = 0;
};

class CPrnAnchor2A final : public CPrnAnchorTwoStage {
 protected:
  int16_t StageKind() const override { return 1; }
};

class CPrnAnchor2B final : public CPrnAnchorTwoStage {
 protected:
  int16_t StageKind() const override { return 2; }
};

// Case 16.
class CPrnAnchor final : public CPrnAnchorBase {
 protected:
  void Compose(SeqArgs& a, bool full) override;

 private:
  static void DrawSlopeAndAnchor(SeqArgs& a);
  // The weights page; with no weight at all the design loads stand on it.
  static void DrawWeights(SeqArgs& a);
  // The design loads, on the page already started.
  static void DrawDesignLoads(SeqArgs& a);
};
