/*
 * Provides report classes with minimal content. The printed one registers its form on
 * construction, then loads that form for every page, puts the chapter title in it and draws it
 * between StartDoc and EndDoc. The Word one writes just a chapter title. Both take the title from
 * PrintModule::CaseCaption.
 */
#include "report/harness/stand_in_reports.h"

#include "report/common/print_module.h"
#include "report/word/frame/print_word_module5.h"

namespace {

// Title at the body's top-left, a rule under it across the 8400-twip body.
std::unique_ptr<report::Form> BuildStandInForm() {
  auto form = std::make_unique<report::Form>(QString::fromUtf8(CPrnStandIn::kFormName));
  report::FormControl& title = form->AddLabel(QStringLiteral("TitleLabel"), -1, 0, 0, 8400, 330, QStringLiteral("1 "));
  title.FontName = ui::kGothicFace;
  title.FontSize = 12;
  title.FontBold = true;
  // The title is 330 high and the rule lies at 380, which leaves 50 twips between them.
  form->AddLine(QStringLiteral("TitleLine"), -1, 0, 380, 8400, 380);
  return form;
}

void RegisterStandInForm() {
  // The static's initialiser runs once, so further instances do not register the form again.
  static const bool registered = [] {
    report::RegisterForm(QString::fromUtf8(CPrnStandIn::kFormName), BuildStandInForm);
    return true;
  }();
  (void)registered;
}

}  // namespace

CPrnStandIn::CPrnStandIn(int16_t pages) : pages_(pages) { RegisterStandInForm(); }

void CPrnStandIn::DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) {
  (void)InsFlg;
  SetPrintPage(intPage);
  DrawCorrect(ctlVs);
  ctlVs.StartDoc();
  const std::string caption = PrintModule::CaseCaption();
  for (int16_t page = 1; page <= pages_; ++page) {
    if (page == 1) {
      SetCurPage(1);
    } else {
      PrintModule::CountPage(*this);
      // Pages after the first are always counted, but a new sheet is started only while
      // PrintPage() is 0.
      if (PrintPage() == 0) ctlVs.NewPage();
    }
    report::Form* frm = report::Load(QString::fromUtf8(kFormName));
    frm->Item(u"TitleLabel").Caption = QString::fromStdString(PrintModule::ChapterTitle(caption));
    DrawFrm(ctlVs, frm, Left().value_or(0), Top().value_or(0));
  }
  ctlVs.EndDoc();
}

void CPrnWrdStandIn::DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& WordPrnOut) {
  (void)LoStartFlg;
  DrawCorrect();
  PrintWordModule5::SetWordChapterTitle(WordPrnOut, PrintModule::CaseCaption());
}
