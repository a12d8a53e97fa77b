/*
 * Gives the chapter sequencers their arguments, their positions and the ways to put a form on a
 * page. Each position is rounded to 16 bits before it reaches Draw, and the drawing helpers end in
 * the script's own engine.
 */
#include "report/print/frame/sequencer.h"

#include "report/common/print_module.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/engine/prn_script.h"
#include "report/sections/registry.h"

// The references in args_ point at this object's own copies, so the arguments must not outlive it.
ScriptSeqArgs::ScriptSeqArgs(CPrnScript& script, print::PageSurface& surface)
    : printPage_(script.PrintPage()),
      left_(script.Left().value_or(kNoValueInt16)),
      top_(script.Top().value_or(kNoValueInt16)),
      widthRatio_(script.WidthRatio()),
      args_{surface, printPage_, left_, top_, widthRatio_, script.Engine()} {}

void StartsPage(SeqArgs& a) {
  PrintModule::CountPage(a.engine);
  if (a.PrintPage == 0) a.surface.NewPage();
}

int16_t AtTop(const SeqArgs& a) { return a.Top; }

int16_t At(const SeqArgs& a, double n) { return ToPrintInteger(a.WidthRatio * n); }

int16_t AtTopPlus(const SeqArgs& a, double n) { return ToPrintInteger(a.Top + a.WidthRatio * n); }

int16_t TopPlus(const SeqArgs& a, int32_t n) { return ToPrintInteger(static_cast<double>(a.Top) + n); }

// Rounding at each step makes the steps matter: from 0 with WidthRatio 0.5, adding 5 twice gives 2
// and then 4, while adding 10 once gives 5.
RunningPos& RunningPos::operator+=(double n) {
  y_ = ToPrintInteger(y_ + a_->WidthRatio * n);
  return *this;
}

void Draw(SeqArgs& a, report::Form*& form, int16_t y) { a.engine.DrawFrm(a.surface, form, a.Left, y); }

void Draw(SeqArgs& a, const QString& formName, int16_t y) {
  report::Form* form = report::Load(formName);
  Draw(a, form, y);
}

int32_t DrawSelfFilling(SeqArgs& a, const QString& formName, int16_t y) {
  report::Form* form = report::Load(formName);
  int32_t height = 0;
  // ReportStart has to run before Draw, which unloads the form and clears the pointer.
  if (auto* self = dynamic_cast<report::SelfFillingForm*>(form)) self->ReportStart(height);
  Draw(a, form, y);
  return height;
}

void DrawRegistered(SeqArgs& a, const std::string& name, int32_t argument, int16_t y) {
  if (name.empty()) return;
  const report::SectionEntry* section = report::RequireSection(name);
  if (!section) return;
  if (section->fill) section->fill(argument);
  Draw(a, QString::fromStdString(name), y);
}
