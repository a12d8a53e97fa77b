// The Word reports of the frame-only cases: case 0 (greening foundation),
// 1 (arc collapse), 2 (wedge collapse), 3 and 22 (slope shoulder), 10 and
// 23 (collapse below an upper slope), in the chapter order of their printed
// reports. The collapse classes share one chapter pattern per construction
// method and differ in their collapse figure, weights, loads and moments.
#pragma once

#include <cstdint>

#include "report/word/cword_prn.h"

class CPrnWrdFrameSide final : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;
};

class CPrnWrdCollapse : public CPrnWrdBase {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  // Whether the class writes chapters in the construction method.
  virtual bool Offers(int16_t method) const = 0;
  virtual void WriteWeights(docout::WordPrintOut& out, int16_t method) const = 0;
  // The case's collapse shape, by its surcharge.
  static void WriteCollapseFigure(docout::WordPrintOut& out);
  virtual void WriteLoads(docout::WordPrintOut& out) const;
  // The vertical frame's moments (and shears, in the sprayed frame).
  virtual void WriteMoments(docout::WordPrintOut& out, int16_t method) const = 0;
};

class CPrnWrdArc final : public CPrnWrdCollapse {
 protected:
  bool Offers(int16_t method) const override;
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteLoads(docout::WordPrintOut& out) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};

class CPrnWrdKusabi final : public CPrnWrdCollapse {
 protected:
  bool Offers(int16_t method) const override;
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};

// Cases 3 and 22: the slope-shoulder templates ending in T for 22.
class CPrnWrdWedge final : public CPrnWrdCollapse {
 protected:
  bool Offers(int16_t method) const override;
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};

// Cases 10 and 23: the upper-slope templates with T for 23.
class CPrnWrdJyoubu final : public CPrnWrdCollapse {
 protected:
  bool Offers(int16_t method) const override;
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};
