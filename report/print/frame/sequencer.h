// What every chapter sequencer of the printed report takes (besides its
// own flag), and the placing notation its pages are written in:
//
//   StartsPage(a);                           // counted, a new sheet when composing all
//   Draw(a, InsOrkHippari(), AtTop(a));      // at Top
//   Draw(a, frm, At(a, 2900));               // WidthRatio x 2900 from the paper's top edge
//   RunningPos p(a, AtTopPlus(a, 300));      // Top + WidthRatio x 300
//   p += 1200;                               // WidthRatio x 1200 further down
//
// Positions are page twips rounded half to even into 16 bits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/print/page_surface.h"
#include "report/print/engine/form.h"

class CPrint;
class CPrnScript;

struct SeqArgs {
  print::PageSurface& surface;
  int16_t& PrintPage;
  int16_t& Left;
  int16_t& Top;
  double& WidthRatio;
  CPrint& engine;  // the script's own page engine
};

// A script's values as the arguments of one sequencer call (the script
// keeps its own; the call works on these).
class ScriptSeqArgs {
 public:
  ScriptSeqArgs(CPrnScript& script, print::PageSurface& surface);
  SeqArgs& Args() { return args_; }
  operator SeqArgs&() { return args_; }

 private:
  int16_t printPage_;
  int16_t left_;
  int16_t top_;
  double widthRatio_;
  SeqArgs args_;
};

// CountPage on the engine, then a new sheet when PrintPage is 0.
void StartsPage(SeqArgs& a);
// at Top.
int16_t AtTop(const SeqArgs& a);
// at n: WidthRatio x n from the paper's top edge.
int16_t At(const SeqArgs& a, double n);
// at Top + n: Top + WidthRatio x n.
int16_t AtTopPlus(const SeqArgs& a, double n);
// Top + n: n page twips added to Top, not scaled.
int16_t TopPlus(const SeqArgs& a, int32_t n);

// A running position: p += n adds WidthRatio x n and rounds again.
class RunningPos {
 public:
  RunningPos(const SeqArgs& a, int16_t start) : a_(&a), y_(start) {}
  RunningPos& operator+=(double n);
  int16_t Y() const { return y_; }
  operator int16_t() const { return y_; }

 private:
  const SeqArgs* a_;
  int16_t y_;
};

// The engine's DrawFrm of the form at Left and y; the form is unloaded and
// the pointer cleared.
void Draw(SeqArgs& a, report::Form*& form, int16_t y);
// The same for a form loaded by name (filled before, or as designed).
void Draw(SeqArgs& a, const QString& formName, int16_t y);
// A self-filling form loaded by name, started (ReportStart) and drawn at
// y; the height its start reports for the next form, 0 when none.
int32_t DrawSelfFilling(SeqArgs& a, const QString& formName, int16_t y);
// A page by its form's name, filled with the argument through the filler
// its area registered (none for a form drawn as designed) and drawn at y.
// A name no area registered is noted as missing and its page left out, so
// that the report names it; nothing for an empty name.
void DrawRegistered(SeqArgs& a, const std::string& name, int32_t argument, int16_t y);
