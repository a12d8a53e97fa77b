/*
 * Fills the plate chapter for the printed page and for Word from a single list of label and text
 * pairs. PlateTexts reads the stored results of the current case and computes nothing but the
 * too-thin flag. PrnPlate loads the form, fills it and then puts the figure in its picture slot.
 * WrdPrate hands the same builder to the Word writer and adds the figure once the section has been
 * written.
 */
#include "report/member/bearing_plate.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_module.h"
#include "report/member/bearing_texts.h"
#include "report/print/engine/form.h"
#include "report/word/frame/word_writer.h"

namespace member {

report::SectionTexts PlateTexts(Rendering rendering) {
  using notation::Dec;
  using notation::DecK;
  using notation::DecRaw;
  const CDataPlate& p = CurNori().DataPlate();
  const int16_t boxOut = CurNori().DataNoriwaku().Hakonuki;
  const bool word = rendering == Rendering::Word;
  // Both thicknesses must hold a value before they are compared, because kNoValue is itself a
  // number. A required 19.5 against an adopted 19 turns Label18 red; equal thicknesses do not.
  const bool thin = p.HituyouAtusa != kNoValue && p.Atusa != kNoValue && p.HituyouAtusa > p.Atusa;
  report::SectionTexts s;
  // The chained calls are evaluated from left to right, so the chapter title is taken first, then
  // Label13's heading, then Label11's. Reordering these three lines would change the numbering.
  s.Add(QStringLiteral("Label27"), PrintModule::ChapterTitle("プレートの検討"))
      .Add(QStringLiteral("Label13"), PrintModule::SectionTitle("曲げモーメント"))
      .Add(QStringLiteral("Label11"), PrintModule::SectionTitle("プレートの厚さ"))
      .Add(QStringLiteral("Label2"), DecK(p.KyoyouMage, 3, 0, 4))
      .Add(QStringLiteral("Label3"), Dec(p.Haba, 4, 0))
      .Add(QStringLiteral("Label5"), word ? notation::IntDec(boxOut, 4, 0) : Dec(boxOut, 4, 0))
      .Add(QStringLiteral("Label28"), DecK(CurNori().DataKajyu().Pt, 4, 1, 3))
      .Add(QStringLiteral("Label30"), word ? Dec(p.Pxy, 6, 0) : DecRaw(p.Pxy, 6, 0))
      .Add(QStringLiteral("Label8"), word ? Dec(p.Pxy, 6, 0) : DecRaw(p.Pxy, 6, 0))
      .Add(QStringLiteral("Label9"), word ? DecK(boxOut, 3, 0, 0) : DecRaw(boxOut, 3, 0))
      .Add(QStringLiteral("Label10"), Dec(p.Moment, 7, 0))
      .Add(QStringLiteral("Label12"), Dec(p.Moment, 7, 0))
      .Add(QStringLiteral("Label16"), word ? DecK(p.Haba, 3, 0, 0) : DecRaw(p.Haba, 3, 0))
      .Add(QStringLiteral("Label14"), Dec(p.KyoyouMage, 3, 0))
      .Add(QStringLiteral("Label17"), Dec(p.HituyouAtusa, 3, 1))
      .Add(QStringLiteral("Label18"), Dec(p.Atusa, 3, 0), thin ? kRed : 0);
  return s;
}

}  // namespace member

namespace PrintModule {

void PrnPlate() {
  report::Form& form = *report::Load(QStringLiteral("InsPlate"));
  report::Fill(form, member::PlateTexts(member::Rendering::Printed));
  member::SetFigure(form, "ImgAncPlate", member::kPlateFigure);
}

}  // namespace PrintModule

namespace PrintWordModule {

void WrdPrate(docout::WordPrintOut& WordPrnOut) {
  // When WriteSection returns false the figure is skipped as well.
  if (WordWriter::WriteSection(WordPrnOut, "InsPlate", [] { return member::PlateTexts(member::Rendering::Word); }))
    member::WriteFigure(WordPrnOut, "#ImgAncPlate#", member::kPlateFigure);
}

}  // namespace PrintWordModule
