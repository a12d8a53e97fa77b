// The printed reports of the frame-only cases: case 0 (greening
// foundation), 1 (arc collapse), 2 (wedge collapse), 3 and 22 (slope
// shoulder), 10 and 23 (collapse below an upper slope). Each script lays out
// its chapters per construction method and places the forms at the heights
// its pages were designed for; the pages' fillers and the shared chapters
// belong to their areas.
#pragma once

#include <cstdint>

#include "report/print/engine/prn_script.h"

struct SeqArgs;

// The blocks every frame-only script shares.
class CPrnFrameOnly : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) final;

 protected:
  // The case's chapters; full for the full report.
  virtual void Compose(SeqArgs& a, bool full) = 0;

  // The limit-state head: the report's front table and the summary below.
  static void DrawHead(SeqArgs& a);
  // The allowable-stress summary page, or the limit-state head.
  static void DrawSummary(SeqArgs& a);
  // The member checks of the report's design method.
  static void DrawMemberChapter(SeqArgs& a);
  // The snow and weight-sum forms closing a vertical-frame weight page,
  // the first at A, a second at B.
  static void DrawSnowTail(SeqArgs& a, int16_t caseNo, double A, double B);
  static void DrawAncBarKento(SeqArgs& a, int16_t y);
  static void DrawPage(SeqArgs& a, void (*fill)(), const char* form);
};

class CPrnFrameSide final : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) override;

 private:
  static void DrawHyou(SeqArgs& a);
  static void DrawNoriKeijyou(SeqArgs& a);
  static void DrawMmtSdrHyou(SeqArgs& a);
};

class CPrnArc final : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) override;

 private:
  static void DrawHoukaiEnko(SeqArgs& a, int16_t y);
  static void DrawEnkoJyuuryo(SeqArgs& a);
};

class CPrnKusabi final : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) override;

 private:
  static void DrawHoukaiKusabi2(SeqArgs& a);
  static void DrawKusabiJyuuryo2(SeqArgs& a);
  // The collapse part's moments (and shears, in the sprayed frame).
  static void DrawCenterKusabi(SeqArgs& a, int16_t method);
};

// Cases 3 and 22: the same pages, the slope-shoulder forms ending in T for 22.
class CPrnWedge final : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) override;

 private:
  static void DrawHoukaiKusabi(SeqArgs& a, int16_t method);
  static void DrawKusabiJyuuryo(SeqArgs& a, int16_t method);
};

// Cases 10 and 23: the same pages, the upper-slope forms with T for 23.
class CPrnJyoubu final : public CPrnFrameOnly {
 protected:
  void Compose(SeqArgs& a, bool full) override;

 private:
  // onThisPage: below the report's head; e page twips lower.
  static void DrawHoukaiJyoubu(SeqArgs& a, bool onThisPage, int16_t e);
  static void DrawJyoubuJyuuryo(SeqArgs& a, int16_t method);
};
