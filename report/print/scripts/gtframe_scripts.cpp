#include "report/print/scripts/gtframe_scripts.h"

#include <memory>
#include <string>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/chapters/gtframe_chapters.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/print/engine/ivb_printout.h"
#include "report/print/frame/sequencer.h"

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

int16_t IsJyousai() {
  const CDataGTFHoukaiInf* h = GT().GETHoukaiTikei();
  return h ? h->IsJyousai : 0;
}

using gtframe_chapters::Chapter;

// Where the walk stands on the page: the summary's running offset, the
// height the last form left, and the first tension form's height, which
// the check below the model keeps.
struct Placing {
  int32_t y = 0;
  int32_t height = 0;
  int32_t hippari1 = 0;
};

// A page of the GT-frame reports as the printed report draws it; shape:
// "Enko" or "Kusabi", the forms' ending.
void DrawChapter(SeqArgs& a, Placing& p, Chapter chapter, const std::string& shape) {
  const bool arc = shape == "Enko";
  switch (chapter) {
    // On the engine's first page, the result list 200 below the rest.
    case Chapter::HyouTitle:
      Place(a, "Rpt_HyouTitle", p.y, p.height);
      p.y += p.height;
      return;
    case Chapter::HyouJyouken:
      Place(a, "Rpt_HyouJyouken", p.y, p.height);
      p.y += p.height;
      return;
    case Chapter::HyouYokoWaku:
      Place(a, "Rpt_HyouYokoWaku", p.y, p.height);
      p.y += p.height;
      return;
    case Chapter::HyouKekkaList: return Place(a, "Rpt_HyouKekkaList", p.y + 200, p.height);
    case Chapter::HyouKeijyou:
      StartsPage(a);
      p.height = 0;
      return Place(a, arc ? std::string("Rpt_HyouKeijyouEnko") : gtframe::KusabiShapeTable(IsJyousai()), 0, p.height);
    case Chapter::Sayou1:
      StartsPage(a);
      p.y = 0;
      p.height = 0;
      Place(a, "Rpt_Sayou1", p.y, p.height);
      p.y += p.height;
      return;
    case Chapter::Sayou2:
      Place(a, "Rpt_Sayou2" + shape, p.y, p.height);
      p.y += p.height;
      return;
    case Chapter::Sayou3:
      Place(a, "Rpt_Sayou3", p.y, p.height);
      p.y += p.height;
      return;
    case Chapter::Sayou4Jyousai: return Place(a, "Rpt_Sayou4Jyousai", p.y, p.height);
    case Chapter::JyuuryouShape:
      StartsPage(a);
      p.height = 0;
      return Place(a, arc ? std::string("Rpt_JyuuryouEnko") : gtframe::KusabiWeightForm(IsJyousai()), 0, p.height);
    case Chapter::Jyuuryou: return Place(a, "Rpt_Jyuuryou", p.height, p.height);
    case Chapter::PdSyousa1: return Page(a, "Rpt_PdSyousa1" + shape);
    case Chapter::PdSyousa2: return Page(a, "Rpt_PdSyousa2" + shape);
    case Chapter::PdSyousa3:
      StartsPage(a);
      p.height = 0;
      return Place(a, "Rpt_PdSyousa3" + shape, 0, p.height);
    case Chapter::PdSyousa4Minus: return Place(a, "Rpt_PdSyousa4Minus", p.height, p.height);
    case Chapter::WakuSayouKajyu: return Page(a, "Rpt_WakuSayouKajyu" + shape);
    case Chapter::GTHippari1:
      StartsPage(a);
      p.hippari1 = 0;
      p.height = 0;
      return Place(a, "Rpt_GTHippari1", 0, p.hippari1);
    case Chapter::GTHippari1Shape: return Place(a, "Rpt_GTHippari1" + shape, p.hippari1, p.height);
    // The model reports no height: the check stands where page 9's second
    // form did.
    case Chapter::GTHippari1Model:
      StartsPage(a);
      return Place(a, "Rpt_GTHippari1Model", 0, p.hippari1);
    case Chapter::GTHippari2: return Place(a, "Rpt_GTHippari2", p.hippari1, p.height);
    case Chapter::GTHippari2Enko: return Page(a, "Rpt_GTHippari2Enko");
    case Chapter::GTMasatu: return Page(a, "Rpt_GTMasatu");
  }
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
  Placing placing;
  const std::string shape = Shape();
  chapters::Walk(Chapters(), report::Rendering::Printed, InsFlg == 1, 0,
                 [&](Chapter chapter, int16_t) { DrawChapter(a, placing, chapter, shape); });
  ctlVs.EndDoc();
}
