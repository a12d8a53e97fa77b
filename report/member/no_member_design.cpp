/*
 * Supplies the short chapter shown where the method designs no members, and the filtered side
 * lists that the other member chapters loop over. One builder makes the texts for both renderings,
 * reading the global case when it runs. The printed path starts a page, fills the form and then
 * draws it, while the Word path opens a page and writes the section.
 */
#include "report/member/no_member_design.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/print_module.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"
#include "report/word/frame/word_writer.h"

namespace member {

namespace {

// One body serves both overloads, since some sides functions return int16_t and others int32_t.
// The sides function gets the case number and its senDanmen, and DesignedSides then drops what the
// method leaves out.
template <typename Side>
std::vector<Side> Designed(std::vector<Side> (*sides)(int16_t, int16_t)) {
  return DesignedSides(sides(CurNoriNo, CurNori().DataNoriwaku().senDanmen),
                       MainModule2::DesignsYokowaku(KouhouType, CurNoriNo), CurNoriNo);
}

}  // namespace

std::vector<int16_t> CaseSides(std::vector<int16_t> (*sides)(int16_t, int16_t)) { return Designed(sides); }
std::vector<int32_t> CaseSides(std::vector<int32_t> (*sides)(int16_t, int16_t)) { return Designed(sides); }

report::SectionTexts BuzaiNasiTexts(Rendering) {
  report::SectionTexts s;
  s.Add(QStringLiteral("Syou"), PrintModule::ChapterTitle(ReportSyousaType != 0 ? "応力の検討(横枠)" : "限界状態設計"))
      .Add(QStringLiteral("Nasi"), MainModule2::kNoMemberDesign);
  return s;
}

void RegisterBuzaiNasiSection() {
  report::RegisterSection(
      "InsBuzaiNasi", [](int32_t) { FillForm("InsBuzaiNasi", BuzaiNasiTexts(Rendering::Printed)); },
      [](docout::WordPrintOut& out, int32_t) {
        WordWriter::WriteSection(out, "InsBuzaiNasi", [] { return BuzaiNasiTexts(Rendering::Word); });
      });
}

}  // namespace member

namespace PrintModule5 {

void DrawBuzaiNasiChapter(SeqArgs& a) {
  StartsPage(a);
  // Draw gets just the section's name, so the texts must already be in the form by then.
  report::FillForm("InsBuzaiNasi", member::BuzaiNasiTexts(member::Rendering::Printed));
  Draw(a, QStringLiteral("InsBuzaiNasi"), AtTop(a));
}

}  // namespace PrintModule5

namespace PrintWordModule5 {

void DrawWordBuzaiNasiChapter(docout::WordPrintOut& out) {
  out.NewPage();
  WordWriter::WriteSection(out, "InsBuzaiNasi", [] { return member::BuzaiNasiTexts(member::Rendering::Word); });
}

}  // namespace PrintWordModule5
