// The Word reports of the rock-bolt cases: the single-stage cases 4, 6, 8
// and 19, the two-stage cases 11 and 13 and the free-shape case 15, in the
// chapter order of their printed reports, by the construction method as
// the printed reports branch on it.
#pragma once

#include <cstdint>

#include "report/word/cword_prn.h"

namespace docout {
class WordPrintOut;
}

// The blocks every rock-bolt class shares.
class CPrnWrdRockboltBase : public CPrnWrdBase {
 protected:
  // The member checks of the report's design method (the RT frame's are
  // always the limit-state checks), the bearing pages and the lap joints.
  static void WriteClosingChapters(docout::WordPrintOut& out, int16_t method);
};

// Cases 4, 6, 8 and 19: the collapse figure and the restraint-force pages
// follow the case.
class CPrnWrdRockboltSingle : public CPrnWrdRockboltBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  // The RT frame's restraint-force calculation follows its result without
  // a break (the straight-line collapse).
  virtual bool CalcJoinsResultInRTFrame() const { return false; }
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
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  // 1 type A, 2 type B.
  virtual int16_t StageType() const = 0;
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
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;

 private:
  // The weights R; with no weight at all the design loads in their place.
  static void WriteWeights(docout::WordPrintOut& out, int16_t method);
  // From the weights to the uniform loads, with the load from the weights.
  static void WriteLoadsFromWeights(docout::WordPrintOut& out, int16_t method);
};
