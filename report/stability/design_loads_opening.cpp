/*
 * Makes the pages that open the design-load chapter: heading, ΔPr calculation and β sentence. The
 * builders take their values from the current case, except the headings, which take the next
 * chapter number. Printed ΔPr pages go through FillWithEll, which sets the symbol picture before
 * it fills in the texts; the other printed pages use FillForm, and the Word pages pass their
 * builder to WriteSection.
 */
#include "report/stability/design_loads_opening.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/print/engine/form.h"
#include "report/print/engine/report_picture.h"
#include "shell/app_paths.h"

namespace design_loads {

namespace {

using notation::DecK;

// The ΔPr pages draw ℓ of ℓx from the program's symbol picture; the
// designed one stays when it cannot be loaded.
void FillWithEll(const char* section, const report::SectionTexts& texts) {
  report::Form& form = *report::Load(QString::fromUtf8(section));
  // The picture is loaded before any control is touched, so a failed load changes none of them.
  // Filling the texts stands after the try block, so the page gets its values either way.
  try {
    const auto ell = report::LoadReportPicture(shell::ProgramFolder() + QStringLiteral("\\Font\\L-prn.bmp"));
    for (report::FormControl* c : form.Elements(u"Pic_l")) c->Picture = ell;
  } catch (const std::runtime_error&) {
  }
  report::Fill(form, texts);
}

}  // namespace

report::SectionTexts SekkeiTitleTexts(const char* title) {
  report::SectionTexts s;
  s.Add(QStringLiteral("Label1"), PrintModule::ChapterTitle(title));
  return s;
}

// The sign is tested on the value as stored, not as printed: -0.04 brings the note although the
// page shows one decimal, while 0 and 12.5 give "". The form !(x < 0) also sends a NaN to "".
// kNoValue is compared exactly, so the value must arrive here unconverted.
std::string DeltaPrNote(double deltaPrCalc) {
  // A value without value is no negative increase.
  if (deltaPrCalc == kNoValue || !(deltaPrCalc < 0)) return {};
  return "　ここで、ΔPr ＜ 0 となるので、必要抑止力の増分は考慮しない。";
}

report::SectionTexts DeltaPrTexts(Rendering rendering, bool tanPhi, bool centred) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const CDataKajyu& k = CurNori().DataKajyu();
  const double lx = CurNori().DataNoriwaku().lx;
  const bool word = rendering == Rendering::Word;
  // Word's rock-bolt φ page asks for centred too; the test on word keeps it on the padded texts.
  // For example, W 12.5 and ℓx 1.2 become "12.50" and "1.200" on the centred printed page, without
  // leading blanks that would push them off centre.
  const bool pictures = centred && !word;
  const std::string w = pictures ? notation::Fmt(k.TateW, "0.00") : DecK(k.TateW, 4, 2, 4);
  const std::string l = pictures ? notation::Fmt(lx, "0.000") : DecK(lx, 2, 3, 3);
  const std::string phi = tanPhi ? DecK(y.TanFai, 1, 5, word ? 2 : 1) : DecK(y.Fai, 2, 2, 2);
  report::SectionTexts s;
  // W, Thita and ℓx each fill two labels from the same value, so both places must be changed
  // together. Lab29 and the note in Lab9 both rest on DeltaPrCalc, the computed increase, whereas
  // the anchor load pages show DeltaPr.
  s.Add(QStringLiteral("Lab12"), DecK(y.PFs, 1, 2, 1))
      .Add(QStringLiteral("Lab13"), w)
      .Add(QStringLiteral("Lab17"), DecK(y.Thita, 2, 2, 3))
      .Add(QStringLiteral("Lab18"), w)
      .Add(QStringLiteral("Lab22"), DecK(y.Thita, 2, 2, 3))
      .Add(QStringLiteral("Lab26"), phi)
      .Add(QStringLiteral("Lab29"), DecK(k.DeltaPrCalc, 4, 1, 4))
      .Add(QStringLiteral("Lab66"), l)
      .Add(QStringLiteral("Lab65"), l)
      .Add(QStringLiteral("Lab9"), DeltaPrNote(k.DeltaPrCalc));
  return s;
}

report::SectionTexts BetaSentenceTexts() {
  const CDataYokusi& y = CurNori().DataYokusi();
  report::SectionTexts s;
  // The anchor load page calls BetaText with the same two values, so sentence and page agree as
  // long as the case stays the same between them.
  s.Add(QStringLiteral("Lab3"), BetaText(y.Thita, y.Alpha));
  return s;
}

}  // namespace design_loads

namespace PrintModule {

using design_loads::Rendering;

// The φ and tanφ headings are two forms with one title. Each call takes a chapter number, so a
// report that filled both would count the chapter twice.
void PrnSekkeiAncFaiTitle() { stability::FillForm("InsSekkeiAncFaiTitle", design_loads::SekkeiTitleTexts(design_loads::kAnchorChapter)); }
void PrnSekkeiAncTanTitle() { stability::FillForm("InsSekkeiAncTanTitle", design_loads::SekkeiTitleTexts(design_loads::kAnchorChapter)); }
void PrnSekkeiRockTitle() { stability::FillForm("InsSekkeiRockTitle", design_loads::SekkeiTitleTexts(design_loads::kRockChapter)); }
void PrnSekkeiAncFai() { design_loads::FillWithEll("InsSekkeiAncFai", design_loads::DeltaPrTexts(Rendering::Printed, false, false)); }
void PrnSekkeiAncTan() { design_loads::FillWithEll("InsSekkeiAncTan", design_loads::DeltaPrTexts(Rendering::Printed, true, false)); }
// The one centred page; the tanφ page of the rock bolts keeps the padded texts like the anchor
// pages.
void PrnSekkeiRockFai() { design_loads::FillWithEll("InsSekkeiRockFai", design_loads::DeltaPrTexts(Rendering::Printed, false, true)); }
void PrnSekkeiRockTan() { design_loads::FillWithEll("InsSekkeiRockTan", design_loads::DeltaPrTexts(Rendering::Printed, true, false)); }
void PrnSekkeiAncFai2() { stability::FillForm("InsSekkeiAncFai2", design_loads::BetaSentenceTexts()); }
void PrnSekkeiAncTan2() { stability::FillForm("InsSekkeiAncTan2", design_loads::BetaSentenceTexts()); }

}  // namespace PrintModule

namespace PrintWordModule {

using design_loads::Rendering;

// Word gets texts alone, with no ℓ picture set from here. The lambda fixes the switches, because
// WriteSection is given a builder to call without arguments.
void WrdSekkeiAncFai(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiAncFai", [] { return design_loads::DeltaPrTexts(Rendering::Word, false, false); });
}
void WrdSekkeiAncTan(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiAncTan", [] { return design_loads::DeltaPrTexts(Rendering::Word, true, false); });
}
void WrdSekkeiRockFai(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiRockFai", [] { return design_loads::DeltaPrTexts(Rendering::Word, false, true); });
}
void WrdSekkeiRockTan(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiRockTan", [] { return design_loads::DeltaPrTexts(Rendering::Word, true, false); });
}
void WrdSekkeiAncFai2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiAncFai2", design_loads::BetaSentenceTexts);
}
void WrdSekkeiAncTan2(docout::WordPrintOut& WordPrnOut) {
  stability::WriteSection(WordPrnOut, "InsSekkeiAncTan2", design_loads::BetaSentenceTexts);
}

}  // namespace PrintWordModule
