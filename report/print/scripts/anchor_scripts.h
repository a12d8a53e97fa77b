// The printed reports of the ground-anchor cases: the single-stage cases 5
// (straight-line collapse), 7 (wedge A), 9 (wedge B) and 18 (below an
// upper slope), the two-stage cases 12 (A) and 14 (B) and the free-shape
// case 16: each chapter of their rows drawn by its printed sequencer.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/anchor_chapters.h"
#include "report/print/scripts/case_script.h"

struct SeqArgs;

// The ground-anchor scripts walk their family's chapter rows
// (report/chapters/anchor_chapters.h), as the Word classes do.
class CPrnAnchorBase : public CPrnCaseScript {
 protected:
  void Compose(SeqArgs& a, bool full) final;
  virtual std::span<const anchor_chapters::Row> Chapters() const = 0;
  // The stage kind the two-stage rows pass: 1 two-stage A, 2 B.
  virtual int16_t StageKind() const { return 0; }
};

// Cases 5, 7, 9 and 18: the collapse shape of the page procedures follows
// the case.
class CPrnAnchorSingle : public CPrnAnchorBase {
 protected:
  std::span<const anchor_chapters::Row> Chapters() const override { return anchor_chapters::SingleStage(); }
};

class CPrnAnchorS final : public CPrnAnchorSingle {};
class CPrnAnchorA final : public CPrnAnchorSingle {};
class CPrnAnchorB final : public CPrnAnchorSingle {};
class CPrnAnchorJyobu final : public CPrnAnchorSingle {};

// Cases 12 and 14, by their stage kind.
class CPrnAnchorTwoStage : public CPrnAnchorBase {
 protected:
  std::span<const anchor_chapters::Row> Chapters() const override { return anchor_chapters::TwoStage(); }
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
  std::span<const anchor_chapters::Row> Chapters() const override { return anchor_chapters::FreeShape(); }
};
