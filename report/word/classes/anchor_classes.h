// The Word reports of the ground-anchor cases: the single-stage cases 5,
// 7, 9 and 18, the two-stage cases 12 and 14 and the free-shape case 16,
// each chapter of their rows written by its Word sequencer.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/anchor_chapters.h"
#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

// The ground-anchor classes walk their family's chapter rows
// (report/chapters/anchor_chapters.h), as the printed scripts do.
class CPrnWrdAnchorBase : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  virtual std::span<const anchor_chapters::Row> Chapters() const = 0;
  // The stage type the two-stage rows pass: 1 type A, 2 type B.
  virtual int16_t StageType() const { return 0; }
};

// Cases 5, 7, 9 and 18: the collapse figure and the restraint-force pages
// follow the case.
class CPrnWrdAnchorSingle : public CPrnWrdAnchorBase {
 protected:
  std::span<const anchor_chapters::Row> Chapters() const override { return anchor_chapters::SingleStage(); }
};

class CPrnWrdAnchorS final : public CPrnWrdAnchorSingle {};
class CPrnWrdAnchorA final : public CPrnWrdAnchorSingle {};
class CPrnWrdAnchorB final : public CPrnWrdAnchorSingle {};
class CPrnWrdAnchorJyobu final : public CPrnWrdAnchorSingle {};

// Cases 12 and 14, by their two-stage type.
class CPrnWrdAnchorTwoStage : public CPrnWrdAnchorBase {
 protected:
  std::span<const anchor_chapters::Row> Chapters() const override { return anchor_chapters::TwoStage(); }
};

class CPrnWrdAnchor2A final : public CPrnWrdAnchorTwoStage {
 protected:
  int16_t StageType() const override { return 1; }
};

class CPrnWrdAnchor2B final : public CPrnWrdAnchorTwoStage {
 protected:
  int16_t StageType() const override { return 2; }
};

// Case 16.
class CPrnWrdAnchor final : public CPrnWrdAnchorBase {
 protected:
  std::span<const anchor_chapters::Row> Chapters() const override { return anchor_chapters::FreeShape(); }
};
