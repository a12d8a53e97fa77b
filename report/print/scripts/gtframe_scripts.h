// The printed reports of the GT-frame cases: case 20 (circular collapse in
// the middle of the slope) and case 21 (planar collapse from the shoulder).
// Every page is made of self-filling forms, stacked by the heights they
// report; the short report is the summary and the collapse shape.
#pragma once

#include <cstdint>

#include "report/print/engine/prn_script.h"

struct SeqArgs;

// The page sequence both scripts share; the pages that differ by collapse
// are the subclasses'.
class CPrnGTFrameBase : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) final;

 protected:
  // The summary page, the first of the report: the span row belongs to the
  // shoulder collapse.
  virtual bool ShowsSpanRow() const = 0;
  virtual void DrawShape(SeqArgs& a) = 0;
  // Chapter 1's conditions and weights pages.
  virtual void DrawConditions(SeqArgs& a) = 0;
  virtual void DrawWeights(SeqArgs& a) = 0;
  // "Enko" or "Kusabi": the forms of pages 5 to 9.
  virtual const char* Shape() const = 0;
  // The arc's vertical members have a page of their own.
  virtual bool ChecksVerticalMembers() const = 0;

 private:
  void DrawSummary(SeqArgs& a);
  void DrawLoads(SeqArgs& a);
  void DrawChecks(SeqArgs& a);
};

class CPrnGTFrameEnko final : public CPrnGTFrameBase {
 protected:
  bool ShowsSpanRow() const override { return false; }
  void DrawShape(SeqArgs& a) override;
  void DrawConditions(SeqArgs& a) override;
  void DrawWeights(SeqArgs& a) override;
  const char* Shape() const override { return "Enko"; }
  bool ChecksVerticalMembers() const override { return true; }
};

class CPrnGTFrameKusabi final : public CPrnGTFrameBase {
 protected:
  bool ShowsSpanRow() const override;
  void DrawShape(SeqArgs& a) override;
  void DrawConditions(SeqArgs& a) override;
  void DrawWeights(SeqArgs& a) override;
  const char* Shape() const override { return "Kusabi"; }
  bool ChecksVerticalMembers() const override { return false; }
};
