#include "report/print/scripts/gtframe_scripts.h"

#include <memory>
#include <string>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/sequencer.h"

namespace {

// Fills the form through its ReportStart, which leaves in height what the
// next form of the page is placed below (a form without a height of its
// own leaves it), and draws it `offset` template twips down the page, the
// page origin for 0.
void Place(SeqArgs& a, const std::string& name, int32_t offset, int32_t& height) {
  report::Form* form = report::Load(QString::fromStdString(name));
  if (auto* self = dynamic_cast<report::SelfFillingForm*>(form)) self->ReportStart(height);
  Draw(a, form, offset == 0 ? AtTop(a) : At(a, offset));
}

// A page of one form.
void Page(SeqArgs& a, const std::string& name) {
  StartsPage(a);
  int32_t height = 0;
  Place(a, name, 0, height);
}

const CDataGTFrame& GT() { return CurNori().DataGTFrame(); }

// The chosen candidate's lw in metres; none without a candidate.
double LwMetres() {
  const CDataGTFKekkaItem* k = GT().GETKekkaItem();
  return k && !k->lw.IsNull() ? k->lw.M() : kNoValue;
}

}  // namespace

void CPrnGTFrameBase::DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) {
  SetPrintPage(intPage);
  DrawCorrect(ctlVs);
  ctlVs.StartDoc();
  // The first page is the one the new document opens; the page starts count on from it.
  SetCurPage(1);
  gtframe::RegisterFormFillers();
  ScriptSeqArgs args(*this, ctlVs);
  SeqArgs& a = args;
  DrawSummary(a);
  StartsPage(a);
  DrawShape(a);
  if (InsFlg == 1) {
    DrawLoads(a);
    DrawChecks(a);
  }
  ctlVs.EndDoc();
}

// On the engine's first page: the site block, the conditions, the span row
// and, 200 below, the result list.
void CPrnGTFrameBase::DrawSummary(SeqArgs& a) {
  int32_t height = 0, y = 0;
  Place(a, "Rpt_HyouTitle", y, height);
  y += height;
  Place(a, "Rpt_HyouJyouken", y, height);
  y += height;
  if (ShowsSpanRow()) {
    Place(a, "Rpt_HyouYokoWaku", y, height);
    y += height;
  }
  Place(a, "Rpt_HyouKekkaList", y + 200, height);
}

void CPrnGTFrameBase::DrawLoads(SeqArgs& a) {
  const std::string shape = Shape();
  StartsPage(a);
  DrawConditions(a);
  StartsPage(a);
  DrawWeights(a);
  Page(a, "Rpt_PdSyousa1" + shape);
  Page(a, "Rpt_PdSyousa2" + shape);
  StartsPage(a);
  int32_t height = 0;
  Place(a, "Rpt_PdSyousa3" + shape, 0, height);
  if (gtframe::ShowsMinusNote(LwMetres())) Place(a, "Rpt_PdSyousa4Minus", height, height);
  Page(a, "Rpt_WakuSayouKajyu" + shape);
}

void CPrnGTFrameBase::DrawChecks(SeqArgs& a) {
  StartsPage(a);
  int32_t hippari1 = 0, height = 0;
  Place(a, "Rpt_GTHippari1", 0, hippari1);
  Place(a, std::string("Rpt_GTHippari1") + Shape(), hippari1, height);
  // The model reports no height: the check stands where page 9's second
  // form did.
  StartsPage(a);
  Place(a, "Rpt_GTHippari1Model", 0, hippari1);
  Place(a, "Rpt_GTHippari2", hippari1, height);
  if (ChecksVerticalMembers()) Page(a, "Rpt_GTHippari2Enko");
  Page(a, "Rpt_GTMasatu");
}

// --- case 20

void CPrnGTFrameEnko::DrawShape(SeqArgs& a) {
  int32_t height = 0;
  Place(a, "Rpt_HyouKeijyouEnko", 0, height);
}

void CPrnGTFrameEnko::DrawConditions(SeqArgs& a) {
  int32_t height = 0, y = 0;
  Place(a, "Rpt_Sayou1", y, height);
  y += height;
  Place(a, "Rpt_Sayou2Enko", y, height);
  y += height;
  Place(a, "Rpt_Sayou3", y, height);
}

void CPrnGTFrameEnko::DrawWeights(SeqArgs& a) {
  int32_t height = 0;
  Place(a, "Rpt_JyuuryouEnko", 0, height);
  Place(a, "Rpt_Jyuuryou", height, height);
}

// --- case 21

namespace {
const CDataGTFHoukaiInf* Collapse() { return GT().GETHoukaiTikei(); }
int16_t IsJyousai() { return Collapse() ? Collapse()->IsJyousai : 0; }
}  // namespace

bool CPrnGTFrameKusabi::ShowsSpanRow() const {
  return gtframe::ShowsYokoWaku(GT().DataHaiti().CalcPaternType, GT().DataHaiti().YokoSpanType);
}

void CPrnGTFrameKusabi::DrawShape(SeqArgs& a) {
  int32_t height = 0;
  Place(a, gtframe::KusabiShapeTable(IsJyousai()), 0, height);
}

void CPrnGTFrameKusabi::DrawConditions(SeqArgs& a) {
  int32_t height = 0, y = 0;
  Place(a, "Rpt_Sayou1", y, height);
  y += height;
  Place(a, "Rpt_Sayou2Kusabi", y, height);
  y += height;
  Place(a, "Rpt_Sayou3", y, height);
  y += height;
  if (gtframe::ShowsSurcharge(IsJyousai())) Place(a, "Rpt_Sayou4Jyousai", y, height);
}

void CPrnGTFrameKusabi::DrawWeights(SeqArgs& a) {
  int32_t height = 0;
  Place(a, gtframe::KusabiWeightForm(IsJyousai()), 0, height);
  Place(a, "Rpt_Jyuuryou", height, height);
}
