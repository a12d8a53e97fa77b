// The printed reports of the frame-only cases: case 0 (greening
// foundation), 1 (arc collapse), 2 (wedge collapse), 3 and 22 (slope
// shoulder), 10 and 23 (collapse below an upper slope). Each script walks
// its rows in report/chapters/frame_only_chapters.h and places the forms at
// the heights its pages were designed for; the pages' fillers and the
// shared chapters belong to their areas.
#pragma once

#include <cstdint>

#include "report/chapters/frame_only_chapters.h"
#include "report/print/engine/prn_script.h"

struct SeqArgs;

// The blocks every frame-only script shares.
class CPrnFrameOnly : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) final;

 protected:
  // The case's chapters; full for the full report.
  virtual void Compose(SeqArgs& a, bool full) = 0;

  // A chapter of the family as the printed report draws it; ancBarY: where
  // the anchor bar's check stands, left by the page above it.
  void DrawChapter(SeqArgs& a, frame_only_chapters::Chapter chapter, int16_t& ancBarY) const;

  // The collapse's own pages, which case 0 has none of. The shape starts a
  // page or stands below the front table (onFront) and gives the anchor
  // bar's check its y.
  virtual int16_t DrawShape(SeqArgs& a, bool onFront) const;
  virtual void DrawWeights(SeqArgs& a, int16_t method) const;
  virtual void DrawLoads(SeqArgs& a) const;
  // The vertical frame's moments (and shears, in the sprayed frame).
  virtual void DrawMoments(SeqArgs& a, int16_t method) const;

  // The limit-state head: the report's front table and the summary below.
  static void DrawHead(SeqArgs& a);
  // The snow and weight-sum forms closing a vertical-frame weight page,
  // the first at A, a second at B.
  static void DrawSnowTail(SeqArgs& a, int16_t caseNo, double A, double B);
  static void DrawPage(SeqArgs& a, void (*fill)(), const char* form);
};

class CPrnFrameSide final : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) override;
};

// The collapse cases' pattern: their rows in the methods they offer.
class CPrnCollapse : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) final;
  virtual frame_only_chapters::Collapse Kind() const = 0;
  void DrawLoads(SeqArgs& a) const override;
  void DrawMoments(SeqArgs& a, int16_t method) const override;
};

class CPrnArc final : public CPrnCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Arc; }
  int16_t DrawShape(SeqArgs& a, bool onFront) const override;
  void DrawWeights(SeqArgs& a, int16_t method) const override;
  void DrawLoads(SeqArgs& a) const override;
  void DrawMoments(SeqArgs& a, int16_t method) const override;
};

class CPrnKusabi final : public CPrnCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Kusabi; }
  int16_t DrawShape(SeqArgs& a, bool onFront) const override;
  void DrawWeights(SeqArgs& a, int16_t method) const override;
  // The collapse part's moments (and shears, in the sprayed frame).
  void DrawMoments(SeqArgs& a, int16_t method) const override;
};

// Cases 3 and 22: the same pages, the slope-shoulder forms ending in T for 22.
class CPrnWedge final : public CPrnCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Wedge; }
  int16_t DrawShape(SeqArgs& a, bool onFront) const override;
  void DrawWeights(SeqArgs& a, int16_t method) const override;
};

// Cases 10 and 23: the same pages, the upper-slope forms with T for 23.
class CPrnJyoubu final : public CPrnCollapse {
 protected:
  frame_only_chapters::Collapse Kind() const override { return frame_only_chapters::Collapse::Jyoubu; }
  // On its own page at the top, or below the report's head 1600 page twips
  // lower.
  int16_t DrawShape(SeqArgs& a, bool onFront) const override;
  void DrawWeights(SeqArgs& a, int16_t method) const override;
};
