/*
 * Hands the subclass's Compose one argument set, bound to this script and surface, between
 * StartDoc and EndDoc.
 */
#include "report/print/scripts/case_script.h"

#include "report/print/frame/sequencer.h"

void CPrnCaseScript::DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) {
  SetPrintPage(intPage);
  DrawCorrect(ctlVs);
  ctlVs.StartDoc();
  ScriptSeqArgs args(*this, ctlVs);
  Compose(args, InsFlg != 0);
  ctlVs.EndDoc();
}
