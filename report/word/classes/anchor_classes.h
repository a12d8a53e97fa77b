// The Word reports of the ground-anchor cases: the single-stage cases 5,
// 7, 9 and 18, the two-stage cases 12 and 14 and the free-shape case 16,
// in the chapter order of their printed reports and the same in every
// construction method.
#pragma once

#include <cstdint>

#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

// The blocks every ground-anchor class shares.
class CPrnWrdAnchorBase : public CPrnWrdBase {
 protected:
  // The member checks of the report's design method (the limit-state
  // chapter ends with the bearing pages), the plate and the lap joints.
  static void WriteClosingChapters(docout::WordPrintOut& out);
};

// Cases 5, 7, 9 and 18: the collapse figure and the restraint-force pages
// follow the case.
class CPrnWrdAnchorSingle : public CPrnWrdAnchorBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;
};

class CPrnWrdAnchorS final : public CPrnWrdAnchorSingle {};
class CPrnWrdAnchorA final : public CPrnWrdAnchorSingle {};
class CPrnWrdAnchorB final : public CPrnWrdAnchorSingle {};
class CPrnWrdAnchorJyobu final : public CPrnWrdAnchorSingle {};

// Cases 12 and 14, by their two-stage type.
class CPrnWrdAnchorTwoStage : public CPrnWrdAnchorBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  // 1 type A, 2 type B.
  virtual int16_t StageType() const = 0;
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
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;

 private:
  // The weights N; with no weight at all the design loads in their place.
  static void WriteWeights(docout::WordPrintOut& out);
  // The design loads D.
  static void WriteDesignLoads(docout::WordPrintOut& out);
};
