// The Word reports of the frame-only cases: case 0 (greening foundation),
// 1 (arc collapse), 2 (wedge collapse), 3 and 22 (slope shoulder), 10 and
// 23 (collapse below an upper slope), in the chapter order of their printed
// reports. The collapse classes walk one pattern of rows and differ in
// their weights, loads and moments.
#pragma once

#include <cstdint>

#include "report/chapters/frame_only_chapters.h"
#include "report/word/cword_prn.h"

// The chapters every frame-only class writes, as its rows in
// report/chapters/frame_only_chapters.h name them.
class CPrnWrdFrameOnly : public CPrnWrdBase {
 protected:
  // A chapter as the Word report writes it, with the page break before it
  // where it opens a page.
  void WriteChapter(docout::WordPrintOut& out, frame_only_chapters::Chapter chapter) const;

  // The collapse's own pages, which case 0 has none of.
  virtual void WriteWeights(docout::WordPrintOut& out, int16_t method) const;
  virtual void WriteLoads(docout::WordPrintOut& out) const;
  // The vertical frame's moments (and shears, in the sprayed frame).
  virtual void WriteMoments(docout::WordPrintOut& out, int16_t method) const;
};

class CPrnWrdFrameSide final : public CPrnWrdFrameOnly {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) override;
};

// The collapse cases' pattern: their rows in the methods they offer.
class CPrnWrdCollapse : public CPrnWrdFrameOnly {
 public:
  void DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) final;

 protected:
  virtual frame_only_chapters::Collapse Kind() const = 0;
  void WriteLoads(docout::WordPrintOut& out) const override;
};

class CPrnWrdArc final : public CPrnWrdCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Arc; }
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteLoads(docout::WordPrintOut& out) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};

class CPrnWrdKusabi final : public CPrnWrdCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Kusabi; }
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};

// Cases 3 and 22: the slope-shoulder templates ending in T for 22.
class CPrnWrdWedge final : public CPrnWrdCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Wedge; }
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};

// Cases 10 and 23: the upper-slope templates with T for 23.
class CPrnWrdJyoubu final : public CPrnWrdCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Jyoubu; }
  void WriteWeights(docout::WordPrintOut& out, int16_t method) const override;
  void WriteMoments(docout::WordPrintOut& out, int16_t method) const override;
};
